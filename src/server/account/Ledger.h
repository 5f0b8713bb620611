#pragma once

#include "platform/core/Value.h"
#include "tovan/model/protocol/TickField.h"

#include <optional>

namespace server {

/// The last partner offered to a koi.
struct Partner {
    enum class State { Waiting, Spurned, Mated };

    int fid = 0;
    std::string koiText;
    State state = State::Waiting;
};

/// A treasure that was offered and has not been opened.
struct Treasure {
    static constexpr int SPEED = tovan::TickField::Treasure::SPEED;
    static constexpr int AGILITY = tovan::TickField::Treasure::AGILITY;
    static constexpr int PEARL = tovan::TickField::Treasure::PEARL;
    static constexpr int GEM = tovan::TickField::Treasure::GEM;

    int fid = 0;
    int portalLevel = 0;
    int seed = 0;
    int type = 0;
};

/// A hatched koi that has not yet been given a slot.
struct Hatchling {
    int egid = 0;
    std::string koiText;
};

/// What the server knows of a game that the player's own state does not hold: ids given out, offers made, and news
/// that waits for a tick's answer.
struct Ledger {
    static Ledger fromJson(const core::Value& json);
    core::Value toJson() const;

    int nextFid = 1;
    int nextEgid = 1;
    /// Seed 1 is the game's own starting treasure.
    int nextTreasureSeed = 2;
    bool hasMated = false;
    bool hasHatched = false;

    std::vector<Partner> partners;
    std::vector<Treasure> treasures;

    /// Eggs in the list that the client has not been told of.
    std::vector<int> unannouncedEggs;
    std::vector<Hatchling> hatchlings;
    /// Inbox item texts, in the order they were claimed.
    std::vector<std::string> claims;
    bool inboxChanged = false;
};

/// The conversation with the account's one client. It outlasts restarts of both, and a reset of the game.
struct Link {
    static Link fromJson(const core::Value& json);
    core::Value toJson() const;

    /// The session hash itself is never stored.
    std::string hashDigest;
    /// None when the client's state is known to be out of date. Sequence numbers are 32-bit and wrap: 0 follows
    /// 4294967295.
    std::optional<std::uint32_t> nextSeq;
    /// That of the start data that the conversation last took; none in accounts kept before it was.
    std::optional<std::uint32_t> startSeq;
    /// What identifies the last queued command, and its answer.
    std::string lastCommandDigest;
    std::string lastAnswer;

    /// The server time given with the last start data.
    int lastStartTime = 0;
    /// When the last tick arrived if it was late, else 0.
    int lateTickTime = 0;
    /// In server milliseconds, as `sessionClock` keeps them: where the last session taken since the last start data
    /// ended (their time until one is taken), and where the latest session of all ended.
    std::int64_t sessionsTakenUntil = 0;
    std::int64_t latestSessionEnd = 0;
    /// Where the last session taken since the last start data began; -1 before one is taken.
    std::int64_t lastSessionStart = -1;
    /// How far ahead of the server's clock a session since the last start data may end.
    std::int64_t sessionLeadMs = 0;
    /// As the client encodes it.
    std::string supportEmail;
};

} // namespace server
