/*
 * Converts the ledger and the link to the JSON kept in an account's body, and back. The outer
 * objects go by key, but partners, treasures and hatchlings are rows whose values are known by
 * position alone. `fromJson` and `toJson` must therefore change together, and rows already stored
 * must stay readable. The link also takes in accounts that were stored without session times.
 */
#include "server/account/Ledger.h"

#include "server/rules/SessionClock.h"

namespace server {

using core::Value;

namespace {

template <class Item, class Write>
Value::List writeAll(const std::vector<Item>& items, Write write)
{
    Value::List list;
    for (const Item& item : items)
        list.push_back(write(item));
    return list;
}

// The item type is whatever `read` returns. The call inside `decltype` is never run; it only names
// that type.
template <class Read>
auto readAll(const Value& list, Read read)
{
    std::vector<decltype(read(list))> items;
    for (const Value& item : list.items())
        items.push_back(read(item));
    return items;
}

} // namespace

Ledger Ledger::fromJson(const Value& json)
{
    return {
        .nextFid = json["nextFid"].toInt(),
        .nextEgid = json["nextEgid"].toInt(),
        .nextTreasureSeed = json["nextTreasureSeed"].toInt(),
        .hasMated = json["hasMated"].toBool(),
        .hasHatched = json["hasHatched"].toBool(),
        .partners =
            readAll(json["partners"],
                    [](const Value& row) {
                        // The state is stored as its number: Waiting 0, Spurned 1, Mated 2.
                        // Reordering the enumerators would change what stored rows mean.
                        return Partner{row[0].toInt(), row[1].toText(), static_cast<Partner::State>(row[2].toInt())};
                    }),
        .treasures = readAll(json["treasures"],
                             [](const Value& row) {
                                 // The order is fid, portal level, seed, type, as in
                                 // `treasureRow`. All four are ints, so the compiler would not
                                 // notice two that are swapped.
                                 return Treasure{row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt()};
                             }),
        .unannouncedEggs = readAll(json["unannouncedEggs"], [](const Value& egid) { return egid.toInt(); }),
        .hatchlings = readAll(json["hatchlings"],
                              [](const Value& row) {
                                  return Hatchling{row[0].toInt(), row[1].toText()};
                              }),
        .claims = readAll(json["claims"], [](const Value& item) { return item.toText(); }),
        .inboxChanged = json["inboxChanged"].toBool(),
    };
}

// The ledger is written whole, with offers and news still waiting, so they outlast the command
// that made them.
Value Ledger::toJson() const
{
    const auto partnerRow = [](const Partner& it) {
        // A value added to a row belongs at its end, as the positions before it are already in use
        // in stored accounts.
        return Value::List{it.fid, it.koiText, static_cast<int>(it.state)};
    };
    const auto treasureRow = [](const Treasure& it) { return Value::List{it.fid, it.portalLevel, it.seed, it.type}; };
    const auto hatchlingRow = [](const Hatchling& it) { return Value::List{it.egid, it.koiText}; };
    return Value::Map{
        {"nextFid", nextFid},
        {"nextEgid", nextEgid},
        {"nextTreasureSeed", nextTreasureSeed},
        {"hasMated", hasMated},
        {"hasHatched", hasHatched},
        {"partners", writeAll(partners, partnerRow)},
        {"treasures", writeAll(treasures, treasureRow)},
        {"unannouncedEggs", Value::List(unannouncedEggs.begin(), unannouncedEggs.end())},
        {"hatchlings", writeAll(hatchlings, hatchlingRow)},
        {"claims", Value::List(claims.begin(), claims.end())},
        {"inboxChanged", inboxChanged},
    };
}

Link Link::fromJson(const Value& json)
{
    // Null stands for no number, because 0 is a real one that follows 4294967295. The unsigned
    // reading is needed for the upper half of the range, which an int cannot hold.
    Link link = {
        .hashDigest = json["hashDigest"].toText(),
        .nextSeq = json["nextSeq"].isNull() ? std::nullopt : std::optional(json["nextSeq"].toUint()),
        .startSeq = json["startSeq"].isNull() ? std::nullopt : std::optional(json["startSeq"].toUint()),
        .lastCommandDigest = json["lastCommandDigest"].toText(),
        .lastAnswer = json["lastAnswer"].toText(),
        .lastStartTime = json["lastStartTime"].toInt(),
        .lateTickTime = json["lateTickTime"].toInt(),
        .supportEmail = json["supportEmail"].toText(),
    };
    // An account stored before sessions were timed takes the sessions of its last start data.
    if (json.has("sessionsTakenUntil")) {
        // These are milliseconds, too large for an int, so they pass through a double. That is
        // exact up to 2 to the power of 53, far beyond any present time.
        link.sessionsTakenUntil = static_cast<std::int64_t>(json["sessionsTakenUntil"].toNumber());
        link.latestSessionEnd = static_cast<std::int64_t>(json["latestSessionEnd"].toNumber());
        link.sessionLeadMs = static_cast<std::int64_t>(json["sessionLeadMs"].toNumber());
        // The default of -1 says that no session has been taken; 0 would pass for a real start.
        link.lastSessionStart = static_cast<std::int64_t>(json["lastSessionStart"].toNumber(-1));
    } else {
        // Called only now, because `restart` works on the link itself and has to find the fields
        // above, such as the last start time, filled in.
        sessionClock::restart(link);
    }
    return link;
}

Value Link::toJson() const
{
    return Value::Map{
        {"hashDigest", hashDigest},
        {"nextSeq", nextSeq ? Value(*nextSeq) : Value()},
        {"startSeq", startSeq ? Value(*startSeq) : Value()},
        {"lastCommandDigest", lastCommandDigest},
        {"lastAnswer", lastAnswer},
        {"lastStartTime", lastStartTime},
        {"lateTickTime", lateTickTime},
        {"sessionsTakenUntil", static_cast<double>(sessionsTakenUntil)},
        {"latestSessionEnd", static_cast<double>(latestSessionEnd)},
        {"sessionLeadMs", static_cast<double>(sessionLeadMs)},
        {"lastSessionStart", static_cast<double>(lastSessionStart)},
        {"supportEmail", supportEmail},
    };
}

} // namespace server
