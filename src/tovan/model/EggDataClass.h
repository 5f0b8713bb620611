#pragma once

#include "tovan/model/GeneticsClass.h"

namespace tovan {

/// An egg: its id, both parents and when it was laid. Its times and its price follow from those and the server's clock.
/// The record is shared between the game state and whatever shows it.
class EggDataClass final : public ModelClass<EggDataClass> {
public:
    static constexpr std::string_view MODEL = "EggDataClass";
    /// The id of the egg that the intro's parents lay.
    static constexpr int SCRIPTED_EGID = -1;

    /// The parents are koi texts; an empty one leaves that parent out.
    explicit EggDataClass(ModelHost& host, int egid = 0, std::string_view triggerFish = {},
                          std::string_view partner = {}, int created = 0);

    int Egid() const { return _egid; }
    /// Server Unix seconds.
    int Created() const { return _created; }
    /// The player's koi that mated; null when it is missing.
    const std::shared_ptr<GeneticsClass>& TriggerFish() const { return _triggerFish; }
    const std::shared_ptr<GeneticsClass>& Partner() const { return _partner; }

    /// A missing parent is reported, which may wipe the game state.
    int IncubationSeconds() const;
    int ServerHatchTime() const;
    /// Negative once the egg is due.
    int ClientSecondsRemainingUntilHatch() const;
    /// From 0 to 1.
    double PercentageOfIncubationComplete() const;
    /// In pearls. None, after a silent report, when the item data give no usable price.
    std::optional<int> HatchNowCost() const { return HatchCost(ClientSecondsRemainingUntilHatch()); }
    std::optional<int> HatchCost(int secondsRemaining) const;

    // The JSON form, whose keys the account files keep too.
    struct Key {
        static constexpr std::string_view EGID = "egid";
        static constexpr std::string_view TRIGGER_FISH = "triggerFishData";
        static constexpr std::string_view PARTNER = "partnerData";
        static constexpr std::string_view CREATED = "created";
    };
    static std::span<const WireField<EggDataClass>> description();
    std::string SVR_egid() const { return std::to_string(_egid); }
    std::string SVR_triggerFishData() const { return _triggerFish ? _triggerFish->ToFullString() : ""; }
    std::string SVR_partnerData() const { return _partner ? _partner->ToFullString() : ""; }
    std::string SVR_created() const { return std::to_string(_created); }
    void SetSVR_egid(std::string_view text);
    void SetSVR_triggerFishData(std::string_view text) { _triggerFish = ReadParent(text); }
    void SetSVR_partnerData(std::string_view text) { _partner = ReadParent(text); }
    void SetSVR_created(std::string_view text);

private:
    std::shared_ptr<GeneticsClass> ReadParent(std::string_view text) const;

    ModelHost& _host;
    int _egid;
    std::shared_ptr<GeneticsClass> _triggerFish;
    std::shared_ptr<GeneticsClass> _partner;
    int _created;
};

} // namespace tovan
