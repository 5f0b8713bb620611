// The text records that the server and the snapshot hand to the model. The first byte picks the record and the rest is
// its text. Malformed records may be reported or throw, as they do in the game; what is read must come back as it was
// written.

#include "Expect.h"
#include "FuzzModelHost.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "tovan/model/Collection.h"
#include "tovan/model/EggDataClass.h"
#include "tovan/model/GemProgressDataClass.h"
#include "tovan/model/InboxClass.h"
#include "tovan/model/PondSessionClass.h"
#include "tovan/model/protocol/SessionAction.h"

#include <cstdint>

namespace {

using fuzz::expectSame;
using namespace tovan;

fuzz::FuzzModelHost& host()
{
    static fuzz::FuzzModelHost instance;
    return instance;
}

void koiText(std::string_view text)
{
    const auto koi = GeneticsClass::MakeFromString(host(), text);
    const std::string written = koi->ToFullString();
    expectSame(GeneticsClass::MakeFromString(host(), written)->ToFullString(), written, "a koi text reads back");
    expectSame(GeneticsClass::ToModel(host(), koi->toJSON())->ToFullString(), written, "a koi object reads back");
    (void)koi->DisplayName();
    (void)koi->Level();
    (void)koi->SpeedStat();
}

void gemProgress(std::string_view text)
{
    GemProgressDataClass progress(host().Data());
    progress.InitialiseFromData(text);
    const std::string written = progress.toString();
    GemProgressDataClass again(host().Data());
    again.InitialiseFromData(written);
    expectSame(again.toString(), written, "gem progress reads back");
    for (int row = -1; row <= progress.length(); ++row) {
        (void)progress.ItemIDForRow(row, row % 2 == 0);
        (void)progress.ItemCollectedForRow(row, true);
        (void)progress.GetGemColour(row);
        (void)progress.IsRowCompleted(row);
        progress.CraftGem(row);
    }
    for (int prey = -1; prey < 12; ++prey) {
        progress.OnPreyEaten(prey, 3);
        (void)progress.CountPreysRemaining(prey);
    }
    progress.AwardBonusGem(0x21);
    (void)progress.AssignGemIDFromPreyEquation(0x01);
}

void inbox(std::string_view text)
{
    InboxClass items(host());
    items.FromString(text);
    const std::string written = items.ToString();
    InboxClass again(host());
    again.FromString(written);
    expectSame(again.ToString(), written, "an inbox text reads back");
    // Malformed UTF-8 is replaced on the way, so the lists are compared as JSON.
    const std::string list = core::toJson(items.toJSON());
    again.FromJSON(list);
    expectSame(core::toJson(again.toJSON()), list, "an inbox list reads back");
    // A list may hold separators that no text can, so it is only read.
    items.FromJSON(text);
}

void session(std::string_view text)
{
    const core::Value wire = core::tryParseJson(text).value_or(nullptr);
    PondSessionClass first(host());
    first.FromJSON(wire);
    PondSessionClass second(host());
    second.FromJSON(first.toJSON());
    expectSame(core::toJson(second.toJSON()), core::toJson(first.toJSON()), "a session reads back");
    PondSessionClass saved(host());
    saved.SerialiseIn(first.SerialiseOut());
    (void)saved.SessionId();
    saved.SerialiseIn(wire);
}

void actions(std::string_view text)
{
    PondSessionClass played(host());
    for (const std::string& line : core::split(text, "\n"))
        if (const auto action = SessionAction::Read(line))
            played.AddAction(*action);
    PondSessionClass again(host());
    again.FromJSON(played.toJSON());
    expectSame(core::toJson(again.toJSON()), core::toJson(played.toJSON()), "a session's actions read back");
}

void objects(std::string_view text)
{
    const core::Value object = core::tryParseJson(text).value_or(nullptr);
    (void)EggDataClass::ToModel(host(), object);
}

void collection(std::string_view text)
{
    const Collection read = Collection::FromJSON(core::tryParseJson(text).value_or(nullptr));
    expectSame(core::toJson(Collection::FromJSON(read.toJSON()).toJSON()), core::toJson(read.toJSON()),
               "a collection reads back");
}

constexpr void (*READERS[])(std::string_view) = {koiText, gemProgress, inbox, session, actions, objects, collection};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    try {
        READERS[bytes[0] % std::size(READERS)](text);
    } catch (const std::exception&) {
        // A bad record from outside throws to the frame's catch-all, which reports it.
    }
    host().game.ClearAllData(true);
    return 0;
}
