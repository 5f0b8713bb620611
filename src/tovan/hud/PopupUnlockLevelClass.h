#pragma once

#include "tovan/hud/SheetAdverts.h"
#include "tovan/ui/PopupBaseClass.h"

namespace tovan {

class GemProgressDataClass;
class RecipeRowView;
struct RecipeRow;

/// The crafting sheet, on which the player turns prey into gems and gems into the portal. Crafting the portal closes
/// it and hands over to the pond. The gem button makes a new one for every opening.
class PopupUnlockLevelClass final : public PopupBaseClass {
public:
    PopupUnlockLevelClass(int level, GemProgressDataClass& gems);

    void Hide(bool dispose = true) override;

private:
    void initialize() override;
    void InitialiseTitleLayout() override;
    void preLayout() override;
    void AnimateInUIComponents(double backgroundSeconds, double) override { _adverts.PrepareBanner(backgroundSeconds); }
    void HidePopup(bool dispose) override { Hidden(dispose); }
    void Hidden(bool dispose);
    void onDispose() override;

    void OnCraft(int row);
    static void Refuse(const RecipeRow& row);
    void ActivatePortal();
    void FlyGem(int row);

    int _level;
    std::shared_ptr<GemProgressDataClass> _gems;
    std::vector<std::shared_ptr<RecipeRowView>> _rows;
    SheetAdverts _adverts;
    /// This sheet has crafted the portal, and the pond does not know yet.
    bool _portalToHandOver = false;
};

} // namespace tovan
