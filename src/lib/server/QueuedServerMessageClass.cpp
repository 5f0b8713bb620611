/*
 * Turns a queued command into a record and back, so that a waiting queue can be saved.
 */
#include "lib/server/QueuedServerMessageClass.h"

namespace lib {

core::Value QueuedServerMessageClass::SerialiseOut() const
{
    core::Value record = core::Value::Map{{"scriptVars", ScriptVars}, {"corePhpName", CorePhpName}};
    if (CoreEventName)
        record.set("coreEventName", *CoreEventName);
    if (RootUrl)
        record.set("rootUrl", *RootUrl);
    return record;
}

// A key missing from the record leaves its field as it was, so on a fresh message an unwritten
// optional stays none.
void QueuedServerMessageClass::SerialiseIn(const core::Value& record)
{
    if (record.has("scriptVars"))
        ScriptVars = record["scriptVars"];
    CorePhpName = record["corePhpName"].toText(CorePhpName);
    if (record.has("coreEventName"))
        CoreEventName = record["coreEventName"].toText();
    if (record.has("rootUrl"))
        RootUrl = record["rootUrl"].toText();
}

} // namespace lib
