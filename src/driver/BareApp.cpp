/*
 * Keeps a stage's height fixed and fits its width to the shape of the window, at the start and on
 * each resize.
 */
#include "driver/BareApp.h"

#include "platform/host/Device.h"

namespace driver {

namespace {

constexpr double CANVAS_HEIGHT = 760;

} // namespace

BareApp::BareApp()
{
    host::Device::current().listen(host::Device::RESIZE, *_stage, [this] { fitStage(); });
    fitStage();
}

BareApp::~BareApp()
{
    _stage->dispose();
}

void BareApp::fitStage()
{
    const core::Rect& viewport = host::Device::current().viewport();
    // A viewport of 570x380 gives a stage of 1140x760.
    _stage->setStageSize({CANVAS_HEIGHT * viewport.width / viewport.height, CANVAS_HEIGHT});
}

} // namespace driver
