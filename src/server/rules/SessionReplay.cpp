/*
 * Replays one session in a fixed order, because each step relies on the one before: the pond koi
 * is found, its spent points are taken, its food is checked and then eaten, and the actions
 * follow. Prey goes through `_uncountedPrey`, a store from which crafts draw what their row needs,
 * and whatever is left is counted at the end. The outcome object outlives the session and gathers
 * what several sessions of a tick did.
 */
#include "server/rules/SessionReplay.h"

#include "server/Errors.h"
#include "tovan/model/Settings.h"

#include <algorithm>

namespace server {

using tovan::GeneticsClass;

namespace {

/// As much food as the largest pond holds, and one prey more each time the pond's housekeeping spawns.
constexpr double POND_CAPACITY = std::ranges::max(tovan::Settings::MAX_PREYS_SIZE);
constexpr double SPAWNS_PER_SECOND = 1000 / tovan::Settings::POND_HOUSEKEEPING_MS;

/// Prey of earlier levels linger after a portal has opened.
bool spawnsUpToLevel(const tovan::GemRecipes& recipes, int prey, int portalLevel)
{
    // A side lists the candidates it may ask for, so any prey among them counts, whichever one a
    // koi's own row has picked.
    const auto asksForIt = [prey](const tovan::Ingredient& side) {
        return side.type == tovan::RecipeItem::Prey && std::ranges::count(side.candidates, prey) > 0;
    };
    // Walks down from the portal level and stops at the first level that has no recipe.
    for (int level = portalLevel; const auto recipe = recipes.Level(level); --level)
        for (const tovan::RecipeRow& row : *recipe)
            if (asksForIt(row.first) || (row.second && asksForIt(*row.second)))
                return true;
    return false;
}

/// Null unless the row has that side and it takes prey.
const tovan::Ingredient* preySide(const tovan::GemProgressDataClass& gems, int row, bool first)
{
    if (row >= gems.length())
        return nullptr;
    const tovan::RecipeRow& recipe = gems.Rows()[row];
    const tovan::Ingredient* side = first ? &recipe.first : recipe.second ? &*recipe.second : nullptr;
    return side && side->type == tovan::RecipeItem::Prey ? side : nullptr;
}

int rowsAskingFor(const tovan::GemProgressDataClass& gems, int prey)
{
    int rows = 0;
    for (int row = 0; row < gems.length(); ++row) {
        const auto asks = [&](bool first) {
            return preySide(gems, row, first) && gems.ItemIDForRow(row, first) == prey;
        };
        // A row counts once even when both its sides ask for the prey, since the question is
        // whether rows compete for it.
        rows += asks(true) || asks(false);
    }
    return rows;
}

/// How many middles of adult levels lie at or below that experience.
int adultMidLevelsPassed(int xp)
{
    const int level = GeneticsClass::LevelFromXp(xp);
    // For the lowest adult level this gives 0 before its middle and 1 from its middle on. The next
    // level starts at 1 and reaches 2. Younger koi would come out at zero or below, hence the
    // floor.
    return std::max(level - tovan::Settings::MIN_ADULT_LEVEL + (xp >= GeneticsClass::MidLevelXp(level)), 0);
}

} // namespace

// The client's start is in seconds and the session's own times are in milliseconds: a start of
// 1000 and an end of 90000 give 1090. The cap at `world.now` keeps a client clock that runs ahead
// from making eggs due early.
SessionReplay::SessionReplay(Account& account, const tovan::PondSessionClass& session, PlayOutcome& outcome)
    : _account(account),
      _game(account.game),
      _session(session),
      _outcome(outcome),
      _seconds(std::max(session.SVR_end() / 1000.0 - session.SVR_start() / 1000.0, 0.0)),
      _endTime(std::min(tovan::Saturated(session.SVR_clientStart() + session.SVR_end() / 1000.0), account.world.now))
{
}

void SessionReplay::run()
{
    if (_session.SVR_fish().empty()) {
        requirePossible(_session.IsEmpty(), "food without a koi");
    } else {
        const tovan::Fields koiText(_session.SVR_fish(), tovan::GeneticsClass::SEPARATOR);
        _koi = ownKoi(koiText.Int(0));
        // When the koi has left, its points and food are passed over without a check, but the
        // actions below still run.
        if (_koi) {
            // The flags describe one koi. If an earlier session of the tick had koi 7 and this one
            // has koi 9, what 7 did is forgotten; if it is 7 again, the flags add up.
            if (std::exchange(_outcome.pondFid, _koi->Fid()) != _koi->Fid())
                _outcome.ate = _outcome.passedMidLevel = false;
            _game.SetCurrentPondFish(_koi);
            _koi->SetSVR_lastUpdate(std::to_string(std::max(_endTime, 1)));
            takeAttributes(koiText);
            checkFood();
            feed();
        }
    }
    for (const std::string& text : _session.SVR_actions()) {
        const auto action = tovan::SessionAction::Read(text);
        requirePossible(action.has_value(), "an unknown action, or a number out of its range");
        std::visit([this](const auto& each) { apply(each); }, *action);
    }
    // `countPrey` lowers the numbers but adds or erases no entry, so the map can be walked
    // meanwhile.
    for (const auto& [prey, count] : _uncountedPrey)
        countPrey(prey, count);
}

void SessionReplay::takeAttributes(const tovan::Fields& koiText)
{
    struct Claim {
        tovan::Attribute& attribute;
        int value;
    };
    const auto valueInField = [&koiText](std::size_t field) {
        return tovan::Fields(koiText[field], tovan::Attribute::SEPARATOR).Count(2);
    };
    const Claim claims[] = {{_koi->SpeedAttribute(), valueInField(4)},
                            {_koi->AgilityAttribute(), valueInField(5)},
                            {_koi->IntelligenceAttribute(), valueInField(7)}};

    // Points are never taken back.
    std::int64_t points = 0;
    for (const auto& [attribute, value] : claims) {
        // All or nothing: one value that fell or passed its cap voids the whole claim. It is
        // ignored rather than thrown out, and the session goes on with the old attributes.
        if (value < attribute.Value() || value > attribute.Cap())
            return;
        points += value - attribute.Value();
    }
    // Raising speed from 10 to 12 and agility from 5 to 6 takes 3 points; with 2 unspent, neither
    // changes.
    if (points <= _koi->UnspentAttributePoints())
        for (const auto& [attribute, value] : claims)
            attribute.SetValue(value);
}

void SessionReplay::checkFood() const
{
    const tovan::DataFiles& data = _account.Data();
    double total = 0;
    for (const auto& [prey, count] : _session.SVR_food()) {
        // `feed` uses the result of `FindPrey` without a null check, so it relies on this having
        // run first.
        requirePossible(count >= 0 && data.PondData().FindPrey(prey) &&
                            spawnsUpToLevel(data.GemsData(), prey, _koi->PortalLevel()),
                        "prey that the pond does not have");
        total += count;
    }
    // The extra second allows for a spawn at the edge of the session, so even one of no length may
    // eat a little more than a full pond.
    requirePossible(total <= POND_CAPACITY + SPAWNS_PER_SECOND * (_seconds + 1),
                    "more food than the pond could have held");
}

void SessionReplay::feed()
{
    // Kept from before the meal, as the level and the middle of a level are compared once, after
    // all the food is eaten.
    const int oldXp = _koi->Xp();
    const int oldLevel = _koi->Level();
    // Eating goes before any crafting, which counts every prey that another order would have counted. A prey that
    // several rows ask for is the exception: it reaches a later row only once crafts have completed the earlier one.
    for (const auto& [prey, count] : _session.SVR_food()) {
        const tovan::PreyKind& kind = *_account.Data().PondData().FindPrey(prey);
        // As a double, so that a large count times the gain per prey cannot overflow an int.
        const double meals = count;
        _koi->GainXp(tovan::Saturated(meals * kind.xp));
        _koi->SetEnergy(tovan::Saturated(_koi->Energy() + meals * kind.energy));
        if (_session.SVR_countTowardsPortal()) {
            _uncountedPrey[prey] += count;
            // With a single row asking, the order of eating and crafting makes no difference. Prey
            // that several rows want, or none, stays in the store.
            if (rowsAskingFor(_koi->Gems(), prey) == 1)
                countPrey(prey, count);
        }
        _outcome.ate |= count > 0;
    }
    if (_koi->Level() > oldLevel)
        _koi->SetEnergy(_koi->EnergyStat());
    _outcome.passedMidLevel |= adultMidLevelsPassed(_koi->Xp()) > adultMidLevelsPassed(oldXp);
}

void SessionReplay::countPrey(int prey, int most)
{
    const auto uncounted = _uncountedPrey.find(prey);
    if (uncounted == _uncountedPrey.end() || most <= 0)
        return;
    // With 5 uncounted, a request for 3 moves 3 and leaves 2, and a second one for 3 moves only
    // those 2.
    const int count = std::min(most, uncounted->second);
    uncounted->second -= count;
    _koi->Gems().OnPreyEaten(prey, count);
}

void SessionReplay::countPreyNeededBy(const tovan::GemProgressDataClass& gems, int row)
{
    for (const bool first : {true, false})
        if (const tovan::Ingredient* side = preySide(gems, row, first))
            countPrey(gems.ItemIDForRow(row, first), side->count - gems.ItemCollectedForRow(row, first));
}

Koi SessionReplay::ownKoi(int fid) const
{
    requirePossible(_account.hasHadKoi(fid), "another's koi");
    return _game.GetFish(fid);
}

Koi SessionReplay::pondKoi() const
{
    // An animation that ends after the pond was left records its action in a session without a koi.
    const Koi koi = _session.SVR_fish().empty() ? _game.CurrentPondFish() : _koi;
    // An earlier action of the same session may have released the koi or let it ascend, so its
    // presence is checked afresh each time.
    return koi && _game.GetFish(koi->Fid()) ? koi : nullptr;
}

} // namespace server
