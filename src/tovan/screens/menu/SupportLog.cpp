#include "tovan/screens/menu/SupportLog.h"

#include "lib/locale/Loc.h"
#include "lib/utils/Base64.h"
#include "lib/utils/Texts.h"
#include "lib/utils/Times.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tovan::SupportLog {

namespace {

using lib::Loc;

constexpr double RECENT_SECONDS = 5;

double Created(const core::Value& row)
{
    const double time = row["created"].toNumber();
    return std::isnan(time) ? 0 : time;
}

} // namespace

std::string FormatMessage(bool fromOperator, std::string_view message, double created, double now)
{
    const double seconds = std::min<double>(now - created, INT_MAX);
    const std::string author = fromOperator ? Loc::T("Support", "IDS_SUPPORT") : Loc::T("You", "IDS_YOU");
    const std::string age = seconds < RECENT_SECONDS ? Loc::T("Recently", "IDS_RECENTLY")
                                                     : lib::Common::DelayToString(static_cast<int>(seconds));
    // Light, as the log stands on the form's dark panel.
    return "<font color='#87E1E9' size='-4'>" + author + " (" + age + "):</font><br />" +
           core::replaceAll(lib::Common::MakeHtmlSafe(message), "\n", "<br />") + "<br /><br />";
}

std::string FormatHistory(const core::Value& rows, double now)
{
    core::Value::List ordered = rows.items();
    std::ranges::stable_sort(ordered, {}, Created);
    std::string html;
    for (const core::Value& row : ordered)
        if (row.has("admin") && row.has("text") && row.has("created"))
            html += FormatMessage(row["admin"].toInt() != 0, lib::Base64::decode(row["text"].toText(), true),
                                  Created(row), now);
    return html;
}

} // namespace tovan::SupportLog
