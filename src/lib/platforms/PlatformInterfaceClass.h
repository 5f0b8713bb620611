#pragma once

#include "lib/utils/Log.h"
#include "platform/core/EventDispatcher.h"

namespace lib {

namespace TestDeviceIDClass {

/// The id of a device that cannot tell its own: the setting "fallbackDeviceId".
std::string DeviceID();

} // namespace TestDeviceIDClass

/// The game's view of the device or page it runs on, before any social login: who it is and whether it has a network.
/// The game controller owns the one variant that suits the platform.
class PlatformInterfaceClass : public core::EventDispatcher {
public:
    struct Hooks {
        core::Callback<const core::Value&> ReceivedFromPlatformCallback;
        ErrorHandler HandleErrorFunction;
        LogFunction OutputDebugFunction = Common::OutputAppendText;
    };

    /// Finds the device id. The parameters are those the program was loaded with.
    virtual void Initialise(const core::Value& loaderParameters) = 0;
    virtual bool HasNetworkConnection() const { return true; }

    const std::string& DeviceId() const { return _deviceId; }
    std::string Uid() const { return _platformPrefix + _deviceId; }
    /// "brand|model|system version".
    std::string DeviceString() const;

protected:
    PlatformInterfaceClass(std::string platformPrefix, Hooks hooks)
        : _platformPrefix(std::move(platformPrefix)), _hooks(std::move(hooks))
    {
    }

    /// An empty id gives the fall-back.
    void SetDeviceId(const std::string& id) { _deviceId = id.empty() ? TestDeviceIDClass::DeviceID() : id; }
    void Log(std::string_view text) const { _hooks.OutputDebugFunction(text, Common::LOG_PLATFORM); }

private:
    std::string _deviceId;
    std::string _platformPrefix;
    Hooks _hooks;
};

} // namespace lib
