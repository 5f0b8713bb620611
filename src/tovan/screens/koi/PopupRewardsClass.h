#pragma once

#include "platform/scene/Texture.h"
#include "tovan/model/ScreenContext.h"
#include "tovan/screens/koi/CelebrationPopup.h"

#include <optional>

namespace tovan {

/// Celebrates an ascension or a completed collection, and shows what it earned; the paying is done elsewhere. It takes
/// the `RewardContext` that the game state holds when it is made, and from the pond what an ascension leaves. Continue
/// leads on to the next celebration that waits, and after a dragon finally to the koi list.
class PopupRewardsClass final : public CelebrationPopup {
public:
    /// What the pond hands over after an ascension. The pop-up keeps the dragon's picture for as long as it lives, and
    /// disposes the cutscene when it closes.
    struct Ascension {
        scene::TexturePtr dragonTexture;
        std::shared_ptr<core::Object> cutscene;
        int patternIndex = 0;
        bool isRare = false;
    };

    static void ShowPopupRewardsForCollectionCompletion(bool isDragon, int patternIndex, bool isRare);
    /// Whether that reward follows an ascension, which leaves the player without a koi in the pond.
    static bool FollowsAscension(const RewardContext& reward);

    explicit PopupRewardsClass(std::optional<Ascension> ascension = std::nullopt);

private:
    void initialize() override;
    void CreateComponents();
    void CreateComponentsForAscension();
    void CreateComponentsForCollection(const std::string& patternName);
    void CreateComponentsForDragonCollection(const std::string& patternName);
    void CreateRewardIcons();
    void ShowDragon(scene::TexturePtr texture);
    core::Point SubjectPosition() const;
    void AnimationCompleteCallback(const std::string& animation);

    void CloseButtonHandler() override;
    void OnKeyDown() override { CloseButtonHandler(); }
    /// True when the pop-up of a dragon collection has taken over.
    bool FinishAscension();
    void GotoFishScreen();

    RewardContext _context;
    std::optional<Ascension> _ascension;
};

} // namespace tovan
