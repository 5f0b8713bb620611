/*
 * Turns game triggers into a music state and, frame by frame, fades the tracks towards the one
 * that state selects. MusicPlay only changes the state and starts the master clock; sound begins
 * in advanceTime, which computes one position and passes it to the fade and then to the tracks.
 * The state goes on changing while music is off, so switching it on picks up the remembered state.
 */
#include "lib/audio/AudioClass.h"
#include "lib/platforms/CatchErrors.h"

#include <fmt/format.h>

#include <cmath>

namespace lib {

namespace {

// These tables are indexed by the enum values, so their order must follow the enums in AudioClass.
constexpr const char* STATE_NAMES[] = {"NONE", "MENU", "POND", "WOO"};
constexpr AudioClass::Track TRACK_OF_STATE[] = {AudioClass::TRACK_NONE, AudioClass::TRACK_MENU, AudioClass::TRACK_POND,
                                                AudioClass::TRACK_WOO_};
constexpr const char* TRIGGER_NAMES[] = {
    "GAME_START", "GAME_PAUSE",   "GAME_RESUME", "POND_PAUSE",  "POND_RESUME", "FIRST_GAME_START", "MATING_START",
    "MATING_END", "WOOING_START", "WOOING_END",  "HATCH_START", "HATCH_END",   "ASCEND_START",     "ASCEND_END"};

/// The master position runs from here through one cycle, so that its last second overlaps the next segment's first.
constexpr double POSITION_OFFSET_MS = 1000;
/// Starting the clock this far ahead lets the very first segment play from its beginning.
constexpr double MASTER_START_DELAY_MS = 990;

} // namespace

void AudioClass::AddTrack(Track track, const std::vector<std::string>& segmentIds)
{
    std::vector<std::shared_ptr<SoundClass>> segments;
    segments.reserve(segmentIds.size());
    // An id that is not registered makes at() throw, before any existing track is replaced.
    for (const std::string& id : segmentIds)
        segments.push_back(_sounds.at(id));
    _tracks.at(track).emplace(track, std::move(segments));
}

void AudioClass::MusicPlay(Trigger trigger)
{
    const MusicState oldState = _musicState;
    UpdateMusicState(trigger);
    // Later state changes keep the same start, so tracks that join later stay in step with the
    // earlier ones.
    if (!_masterStartMs && _musicState != MUSIC_NONE)
        _masterStartMs = core::Scheduler::current().elapsedMs() + MASTER_START_DELAY_MS;
    // With the tracks silenced, the next frame finds the target not playing and synchronises it
    // afresh.
    if (trigger == GAME_RESUME)
        MusicStop();
    Common::OutputAppendText(fmt::format("{:.0f} Music State from: {} to {} based on trigger {}",
                                         core::Scheduler::current().elapsedMs(), STATE_NAMES[oldState],
                                         STATE_NAMES[_musicState], TRIGGER_NAMES[trigger]),
                             Common::LOG_AUDIO);
}

// The three fields remember different depths of pause. After WOOING_START, a POND_PAUSE sets the
// current and last state to MENU but leaves the pond state at WOO. A GAME_PAUSE and GAME_RESUME
// then return to MENU, and POND_RESUME returns to WOO.
void AudioClass::UpdateMusicState(Trigger trigger)
{
    const auto enter = [this](MusicState state) { _musicState = _lastMusicState = _lastPondMusicState = state; };
    switch (trigger) {
    case GAME_PAUSE:
        _musicState = MUSIC_NONE;
        break;
    case GAME_RESUME:
        _musicState = _lastMusicState;
        break;
    case POND_PAUSE:
        _musicState = _lastMusicState = MUSIC_MENU;
        break;
    case POND_RESUME:
        enter(_lastPondMusicState);
        break;
    case FIRST_GAME_START:
    case MATING_START:
    case HATCH_START:
    case ASCEND_START:
        enter(MUSIC_NONE);
        break;
    case GAME_START:
    case MATING_END:
    case WOOING_END:
    case HATCH_END:
    case ASCEND_END:
        enter(MUSIC_POND);
        break;
    case WOOING_START:
        enter(MUSIC_WOO_);
        break;
    }
}

void AudioClass::MusicStop()
{
    for (auto& track : _tracks)
        if (track)
            track->Stop();
    Common::OutputAppendText(fmt::format("{:.0f} Music stopped", core::Scheduler::current().elapsedMs()),
                             Common::LOG_AUDIO);
}

void AudioClass::SetMusicOn(bool on)
{
    if (std::exchange(_musicOn, on) == on)
        return;
    if (on)
        MusicPlay(GAME_RESUME);
    else
        MusicStop();
}

void AudioClass::advanceTime(double seconds)
{
    // Without a start time MasterPositionMs would dereference an empty optional.
    if (!_musicOn || !_masterStartMs)
        return;
    CatchErrors("AudioClass::advanceTime", _handleError, [&] {
        const double positionMs = MasterPositionMs();
        FadeToTarget(seconds, positionMs);
        for (auto& track : _tracks)
            if (track)
                track->FrameUpdate(positionMs);
    });
}

// The result stays below 25000 and wraps to 1000. Just after the clock is set the difference is
// -990, and fmod keeps the sign, which gives 10; 30000 ms after the start it gives 7000.
double AudioClass::MasterPositionMs() const
{
    return POSITION_OFFSET_MS +
           std::fmod(core::Scheduler::current().elapsedMs() - *_masterStartMs, TrackClass::CYCLE_MS);
}

/// Every frame steers towards the target alone at full volume, so no order of triggers or stalls can leave it
/// otherwise.
void AudioClass::FadeToTarget(double seconds, double positionMs)
{
    // A frame of 0.25 seconds moves the volume by 0.25, so a full fade takes four of them.
    const double change = seconds / CROSS_TRACK_FADE_SECONDS;
    for (int index = 0; index < NUM_TRACKS; ++index) {
        std::optional<TrackClass>& track = _tracks[index];
        if (!track)
            continue;
        // In the state NONE the target is -1, which equals no index, so all tracks fade out.
        if (index == TRACK_OF_STATE[_musicState]) {
            if (!track->IsPlaying())
                track->Synchronize(positionMs);
            track->SetVolume(track->Volume() + change);
        } else if (track->Volume() > change) {
            // A volume no greater than the step goes to Stop, which sets it to 0 and ends the
            // channels.
            track->SetVolume(track->Volume() - change);
        } else {
            track->Stop();
        }
    }
}

} // namespace lib
