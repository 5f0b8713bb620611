// The snapshot on the device, read back as a start does. An input that begins with "{" is a tree, written the way the
// game saves one, so that the search reaches the state that it restores; any other input is the file's bytes.

#include "Expect.h"
#include "FuzzModelHost.h"
#include "lib/serialisation/SerialiserClass.h"
#include "lib/server/ServerMessageQueueClass.h"
#include "platform/core/Json.h"

#include <cstdint>

namespace {

const core::TemporaryFolder& folder()
{
    static const core::TemporaryFolder instance;
    return instance;
}

void writeSnapshot(std::string_view input)
{
    const auto tree = input.starts_with("{") ? core::tryParseJson(input) : std::nullopt;
    if (!tree || !tree->isMap()) {
        core::replaceFile(folder().path() / "Tovan.dat", input);
        return;
    }
    lib::SerialiserClass writer(folder().path(), "Tovan");
    writer.Data() = *tree;
    writer.SaveData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::FuzzModelHost host;
    writeSnapshot({reinterpret_cast<const char*>(bytes), size});

    lib::SerialiserClass reader(folder().path(), "Tovan");
    try {
        const core::Value tree = reader.LoadData();
        int difference = 0;
        host.game.LoadDataFromCache(tree, difference, [&](const core::Value& startData) { host.game.Load(startData); });
        lib::ServerMessageQueueClass queue;
        queue.SerialiseIn(tree["serverData"]["outgoingMessageQueue"]);
        lib::ServerMessageQueueClass again;
        again.SerialiseIn(queue.SerialiseOut());
        fuzz::expectSame(core::toJson(again.SerialiseOut()), core::toJson(queue.SerialiseOut()),
                         "the queue reads back");
        if (host.game.IsLoaded()) {
            // A resumed game is saved again when it goes to the background, and must resume as it was.
            const std::string resumed = core::toJson(host.game.ToStartData());
            core::Value saved = core::Value::Map();
            host.game.SaveDataToCache(saved, difference);
            host.game.ClearAllData(true);
            lib::SerialiserClass writer(folder().path(), "Tovan");
            writer.Data() = saved;
            writer.SaveData();
            host.game.LoadDataFromCache(reader.LoadData(), difference,
                                        [&](const core::Value& startData) { host.game.Load(startData); });
            fuzz::expectSame(core::toJson(host.game.ToStartData()), resumed, "a resumed game resumes again");
        }
    } catch (const std::exception&) {
        // The start reports it and asks the server instead.
    }
    return 0;
}
