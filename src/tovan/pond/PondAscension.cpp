/*
 * Carries an ascension from its start to the rewards popup. Start begins the cutscene and settles
 * the game data at once; the cutscene's completion brings up the share bar, whose callback ends
 * the run and opens the popup. While the run lasts, the camera target and the leave to update fish
 * come from the cutscene. The cutscene itself is kept until Reset.
 */
#include "tovan/pond/PondAscension.h"

#include "lib/audio/AudioClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/tuning/PondTuning.h"
#include "tovan/pond/CutsceneAscensionClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/screens/collections/ShareBarDragonSkinLoaderClass.h"
#include "tovan/screens/koi/PopupRewardsClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/ShareBarClass.h"

namespace tovan {

namespace {

constexpr std::string_view SOUND = "Qor_SFX_Ascend";
constexpr double SHARE_BAR_HEIGHT = 66;

} // namespace

void PondAscension::Start()
{
    GameClass& game = *GameClass::Obj;
    GameDataClass& gameData = game.GameData();
    // Tested ahead of the rewards and the collection entry, either of which could change the
    // points.
    if (gameData.DragonPoints() == 0)
        game.AnalyticsTrackFTUE("first_ascension");

    _cutscene = std::make_shared<CutsceneAscensionClass>(_pond);
    _cutscene->listen(ui::COMPLETE, *this, &PondAscension::ShowShareBar);
    _cutscene->Start(game.GetCurrentTime());
    _running = true;

    // Held in a local, because the next two calls take the koi out of the game data and the
    // collection still needs its record. Reset does not undo any of these changes.
    const auto record = _pond.Fish()->Genetics();
    gameData.RemoveFishFromSlots(*record);
    gameData.SetCurrentPondFish(nullptr);
    gameData.GiveRewards(RewardName::ASCENSION);
    gameData.RegisterDragonInCollection(*record);

    game.Audio().MusicPlay(lib::AudioClass::ASCEND_START);
    game.Audio().Play(SOUND);
}

void PondAscension::Reset()
{
    // If the player has continued, OnContinue has already ended the run and stopped the sound.
    if (std::exchange(_running, false))
        GameClass::Obj->Audio().StopSound(SOUND);
    if (_shareBar)
        _shareBar->dispose();
    // The member is emptied before the disposal, so a second Reset finds no cutscene left.
    if (const auto cutscene = std::exchange(_cutscene, nullptr))
        cutscene->dispose();
}

void PondAscension::FrameUpdate(int now)
{
    if (_running)
        _cutscene->FrameUpdate(now);
}

bool PondAscension::AllowFishUpdate() const
{
    return !_running || _cutscene->AllowFishUpdate();
}

std::optional<lib::Vector2> PondAscension::CameraTarget() const
{
    return _running ? _cutscene->CameraTarget() : std::nullopt;
}

void PondAscension::ShowShareBar()
{
    const KoiLook look = _pond.Fish()->Genetics()->Look().Safe();
    const auto bar =
        scene::make<ShareBarClass>(0, SHARE_BAR_HEIGHT, core::Callback<>(*this, &PondAscension::OnContinue),
                                   [look] { return std::make_shared<ShareBarDragonSkinLoaderClass>(look, true); });
    bar->setAnchors({.left = 0, .right = 0, .bottom = 0});
    _shareBar = _pond.addChild(bar);
}

void PondAscension::OnContinue()
{
    GameClass& game = *GameClass::Obj;
    const GeneticsClass& record = *_pond.Fish()->Genetics();
    _shareBar->dispose();
    game.GameData().Context =
        RewardContext{.type = std::string(RewardName::ASCENSION), .pattern = record.SkinPatternIndex()};
    PopupRewardsClass::Ascension ascension{_cutscene->DragonTexture(), _cutscene, record.SkinPatternIndex(),
                                           GeneticsClass::IsRareColour(record.ColourSpotIndex())};
    // From here on CameraTarget gives nothing and AllowFishUpdate is true, though the cutscene
    // still exists.
    _running = false;
    game.Audio().StopSound(SOUND);
    game.Audio().MusicPlay(lib::AudioClass::ASCEND_END);
    scene::make<PopupRewardsClass>(std::move(ascension))->Show();
}

} // namespace tovan
