/*
 * Hands a sound group's name to the audio object once that exists.
 */
#include "lib/controls/SoundGroups.h"

#include "lib/audio/AudioClass.h"

namespace lib {

void PlaySoundGroup(std::string_view group)
{
    if (AudioClass::Obj)
        AudioClass::Obj->PlayAudioGroup(group);
}

} // namespace lib
