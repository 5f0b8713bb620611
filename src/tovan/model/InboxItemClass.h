#pragma once

#include "tovan/model/GeneticsClass.h"

namespace tovan {

/// A koi that waits in the inbox to be accepted or declined: a purchase, a prize or a friend's gift. The record is
/// shared between the inbox and the row that shows it.
class InboxItemClass final : public ModelClass<InboxItemClass> {
public:
    static constexpr std::string_view MODEL = "InboxItemClass";
    /// The sender of a prize from the game's maker. A koi that the player bought has an empty sender.
    static constexpr std::string_view MAKER_UID = "ORV";
    /// Between the fields of an item's text, and between the items' texts in an inbox's.
    static constexpr std::string_view FIELD_SEPARATOR = "_", ITEM_SEPARATOR = "|";

    explicit InboxItemClass(ModelHost& host) : _genetics(std::make_shared<GeneticsClass>(host)), _host(host) {}

    const std::string& SenderUid() const { return _senderUid; }
    const std::string& SenderFbid() const { return _senderFbid; }
    bool IsFromFriend() const { return !_senderUid.empty() && _senderUid != MAKER_UID; }
    /// Never null.
    const std::shared_ptr<GeneticsClass>& Genetics() const { return _genetics; }
    int SentTime() const { return _sentTime; }

    /// A text that does not have four fields is reported, changes nothing and gives false.
    bool FromString(std::string_view text);
    std::string ToString() const;
    /// Whether a field's text holds either separator, and so would tear an item's text or an inbox's apart.
    static bool HoldsSeparator(std::string_view field);

    // The JSON form.
    static std::span<const WireField<InboxItemClass>> description();
    std::string SVR_senderUid() const { return _senderUid; }
    std::string SVR_senderFbid() const { return _senderFbid; }
    std::string SVR_genetics() const { return _genetics->ToSubString(); }
    std::string SVR_sentTime() const { return std::to_string(_sentTime); }
    void SetSVR_senderUid(std::string_view text) { _senderUid = text; }
    void SetSVR_senderFbid(std::string_view text) { _senderFbid = text; }
    void SetSVR_genetics(std::string_view text) { _genetics->InitialiseFromString(text); }
    void SetSVR_sentTime(std::string_view text);

private:
    std::string _senderUid;
    std::string _senderFbid;
    std::shared_ptr<GeneticsClass> _genetics;
    int _sentTime = 0;
    ModelHost& _host;
};

} // namespace tovan
