/*
 * Works out at construction what the game is running on and picks rendering settings to match.
 * `Locate` reduces the host's URL, system name and app descriptor to a location, and the
 * constructor's branches turn that into a platform, model and size through `Describe`. The steps
 * build on each other: the location comes first, then the model and size, then the rendering that
 * depends on them. Once finished, the object publishes itself as `Obj`.
 */
#include "lib/platforms/DeviceDetailsClass.h"

#include "lib/native/NativeExtensions.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"

#include <regex>

namespace lib {

namespace {

using Details = DeviceDetailsClass;

/// The first identifier that the system's description contains decides.
constexpr std::pair<std::string_view, Details::Model> IOS_MODELS[] = {
    {"iPhone1", Details::DEVICE_IPHONE3},    {"iPhone2", Details::DEVICE_IPHONE3},
    {"iPod1", Details::DEVICE_IPHONE3},      {"iPod2", Details::DEVICE_IPHONE3},
    {"iPhone3", Details::DEVICE_IPHONE4},    {"iPod4", Details::DEVICE_IPHONE4},
    {"iPhone4", Details::DEVICE_IPHONE4S},   {"iPod5", Details::DEVICE_IPHONE4S},
    {"iPhone5", Details::DEVICE_IPHONE5},    {"iPhone6", Details::DEVICE_IPHONE5S},
    {"iPad1", Details::DEVICE_IPAD1},        {"iPad2,5", Details::DEVICE_IPAD_MINI},
    {"iPad2,6", Details::DEVICE_IPAD_MINI},  {"iPad2,7", Details::DEVICE_IPAD_MINI},
    {"iPad2", Details::DEVICE_IPAD2},        {"iPad3,3", Details::DEVICE_IPAD3},
    {"iPad3,4", Details::DEVICE_IPAD4},      {"iPad4,1", Details::DEVICE_IPAD_AIR},
    {"iPad4,2", Details::DEVICE_IPAD_AIR},   {"iPad4,3", Details::DEVICE_IPAD_AIR},
    {"iPad4,4", Details::DEVICE_IPAD_MINI2}, {"iPad4,5", Details::DEVICE_IPAD_MINI2},
    {"iPad4,6", Details::DEVICE_IPAD_MINI2},
};

Details::Model IOSModel(std::string_view description)
{
    // Table order matters because identifiers overlap: "iPad2,5" must be tried before "iPad2", or
    // an iPad mini would pass for an iPad 2. A system text with "iPad2,1" matches none of the
    // longer entries and ends at "iPad2".
    for (const auto& [identifier, model] : IOS_MODELS)
        if (core::contains(description, identifier))
            return model;
    return Details::DEVICE_IOS_UNKNOWN;
}

} // namespace

DeviceDetailsClass::Host DeviceDetailsClass::Host::OfCurrentDevice()
{
    const host::Device& device = host::Device::current();
    return {device.settings().profile, device.viewport().size(), device.screenResolution()};
}

DeviceDetailsClass::DeviceDetailsClass(const Host& host, int defaultInternalWidth, int defaultInternalHeight)
    : _clientLocation(Locate(host.profile)),
      _devStr(host.profile.operatingSystem),
      _loadedFromFile(host.profile.loaderUrl.starts_with("file:")),
      _defaultInternalWidth(defaultInternalWidth),
      _defaultInternalHeight(defaultInternalHeight)
{
    if (ClientLocationOnFacebook()) {
        // The size is the game's own default here, whatever the stage measures.
        Describe(FACEBOOK, DEVICE_WEB, {1.0 * defaultInternalWidth, 1.0 * defaultInternalHeight});
        _rendering = {.stageQuality = "best", .offstageQuality = "best"};
    } else if (IsAt(ON_LOCAL_DEBUG, ON_REMOTE_DEBUG)) {
        Describe(FACEBOOK, DEVICE_WEB, host.stageSize);
    } else if (IsAt(ON_IOS_SIMULATOR_DEBUG, ON_ANDROID_SIMULATOR_DEBUG)) {
        Describe(_clientLocation == ON_IOS_SIMULATOR_DEBUG ? IOS : ANDROID, DEVICE_DESKTOP, host.stageSize);
    } else if (ClientLocationOnIOS()) {
        Describe(IOS, IOSModel(_devStr), host.screenResolution);
        _rendering = RenderingOfIOS(_device);
        ReadOSVersion(_devStr, "iphone os ");
    } else if (ClientLocationOnAndroid()) {
        Describe(ANDROID, DEVICE_ANDROID, host.screenResolution);
        // Relies on `Describe` having set `_height` just before. With a default height of 320, a
        // screen 641 high gets content scale 2, while one of exactly 640 gets low quality and the
        // small screen size.
        _rendering = _height > 2 * defaultInternalHeight ? Rendering{.contentScale = 2}
                                                         : Rendering{.stageQuality = "low", .screenSize = SMALL_SCREEN};
        // The version comes from the native extension, not from the system text, and needs no
        // leading words.
        ReadOSVersion(DeviceInfo::OSVersion(), "");
    }
    // Set last, so that a constructor that throws does not leave `Obj` pointing at a dead object.
    Obj = this;
}

DeviceDetailsClass::~DeviceDetailsClass()
{
    // Leaves `Obj` alone if another instance has replaced this one.
    if (Obj == this)
        Obj = nullptr;
}

void DeviceDetailsClass::Resize(double width, double height)
{
    _width = core::toInt(width);
    _height = core::toInt(height);
}

// The defaults are given for landscape, so any other orientation swaps them: 480 by 320 becomes
// 320 wide here and 480 high in `DefaultInternalHeightOrientated`.
int DeviceDetailsClass::DefaultInternalWidthOrientated() const
{
    return ScreenOrientation() == ORIENTATION_LANDSCAPE ? _defaultInternalWidth : _defaultInternalHeight;
}

int DeviceDetailsClass::DefaultInternalHeightOrientated() const
{
    return ScreenOrientation() == ORIENTATION_LANDSCAPE ? _defaultInternalHeight : _defaultInternalWidth;
}

bool DeviceDetailsClass::NeedPerformanceBoost() const
{
    return _device == DEVICE_IPHONE3 || _device == DEVICE_IPHONE4 || _device == DEVICE_IPAD1;
}

// The first test that fits decides, so the order is part of the rule. A non-empty "app_id" means
// Facebook whatever the URL; after that the URL's scheme separates local files from packaged apps,
// and other schemes are unauthorized. An "app:" URL on a "Linux" system without a debugger gives
// `ON_ANDROID_RELEASE`.
DeviceDetailsClass::Location DeviceDetailsClass::Locate(const host::HostProfile& profile)
{
    const auto systemIs = [&](std::string_view name) { return core::contains(profile.operatingSystem, name); };
    if (!profile.loaderParameters["app_id"].toText().empty())
        return ON_FACEBOOK;
    if (profile.loaderUrl.starts_with("file:"))
        return ON_LOCAL_DEBUG;
    if (!profile.loaderUrl.starts_with("app:"))
        return ON_UNKNOWN_UNAUTHORIZED;
    if (systemIs("iPhone") || systemIs("iPad") || systemIs("iPod"))
        return profile.isDebugger ? ON_IOS_REMOTE_DEBUG : ON_IOS_RELEASE;
    // Android is recognised by the name of its kernel.
    if (systemIs("Linux"))
        return profile.isDebugger ? ON_ANDROID_REMOTE_DEBUG : ON_ANDROID_RELEASE;
    // Reached when the system name fits no mobile device, so the app descriptor has to tell which
    // one is being simulated. A descriptor that contains both words counts as Android.
    if (core::contains(profile.appDescriptor, "android"))
        return ON_ANDROID_SIMULATOR_DEBUG;
    return core::contains(profile.appDescriptor, "iPhone") ? ON_IOS_SIMULATOR_DEBUG : ON_UNKNOWN_UNAUTHORIZED;
}

DeviceDetailsClass::Rendering DeviceDetailsClass::RenderingOfIOS(Model model)
{
    switch (model) {
    case DEVICE_IPHONE3:
    case DEVICE_IPHONE4:
    case DEVICE_IPHONE4S:
        return {"low", "medium", 1, SMALL_SCREEN};
    case DEVICE_IPHONE5:
    case DEVICE_IPHONE5S:
        return {"high", "high", 2, SMALL_SCREEN};
    case DEVICE_IPAD1:
        return {"low", "medium", 1, BIG_SCREEN};
    case DEVICE_IPAD2:
    case DEVICE_IPAD_MINI:
        return {"high", "high", 1, BIG_SCREEN};
    // Takes the remaining iPads and also `DEVICE_IOS_UNKNOWN`, so a model that the table lacks
    // gets the highest settings and the big screen.
    default:
        return {"high", "high", 2, BIG_SCREEN};
    }
}

void DeviceDetailsClass::Describe(std::string_view platform, Model device, core::Size size)
{
    _platform = platform;
    _device = device;
    Resize(size.width, size.height);
}

// Finds the first pair of numbers right after `lead`, ignoring case: "iPhone OS 9_3_5" with
// "iphone os " gives 9 and 3, and "4.4.2" with an empty lead gives 4 and 4. `lead` becomes part of
// the pattern unescaped, so special characters in it would act as regex syntax.
void DeviceDetailsClass::ReadOSVersion(std::string_view text, std::string_view lead)
{
    // Any one character parts the two numbers ("9_3" as well as "4.4"); a lone number is no version.
    const std::regex pattern(std::string(lead) + R"((\d+).(\d+))", std::regex::icase);
    std::match_results<std::string_view::const_iterator> found;
    // Without a match both version fields keep the values they had.
    if (!std::regex_search(text.begin(), text.end(), found, pattern))
        return;
    _osMajorVersion = core::toUint(core::parseInt(found.str(1), 10));
    _osMinorVersion = core::toUint(core::parseInt(found.str(2), 10));
}

} // namespace lib
