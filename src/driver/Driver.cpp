/*
 * Carries out commands one at a time on a device whose clock is moved by hand. play() passes each
 * line to execute(), where run() calls a handler that fills `_answer`, and an exception becomes a
 * failed answer. Frames advance only through step(), which also measures them. close() saves the
 * clock's time in the home folder, where startTimeOf() finds it in the next run.
 */
#include "driver/Driver.h"

#include "platform/allocations/AllocationCounter.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <iostream>

namespace driver {

namespace {

/// Noon on the first of June 2024, UTC.
constexpr double FIRST_START_TIME = 1'717'243'200;
constexpr const char* TIME_FILE = "driver-time";
/// How stale the time in that file may be if the run is killed.
constexpr double REMEMBER_SECONDS = 10;

double startTimeOf(const Options& options)
{
    if (options.startTime || options.home.empty())
        return options.startTime.value_or(FIRST_START_TIME);
    const double remembered = core::parseFloat(core::tryReadFile(options.home / TIME_FILE).value_or(""));
    return std::isfinite(remembered) ? remembered : FIRST_START_TIME;
}

} // namespace

// The order of the members matters: the device takes the temporary folder's path and the clock's
// address, and the app is made once the device exists. Destruction goes the other way, so the app
// dies before the device.
Driver::Driver(const Options& options, const AppFactory& makeApp)
    : _options(options),
      _clock(startTimeOf(options)),
      _device({.home = options.home.empty() ? _temporaryHome.path() : options.home,
               .width = options.width,
               .height = options.height,
               .manualClock = &_clock,
               .seed = options.seed,
               // Two homes are two players to a server that they share.
               .idSeed = options.seed + hash_value(options.home),
               .settings = options.settings}),
      _app(makeApp())
{
}

Driver::~Driver()
{
    // An exception that left a destructor would end the process.
    try {
        close();
    } catch (const std::exception& error) {
        std::cerr << "error while closing: " << error.what() << '\n';
    }
}

core::Value Driver::execute(std::string_view line)
{
    _answer = core::Value::Map{{"ok", true}};
    try {
        run(line);
        // Writing waits for the disk, which would take most of a long script's time.
        if (_clock.unixSeconds() - _rememberedTime >= REMEMBER_SECONDS)
            rememberTime();
    } catch (const std::exception& error) {
        // Replaces the whole answer, so what the command had reported before it failed is dropped.
        _answer = core::Value::Map{{"ok", false}, {"error", error.what()}};
    }
    return std::move(_answer);
}

bool Driver::play(std::istream& commands, std::ostream& answers, bool stopAtFailure)
{
    for (std::string line; std::getline(commands, line);) {
        // getline() cuts at the line feed only. In a file with CRLF ends, `type` would send the
        // carriage return as text.
        if (line.ends_with('\r'))
            line.pop_back();
        if (const std::string_view content = core::trim(line); content.empty() || content.starts_with('#'))
            continue;
        // Gets the line untrimmed, since blanks at its end belong to the text of `type`.
        const core::Value answer = execute(line);
        // The flush lets a program at the other end of a pipe read this answer before it sends its
        // next command.
        answers << core::toJson(answer) << std::endl;
        if (stopAtFailure && !answer["ok"].toBool())
            return false;
    }
    return true;
}

// The destructor calls this again after an explicit close, so it must bear a second call.
void Driver::close()
{
    _device.quit();
    _device.deliverInput();
    rememberTime();
}

void Driver::step(long frames)
{
    for (; frames > 0 && !_device.isClosed(); --frames) {
        // Waits before the measuring starts, so the figures leave this time out.
        _device.waitForWork();
        const allocations::AllocationCounter allocations;
        const double began = core::realSeconds();
        const auto elapsedMs = [began] { return static_cast<float>((core::realSeconds() - began) * 1000); };

        FrameStats::Frame frame;
        _device.stepFrame();
        frame.stepMs = elapsedMs();
        if (_options.draw && !_device.isInBackground()) {
            _device.drawFrame();
            frame.drawCalls = static_cast<float>(stage().drawCalls());
        }
        // Counted from the same start as `stepMs`, which it therefore includes.
        frame.frameMs = elapsedMs();
        frame.allocations = static_cast<float>(allocations.count());
        _stats.add(frame);
    }
}

void Driver::send(host::Input input)
{
    _device.post(std::move(input));
    step();
}

void Driver::report(const core::Value& fields)
{
    for (const auto& [key, value] : fields.entries())
        _answer.set(key, value);
}

/// So that the next run in this home folder does not find its saved times in the future.
void Driver::rememberTime()
{
    _rememberedTime = _clock.unixSeconds();
    if (!_options.home.empty())
        core::replaceFile(_options.home / TIME_FILE, core::toText(_clock.unixSeconds()));
}

} // namespace driver
