/*
 * Gives the tests of controls a stage, an audio object with three sound groups and a log that
 * shows sounds and events in the order they happened. Sounds reach the log only when Note collects
 * them from the mixer, so each noted event first writes down the sounds that started before it,
 * and Heard collects those that came after the last one.
 */
#pragma once

#include "lib/audio/AudioClass.h"
#include "lib/controls/ControlsHelper.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace lib {

using testing::ElementsAre;
using testing::IsEmpty;

/// A stage whose log also notes each sound, by the name of its group, in its place among the events.
struct ControlsFixture : testing::Test, support::UiStage {
    ControlsFixture()
    {
        for (const std::string group : {"button", "alert", "toggle"}) {
            // Each sound bears the name of its group, so the log reads as group names.
            audio.LoadWithSound(host::Sound::fromSamples(group, std::vector<std::int16_t>(2), 1, 100), group);
            audio.SetAudioGroup(group, {group});
        }
        audio.SetSoundOn(true);
    }

    void Note(std::string_view entry = {})
    {
        for (const std::string& sound : device.mixer().takeStarted())
            log.entries.push_back(sound);
        if (!entry.empty())
            log.entries.emplace_back(entry);
    }
    template <class... Args>
    core::Callback<Args...> Noting(std::string_view entry)
    {
        // The callback keeps only a view of the entry, so the text must outlive it, as a literal
        // does.
        return {log, [this, entry] { Note(entry); }};
    }
    TapHandler Handler() { return Noting<core::Event&>("handler"); }
    std::vector<std::string> Heard()
    {
        Note();
        return log.take();
    }

    const scene::SlicedTexture outline = scene::SlicedTexture::nine(support::plainTexture(9, 9), {4, 4, 1, 1});
    support::EventLog log;
    AudioClass audio{{}};
};

} // namespace lib
