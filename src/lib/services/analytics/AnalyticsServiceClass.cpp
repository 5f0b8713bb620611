/*
 * Builds analytics hits from typed calls and passes them to the device's tracker. The Track
 * methods name their fields and go through Report, which drops everything while the service is
 * disabled, strips the arguments left out, adds the hit's type and calls the provider's Send.
 * Timings are measured between a start and a stop that share a category. Obj points to the latest
 * service created but does not own it; the caller of CreateAnalyticsService does.
 */
#include "lib/services/analytics/AnalyticsServiceClass.h"

#include "platform/core/Scheduler.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"

#include <cmath>

namespace lib {

namespace {

/// The mobile provider, over the device's tracker.
class GoogleAnalyticsMobileClass final : public AnalyticsServiceClass {
public:
    // Uses the tracker unchecked, relying on the IsSupported test in CreateAnalyticsService, which
    // also catches the exception thrown here and returns null.
    explicit GoogleAnalyticsMobileClass(const core::Value& initData) : _tracker(services::Services::current().analytics)
    {
        if (!initData.has("ANALYTICS_ID"))
            throw std::invalid_argument("ANALYTICS_ID missing from inInitData");
        _tracker->start(initData["ANALYTICS_ID"].toText(), true);
    }

    void CloseAnalyticsService() override
    {
        // Disables reporting first, so no new hit can follow the flush.
        AnalyticsServiceClass::CloseAnalyticsService();
        _tracker->flush();
    }

private:
    void Send(core::Value hit) override { _tracker->send(std::move(hit)); }

    std::shared_ptr<services::Analytics> _tracker;
};

} // namespace

bool AnalyticsServiceClass::IsSupported(ServiceType type)
{
    return type == GOOGLE_ANALYTICS && services::Services::current().analytics;
}

std::unique_ptr<AnalyticsServiceClass> AnalyticsServiceClass::CreateAnalyticsService(ServiceType type,
                                                                                     const core::Value& initData)
{
    if (!IsSupported(type))
        return nullptr;
    try {
        auto service = std::make_unique<GoogleAnalyticsMobileClass>(initData);
        Obj = service.get();
        return service;
    } catch (const std::exception&) {
        Obj = nullptr;
        return nullptr;
    }
}

AnalyticsServiceClass::~AnalyticsServiceClass()
{
    // A newer service may have taken over Obj by now, and destroying the older one must not clear
    // it.
    if (Obj == this)
        Obj = nullptr;
}

void AnalyticsServiceClass::CloseAnalyticsService()
{
    _isEnabled = false;
    // Forgets running timings: a stop after closing finds no start and reports nothing.
    _timingMap.clear();
}

void AnalyticsServiceClass::TrackView(std::string_view viewName)
{
    Report("view", {{"name", viewName}});
}

void AnalyticsServiceClass::TrackEvent(std::string_view category, std::string_view action, std::string_view label,
                                       double value)
{
    Report("event", {{"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

void AnalyticsServiceClass::TrackTiming(std::string_view category, double intervalMs, std::string_view name,
                                        std::string_view label)
{
    Report("timing", {{"category", category}, {"interval", intervalMs}, {"name", name}, {"label", label}});
}

void AnalyticsServiceClass::TrackTimingStart(const std::string& category)
{
    // A second start for the same category overwrites the first, so the time counts from the
    // latest.
    _timingMap[category] = core::Scheduler::current().elapsedMs();
}

void AnalyticsServiceClass::TrackTimingStop(const std::string& category, std::string_view name, std::string_view label)
{
    // Extracting removes the start, so a second stop reports nothing. A start at 1000.2 ms and a
    // stop at 2500.9 ms report 1501.
    if (const auto start = _timingMap.extract(category))
        TrackTiming(category, std::round(core::Scheduler::current().elapsedMs() - start.mapped()), name, label);
}

void AnalyticsServiceClass::TrackException(bool fatal, std::string_view description)
{
    Report("exception", {{"description", description}, {"fatal", fatal}});
}

void AnalyticsServiceClass::TrackSocial(std::string_view network, std::string_view action, std::string_view content)
{
    Report("social", {{"network", network}, {"action", action}, {"content", content}});
}

void AnalyticsServiceClass::TrackTransaction(std::string_view transactionId, double price, std::string_view productSku,
                                             std::string_view productName, int quantity)
{
    // One purchase gives two hits joined by the transaction id: the sale, then the product sold in
    // it.
    Report("transaction", {{"id", transactionId}, {"affiliation", "Google Play Store"}, {"price", price}});
    Report(
        "item",
        {{"id", transactionId}, {"name", productName}, {"sku", productSku}, {"price", price}, {"quantity", quantity}});
}

void AnalyticsServiceClass::Report(std::string_view type, core::Value::Map fields)
{
    if (!_isEnabled)
        return;
    // Numbers are dropped only when NaN, so a value of 0 is still sent. An event with just a
    // category and an action loses its empty label and its NaN value here.
    std::erase_if(fields, [](const core::Value::Entry& field) {
        return field.second.isNumber() ? std::isnan(field.second.toNumber()) : field.second.toText().empty();
    });
    // Added after the filter, at the front of the remaining fields.
    fields.emplace(fields.begin(), "type", type);
    Send(std::move(fields));
}

} // namespace lib
