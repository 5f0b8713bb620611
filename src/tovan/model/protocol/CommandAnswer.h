#pragma once

#include "platform/core/Value.h"
#include "tovan/model/protocol/CommandForm.h"
#include "tovan/model/protocol/ResultCode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The answers to commands other than the tick's fields (`TickField`): the keys that the server writes and the game
/// reads, and a record for each answer that has fields of its own. `Value()` gives the whole answer, result first, to
/// which the server may add; `Read()` takes it from the answer's variables.
namespace tovan::CommandAnswer {

/// The first of every answer: a `ResultCode`.
inline constexpr std::string_view RESULT = "result";
/// Renumbers the game's queue from that number on.
inline constexpr std::string_view SEQ_RESET = "seqReset";

/// An answer that has only its result so far.
core::Value WithResult(std::string_view result = ResultCode::OK);
std::string ResultOf(const core::Value& answer);

/// `ResultCode::RESETTING_CLIENT`, and why, for the logs. The offline stand-in gives its refusals a reason too.
struct Reset {
    static constexpr std::string_view REASON = "reason";
    std::string reason;

    core::Value Value() const;
};

/// The answer to start data, before the game data themselves. `time` is the server's clock, in seconds.
struct StartData {
    static constexpr std::string_view TIME = "t";
    bool isNewUser = false;
    /// None in start data that the game kept from an earlier run.
    std::optional<int> time;

    /// Whether the result brings start data.
    static bool IsGranted(std::string_view result);
    core::Value Value() const;
    static StartData Read(const core::Value& answer);
};

/// The answer to adding a friend: the friend's game uid, or none when the social id belongs to nobody who plays.
struct FriendAdded {
    static constexpr std::string_view UID = "friends_uid";
    static constexpr std::string_view SOCIAL_ID = "friends_fbid";
    std::optional<std::string> uid;
    std::string socialId;

    core::Value Value() const;
    /// None for any result but `OK`, and for an answer without both ids, such as that to a removal.
    static std::optional<FriendAdded> Read(const core::Value& answer);
};

/// The player's friends as the server knows them, with their scores.
struct Friends {
    static constexpr std::string_view KEY = "friends";
    struct Friend {
        std::string uid;
        std::string socialId;
        int score = 0;
        bool operator==(const Friend&) const = default;
    };
    std::vector<Friend> friends;

    core::Value Value() const;
    /// None for any result but `OK`. A list that is not JSON reads as empty.
    static std::optional<Friends> Read(const core::Value& answer);
};

/// A gift's answer: `OK`, or a refusal from `ResultCode::Gift`. A refused late gift is released all the same.
struct Gift {
    static constexpr std::string_view RELEASED = "released";
    std::string result{ResultCode::OK};
    bool released = false;

    core::Value Value() const;
    static Gift Read(const core::Value& answer);
};

/// The verdict on a receipt: `OK`, or a refusal from `ResultCode::Purchase`, which carries its error code and, for the
/// player, why.
struct Purchase {
    static constexpr std::string_view TRANSACTION_ID = "transactionId";
    static constexpr std::string_view PRODUCT_INDEX = "productIndex";
    static constexpr std::string_view ERROR_CODE = "errorCode";
    static constexpr std::string_view DETAILS = "details";

    std::string result{ResultCode::OK};
    std::string transactionId;
    /// The offer's index in the item data, when it is one.
    std::optional<unsigned> productIndex;
    std::optional<int> errorCode;
    std::optional<std::string> details;

    /// The answer also carries the inbox (`TickField::InboxData`).
    core::Value Value() const;
    static Purchase Read(const core::Value& answer);
};

/// The support history: the conversation with the game's operators. The offline stand-in answers it with a result, an
/// empty history and the `OFFLINE` mark.
struct SupportHistory {
    /// The address last sent, in URL-safe Base64.
    static constexpr std::string_view EMAIL = "email";
    /// A JSON list of the messages.
    static constexpr std::string_view DATA = "data";
    static constexpr std::string_view OFFLINE = CommandForm::OFFLINE;

    /// One row of the list. `created` is in Unix seconds by the server's clock.
    struct Message {
        bool fromOperator = false;
        std::string text;
        double created = 0;
        bool operator==(const Message&) const = default;
    };

    /// The server could not be asked.
    bool offline = false;
    /// None when the answer has none.
    std::optional<std::string> email;
    std::vector<Message> messages;

    core::Value Value() const;
    /// Throws when the list is not JSON. A row without all of its keys is left out.
    static SupportHistory Read(const core::Value& answer);
};

} // namespace tovan::CommandAnswer
