/*
 * Loads the music segments and sound effects from the asset manager into the audio class, each
 * under its asset name. Music comes first, a track being put together from numbered segments, then
 * the effects from the tables here and in GameClass. The groups come last, since they refer to
 * sounds by names that the loops before have registered.
 */
#include "tovan/shell/GameSounds.h"

#include "lib/audio/AudioClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

#include <span>

namespace tovan {

namespace {

using lib::AudioClass;

struct Music {
    AudioClass::Track track;
    std::string_view name;
    int segments;
};

constexpr Music MUSIC[] = {
    {AudioClass::TRACK_MENU, "Menu24", 2},
    {AudioClass::TRACK_POND, "Theme24", 10},
    {AudioClass::TRACK_WOO_, "Wooing24", 3},
};

constexpr std::string_view BITE_SOUNDS[] = {"1", "2", "3", "4", "5", "6", "7", "8"};

constexpr std::string_view POND_SOUNDS[] = {
    "Qor_Music_Intro", "Qor_Music_Mate",  "Qor_SFX_Ascend",    "Qor_SFX_PortalPond", "Qor_SFX_Activate",
    "Qor_SFX_BonusAg", "Qor_SFX_BonusSp", "Qor_SFX_GemPortal", "Qor_SFX_GemSpring",  "Qor_SFX_GemSwirl",
    "Qor_SFX_Yield",   "Qor_SFX_Hatch",   "Qor_SFX_LevelUp",   "Qor_SFX_Red"};

constexpr std::string_view INTERFACE_SOUNDS[] = {"buttonDown",  "buttonUp",        "Qor_UI_EggsFull", "Qor_UI_Error",
                                                 "Qor_UI_Gem",  "Qor_UI_GoPortal", "Qor_UI_NewEgg",   "Qor_UI_WhatsUp",
                                                 "Qor_UI_Text", "Qor_UI_Revert",   "Qor_UI_Upgrade",  "Qor_UI_Play",
                                                 "Qor_UI_Trash"};

} // namespace

void PreLoadAudio(AudioClass& audio, const AssetManagerClass& assets)
{
    for (const Music& music : MUSIC) {
        std::vector<std::string> segments;
        for (int number = 1; number <= music.segments; ++number) {
            // Two digits, from 01 on: "Menu24" with 2 segments gives Menu24_01 and Menu24_02, and
            // "Theme24" ends at Theme24_10. The reference stays valid for the load below, as the
            // vector grows only in the next round.
            const std::string& id = segments.emplace_back(fmt::format("{}_{:02}", music.name, number));
            audio.LoadWithSound(assets.getSound(id), id, true);
        }
        audio.AddTrack(music.track, segments);
    }

    using Names = std::span<const std::string_view>;
    // Spans let arrays of different lengths go through one loop. A name added to one of these
    // tables is loaded without further code.
    for (const Names names :
         {Names(BITE_SOUNDS), Names(POND_SOUNDS), Names(INTERFACE_SOUNDS), Names(GameClass::ButtonSounds),
          Names(GameClass::CraftingSounds), Names(GameClass::BoundarySounds)})
        for (const std::string_view id : names)
            audio.LoadWithSound(assets.getSound(id), id);

    audio.SetAudioGroup("button", {GameClass::ButtonSounds.begin(), GameClass::ButtonSounds.end()});
    audio.SetAudioGroup("alert", {"buttonDown"});
    audio.SetAudioGroup("toggle", {"buttonUp"});
}

} // namespace tovan
