/*
 * Builds a celebration from the reward's type, and decides on closing what the player sees next.
 * The type string steers everything: it selects the subject and subtitle, the colours of the
 * sample, the entry in the rewards data and the way out. After an ascension, Continue first
 * restores the pond, then either opens a second pop-up of this class for a completed dragon
 * collection or goes on to the collectors' pattern or the koi list. The source textures of the
 * dragon are shared between those two pop-ups through the asset manager, so the last one to need
 * them removes them.
 */
#include "tovan/screens/koi/PopupRewardsClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/controls/OrvaneSlideTransitionManager.h"
#include "lib/locale/Loc.h"
#include "tovan/koi/DragonSkinTextureCreator.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/tuning/PondTuning.h"
#include "tovan/screens/koi/FishWindowClass.h"
#include "tovan/screens/koi/PopupUnlockCollectorsPatternClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/Divider.h"
#include "tovan/ui/RewardClass.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

namespace {

using RewardName::ASCENSION, RewardName::KOI_COLLECTION, RewardName::DRAGON_COLLECTION;
constexpr std::string_view RAYS_BURST = "spinningraypopup", RAYS_TURNING = "spinningray";

// Of the pop-up's size.
constexpr double HORIZONTAL_CENTER = 0.5, SUBJECT_DISPLAY_POSITION_Y = 0.39;
constexpr double HEADING_TOP = 0.665, BADGE_SPACING = 0.2886;

constexpr double KOI_HEAD_FROM_MIDDLE = 55;
constexpr double KOI_RAYS_SCALE = 1.1, DRAGON_RAYS_SCALE = 1.5, DRAGON_SCALE = 0.5;
constexpr core::Size CONTINUE_BUTTON{260, 72};

KoiLook SampleLook(const RewardContext& reward)
{
    // The colours are indices that depend on the rarity written into the type: a type with "Rare"
    // gives base 3 and spot 7, and others give base 0 and spot 3.
    const bool rare = reward.type.find("Rare") != std::string::npos;
    return {.pattern = reward.pattern, .base = rare ? 3 : 0, .spot = rare ? 7 : 3};
}

/// A dragon that was composed from them keeps its own hold on them.
void DisposeSourceDragonTexture(int pattern)
{
    AssetManagerClass::Obj->removeTexture(DragonSkinTextureCreator::MASK_NAME);
    AssetManagerClass::Obj->removeTexture(DragonSkinTextureCreator::OVERLAY_NAME);
    AssetManagerClass::Obj->removeTexture(DragonSkinTextureCreator::PatternName(pattern));
}

} // namespace

void PopupRewardsClass::ShowPopupRewardsForCollectionCompletion(bool isDragon, int patternIndex, bool isRare)
{
    // The context must be set before the pop-up is made, because the constructor copies it. The
    // type doubles as the key for the rewards data, so its form matters: pattern 7 of a rare
    // dragon collection gives DRAGON_COLLECTION followed by "Rare07", with the number padded to
    // two digits.
    GameClass::Obj->GameData().Context =
        RewardContext{.type = fmt::format("{}{}{:02}", isDragon ? DRAGON_COLLECTION : KOI_COLLECTION,
                                          isRare ? "Rare" : "Common", patternIndex),
                      .pattern = patternIndex};
    scene::make<PopupRewardsClass>()->Show();
}

bool PopupRewardsClass::FollowsAscension(const RewardContext& reward)
{
    // The ascension type must match in full, while a dragon collection is known by its prefix,
    // since rarity and pattern number follow it.
    return reward.type == ASCENSION || reward.type.starts_with(DRAGON_COLLECTION);
}

PopupRewardsClass::PopupRewardsClass(std::optional<Ascension> ascension) : _ascension(std::move(ascension))
{
    // If the game state holds another kind of context, _context keeps its defaults.
    if (const auto* reward = std::get_if<RewardContext>(&GameClass::Obj->GameData().Context))
        _context = *reward;
}

// Building

void PopupRewardsClass::initialize()
{
    CelebrationPopup::initialize();
    CreateComponents();
    CreateRewardIcons();
    CreatePopupButton(Loc::T("Continue", "IDS_CONTINUE"), {*this, &PopupRewardsClass::CloseButtonHandler}, width() / 2,
                      height() - 0.8 * CONTINUE_BUTTON.height, CONTINUE_BUTTON.width, CONTINUE_BUTTON.height);
}

void PopupRewardsClass::CreateComponents()
{
    const GameClass& game = *GameClass::Obj;
    // An ascension is handled before the range check because it needs no pattern name.
    if (_context.type == ASCENSION)
        return CreateComponentsForAscension();
    // A pattern out of range leaves out the subject and its subtitle, but initialize still adds
    // the reward icons and the button, so the pop-up can be closed.
    if (_context.pattern < 0 || _context.pattern >= game.PondData().numberOfSkinPatterns)
        return;
    const std::string name = FishNamesClass::PatternName(game.Host(), _context.pattern);
    if (_context.type.starts_with(KOI_COLLECTION))
        CreateComponentsForCollection(name);
    else if (_context.type.starts_with(DRAGON_COLLECTION))
        CreateComponentsForDragonCollection(name);
}

void PopupRewardsClass::CreateComponentsForAscension()
{
    _subtitle->setText(Loc::T("Your koi has ascended to a dragon.", "IDS_REWARDS_POPUP_KOI_ASCENDED"));
    // Without a picture of the dragon the subtitle stands alone, with neither rays nor subject.
    if (!_ascension || !_ascension->dragonTexture)
        return;
    CreateBackgroundGlow(SubjectPosition(), DRAGON_RAYS_SCALE,
                         {.onComplete = {*this, &PopupRewardsClass::AnimationCompleteCallback}});
    // The burst plays once, and its end brings AnimationCompleteCallback, which starts the turning
    // rays. The rays are made before the dragon, as they belong behind it.
    _rays->PlayAnimationByName(RAYS_BURST, 1);
    ShowDragon(_ascension->dragonTexture);
}

void PopupRewardsClass::AnimationCompleteCallback(const std::string& animation)
{
    // The name is checked so that the end of another animation does not start the turning rays
    // afresh.
    if (animation == RAYS_BURST)
        _rays->PlayAnimationByName(RAYS_TURNING);
}

void PopupRewardsClass::CreateComponentsForCollection(const std::string& patternName)
{
    _subtitle->setText(Loc::T(fmt::format("The '{}' collection is now complete.", patternName),
                              "IDS_REWARDS_POPUP_COLLECTION_COMPLETED", {patternName}));
    CreateBackgroundGlow(SubjectPosition(), KOI_RAYS_SCALE, {.animation = GLOW_BALL});
    const KoiLook look = SampleLook(_context);
    addChild(MakeSampleKoi(look.pattern, look.base, look.spot))
        ->setPosition(SubjectPosition() + core::Point{KOI_HEAD_FROM_MIDDLE, 0});
}

void PopupRewardsClass::CreateComponentsForDragonCollection(const std::string& patternName)
{
    _subtitle->setText(Loc::T(fmt::format("The '{}' dragon collection is now complete.", patternName),
                              "IDS_REWARDS_POPUP_DRAGON_COLLECTION", {patternName}));
    CreateBackgroundGlow(SubjectPosition(), DRAGON_RAYS_SCALE, {.animation = GLOW_BALL});

    // The cutscene has loaded these, unless their files could not be read.
    const AssetManagerClass& assets = *AssetManagerClass::Obj;
    const KoiLook look = SampleLook(_context);
    const auto pattern = assets.getTexture(DragonSkinTextureCreator::PatternName(look.pattern));
    const auto overlay = assets.getTexture(DragonSkinTextureCreator::OVERLAY_NAME);
    const auto mask = assets.getTexture(DragonSkinTextureCreator::MASK_NAME);
    // The dragon needs all three textures. If one is missing, the rays and the subtitle appear
    // without it.
    if (pattern && overlay && mask)
        ShowDragon(DragonSkinTextureCreator::createDragonRenderTexture(
            GeneticsClass::BASE_COLOURS[look.base], pattern, GeneticsClass::SPOT_COLOURS[look.spot], overlay, mask));
    // This runs whether or not a dragon was composed, so textures that did load are not left in
    // the asset manager.
    DisposeSourceDragonTexture(look.pattern);
}

void PopupRewardsClass::ShowDragon(scene::TexturePtr texture)
{
    const auto dragon = ControlsHelper::CreateImage(std::move(texture), this);
    dragon->setScale(DRAGON_SCALE);
    ui::centreAt(*dragon, SubjectPosition());
}

core::Point PopupRewardsClass::SubjectPosition() const
{
    return {HORIZONTAL_CENTER * width(), SUBJECT_DISPLAY_POSITION_Y * height()};
}

void PopupRewardsClass::CreateRewardIcons()
{
    const auto heading =
        ControlsHelper::CreateLabel(Loc::T("Rewards", "IDS_REWARDS"), styles::SMALL_WHITE_CENTER_LABEL, this);
    heading->setAnchors({.left = 12, .right = 12, .top = ui::share(HEADING_TOP)});
    const auto divider = addChild(scene::make<Divider>());
    divider->setAnchors({.left = ui::share(0.05), .right = ui::share(0.05), .top = ui::from(*heading, 6)});

    // The icons come from the data for this type. A type without an entry leaves the heading and
    // divider with nothing beneath them.
    const Reward* reward = GameClass::Obj->GameData().GetRewardsData(_context.type);
    if (!reward)
        return;
    std::vector<std::shared_ptr<RewardClass>> badges;
    if (reward->dragonPoints > 0)
        badges.push_back(scene::make<RewardClass>(RewardClass::Type::DragonPoints, reward->dragonPoints));
    if (reward->pearls > 0)
        badges.push_back(scene::make<RewardClass>(RewardClass::Type::Pearls, reward->pearls));

    // Places are counted in steps from the centre so that the row of badges stays centred. One
    // badge gets place 0; two get -0.5 and 0.5, which puts them 0.1443 to either side. The postfix
    // increment moves on to the next place after each use.
    double place = (1 - static_cast<double>(badges.size())) / 2;
    for (const auto& badge : badges)
        addChild(badge)->setAnchors(
            {.top = ui::from(*divider, 16), .horizontalCentre = ui::share(BADGE_SPACING * place++)});
}

// Continuing

void PopupRewardsClass::CloseButtonHandler()
{
    // When FinishAscension returns true, the next pop-up is already up and this one has only to
    // hide. The lists below are then left for the closing of that one.
    if (_context.type == ASCENSION && FinishAscension())
        return Hide();

    GameDataClass& gameData = GameClass::Obj->GameData();
    gameData.CollectionsRecentlyCompleted.clear();
    // A collectors' pattern that waits goes before the koi list: its pop-up is shown and this one
    // hides. Only with none waiting does a dragon's celebration lead to the list.
    if (!gameData.CollectorsPatternIndexRecentlyUnlocked.empty())
        scene::make<PopupUnlockCollectorsPatternClass>()->Show();
    else if (FollowsAscension(_context))
        return GotoFishScreen();
    Hide();
}

bool PopupRewardsClass::FinishAscension()
{
    // The pond is restored first, even when no ascension data was handed over and the method
    // returns early.
    GameClass::Obj->Pond().RestorePond();
    if (!_ascension)
        return false;
    if (_ascension->cutscene)
        _ascension->cutscene->dispose();

    // The list holds codes made of pattern and rarity, so a common collection of the same pattern
    // does not count as the rare one.
    std::vector<int>& completed = GameClass::Obj->GameData().DragonCollectionsRecentlyCompleted;
    if (std::ranges::count(completed, GameDataClass::CompletionCode(_ascension->patternIndex, _ascension->isRare)) ==
        0) {
        // No dragon collection follows, so nothing else here needs the source textures. In the
        // other case they must stay, because the next pop-up composes its sample dragon from them
        // and removes them itself.
        DisposeSourceDragonTexture(_ascension->patternIndex);
        return false;
    }
    ShowPopupRewardsForCollectionCompletion(true, _ascension->patternIndex, _ascension->isRare);
    // Clearing the list keeps the same completion from being celebrated again after a later
    // ascension.
    completed.clear();
    return true;
}

void PopupRewardsClass::GotoFishScreen()
{
    RootClass& root = AppClass::Obj->RootInstance();
    // The skip has to be requested before the event that leads to the koi list, since it applies
    // to the next transition.
    root.TransitionManager().skipNextSlide();
    root.activeScreen()->dispatch(screen_events::SHOW_FISH_SLOTS);
    HidePopup();
}

} // namespace tovan
