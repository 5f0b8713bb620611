#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <map>
#include <memory>

namespace lib {

/// Reports what players do, whoever the provider is. The game controller owns the one service, which is none where the
/// device has no provider. An empty text or a NaN is an argument left out.
class AnalyticsServiceClass {
public:
    enum ServiceType { INVALID_SERVICE, GOOGLE_ANALYTICS };

    static inline AnalyticsServiceClass* Obj = nullptr;

    static bool IsSupported(ServiceType type);
    /// The init data hold the tracking id under "ANALYTICS_ID". Null when the service cannot be had.
    static std::unique_ptr<AnalyticsServiceClass> CreateAnalyticsService(ServiceType type, const core::Value& initData);

    virtual ~AnalyticsServiceClass();

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled) { _isEnabled = enabled; }
    virtual void CloseAnalyticsService();

    void TrackView(std::string_view viewName);
    void TrackEvent(std::string_view category, std::string_view action, std::string_view label = {},
                    double value = core::NOT_A_NUMBER);
    void TrackTiming(std::string_view category, double intervalMs, std::string_view name = {},
                     std::string_view label = {});
    void TrackTimingStart(const std::string& category);
    /// Reports the time since the category's latest start, if it has one.
    void TrackTimingStop(const std::string& category, std::string_view name = {}, std::string_view label = {});
    void TrackException(bool fatal, std::string_view description = "no description");
    void TrackSocial(std::string_view network, std::string_view action, std::string_view content = {});
    void TrackTransaction(std::string_view transactionId, double price, std::string_view productSku = {},
                          std::string_view productName = {}, int quantity = 1);

private:
    virtual void Send(core::Value hit) = 0;
    void Report(std::string_view type, core::Value::Map fields);

    bool _isEnabled = true;
    std::map<std::string, double> _timingMap;
};

} // namespace lib
