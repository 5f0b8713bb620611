/*
 * Converts an account to and from a plain JSON object. Reading starts a new game, lays the file's
 * values over its start data, and loads the result in one go after the checks on koi, eggs and
 * numbers. On the way, `readKoi` and `readEggs` move the ledger's id counters past the ids in use.
 * The account is changed from the first step on, so a caller must not save it after an exception.
 * Writing goes the other way, from the start data and the live koi and eggs.
 */
#include "server/account/AccountFile.h"

#include "platform/core/Json.h"
#include "tovan/model/EggDataClass.h"
#include "tovan/model/StartDataKey.h"
#include "tovan/model/protocol/SessionAction.h"

#include <fmt/format.h>

#include <set>

namespace server {

using core::Value;

namespace {

namespace Key = tovan::StartDataKey;
using EggKey = tovan::EggDataClass::Key;

// A file names the state's numbers and lists as start data do.
constexpr std::string_view NUMBER_KEYS[] = {
    Key::PEARLS,       Key::DRAGON_POINTS,   Key::FISH_SLOTS, Key::FLAGS,
    Key::ACHIEVEMENTS, Key::CURRENT_FISH_ID, Key::CREATED,    Key::LAST_ASK_PLAYER_RATE_US_TIME};
/// Lists that start data carry as JSON texts, and that a file carries as they are.
constexpr std::string_view PLAIN_LIST_KEYS[] = {Key::COLLECTION, Key::DRAGONS, Key::FRIENDS_PROFILES};
// The counters are set to the highest id plus one, so this bound leaves them more than a billion
// further ids before an int overflows.
constexpr int HIGHEST_ID = 1'000'000'000;

// Throws the type that `readKoiText` catches, so a check made there gets the koi's text added to
// its message.
void require(bool condition, const std::string& otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

// A missing key passes, so that a file may leave a list out; a key that is there must hold a list.
const Value::List& listAt(const Value& file, std::string_view key)
{
    require(!file.has(key) || file[key].isList(), fmt::format("\"{}\" must be a list", key));
    return file[key].items();
}

/// The koi text with each run of digits written as one 0, and its gem rows as one: how many there are follows the
/// recipes of the data, which may have changed since the text was written.
std::string formOf(std::string_view text)
{
    const auto isDigit = [](char each) { return each >= '0' && each <= '9'; };
    std::string form;
    // A digit is kept, as 0, only where a run begins, so "15^7-30" becomes "0^0-0".
    for (std::size_t index = 0; index < text.size(); ++index)
        if (!isDigit(text[index]) || index == 0 || !isDigit(text[index - 1]))
            form += isDigit(text[index]) ? '0' : text[index];
    // Each pass drops one of two neighbouring rows until a single one is left: "0^0-0^0-0^0-0"
    // becomes "0^0-0^0-0" and then "0^0-0".
    for (std::size_t row; (row = form.find("^0-0^0-0")) != std::string::npos;)
        form.erase(row, 4);
    return form;
}

// The range is tested first, so an id outside it never enters the set. An id of 0, which an
// unreadable number may give, is refused too.
void takeId(std::set<int>& taken, int id, std::string_view kind)
{
    require(id > 0 && id <= HIGHEST_ID && taken.insert(id).second,
            fmt::format("{} id {} is out of range or used twice", kind, id));
}

// Without a list in the file, the starter koi of `startNewGame` stays, and so does the ledger's
// counter that already counts it.
tovan::GeneticsList readKoi(Account& account, const Value& file)
{
    // The file lists the koi as their texts.
    if (!file.has(Key::FISH_LIST))
        return account.game.FishList();
    tovan::GeneticsList list;
    std::set<int> fids;
    for (const Value& text : listAt(file, Key::FISH_LIST)) {
        // This copies the pointer, not the koi, so the name and time set below reach the koi in
        // the list.
        const Koi koi = list.emplace_back(readKoiText(account, text.toText()));
        takeId(fids, koi->Fid(), "koi");
        koi->SetAltName(file["names"][koi->SVR_fid()].toText());
        // The limit applies to the encoded name, which takes four bytes for every three of the
        // plain one. The message converts it: a limit of 40 would be told as 30.
        require(koi->SVR_alt_name().size() <= tovan::SessionAction::Rename::LONGEST_ALT_NAME,
                fmt::format("the name of koi {} has {} bytes, and a player can give one of {} at the most", koi->Fid(),
                            koi->AltName().size(), tovan::SessionAction::Rename::LONGEST_ALT_NAME / 4 * 3));
        // A time of 0 would count as an update at the start of Unix time, so such a koi starts
        // from now.
        if (koi->LastUpdate() == 0)
            koi->SetSVR_lastUpdate(std::to_string(account.world.now));
    }
    // Also guards the next line, since an empty set has no last element.
    require(!list.empty(), "an account needs a koi");
    // The set is sorted, so its last element is the highest id: with koi 3 and 8 the next one gets
    // 9.
    account.ledger.nextFid = *fids.rbegin() + 1;
    return list;
}

Value readEggs(Account& account, const Value& file)
{
    Value::List eggs;
    std::set<int> egids;
    for (const Value& egg : listAt(file, Key::EGGS)) {
        // An egg without an id takes the next free one: after an egg with id 5 it gets 6.
        const int egid = egg[EggKey::EGID].toInt(account.ledger.nextEgid);
        takeId(egids, egid, "egg");
        account.ledger.nextEgid = *egids.rbegin() + 1;
        const int created = egg[EggKey::CREATED].toInt(account.world.now);
        // Each parent is parsed and written out again in full, so a bad text is refused here, and
        // a short one is stored in its long form.
        const auto parent = [&](std::string_view key) {
            return readKoiText(account, egg[key].toText())->ToFullString();
        };
        // A negative time counts back from now: -60 is an egg laid a minute ago.
        eggs.push_back(tovan::EggDataClass(account, egid, parent(EggKey::TRIGGER_FISH), parent(EggKey::PARTNER),
                                           created < 0 ? account.world.now + created : created)
                           .toJSON());
    }
    require(std::ssize(eggs) <= tovan::Settings::MAX_EGG_SLOTS, "there are more eggs than a player can keep");
    return eggs;
}

} // namespace

Koi readKoiText(Account& account, std::string_view text)
{
    try {
        Koi koi = tovan::GeneticsClass::MakeFromString(account, text);
        // The reader takes what is no number as 0 and what is left over as nothing; the game writes neither.
        const std::string form = formOf(text);
        // The koi is written back and its form compared with the input's. A field "abc" that was
        // read as 0 comes back as "0", so the forms differ and the text is refused. Either the
        // full or the short text may match.
        require(form == formOf(koi->ToFullString()) || form == formOf(koi->ToSubString()),
                "its fields are not the whole numbers that a koi's text holds");
        require(koi->Look().IsValid(), "its pattern does not exist");
        // The gems follow from the portal level, so a koi without any has a level that the data do
        // not know.
        require(koi->Gems().length() > 0, "its portal level does not exist");
        return koi;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("\"{}\" is not a koi: {}", text, error.what()));
    }
}

void readAccountFile(Account& account, const Value& file)
{
    require(file.isMap(), "an account file holds a JSON object");
    account.startNewGame();
    // Taken from the new game, so that a key the file leaves out keeps a new player's value.
    Value startData = account.game.ToStartData();

    const tovan::GeneticsList koi = readKoi(account, file);
    tovan::Collection ownKoi;
    // The collection starts with the looks of the koi in the file. A collection list in the file
    // replaces it further down.
    for (const Koi& each : koi)
        ownKoi.Add(each->Look());
    startData.set(Key::FISH_LIST, core::toJson(ToJSONList(koi)));
    startData.set(Key::COLLECTION, core::toJson(ownKoi.toJSON()));
    // Makes room for the koi that are listed: seven koi in a game with five slots give seven. A
    // slot count in the file overrides this and is checked before loading.
    startData.set(Key::FISH_SLOTS, std::max<std::size_t>(koi.size(), account.game.FishSlotCount()));
    // The id is that of the starter koi, which the file's list may have replaced. The loop below
    // sets it again if the file names one.
    startData.erase(Key::CURRENT_FISH_ID);
    startData.set(Key::EGGS, core::toJson(readEggs(account, file)));

    for (const auto key : NUMBER_KEYS) {
        if (const Value* number = file.find(key)) {
            // Comparing with the integer refuses fractions: 2.5 is not equal to 2.
            require(number->toNumber() >= 0 && number->toNumber() == number->toInt(),
                    fmt::format("\"{}\" must be a whole number, 0 or more", key));
            startData.set(key, number->toInt());
        }
    }
    for (const auto key : PLAIN_LIST_KEYS)
        if (file.has(key))
            startData.set(key, core::toJson(listAt(file, key)));
    startData.set(Key::INBOX_DATA, file[Key::INBOX_DATA].toText());
    startData.set(Key::VENDOR_ID_MISMATCH_REPORTED, file[Key::VENDOR_ID_MISMATCH_REPORTED].toBool());
    require(std::ssize(koi) <= startData[Key::FISH_SLOTS].toInt(), "there are more koi than slots");
    account.game.Load(startData);

    if (file.has("socialId")) {
        require(file["socialId"].toText().size() <= tovan::SessionAction::SetFacebookId::LONGEST_ID,
                fmt::format("a social id has {} bytes at the most", tovan::SessionAction::SetFacebookId::LONGEST_ID));
        // The store is asked whether another account has the id, so this can fail even for a
        // well-formed file.
        require(account.linkSocialId(file["socialId"].toText()), "another account has that social id");
    }
}

Value writeAccountFile(const Account& account)
{
    const Value startData = account.game.ToStartData();
    Value file;
    for (const auto key : NUMBER_KEYS)
        file.set(key, startData[key]);
    // Start data hold these lists as JSON texts; parsing them gives the real lists that
    // `readAccountFile` expects.
    for (const auto key : PLAIN_LIST_KEYS)
        file.set(key, core::parseJson(startData[key].toText()));

    Value::List koi, eggs;
    // Made a map from the start, so that a file without names still shows an empty object.
    Value names = Value::Map();
    for (const Koi& each : account.game.FishList()) {
        koi.push_back(each->ToFullString());
        // Names are keyed by the koi's id as text, the key under which `readKoi` looks them up.
        if (!each->AltName().empty())
            names.set(each->SVR_fid(), each->AltName());
    }
    for (const auto& egg : account.game.Eggs().EggList())
        eggs.push_back(Value::Map{{std::string(EggKey::EGID), egg->Egid()},
                                  {std::string(EggKey::TRIGGER_FISH), egg->SVR_triggerFishData()},
                                  {std::string(EggKey::PARTNER), egg->SVR_partnerData()},
                                  {std::string(EggKey::CREATED), egg->Created()}});
    file.set(Key::FISH_LIST, koi);
    file.set("names", names);
    file.set(Key::EGGS, eggs);
    file.set(Key::INBOX_DATA, startData[Key::INBOX_DATA]);
    file.set(Key::VENDOR_ID_MISMATCH_REPORTED, startData[Key::VENDOR_ID_MISMATCH_REPORTED]);
    file.set("socialId", account.identity.socialId);
    return file;
}

} // namespace server
