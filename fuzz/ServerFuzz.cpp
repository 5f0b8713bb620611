// Requests as the server receives them, against an account that has started with hash "h" and expects seq 1. Each
// line of the input is one request, "<command>?<form-encoded body>", and all lines run in one transaction that is then
// undone, so every input meets the same account. A request may be refused, but nothing else may escape the command.

#include "Expect.h"
#include "FuzzAccounts.h"
#include "platform/core/Form.h"
#include "platform/core/Text.h"
#include "server/Errors.h"
#include "server/commands/Execute.h"
#include "tovan/model/protocol/ServerCommand.h"

#include <cstdint>

namespace {

using fuzz::expect;
using namespace server;

constexpr std::size_t MOST_REQUESTS = 8;
constexpr int NOW = fuzz::SERVER_NOW;

struct Undo {};

/// A home folder with the player and a friend of theirs, and the parts of the server that carry commands out.
class Server final {
public:
    Server()
    {
        Office office(_folders, _clock, 1);
        fuzz::putAccounts(office);
        _store.database().transaction(
            [&] { run(tovan::ServerCommand::GET_GAME_START_DATA, "var1=device&var3=h&seq=0"); });
    }

    void run(std::string_view name, std::string_view body)
    {
        const CommandKind* kind = findCommand(name);
        if (!kind)
            return;
        std::string answer;
        try {
            Command command = Command::parse(*kind, body);
            // As the server inside the game has it.
            command.acceptTestPurchases = true;
            answer = execute({_rules, _store, _random, NOW}, command);
        } catch (const BadRequest&) {
            return;
        } catch (const StorageError&) {
            return;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "fuzz: %s failed: %s\n", kind->name.data(), error.what());
            std::abort();
        }
        const core::Value variables = core::decodeForm(answer);
        expect(!variables.entries().empty() && variables.entries().front().first == "result", "the result comes first");
    }

    void runAndUndo(std::string_view requests)
    {
        // Draws too start afresh, so that an input does the same whenever it runs.
        _random = core::Random(7);
        try {
            _store.database().transaction([&] {
                const std::vector<std::string> lines = core::split(requests, "\n");
                for (std::size_t index = 0; index < std::min(lines.size(), MOST_REQUESTS); ++index) {
                    const std::size_t mark = lines[index].find('?');
                    run(std::string_view(lines[index]).substr(0, mark),
                        mark == std::string::npos ? "" : std::string_view(lines[index]).substr(mark + 1));
                }
                throw Undo();
            });
        } catch (const Undo&) {
        }
    }

private:
    core::TemporaryFolder _home;
    const Folders _folders{.home = _home.path(), .data = VESSA_DATA};
    const Rules _rules{_folders};
    core::ManualClock _clock{NOW};
    Store _store{_folders.home};
    core::Random _random{7};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static Server server;
    server.runAndUndo({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
