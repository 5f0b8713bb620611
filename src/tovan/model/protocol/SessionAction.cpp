/*
 * Turns the typed actions into text and back. Write visits the variant, and the Text overload for
 * the held type hands its fields to Join, which puts the type's verb in front. Read splits the
 * text, finds the verb in READERS and lets that reader build the type. Only the Text overload and
 * its reader know the positions of the arguments, so a change to one needs the same change in the
 * other. MergeRepeatedCraft works on written text and so depends on the form that a craft is
 * written in.
 */
#include "tovan/model/protocol/SessionAction.h"

#include "platform/core/Numbers.h"
#include "tovan/model/Fields.h"
#include "tovan/model/ShopRules.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace tovan::SessionAction {

namespace {

constexpr std::string_view ARGUMENTS = "|";
/// Between the parts of one argument.
constexpr std::string_view PARTS = "^";
/// Beyond this a number in a text is no longer taken as a whole number.
constexpr std::size_t MAX_DIGITS = 9;

// Nine digits reach 999999999 at most, which fits an `int` of 32 bits. Empty text, "-1" and a
// number of ten digits give none, so they stay distinct from a real 0.
std::optional<int> WholeNumber(std::string_view text)
{
    if (text.empty() || text.size() > MAX_DIGITS || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return ReadCount(text);
}

// None becomes empty text, which WholeNumber reads back as none.
std::string TextOf(const std::optional<int>& number)
{
    return number ? std::to_string(*number) : std::string();
}

// The first parameter only tells which type's verb to use. The fold then appends "|" and one
// argument after the other, in the order given: a Mate with fid 7 makes "MATE|7". Without
// arguments the verb stands alone.
template <class Kind, class... Arguments>
std::string Join(const Kind&, const Arguments&... arguments)
{
    std::string text(Kind::VERB);
    ((text += ARGUMENTS, text += fmt::to_string(arguments)), ...);
    return text;
}

std::string Text(const Mate& action)
{
    return Join(action, action.fid);
}
std::string Text(const Spurn& action)
{
    return Join(action, action.fid);
}
std::string Text(const Hatch& action)
{
    return Join(action, action.egid);
}
std::string Text(const ReleaseEgg& action)
{
    return Join(action, action.egid);
}
std::string Text(const ReleaseKoi& action)
{
    return Join(action, action.fid);
}
std::string Text(const Rename& action)
{
    return Join(action, action.fid, action.altName);
}
std::string Text(const BuyItem& action)
{
    return Join(action, action.item);
}
// The type has no field for its item id, so the id is put in here as the first argument, by which
// ReadPurchase tells the purchases apart.
std::string Text(const BuyHatchNow& action)
{
    return Join(action, ShopRules::HATCH_NOW, action.egid, action.price);
}
std::string Text(const BuyRandomKoi& action)
{
    return Join(action, action.item, action.pattern);
}
std::string Text(const BuyClone& action)
{
    return Join(action, action.item, action.look.pattern, action.look.base, action.look.spot);
}
std::string Text(const Craft& action)
{
    const std::string row = TextOf(action.row);
    // A single craft leaves its count out: row 2 made once is "CRAFT|2", and three times
    // "CRAFT|2^3". MergeRepeatedCraft recognises a repeat by the form without a count.
    return action.repeats == 1 ? Join(action, row) : Join(action, fmt::format("{}{}{}", row, PARTS, action.repeats));
}
std::string Text(const OpenPortal& action)
{
    return Join(action);
}
std::string Text(const OpenTreasure& action)
{
    // All four numbers share one argument, so "^" stands between them and ReadTreasure splits that
    // argument again.
    return Join(action, fmt::format("{1}{0}{2}{0}{3}{0}{4}", PARTS, action.fid, action.seed, action.type, action.time));
}
std::string Text(const SetUserFlags& action)
{
    return Join(action, TextOf(action.flags));
}
std::string Text(const SetFacebookId& action)
{
    return Join(action, action.id);
}
std::string Text(const ClaimInboxItem& action)
{
    return Join(action, action.item);
}
std::string Text(const DeclineInboxItem& action)
{
    return Join(action, action.item);
}
std::string Text(const ClaimVideoReward& action)
{
    return Join(action, action.incentiveId);
}

/// An action's fields, whose numbers read as in every text record of the game, except that it notes a number beyond
/// the range of `int`: no game writes one, and it would otherwise wrap round or be cut to fit.
class Arguments final {
public:
    explicit Arguments(std::string_view text) : _fields(text, ARGUMENTS) {}

    std::string_view operator[](std::size_t index) const { return _fields[index]; }
    std::string Text(std::size_t index) const { return std::string(_fields[index]); }
    int Int(std::size_t index) const { return Int(_fields, index); }
    /// Of one part of a field.
    int Int(const Fields& parts, std::size_t index) const { return Checked(parts[index]), parts.Int(index); }
    int Count(const Fields& parts, std::size_t index) const { return Checked(parts[index]), parts.Count(index); }
    bool InRange() const { return _inRange; }

private:
    // Runs for the numbers that a reader asks for, and for no other text, so InRange tells
    // something only after the reader is done. Text that is no number passes, as it is not out of
    // range.
    void Checked(std::string_view text) const
    {
        const double number = core::toNumber(text);
        // The flag can only fall: a later number within the range does not make up for an earlier
        // one beyond it.
        _inRange &= std::isnan(number) ||
                    (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max());
    }

    Fields _fields;
    // Mutable because the readers get the arguments as const and still have to note what they met.
    mutable bool _inRange = true;
};

// The item decides how the fields after it are read. BuyItem comes last and takes whatever is
// left, an unknown or empty id included, so a purchase that reads well may still name an item that
// does not exist.
Action ReadPurchase(const Arguments& fields)
{
    const std::string item = fields.Text(1);
    if (item == ShopRules::HATCH_NOW)
        return BuyHatchNow{fields.Int(2), fields.Int(3)};
    if (item == ShopRules::CLONE_COMMON || item == ShopRules::CLONE_RARE)
        return BuyClone{item, {fields.Int(2), fields.Int(3), fields.Int(4)}};
    if (ShopRules::IsRandomKoiItemId(item))
        return BuyRandomKoi{item, fields.Int(2)};
    return BuyItem{item};
}

Action ReadCraft(const Arguments& fields)
{
    const Fields craft(fields[1], PARTS);
    // Without a count the craft was made once. The row goes through WholeNumber and not through
    // the range check: a row of ten digits gives a craft without a row, while a count beyond `int`
    // makes Read refuse the whole action.
    return Craft{WholeNumber(craft[0]), craft.size() > 1 ? fields.Count(craft, 1) : 1};
}

Action ReadTreasure(const Arguments& fields)
{
    const Fields opening(fields[1], PARTS);
    return OpenTreasure{fields.Int(opening, 0), fields.Int(opening, 1), fields.Int(opening, 2), fields.Int(opening, 3)};
}

/// Each verb with the reader of its arguments. The purchases share one verb and differ by their item.
constexpr std::pair<std::string_view, Action (*)(const Arguments&)> READERS[] = {
    {Mate::VERB, [](const Arguments& fields) -> Action { return Mate{fields.Int(1)}; }},
    {Spurn::VERB, [](const Arguments& fields) -> Action { return Spurn{fields.Int(1)}; }},
    {Hatch::VERB, [](const Arguments& fields) -> Action { return Hatch{fields.Int(1)}; }},
    {ReleaseEgg::VERB, [](const Arguments& fields) -> Action { return ReleaseEgg{fields.Int(1)}; }},
    {ReleaseKoi::VERB, [](const Arguments& fields) -> Action { return ReleaseKoi{fields.Int(1)}; }},
    {Rename::VERB,
     [](const Arguments& fields) -> Action {
         return Rename{fields.Int(1), fields.Text(2)};
     }},
    {BUY, ReadPurchase},
    {Craft::VERB, ReadCraft},
    {OpenPortal::VERB, [](const Arguments&) -> Action { return OpenPortal{}; }},
    {OpenTreasure::VERB, ReadTreasure},
    {SetUserFlags::VERB, [](const Arguments& fields) -> Action { return SetUserFlags{WholeNumber(fields[1])}; }},
    {SetFacebookId::VERB, [](const Arguments& fields) -> Action { return SetFacebookId{fields.Text(1)}; }},
    {ClaimInboxItem::VERB, [](const Arguments& fields) -> Action { return ClaimInboxItem{fields.Text(1)}; }},
    {DeclineInboxItem::VERB, [](const Arguments& fields) -> Action { return DeclineInboxItem{fields.Text(1)}; }},
    {ClaimVideoReward::VERB, [](const Arguments& fields) -> Action { return ClaimVideoReward{fields.Text(1)}; }},
};

} // namespace

// A type added to Action does not compile here until it has a Text overload. Nothing asks for its
// entry in READERS, though, and without one Read gives none for its verb.
std::string Write(const Action& action)
{
    return std::visit([](const auto& each) { return Text(each); }, action);
}

std::optional<Action> Read(std::string_view text)
{
    const Arguments fields(text);
    for (const auto& [verb, read] : READERS)
        if (fields[0] == verb) {
            Action action = read(fields);
            // Asked only now, because the reader above has to fetch its numbers first.
            return fields.InRange() ? std::optional(std::move(action)) : std::nullopt;
        }
    return std::nullopt;
}

std::string_view Verb(const Action& action)
{
    return std::visit([](const auto& each) { return std::decay_t<decltype(each)>::VERB; }, action);
}

// The view can point into the action's own string, so it must not outlive the action.
std::string_view PurchasedItem(const Action& action)
{
    if (std::holds_alternative<BuyHatchNow>(action))
        return ShopRules::HATCH_NOW;
    return std::visit(
        [](const auto& each) -> std::string_view {
            // The inbox actions have an `item` too, so having the field is not enough and the verb
            // is compared as well.
            if constexpr (requires { each.item; })
                if (each.VERB == BUY)
                    return each.item;
            return {};
        },
        action);
}

bool MergeRepeatedCraft(std::string& last, std::string_view next)
{
    const Fields counted(last, PARTS);
    // The joined text is "CRAFT|". The part of `last` before "^" must equal the whole of `next`,
    // so a `next` that carries a count of its own is not merged.
    if (!next.starts_with(Join(Craft{}, "")) || counted[0] != next)
        return false;
    // A `last` without a count stands for one craft, so the repeat makes two. The sum is taken as
    // `long long` and cannot overflow at the top of `int`. The new text is complete before it
    // replaces `last`, from which the count is read.
    last = fmt::format("{}{}{}", next, PARTS, counted.size() > 1 ? counted.Count(1) + 1LL : 2);
    return true;
}

} // namespace tovan::SessionAction
