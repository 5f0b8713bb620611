#pragma once

#include "lib/controls/EffectsListItemRenderer.h"
#include "platform/scene/Tween.h"
#include "tovan/model/tuning/ItemCatalogue.h"

namespace lib {
class ArmatureInstance;
class RedDotClass;
} // namespace lib

namespace tovan {

/// An offer as the pearl list shows it.
struct ListedPearlOffer {
    PearlOffer offer;
    std::string description;
    scene::TexturePtr icon;
    /// Of an offer with sale windows, in server Unix seconds; 0 for none.
    int latestValidServerTime = 0;
    /// A store offer's product, and the store's price; empty for a video.
    std::string identifier;
    std::string price;
    /// A video's play icon.
    scene::TexturePtr accessoryImage;
    /// A video that the player has asked for. Its row stays disabled until the list is built again.
    bool videoPlayed = false;
};

/// A row of the pearl list: picture, description and price, with the offer's banner, sparkles and countdown. A video's
/// row is disabled until a video is ready, and once the player has asked for the video.
class ListItemRendererPearlsClass final : public lib::EffectsListItemRenderer<ListedPearlOffer> {
public:
    ListItemRendererPearlsClass();
    ~ListItemRendererPearlsClass() override;

    void setEnabled(bool enabled) override;

private:
    void initialize() override;
    void commitData() override;
    void layoutChildren() override;
    void EffectsCompletedHandler() override;

    std::shared_ptr<ui::Label> AddBanner(const scene::SlicedTexture& background);
    void CommitAvailability();
    void CommitSparkles(bool wanted);
    void PlaySparkles();
    void UpdateTimeLeft();

    std::shared_ptr<ui::Label> _timeLeftLabel;
    std::shared_ptr<ui::Label> _bannerLabel;
    std::shared_ptr<lib::RedDotClass> _redDot;
    int _latestValidServerTime = 0;
    std::unique_ptr<lib::ArmatureInstance> _sparkles;
    scene::Tween _playSparklesDelayedCall;
};

} // namespace tovan
