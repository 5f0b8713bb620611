// The server's answers as the game reads them into its state, without a pond or a screen on show. The first line of an
// input is the answer to the start, which replaces the state when it is "ok" or "ok_newUser"; every later line, up to
// eight, is the answer to a tick. After each, a state that is loaded must come back whole from what the snapshot keeps
// of it, as it does when the game starts again.
//
// The tick's steps are those of the game's controller, in its order, as they reach the records when no pond is shown:
// a partner is spurned, a mated egg goes to the list, and a hatched or delivered koi goes to the slots and the
// collection. What the pond and the screens do with them is not reached here.

#include "Expect.h"
#include "FuzzModelHost.h"
#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "tovan/model/Fields.h"

#include <fmt/format.h>

#include <cstdint>
#include <set>

namespace {

using namespace tovan;

constexpr std::size_t MOST_TICKS = 8;

std::string koiText(int fid, int pattern, int spot)
{
    return fmt::format("{}~{}~1~{}~2^8^2~1^9^1~0^10^0~3^7^3~450~100~0~1700000000~1-0^0-0^0-0^0-0~0", fid, pattern,
                       spot);
}

/// Two koi, one of them rare, in three slots, with an egg waiting and a session under way.
core::Value startState(fuzz::FuzzModelHost& host)
{
    GeneticsList koi;
    for (const auto& [fid, pattern, spot] : {std::tuple{1, 0, 2}, {2, 5, 12}})
        koi.push_back(GeneticsClass::MakeFromString(host, koiText(fid, pattern, spot)));
    const auto egg = std::make_shared<EggDataClass>(host, 4, koiText(1, 0, 2), koiText(0, 0, 2), 1'500'000'000);
    return core::Value::Map{{"result", "ok"},
                            {"pc", 500},
                            {"fishSlots", 3},
                            {"fishList", core::toJson(ToJSONList(koi))},
                            {"eggs", core::toJson(ToJSONList(std::vector{egg}))},
                            {"currentFishID", 1}};
}

/// A key that the answer gives twice arrives as a list, which the game takes for a fault.
std::optional<std::string> singleText(const core::Value& value)
{
    return value.isText() ? std::optional(value.toText()) : std::nullopt;
}

/// What the game's controller does with a tick's answer while no pond is shown.
class Ticks final {
public:
    explicit Ticks(fuzz::FuzzModelHost& host) : _host(host), _game(host.game) {}

    void apply(const core::Value& answer)
    {
        if (answer["result"].toText() != "ok" || !_game.IsLoaded())
            return;
        static constexpr std::pair<std::string_view, void (Ticks::*)(std::string_view)> STEPS[] = {
            {"sessions", &Ticks::acknowledgeSessions},
            {"inboxData", &Ticks::receiveInbox},
            {"partner", &Ticks::spurnPartner},
            {"MATE", &Ticks::layEgg},
            {"EGG", &Ticks::hatchEgg},
            {"BOUGHT_FISH", &Ticks::deliverKoi},
            {"GEMS", &Ticks::replaceGems},
            {"CLAIM_FISH", &Ticks::claimKoi},
            {"achievements", &Ticks::unlockAchievements},
        };
        const auto wipes = _game.WipeCount();
        for (const auto& [key, step] : STEPS) {
            if (!answer.has(key) || wipes != _game.WipeCount())
                continue;
            // The game throws, and its frame's catch-all reports it as an error that wipes the state.
            try {
                const auto text = singleText(answer[key]);
                if (!text)
                    throw std::runtime_error("a key came twice");
                (this->*step)(*text);
            } catch (const std::exception& error) {
                _host.HandleError(error.what(), false);
            }
        }
    }

private:
    void acknowledgeSessions(std::string_view text)
    {
        for (const std::string& id : core::split(text, "~"))
            _game.Sessions().Acknowledge(id);
    }

    void receiveInbox(std::string_view text)
    {
        const int before = _game.Inbox().length();
        _game.Inbox().FromString(text);
        _game.SetNewGift(_game.Inbox().length() > before);
    }

    void spurnPartner(std::string_view text)
    {
        const Fields fields(text, "|");
        if (fields.size() < 2 || fields[0] == "EggSlotsFull")
            return;
        const auto koi = _game.GetFish(fields.Int(1));
        (koi && koi->Session() ? koi->Session() : _game.CurrentSession())
            ->AddAction("SPURN|" + std::to_string(fields.Int(1)));
    }

    void layEgg(std::string_view text)
    {
        const Fields fields(text, "|");
        if (fields.size() < 5 || fields[3].empty() || fields[4].empty() || fields.Int(0) != 1)
            throw std::runtime_error("a malformed MATE");
        const auto wipes = _game.WipeCount();
        const auto egg = std::make_shared<EggDataClass>(_host, fields.Int(2), fields[3], fields[4], fields.Int(1));
        if (wipes != _game.WipeCount())
            return;
        Nest& nest = _game.Eggs();
        nest.SetNewEgg(egg);
        if (nest.IsFull())
            _host.HandleError("no room for the egg", true);
        else
            nest.AddEggToList(egg);
        nest.SetNewEgg(nullptr);
    }

    void hatchEgg(std::string_view text)
    {
        const Fields fields(text, "|");
        if (fields.size() < 2)
            return;
        if (fields[1].empty())
            return _host.HandleError("no koi in EGG", false);
        receiveKoi(fields[1]);
    }

    void deliverKoi(std::string_view text)
    {
        if (const Fields fields(text, "|"); fields.size() == 2 && fields[0] == "SLOTS")
            receiveKoi(fields[1]);
    }

    void replaceGems(std::string_view text)
    {
        const Fields fields(text, "|");
        if (const auto koi = _game.GetFish(fields.Int(0)); koi && !fields[1].empty())
            koi->SetSVR_gems(fields[1]);
    }

    void claimKoi(std::string_view text)
    {
        const Fields fields(text, "|");
        if (fields[0] == "SLOTS")
            receiveKoi(fields[1]);
        else if (fields[0] != "failed")
            _host.HandleError("a gift without room in the slots", false);
    }

    void unlockAchievements(std::string_view text)
    {
        _game.Achievements().AddNewlyUnlockedAchievements(core::toInt(text));
    }

    void receiveKoi(std::string_view text)
    {
        const auto wipes = _game.WipeCount();
        const auto koi = GeneticsClass::MakeFromString(_host, text);
        if (wipes != _game.WipeCount())
            return;
        if (!_game.AddFishToSlots(koi))
            return _host.HandleError("no room in the slots", false);
        const int event = _game.RegisterFishInCollection(*koi);
        const bool rare = event == GameDataClass::COLLECTION_PATTERN_RARE_COMPLETE;
        if ((rare || event == GameDataClass::COLLECTION_PATTERN_COMMON_COMPLETE) &&
            _rewarded.insert(GameDataClass::CompletionCode(koi->SkinPatternIndex(), rare)).second)
            _game.RewardCompletedCollection(koi->SkinPatternIndex(), rare);
    }

    fuzz::FuzzModelHost& _host;
    GameDataClass& _game;
    std::set<int> _rewarded;
};

/// The answer as the game's client takes it: from "result=", since a server may print warnings before it.
core::Value readAnswer(std::string_view text)
{
    const std::size_t start = text.find("result=");
    return start == std::string_view::npos ? core::Value() : core::decodeForm(text.substr(start));
}

/// The game state as the snapshot keeps it, with its new egg and its sessions.
core::Value snapshotOf(const GameDataClass& game)
{
    core::Value tree = core::Value::Map();
    game.SaveDataToCache(tree, 0);
    return tree["gameData"];
}

void expectRestarts(const GameDataClass& game)
{
    if (!game.IsLoaded())
        return;
    const core::Value saved = snapshotOf(game);
    fuzz::FuzzModelHost again;
    again.game.Load(saved);
    fuzz::expect(again.game.IsLoaded(), "a saved state loads");
    core::Value loaded = snapshotOf(again.game);
    // A state without a current koi takes the one last played when it loads.
    if (!saved.has("currentFishID"))
        loaded.erase("currentFishID");
    fuzz::expectSame(core::toJson(loaded), core::toJson(saved), "a saved state loads as it was");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::vector<std::string> lines = core::split({reinterpret_cast<const char*>(bytes), size}, "\n");
    fuzz::FuzzModelHost host;
    try {
        host.game.Load(startState(host));
        if (const core::Value start = readAnswer(lines.front());
            start["result"] == "ok" || start["result"] == "ok_newUser") {
            host.game.ClearAllData();
            host.game.SetPendingData(start);
            host.game.LoadPendingData();
        }
    } catch (const std::exception&) {
        // The start reports it and offers a reload.
        return 0;
    }
    expectRestarts(host.game);

    Ticks ticks(host);
    for (std::size_t index = 1; index < std::min(lines.size(), MOST_TICKS + 1); ++index) {
        ticks.apply(readAnswer(lines[index]));
        expectRestarts(host.game);
    }
    return 0;
}
