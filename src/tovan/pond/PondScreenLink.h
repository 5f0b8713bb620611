#pragma once

#include "tovan/shell/PondLink.h"

namespace ui {
class Screen;
}

namespace tovan {

class ScreenPondClass;

/// Leads the game controller's calls into the pond screen, and owns that screen for the controller.
class PondScreenLink final : public PondLink {
public:
    /// The navigator's factory. The first call makes the one pond; each brings it up to date with the current koi.
    static std::shared_ptr<ui::Screen> GetScreenPondInstance();

    explicit PondScreenLink(std::shared_ptr<ScreenPondClass> pond) : _pond(std::move(pond)) {}
    ~PondScreenLink() override;

    std::shared_ptr<GeneticsClass> PlayerKoi() const override;
    void Boost(int attribute, int increase, int seconds) override;
    void GemDataReinitialised() override;
    void UpdatePreyHint(int preyType, int accumulated, int rowIndex, bool first) override;
    void OfferTreasure(const TickField::Treasure& treasure) override;
    void RestorePond() override;
    void AddCollectionPanel(int event, int pattern, int spotColour, int baseColour) override;
    void AddAchievementPanel(int index, const Achievement& award) override;
    void AddNewGiftPanel() override;
    void AddFeedbackPanel() override;
    void AddVideoPanel() override;
    void RemoveVideoPanel() override;

    bool HasPartnerFish() const override;
    bool AddPartnerFish(std::string_view koiText, int playerFid) override;
    void DoNotAddPartnerFish(std::string_view reason) override;
    bool TakeFid0NeverSpurnedOrMated() override;
    bool SpawnEggs(const std::shared_ptr<EggDataClass>& egg) override;
    void RemoveEgg() override;
    bool HatchEgg(const std::shared_ptr<GeneticsClass>& koi, int collectionEvent) override;

private:
    std::shared_ptr<ScreenPondClass> _pond;
};

} // namespace tovan
