// Requests as the server receives them, against an account that has started with hash "h" and expects seq 1. Each
// line of the input is one request, "<command>?<form-encoded body>", and all lines run in one transaction that is then
// undone, so every input meets the same account. A request may be refused, but nothing else may escape the command.

#include "Expect.h"
#include "platform/core/Form.h"
#include "platform/core/Text.h"
#include "server/Errors.h"
#include "server/Office.h"
#include "server/commands/Execute.h"

#include <fmt/format.h>

#include <cstdint>

namespace {

using fuzz::expect;
using namespace server;

constexpr std::size_t MOST_REQUESTS = 8;
constexpr int NOW = 1'800'000'000;

/// Without the id and the ascension, as inbox items have it.
std::string shortKoiText(int pattern, int xp)
{
    return fmt::format("{}~1~2~2^8^2~1^9^1~0^10^0~3^7^3~{}~100~0~1700000000~1-0^0-0^0-0^0-0", pattern, xp);
}

std::string koiText(int fid, int pattern, int xp)
{
    return fmt::format("{}~{}~0", fid, shortKoiText(pattern, xp));
}

struct Undo {};

/// A home folder with the player and a friend of theirs, and the parts of the server that carry commands out.
class Server final {
public:
    Server()
    {
        const core::Value::List eggs{core::Value::Map{{"egid", 4},
                                                      {"triggerFishData", koiText(1, 0, 450)},
                                                      {"partnerData", koiText(0, 0, 450)},
                                                      {"created", NOW - 400}}};
        Office office(_folders, _clock, 1);
        office.putAccount("device",
                          core::Value::Map{{"fishList", core::Value::List{koiText(1, 0, 450), koiText(2, 5, 20000)}},
                                           {"eggs", eggs},
                                           {"pc", 500},
                                           {"socialId", "me"},
                                           {"friendsProfiles", core::Value::List{"pal"}},
                                           {"inboxData", fmt::format("_ORV_{}_{}", shortKoiText(7, 0), NOW)}});
        office.putAccount("friend",
                          core::Value::Map{{"fishList", core::Value::List{koiText(1, 9, 450)}}, {"socialId", "pal"}});
        _store.database().transaction([&] { run("GetGameStartData", "var1=device&var3=h&seq=0"); });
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
