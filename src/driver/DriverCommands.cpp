/*
 * Holds the commands that a script can give. run() takes the first word off the line, finds it in
 * COMMANDS and calls that handler with the rest. Handlers check their arguments before they change
 * anything, so a malformed command leaves the app as it was. Those that give input end in send(),
 * which also steps the frame that delivers it. Positions arrive in stage units; `_finger` keeps
 * them so between `down`, `move` and `up`, and toPixels() converts them for the device.
 */
#include "driver/Arguments.h"
#include "driver/Driver.h"
#include "driver/Survey.h"
#include "platform/core/Text.h"
#include "platform/host/ImageFile.h"
#include "platform/host/SizeText.h"

#include <fmt/format.h>

#include <fstream>

namespace driver {

namespace {

using host::TouchPhase;

constexpr long TAP_FRAMES = 3;

constexpr std::pair<std::string_view, host::Key> KEYS[] = {
    {"back", host::Key::Back},     {"enter", host::Key::Enter}, {"backspace", host::Key::Backspace},
    {"delete", host::Key::Delete}, {"left", host::Key::Left},   {"right", host::Key::Right},
};

// Rounds to the nearest frame, because a quotient just below a whole number would lose a frame if
// it were cut off. Less than half a frame gives 0, and `wait` then steps nothing.
long framesIn(double seconds)
{
    return std::lround(seconds / host::Device::STEP_SECONDS);
}

/// The last argument, once it is known to be the last.
template <class T>
T last(Arguments& arguments, T (Arguments::*read)())
{
    // Both the reading and the check come before the caller acts, so `wait 5 x` fails without
    // stepping a frame.
    T value = (arguments.*read)();
    arguments.end();
    return value;
}

std::string trimmedText(Arguments& arguments)
{
    const std::string text(core::trim(arguments.text()));
    // text() refuses a missing text but accepts one of blanks alone, which is empty after the trim
    // and is refused here.
    return text.empty() ? throw std::invalid_argument("the text is missing") : text;
}

} // namespace

struct Driver::Command {
    std::string_view name;
    Handler handler;
};

// A handler can be reached only through its entry here. As a member, the table may name private
// methods.
const Driver::Command Driver::COMMANDS[] = {
    {"wait", &Driver::wait},
    {"until", &Driver::until},
    {"skip", &Driver::skip},
    {"tap", &Driver::tap},
    {"press", &Driver::press},
    {"down", &Driver::down},
    {"move", &Driver::move},
    {"up", &Driver::up},
    {"wheel", &Driver::wheel},
    {"type", &Driver::type},
    {"key", &Driver::key},
    {"background", &Driver::background},
    {"foreground", &Driver::foreground},
    {"resize", &Driver::resize},
    {"network", &Driver::network},
    {"latency", &Driver::latency},
    {"shot", &Driver::shot},
    {"look", &Driver::look},
    {"audit", &Driver::audit},
    {"stats", &Driver::stats},
};

void Driver::run(std::string_view line)
{
    Arguments arguments(line);
    const std::string_view name = arguments.word();
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS))
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
    (this->*command->handler)(arguments);
}

void Driver::wait(Arguments& arguments)
{
    step(framesIn(last(arguments, &Arguments::seconds)));
}

void Driver::until(Arguments& arguments)
{
    const double seconds = arguments.seconds();
    const std::string text = trimmedText(arguments);
    // Looks before the first step, so text that already shows costs no frame, even with 0 seconds.
    // For 3 frames it looks four times, the last time after the third step. A closed device ends
    // the loop early, because step() would do nothing more.
    for (long framesLeft = framesIn(seconds); !Survey(stage()).showsText(text); --framesLeft) {
        if (framesLeft == 0 || _device.isClosed())
            throw std::runtime_error(fmt::format("\"{}\" did not show within {} s", text, seconds));
        step();
    }
}

void Driver::skip(Arguments& arguments)
{
    const double seconds = last(arguments, &Arguments::seconds);
    // Requests under way must meet the server's clock as it was.
    _device.waitForWork();
    // The app comes first, since onSkip() promises that the jump is still ahead.
    _app->onSkip(seconds);
    _device.skip(seconds);
}

void Driver::tap(Arguments& arguments)
{
    tapAt(last(arguments, &Arguments::point));
}

void Driver::press(Arguments& arguments)
{
    const std::string text = trimmedText(arguments);
    // Looked up once: the finger goes down and up at this place even if the control moves during
    // the tap.
    const auto place = Survey(stage()).find(text);
    if (!place)
        throw std::runtime_error(fmt::format("no visible text or control matches \"{}\"", text));
    tapAt(*place);
}

void Driver::down(Arguments& arguments)
{
    touch(TouchPhase::Began, last(arguments, &Arguments::point));
}

void Driver::move(Arguments& arguments)
{
    touch(TouchPhase::Moved, last(arguments, &Arguments::point));
}

void Driver::up(Arguments& arguments)
{
    arguments.end();
    // Without a finger touch() throws, so the default point is never sent.
    touch(TouchPhase::Ended, _finger.value_or(core::Point{}));
}

void Driver::wheel(Arguments& arguments)
{
    // A statement of its own, because the point must be taken off the line before the amount:
    // `wheel 100 200 -3` reads 100 and 200 here and -3 below.
    const core::Point position = toPixels(arguments.point());
    send(host::WheelInput{position, {0, last(arguments, &Arguments::number)}});
}

void Driver::type(Arguments& arguments)
{
    // Not trimmed: with two blanks after `type`, the second is sent as part of the text.
    send(host::TextInput{arguments.text()});
}

void Driver::key(Arguments& arguments)
{
    const std::string_view name = last(arguments, &Arguments::word);
    for (const auto& [keyName, key] : KEYS)
        if (keyName == name)
            return send(host::KeyInput{key});
    throw std::invalid_argument(fmt::format("there is no key \"{}\"", name));
}

void Driver::background(Arguments& arguments)
{
    arguments.end();
    send(host::Lifecycle::Background);
}

void Driver::foreground(Arguments& arguments)
{
    arguments.end();
    send(host::Lifecycle::Foreground);
}

void Driver::resize(Arguments& arguments)
{
    send(host::parseSize(last(arguments, &Arguments::word)));
}

void Driver::network(Arguments& arguments)
{
    const std::string_view state = last(arguments, &Arguments::word);
    if (state != "on" && state != "off")
        throw std::invalid_argument("the network is either \"on\" or \"off\"");
    // Or chance would decide whether the server hears of the requests under way.
    _device.waitForWork();
    _device.http().setOnline(state == "on");
}

void Driver::latency(Arguments& arguments)
{
    _device.http().setLatency(last(arguments, &Arguments::seconds));
}

void Driver::shot(Arguments& arguments)
{
    // Takes the rest of the line, so the path may contain blanks.
    const std::string path = trimmedText(arguments);
    std::ofstream file(path, std::ios::binary);
    // The flush is part of the test, since a full disk may show only when the buffer is written
    // out.
    if (!(file << host::encodePng(_device.capture()) << std::flush))
        throw std::runtime_error("cannot write " + path);
}

void Driver::look(Arguments& arguments)
{
    arguments.end();
    report(Survey(stage()).describe());
    const std::vector<std::string> sounds = _device.mixer().takeStarted();
    _answer.set("sounds", core::Value::List(sounds.begin(), sounds.end()));
    _answer.set("closed", _device.isClosed());
    // Comes last, so that the app can read the fields above and replace them.
    _app->describe(_answer);
}

void Driver::audit(Arguments& arguments)
{
    arguments.end();
    report(Survey(stage()).audit());
}

void Driver::stats(Arguments& arguments)
{
    arguments.end();
    report(_stats.take());
    // Counted at this moment, while the figures above cover the frames since the last `stats`.
    _answer.set("displayObjects", scene::DisplayObject::liveCount());
}

void Driver::touch(TouchPhase phase, core::Point position)
{
    if (phase != TouchPhase::Began && !_finger)
        throw std::runtime_error("no finger is down");
    // Kept in stage units and converted at each send, so an `up` after a `resize` uses the new
    // scale.
    _finger = phase == TouchPhase::Ended ? std::nullopt : std::optional(position);
    send(host::TouchInput{phase, toPixels(position)});
}

void Driver::tapAt(core::Point position)
{
    touch(TouchPhase::Began, position);
    // The touch has stepped one frame already, so with 3 as TAP_FRAMES two more follow, and the
    // fourth delivers the release.
    step(TAP_FRAMES - 1);
    touch(TouchPhase::Ended, position);
}

core::Point Driver::toPixels(core::Point position)
{
    const core::Rect& viewport = _device.viewport();
    // With a viewport 1140 wide and a stage 570 wide, an x of 100 becomes pixel 200.
    return {position.x * viewport.width / stage().stageWidth(), position.y * viewport.height / stage().stageHeight()};
}

} // namespace driver
