#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Event.h"

#include <string>
#include <vector>

namespace tovan {

class RootClass;

/// The whole game on the current `host::Device`: it makes the stage, the controller, the navigator and the asset store,
/// and passes the device's changes on to them. A program makes one after the device, and the device's frames run it.
class AppClass final : public core::Object {
public:
    /// The canvas at its widest, in units.
    static constexpr int InternalWidth = 570;
    static constexpr int InternalHeight = 760;

    static inline AppClass* Obj = nullptr;

    /// Shows the launch picture and starts loading. The game server's address is "host" or "host:port".
    explicit AppClass(const std::string& serverAddress = "server.invalid");
    ~AppClass() override;

    /// Numbers joined by dots.
    static std::string Version();

    RootClass& RootInstance() const;

    /// Calls at once, or in the order given when the app is next in the foreground.
    void CallBackgroundUnsafeFunction(core::Callback<> call);

    /// The app was opened through a link, which is the first of several arguments.
    void Invoke(const std::vector<std::string>& arguments);

private:
    struct Owned;

    void StartLoading();
    void AssetLoadingCallback(double progress);
    void OnResize();
    void OnDeactivate();
    void OnActivate();

    std::unique_ptr<Owned> _owned;
    std::vector<core::Callback<>> _activationQueue;
};

} // namespace tovan
