#pragma once

#include "lib/utils/Vector2.h"
#include "platform/ui/Screen.h"

#include <array>

namespace tovan {

class DecoratorManagerClass;
class FullScreenCircularGaugeClass;
class GemCraftingButtonControllerClass;
class GemProgressDataClass;
class GeneticsClass;
class InfoPanelControllerClass;
class PlayerFishClass;
class PondBreeding;
class PondViewportClass;
class PopupOutOfEnergyClass;
class PreyManagerClass;
class ScreenPondHeaderClass;
struct PondParts;

/// The gameplay screen: the pond's world under a camera, with the heads-up display over it. It is the front that
/// everything in the pond calls; its jobs are the classes in `PondParts`. The game controller owns it from its first
/// showing on, and the navigator only borrows it.
class ScreenPondClass final : public ui::Screen {
public:
    /// By size index, in world units.
    static constexpr std::array<double, 8> WORLD_RADII{640, 1240, 1840, 2440, 3040, 3640, 4240, 4840};
    static constexpr int LARGEST_SIZE_INDEX = static_cast<int>(WORLD_RADII.size()) - 1;

    /// Null until the pond is first shown.
    static inline ScreenPondClass* Obj = nullptr;

    ScreenPondClass();
    ~ScreenPondClass() override;

    /// Builds the screen and lets the koi in. Null stands for the game's current pond koi.
    void load(std::shared_ptr<GeneticsClass> koi);
    /// Resumes when that koi is in the pond at the level at which it was left; otherwise it enters anew.
    void Refresh(std::shared_ptr<GeneticsClass> koi);
    void Resize(double width, double height);
    void BackButton_triggeredHandler();

    /// For the pond's own jobs.
    PondParts& Parts() const { return *_parts; }

    // The world

    scene::Sprite& Environment() const;
    scene::Sprite& Water() const;
    scene::Sprite& MiddlePlantHolder() const;
    scene::Sprite& TopPlantHolder() const;
    scene::DisplayObject& FloorCircle() const;
    scene::DisplayObject& CausticSprite() const;
    /// Puts an object into the world right under, or right over, one of the world's children.
    void InsertBeneath(std::shared_ptr<scene::DisplayObject> object, const scene::DisplayObject& sibling) const;
    void InsertAbove(std::shared_ptr<scene::DisplayObject> object, const scene::DisplayObject& sibling) const;

    PondViewportClass& Camera() const;
    lib::Vector2 PondCameraTarget() const;
    /// The screen's size.
    double Width() const;
    double Height() const;

    int PondSizeIndex() const { return _pondSizeIndex; }
    /// Kept within the sizes there are.
    void SetPondSizeIndex(int index) { _pondSizeIndex = std::clamp(index, 0, LARGEST_SIZE_INDEX); }
    double WorldMoveLimit() const { return WORLD_RADII[_pondSizeIndex]; }
    bool IsExpanding() const;

    // Its inhabitants. Each is null while there is none.

    /// Null during the first-play intro.
    PlayerFishClass* Fish() const;
    /// The centre of the pond while there is no player koi.
    lib::Vector2 GetFishPosition() const;
    PreyManagerClass* PreyManager() const;
    DecoratorManagerClass* DecorationManager() const;

    /// Partners, the mating dance, eggs and babies.
    PondBreeding& Breeding() const;

    // The heads-up display

    ScreenPondHeaderClass& Header() const;
    InfoPanelControllerClass& InfoPanelController() const;
    GemCraftingButtonControllerClass& GemCraftingButtonController() const;
    FullScreenCircularGaugeClass& RingGauge() const;

    // Steering

    /// Shows the tap marker under the last touch, unless the koi is there already or cannot be steered.
    void CreateTap();
    void DestroyTap();
    /// Sends the koi to the object as if the player had touched it.
    void SetFishDestination(const scene::DisplayObject& object);
    /// To be called in every frame in which the koi is stung.
    void DisplayDamageFrame();
    void ShowOutOfEnergyPopup();

    // Gems, portals and levels

    void GemsNeedToBeCrafted(const GemProgressDataClass& progress);
    void GemButtonTriggered();
    void GemPortalCreated();
    /// Whether the koi has reached the portal, which then begins to open.
    bool GemPortalActivateCheck();
    void GemDataReinitialised();
    void LevelUpInfoPanelTouched();

private:
    void AddHeadsUpDisplay();
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void onDispose() override;

    std::unique_ptr<PondParts> _parts;
    int _pondSizeIndex = 0;
    /// Empty once closed.
    core::Ref<PopupOutOfEnergyClass> _outOfEnergyPopup;
};

} // namespace tovan
