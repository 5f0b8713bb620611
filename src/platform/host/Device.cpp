/*
 * Runs the game's frames, in real time with a window or step by step under a manual clock. Both
 * roads meet in `advance`, which moves the scheduler, polls the network and delivers queued input;
 * `step` then emits STEP and `draw` emits DRAW on a cleared screen. Going to the background or
 * closing happens while input is delivered, so those flags must be read again after `advance`.
 */
#include "platform/host/Device.h"

#include "platform/core/Random.h"
#include "platform/host/HomeLock.h"
#include "platform/host/Speaker.h"
#include "platform/host/Surface.h"
#include "platform/host/TextLayout.h"
#include "platform/host/WindowInput.h"

#include <GLES2/gl2.h>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace host {

namespace {

Device* currentDevice = nullptr;

/// After a longer stall the game drops the steps it missed, and only the scheduler makes up the time.
constexpr int MAX_STEPS_PER_DRAW = 4;
/// A step may come this early, so that a 60 Hz display's jitter does not make one frame of none and the next of two.
constexpr double EARLY_SECONDS = 0.002;
constexpr double BACKGROUND_PERIOD_SECONDS = 0.5;
constexpr double REQUEST_PATIENCE_SECONDS = 2;

/// Left alone, glibc raises this limit to the largest block yet freed, and then keeps decoded pictures' memory for
/// good.
void returnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK_BYTES = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

} // namespace

// As the first field, this is undone when a later field's constructor throws. A second device
// fails here before its other fields are made, and the first stays registered, since no destructor
// runs for a failed constructor.
Device::Registration::Registration(Device& device)
{
    if (currentDevice)
        throw std::logic_error("there is a device already");
    currentDevice = &device;
}

Device::Registration::~Registration()
{
    currentDevice = nullptr;
}

// The fields are built in the order the header declares them, and that matters: `hasWindow()`
// reads `_manualClock`, the settings load only once the home is locked, and the outbox takes the
// scheduler's clock.
Device::Device(const DeviceOptions& options)
    : _manualClock(options.manualClock),
      _homeLock(std::make_unique<HomeLock>(options.home.empty() ? Settings::defaultHome() : options.home)),
      _settings(Settings::load(_homeLock->home(), options.settings,
                               options.idSeed.value_or(options.seed.value_or(core::Random::freshSeed())))),
      _surface(std::make_unique<Surface>(options.title, options.width, options.height, !hasWindow())),
      _speaker(hasWindow() ? std::make_unique<Speaker>(_mixer) : nullptr),
      _scheduler(hasWindow() ? static_cast<core::Clock&>(_systemClock) : *_manualClock),
      _outbox(_settings.home / "outbox", _scheduler.clock())
{
    returnLargeBlocksWhenFreed();
    const auto [width, height] = _surface->pixelSize();
    _viewport = Surface::letterbox(width, height);
    _screenResolution = {2 * _viewport.width, 2 * _viewport.height};
    // Seeding comes after the fields are built, so numbers drawn while building them do not shift
    // the seeded sequence.
    if (options.seed)
        core::random() = core::Random(*options.seed);
    TextLayout::setLanguage(_settings.languages.front());
    setTextInputActive(false);
}

Device::~Device()
{
    dispose();
}

Device& Device::current()
{
    if (!currentDevice)
        throw std::logic_error("there is no device");
    return *currentDevice;
}

bool Device::exists()
{
    return currentDevice != nullptr;
}

void Device::bindScreen() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<GLint>(_viewport.x), static_cast<GLint>(_viewport.y), static_cast<GLsizei>(_viewport.width),
               static_cast<GLsizei>(_viewport.height));
}

void Device::run()
{
    // The real time up to which the scheduler has been moved.
    double reached = core::realSeconds();
    while (!_closed) {
        const double period = _inBackground ? BACKGROUND_PERIOD_SECONDS : STEP_SECONDS - EARLY_SECONDS;
        for (auto input = nextWindowInput(*_surface, reached + period - core::realSeconds()); input;
             input = nextWindowInput(*_surface, 0))
            post(std::move(*input));

        const double behind = core::realSeconds() - reached;
        if (_inBackground) {
            // Feeding the sound device silence costs more than all else that goes on in the background.
            if (_mixer.playing().empty())
                _speaker.reset();
            // No period is checked here, so input that ends the wait early, such as a return to
            // the foreground, is handled at once. `behind` can be negative after an early step,
            // and `reached` must not go back.
            advance(behind);
            reached += std::max(0.0, behind);
        } else if (behind >= period) {
            // An early step counts as a whole one: 0.015 s behind gives floor(0.9) = 0, raised to
            // 1, and `reached` runs 0.0017 s ahead, which lengthens the next wait. At 0.040 s
            // behind, two steps are due and 0.0067 s stay owed.
            const double due = std::max(1.0, std::floor(behind / STEP_SECONDS));
            catchUp(due);
            reached += due * STEP_SECONDS;
        }
    }
}

// The first step takes all the time beyond the step limit: with 10 due, `steps` is 4, the first
// lasts 1 + 10 - 4 = 7 periods and three more make up the 10.
void Device::catchUp(double dueSteps)
{
    const int steps = static_cast<int>(std::min<double>(dueSteps, MAX_STEPS_PER_DRAW));
    step((1 + dueSteps - steps) * STEP_SECONDS);
    for (int made = 1; made < steps; ++made)
        step(STEP_SECONDS);
    if (!_inBackground) {
        draw();
        _surface->present();
    }
}

void Device::waitForWork()
{
    _scheduler.waitForBackgroundWork();
    _http.waitForTransfers(REQUEST_PATIENCE_SECONDS);
}

void Device::stepFrame()
{
    waitForWork();
    step(STEP_SECONDS);
}

void Device::skip(double seconds)
{
    waitForWork();
    advance(seconds);
}

void Device::drawFrame()
{
    draw();
    glFinish();
}

Bitmap Device::capture()
{
    draw();
    // A DRAW listener may have left another framebuffer bound.
    bindScreen();
    Bitmap picture(static_cast<int>(_viewport.width), static_cast<int>(_viewport.height));
    glReadPixels(static_cast<GLint>(_viewport.x), static_cast<GLint>(_viewport.y), picture.width(), picture.height(),
                 GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    picture.flipVertically();
    for (Pixel& pixel : picture.pixels())
        pixel.a = 255;
    return picture;
}

void Device::loseContext()
{
    _surface->recreateContext();
    // Counted before the events, so listeners already see the new number. The new context is
    // current during both, so deleting an old name there would hit the new context's objects.
    ++_contextGeneration;
    emit(core::Event(CONTEXT_LOST));
    emit(core::Event(CONTEXT_RESTORED));
}

void Device::advance(double seconds)
{
    if (_closed)
        return;
    seconds = std::max(0.0, seconds);
    if (_manualClock)
        _manualClock->advance(seconds);
    _scheduler.advance(seconds);
    _http.poll();
    deliverInput();
}

void Device::step(double seconds)
{
    advance(seconds);
    if (!_inBackground)
        emit(core::Event(STEP));
}

void Device::draw()
{
    bindScreen();
    // `glClear` obeys the scissor box but not the viewport, so with the test off the bars beside
    // the game turn black too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!_inBackground)
        emit(core::Event(DRAW));
}

void Device::emit(core::Event&& event)
{
    _scheduler.guard([&] { dispatch(event); });
}

} // namespace host
