/*
 * Starts the game, connects its parts and passes on what the device reports. The constructor makes
 * the parts, puts the root on the stage and sets the asset store loading. From there two paths run
 * side by side: the loaded theme leads to StartLoading and the server interface, while the store's
 * progress goes to the root and, once complete, to the game. In the background the stage stands
 * still, and calls that must not run then wait in a queue until the app returns.
 */
#include "tovan/shell/AppClass.h"

#include "lib/locale/Loc.h"
#include "lib/native/NativeExtensions.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/services/analytics/AnalyticsServiceClass.h"
#include "platform/core/ClassName.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "platform/ui/Kit.h"
#include "tovan/model/protocol/ServerPath.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

#include <fmt/format.h>

#include <system_error>

namespace tovan {

namespace {

using host::Device;

void OnUncaughtError(const std::exception& error)
{
    // Only a std::system_error carries a code, so other errors are reported with errorID 0. typeid
    // looks through the reference and names the type that was thrown, not std::exception.
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    GameClass::HandleError(fmt::format("{}, errorID: {}, name: {}", error.what(),
                                       systemError ? systemError->code().value() : 0, core::className(typeid(error))));
}

} // namespace

/// Each after what it uses.
struct AppClass::Owned {
    explicit Owned(const std::string& serverAddress)
        : services("http://" + serverAddress + std::string(ServerPath::ROOT)), game(serverAddress)
    {
    }

    // Members are made in this order and destroyed in reverse, so the root goes before the game,
    // and the game before the assets and the stage. The assets and the root stay null until the
    // constructor of AppClass fills them in.
    services::Services services;
    lib::DeviceDetailsClass details{lib::DeviceDetailsClass::Host::OfCurrentDevice(), InternalWidth, InternalHeight};
    lib::Loc loc{Device::current().settings().languages.front(), Device::current().settings().assets / "Tovan"};
    std::shared_ptr<scene::Stage> stage = scene::make<scene::Stage>();
    ui::Kit kit{*stage};
    std::shared_ptr<AssetManagerClass> assets;
    GameClass game;
    std::shared_ptr<RootClass> root;
};

AppClass::AppClass(const std::string& serverAddress) : _owned(std::make_unique<Owned>(serverAddress))
{
    // Gives the details and the stage their size before the root is built and before the content
    // scale is read for the asset store.
    OnResize();
    lib::Loc::Load();
    // The stand-ins' dialogs speak the player's language, as the device's own would.
    _owned->services.translate = [](std::string_view english, std::string_view id) { return lib::Loc::T(english, id); };
    _owned->root = _owned->stage->addChild(scene::make<RootClass>());
    _owned->root->listen(RootClass::THEME_LOADED, *this, &AppClass::StartLoading);
    // Now, beside the theme, so that the workers decode both while the game starts up. The theme, queued first, is
    // stored first.
    _owned->assets = AssetManagerClass::createInstance(_owned->details.ContentScaleFactor(),
                                                       {*this, &AppClass::AssetLoadingCallback});

    Device& device = Device::current();
    // Before the stage tells its listeners, who read the device details.
    device.listen(Device::RESIZE, *this, &AppClass::OnResize, 1);
    device.listen(Device::BACKGROUND, *this, &AppClass::OnDeactivate);
    device.listen(Device::FOREGROUND, *this, &AppClass::OnActivate);
    Obj = this;
}

AppClass::~AppClass()
{
    dispose();
    // The stage is disposed while the parts that its objects may use still exist. Only then are
    // those parts released.
    _owned->stage->dispose();
    _owned.reset();
    Obj = nullptr;
}

std::string AppClass::Version()
{
    return lib::AppHelper::VersionString();
}

RootClass& AppClass::RootInstance() const
{
    return *_owned->root;
}

/// From here on an error can be shown to the player. One before it, such as a missing theme, ends the program.
void AppClass::StartLoading()
{
    core::Scheduler::current().setCatchAll({*this, OnUncaughtError});
    // The store was created while the theme could still be loading its atlas, so the atlas is
    // shared again now that it is there.
    _owned->assets->ShareThemeTextures();
    _owned->game.InitServerInterface();
}

void AppClass::AssetLoadingCallback(double progress)
{
    RootInstance().AssetLoadingUpdate(progress);
    if (progress == 1)
        _owned->game.AssetsLoadCompleteHandler();
}

void AppClass::OnResize()
{
    const core::Rect& viewport = Device::current().viewport();
    lib::DeviceDetailsClass& details = _owned->details;
    details.Resize(viewport.width, viewport.height);
    // The stage is measured in the units that the details work out from the viewport, not in the
    // viewport's own size.
    _owned->stage->setStageSize({1.0 * details.InternalWidth(), 1.0 * details.InternalHeight()});
}

void AppClass::CallBackgroundUnsafeFunction(core::Callback<> call)
{
    if (_owned->stage->isRunning())
        call();
    else
        _activationQueue.push_back(std::move(call));
}

void AppClass::OnDeactivate()
{
    // Stopping the stage first means that calls which the game hands over while it deactivates are
    // queued, not run.
    _owned->stage->stop();
    _owned->game.SetDeactivated(true);
}

void AppClass::OnActivate()
{
    core::Scheduler& scheduler = core::Scheduler::current();
    // The guard keeps an error in the game's handler from leaving the stage stopped and the queue
    // unread. The stage is still stopped here, so calls handed over now join the end of the queue
    // and run below.
    scheduler.guard([this] { _owned->game.SetDeactivated(false); });
    _owned->stage->start();
    // The queue is emptied before the first call runs. A call that leads to new entries therefore
    // adds them to a fresh vector and does not disturb this loop.
    for (const auto& call : std::exchange(_activationQueue, {}))
        scheduler.guard(call);
}

void AppClass::Invoke(const std::vector<std::string>& arguments)
{
    auto* analytics = _owned->game.Analytics();
    if (arguments.size() < 2 || !analytics)
        return;
    // Replacing "://" makes the scheme an entry of its own, number 0, which the loop skips. The
    // entries "app", "launchfrom=mail" and "x=1" thus track "mail". An entry without "=" gives a
    // single part and is passed over.
    const auto entries = core::split(core::replaceAll(arguments[0], "://", "&"), "&");
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (const auto pair = core::split(entries[i], "="); pair.size() > 1 && pair[0] == "launchfrom")
            analytics->TrackEvent("Game", "LaunchFrom", pair[1]);
}

} // namespace tovan
