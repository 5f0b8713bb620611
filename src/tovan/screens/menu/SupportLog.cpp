/*
 * Turns support messages into one HTML string, each with its author, its age and its text, put in
 * order of creation first.
 */
#include "tovan/screens/menu/SupportLog.h"

#include "lib/locale/Loc.h"
#include "lib/utils/Texts.h"
#include "lib/utils/Times.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <climits>

namespace tovan::SupportLog {

namespace {

using lib::Loc;

constexpr double RECENT_SECONDS = 5;

} // namespace

std::string FormatMessage(bool fromOperator, std::string_view message, double created, double now)
{
    // The cap keeps the later cast to int within range. A message dated after `now` gives a
    // negative age, which counts as recent and never reaches the cast.
    const double seconds = std::min<double>(now - created, INT_MAX);
    const std::string author = fromOperator ? Loc::T("Support", "IDS_SUPPORT") : Loc::T("You", "IDS_YOU");
    // An age of 4.9 seconds reads as recent; 5 is already written as a delay.
    const std::string age = seconds < RECENT_SECONDS ? Loc::T("Recently", "IDS_RECENTLY")
                                                     : lib::Common::DelayToString(static_cast<int>(seconds));
    // Light, as the log stands on the form's dark panel.
    return "<font color='#87E1E9' size='-4'>" + author + " (" + age + "):</font><br />" +
           core::replaceAll(lib::Common::MakeHtmlSafe(message), "\n", "<br />") + "<br /><br />";
}

std::string FormatHistory(std::vector<CommandAnswer::SupportHistory::Message> messages, double now)
{
    using Message = CommandAnswer::SupportHistory::Message;
    // Sorts this function's own copy. Being stable, it leaves messages with equal times in the
    // order they came in.
    std::ranges::stable_sort(messages, {}, &Message::created);
    std::string html;
    for (const Message& message : messages)
        html += FormatMessage(message.fromOperator, message.text, message.created, now);
    return html;
}

} // namespace tovan::SupportLog
