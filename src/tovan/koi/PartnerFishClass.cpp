/*
 * Sets up a companion koi from a genetics record, either one handed in or one made up for a
 * scripted parent of the intro. The constructor settles the record first, then raises its
 * experience, initialises the koi from it and finally places it.
 */
#include "tovan/koi/PartnerFishClass.h"

#include "lib/platforms/DeviceDetailsClass.h"
#include "platform/core/Random.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

constexpr int MIN_LEVEL = 10;
constexpr int SCRIPTED_ENERGY = 100;
// In canvases: from the pond's centre, and from the player's koi.
constexpr double PARENT_DISTANCE = 0.6;
constexpr double MATE_DISTANCE = 1.5;

/// All of one colour: the first parent has the child's spots, and the second its base.
std::shared_ptr<GeneticsClass> MakeScriptedParent(int triggerFid)
{
    // Without a current pond koi there are no colours to take, and the null result makes the
    // constructor report an error and stop.
    const auto child = GameClass::Obj->GameData().CurrentPondFish();
    if (!child)
        return nullptr;
    const int colour =
        triggerFid == PartnerFishClass::FIRST_PARENT ? child->ColourSpotIndex() : child->ColourBaseIndex();
    // The remainder keeps the base index below `BASES`, while the spots take the colour index
    // unchanged.
    auto parent = GeneticsClass::MakeFromSkin(GameClass::Obj->Host(), 0, colour % KoiLook::BASES, colour);
    parent->SpeedAttribute() = parent->AgilityAttribute() = parent->EnergyAttribute() =
        parent->IntelligenceAttribute() = Attribute(0, 7, 3);
    parent->SetFid(triggerFid);
    parent->SetEnergy(SCRIPTED_ENERGY);
    return parent;
}

double RandomSign()
{
    return core::random().chance(0.5) ? 1 : -1;
}

} // namespace

PartnerFishClass::PartnerFishClass(KoiPond& pond, int triggerFid, std::shared_ptr<GeneticsClass> genetics)
    : CompanionFish(pond, "PartnerFish_"), _triggerFid(triggerFid)
{
    if (IsScripted())
        genetics = MakeScriptedParent(triggerFid);
    if (!genetics) {
        GameClass::HandleError("new PartnerFishClass(): needs a genetics record, or the id of a scripted parent.");
        return;
    }
    // Adds the threshold of level 10 and one point to the record's own experience, so even a
    // record with none lies above it. The `0LL` makes the sum a long long, which keeps it from
    // overflowing an int.
    genetics->SetSVR_xp(std::to_string(0LL + genetics->Xp() + GeneticsClass::MinXpFromLevel(MIN_LEVEL) + 1));
    InitialiseFromGenetics(std::move(genetics), triggerFid == FIRST_PARENT ? lib::Common::PI : 0);
    SetPosition(StartingPoint());
}

lib::Vector2 PartnerFishClass::StartingPoint() const
{
    const double width = lib::DeviceDetailsClass::Obj->InternalWidth();
    const double height = lib::DeviceDetailsClass::Obj->InternalHeight();
    // On a canvas of 1000 by 800 the mate starts 1500 units to one side of the player and 1200
    // above or below. The intro's parents start 600 to the right and left of the centre, each
    // heading towards the other.
    if (const FishClass* player = Pond().PlayerKoi())
        return player->Position() + lib::Vector2{RandomSign() * width, RandomSign() * height} * MATE_DISTANCE;
    return {(_triggerFid == FIRST_PARENT ? PARENT_DISTANCE : -PARENT_DISTANCE) * width, 0};
}

} // namespace tovan
