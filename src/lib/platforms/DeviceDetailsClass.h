/*
 * Holds what is known about the device, namely its location, platform, model, system version and
 * screen size in pixels, and answers questions from it. Canvas width, aspect ratio, orientation
 * and scale are not stored but computed from the pixel size at each call, so they follow that size
 * when it changes. The location predicates compare exact enumerators, while IsTouch goes by the
 * platform name and IsDebug by a flag of its own, so these groups can disagree. Other code reaches
 * the instance through Obj, which therefore has to be set before that code runs.
 */
#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/Settings.h"

namespace lib {

/// Decides once where the game runs and how it is to draw there, and keeps the size of the logical canvas: always as
/// high as the default, and as wide as the screen's shape gives. The application makes the one instance.
class DeviceDetailsClass final {
public:
    // The predicates further down list the values they accept, so a new enumerator counts as
    // neither iOS, Android nor release until it is added to them.
    enum Location : unsigned {
        ON_UNKNOWN_UNAUTHORIZED,
        ON_LOCAL_DEBUG,
        ON_REMOTE_DEBUG,
        ON_IOS_SIMULATOR_DEBUG,
        ON_IOS_REMOTE_DEBUG,
        ON_FACEBOOK,
        ON_IOS_RELEASE,
        ON_ANDROID_SIMULATOR_DEBUG,
        ON_ANDROID_REMOTE_DEBUG,
        ON_ANDROID_RELEASE,
        ON_UNKNOWN_DESKTOP_SIMULATOR,
    };
    enum Model : unsigned {
        DEVICE_UNKNOWN,
        DEVICE_WEB,
        DEVICE_IPAD1,
        DEVICE_IPAD2,
        DEVICE_IPAD_MINI,
        DEVICE_IPAD_MINI2,
        DEVICE_IPAD3,
        DEVICE_IPAD4,
        DEVICE_IPAD_AIR,
        DEVICE_IPHONE3,
        DEVICE_IPHONE4,
        DEVICE_IPHONE4S,
        DEVICE_IPHONE5,
        DEVICE_IPHONE5S,
        DEVICE_IOS_UNKNOWN,
        DEVICE_ANDROID,
        DEVICE_DESKTOP,
    };
    enum Orientation { ORIENTATION_LANDSCAPE, ORIENTATION_PORTRAIT };

    static constexpr std::string_view FACEBOOK = "Facebook";
    static constexpr std::string_view IOS = "iOS";
    static constexpr std::string_view ANDROID = "Android";
    static constexpr std::string_view GAMECENTER = "GameCenter";
    static constexpr std::string_view UNKNOWN = "unknown";
    static constexpr std::string_view BIG_SCREEN = "BIG";
    static constexpr std::string_view SMALL_SCREEN = "SMALL";

    /// What the host says about itself, with sizes in pixels.
    struct Host {
        host::HostProfile profile;
        core::Size stageSize;
        core::Size screenResolution;

        static Host OfCurrentDevice();
    };

    // Null while there is no instance. IsDebug tests for that, but callers that go through the
    // pointer directly need the instance to exist.
    static inline DeviceDetailsClass* Obj = nullptr;

    DeviceDetailsClass(const Host& host, int defaultInternalWidth, int defaultInternalHeight);
    DeviceDetailsClass(const DeviceDetailsClass&) = delete;
    DeviceDetailsClass& operator=(const DeviceDetailsClass&) = delete;
    ~DeviceDetailsClass();

    void Resize(double width, double height);

    // Where

    Location ClientLocation() const { return _clientLocation; }
    bool ClientLocationOnFacebook() const { return _clientLocation == ON_FACEBOOK; }
    // The simulator location is left out, so on the iOS simulator this is false, and with it
    // ClientLocationOnMobile. IsTouch may still be true there, as it reads the platform.
    bool ClientLocationOnIOS() const { return IsAt(ON_IOS_RELEASE, ON_IOS_REMOTE_DEBUG); }
    bool ClientLocationOnAndroid() const { return IsAt(ON_ANDROID_RELEASE, ON_ANDROID_REMOTE_DEBUG); }
    bool ClientLocationOnMobile() const { return ClientLocationOnIOS() || ClientLocationOnAndroid(); }
    // Not the opposite of IsDebug: ON_REMOTE_DEBUG is not release mode, yet IsDebug depends on
    // _loadedFromFile alone and is also false without an instance.
    bool InReleaseMode() const { return ClientLocationOnFacebook() || IsAt(ON_IOS_RELEASE, ON_ANDROID_RELEASE); }
    static bool IsDebug() { return Obj && Obj->_loadedFromFile; }
    std::string_view Platform() const { return _platform; }
    bool IsTouch() const { return _platform == IOS || _platform == ANDROID; }
    Model Device() const { return _device; }
    const std::string& DeviceString() const { return _devStr; }
    unsigned OSMajorVersion() const { return _osMajorVersion; }
    unsigned OSMinorVersion() const { return _osMinorVersion; }
    const std::string& MACAddress() const { return _macAddress; }
    void SetMACAddress(std::string address) { _macAddress = std::move(address); }

    // The screen, in pixels

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The cast comes before the division, so 1024 by 768 gives about 1.333 and not the whole
    // number 1.
    double AspectRatio() const { return static_cast<double>(_width) / _height; }
    // A square screen counts as portrait, because only a width greater than the height is
    // landscape.
    Orientation ScreenOrientation() const { return _width > _height ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT; }
    std::string_view ScreenSize() const { return _rendering.screenSize; }

    // The canvas, in units

    int InternalWidth() const { return _height > 0 ? _defaultInternalHeight * _width / _height : 0; }
    int InternalHeight() const { return _defaultInternalHeight; }
    int DefaultInternalWidth() const { return _defaultInternalWidth; }
    int DefaultInternalHeight() const { return _defaultInternalHeight; }
    /// The defaults as they are in landscape, and swapped in portrait.
    int DefaultInternalWidthOrientated() const;
    int DefaultInternalHeightOrientated() const;
    double DefaultAspectRatio() const { return static_cast<double>(_defaultInternalWidth) / _defaultInternalHeight; }
    /// Pixels to a unit.
    double ScaleFactor() const { return static_cast<double>(_height) / InternalHeight(); }

    // How to draw

    /// Which art to load: 1 or 2.
    int ContentScaleFactor() const { return _rendering.contentScale; }
    std::string_view RenderQualityStage() const { return _rendering.stageQuality; }
    std::string_view RenderQualityOffstage() const { return _rendering.offstageQuality; }
    bool HasPixelOffsetProblem() const { return _device == DEVICE_IPHONE3; }
    bool NeedPerformanceBoost() const;

private:
    // The defaults describe a large screen at full quality with the art of scale 1, and they hold
    // unless something else is assigned.
    struct Rendering {
        std::string_view stageQuality = "high";
        std::string_view offstageQuality = "high";
        int contentScale = 1;
        std::string_view screenSize = BIG_SCREEN;
    };

    static Location Locate(const host::HostProfile& profile);
    static Rendering RenderingOfIOS(Model model);
    bool IsAt(Location one, Location other) const { return _clientLocation == one || _clientLocation == other; }
    void Describe(std::string_view platform, Model device, core::Size size);
    /// Reads "major.minor" from the first place in the text where it follows the lead, which is compared ignoring case.
    void ReadOSVersion(std::string_view text, std::string_view lead);

    // Has no default value, unlike the platform and the sizes below, so the constructor must set
    // it before a predicate reads it.
    Location _clientLocation;
    std::string _devStr;
    bool _loadedFromFile;
    int _defaultInternalWidth;
    int _defaultInternalHeight;
    int _width = 0;
    int _height = 0;
    // A view and not a copy, so it must refer to text that outlives the instance, as the constants
    // above do.
    std::string_view _platform = UNKNOWN;
    Model _device = DEVICE_UNKNOWN;
    Rendering _rendering;
    unsigned _osMajorVersion = 0;
    unsigned _osMinorVersion = 0;
    std::string _macAddress;
};

} // namespace lib
