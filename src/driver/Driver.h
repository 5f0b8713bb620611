#pragma once

#include "driver/App.h"
#include "driver/FrameStats.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"

#include <iosfwd>

namespace driver {

class Arguments;

struct Options {
    /// A temporary folder when empty.
    core::Path home;
    int width = 570;
    int height = 760;
    std::uint64_t seed = 1;
    /// Draws every frame, and not only those of `shot`.
    bool draw = false;
    /// In Unix seconds. Without it, where the last run in this home folder ended, or else always the same moment.
    std::optional<double> startTime;
    /// Replace entries of settings.json.
    core::Value settings;
};

/// Plays an app without a window, by the commands of docs/driver.md, on a clock that only they move. It owns the device
/// and the app; `vessa-drive` or a test owns it.
class Driver final {
public:
    using AppFactory = std::function<std::unique_ptr<App>()>;

    Driver(const Options& options, const AppFactory& makeApp);
    /// Closes the app, if that has not been done.
    ~Driver();

    /// Carries out one command. The answer is a map with "ok" and, when that is false, "error".
    core::Value execute(std::string_view line);
    /// Answers each line of the input with a line of JSON. False if it stopped at a failure.
    bool play(std::istream& commands, std::ostream& answers, bool stopAtFailure);
    /// As closing the window would.
    void close();

    host::Device& device() { return _device; }
    scene::Stage& stage() { return scene::Stage::current(); }
    App& app() { return *_app; }

private:
    using Handler = void (Driver::*)(Arguments&);
    struct Command;
    static const Command COMMANDS[];

    void wait(Arguments& arguments);
    void until(Arguments& arguments);
    void skip(Arguments& arguments);
    void tap(Arguments& arguments);
    void press(Arguments& arguments);
    void down(Arguments& arguments);
    void move(Arguments& arguments);
    void up(Arguments& arguments);
    void wheel(Arguments& arguments);
    void type(Arguments& arguments);
    void key(Arguments& arguments);
    void background(Arguments& arguments);
    void foreground(Arguments& arguments);
    void resize(Arguments& arguments);
    void network(Arguments& arguments);
    void latency(Arguments& arguments);
    void shot(Arguments& arguments);
    void look(Arguments& arguments);
    void audit(Arguments& arguments);
    void stats(Arguments& arguments);

    void run(std::string_view line);
    void step(long frames = 1);
    /// Posts the input and steps the frame that delivers it.
    void send(host::Input input);
    void touch(host::TouchPhase phase, core::Point position);
    void tapAt(core::Point position);
    core::Point toPixels(core::Point position);
    void report(const core::Value& fields);
    void rememberTime();

    Options _options;
    core::TemporaryFolder _temporaryHome;
    core::ManualClock _clock;
    double _rememberedTime = 0;
    host::Device _device;
    std::unique_ptr<App> _app;
    FrameStats _stats;
    /// Where the finger is, while it is down.
    std::optional<core::Point> _finger;
    /// Of the command that is being carried out.
    core::Value _answer;
};

} // namespace driver
