// Requests as they arrive over HTTP, through the server's own header checks and routing to its answer. An input is up
// to eight requests, each a request line, headers and a blank line, and then a body of Content-Length bytes. The
// commands run against an account that has started with hash "h" and expects seq 1, in one transaction that is then
// undone, so every input meets the same account.

#include "Expect.h"
#include "FuzzAccounts.h"
#include "platform/core/Form.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "server/Errors.h"
#include "server/Router.h"
#include "server/commands/Execute.h"
#include "server/http/HttpServer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

using fuzz::expect;
using namespace server;

constexpr std::size_t MOST_REQUESTS = 8;

struct Undo {};

/// A request as the HTTP library hands it over, with the headers that the server reads.
struct Arrival {
    Request request;
    std::string transferEncoding;
    /// Each that the headers give.
    std::vector<std::string> contentLengths;
};

int hexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) ? std::stoi(std::string(1, c), nullptr, 16) : -1;
}

/// As the library has the path: without the query, and with its percent escapes decoded, but not its plus signs.
std::string decodePath(std::string_view target)
{
    std::string path;
    const std::string_view raw = target.substr(0, target.find('?'));
    for (std::size_t index = 0; index < raw.size(); ++index) {
        if (raw[index] == '%' && index + 2 < raw.size() && hexDigit(raw[index + 1]) >= 0 &&
            hexDigit(raw[index + 2]) >= 0) {
            path += static_cast<char>(hexDigit(raw[index + 1]) * 16 + hexDigit(raw[index + 2]));
            index += 2;
        } else {
            path += raw[index];
        }
    }
    return path;
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// Takes one request from the front of the input; none when the input holds no whole request line.
std::optional<Arrival> takeRequest(std::string_view& input)
{
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos)
        return std::nullopt;
    const std::vector<std::string> words = core::split(core::trim(input.substr(0, lineEnd)), " ");
    input.remove_prefix(lineEnd + 1);
    if (words.size() < 2)
        return std::nullopt;

    Arrival arrival{.request = {.method = words[0], .path = decodePath(words[1])}};
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string line(core::trim(input.substr(0, end)));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.empty())
            break;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = lowerCase(core::trim(std::string_view(line).substr(0, colon)));
        const std::string value(core::trim(std::string_view(line).substr(colon + 1)));
        if (name == "host")
            arrival.request.host = value;
        else if (name == "transfer-encoding")
            arrival.transferEncoding = value;
        else if (name == "content-length")
            arrival.contentLengths.push_back(value);
    }
    // Without a length there is no body; a length beyond the input takes what there is. The library reads by the first.
    const double length = arrival.contentLengths.empty() ? 0 : core::parseInt(arrival.contentLengths.front(), 10);
    const std::size_t taken = length > 0 ? std::min(input.size(), static_cast<std::size_t>(std::min(length, 1e9))) : 0;
    arrival.request.body = input.substr(0, taken);
    input.remove_prefix(taken);
    return arrival;
}

/// A home folder with the player and a friend of theirs, and the server's parts from its routing down, with the
/// commands run at once in the fuzzer's transaction rather than on a thread of their own.
class Server final {
public:
    Server()
    {
        Office office(_folders, _clock, 1);
        fuzz::putAccounts(office);
        _store.database().transaction([&] {
            handle({.request = {.method = "POST",
                                .path = "/Tovan/GetGameStartData.php",
                                .host = "127.0.0.1",
                                .body = "var1=device&var3=h&seq=0"}});
        });
    }

    void runAndUndo(std::string_view input)
    {
        // Draws too start afresh, so that an input does the same whenever it runs.
        _random = core::Random(7);
        try {
            _store.database().transaction([&] {
                for (std::size_t count = 0; count < MOST_REQUESTS; ++count)
                    if (const auto arrival = takeRequest(input))
                        handle(*arrival);
                throw Undo();
            });
        } catch (const Undo&) {
        }
    }

private:
    void handle(const Arrival& arrival)
    {
        std::optional<Response> response = HttpServer::refuseBody(arrival.transferEncoding, arrival.contentLengths);
        if (!response)
            _router.route(arrival.request, [&](Response answer) {
                expect(!response, "a request is answered once");
                response = std::move(answer);
            });
        expect(response.has_value(), "a request is answered before the routing returns");
        const std::string& path = arrival.request.path;
        const std::string name = path.starts_with("/Tovan/") ? path.substr(7) : "";
        const bool isCommand =
            name.ends_with(".php") && findCommand(name.substr(0, name.size() - 4)) && !core::contains(path, "..");
        if (response->status == Status::Ok && isCommand && arrival.request.method == "POST") {
            const core::Value variables = core::decodeForm(response->body);
            expect(!variables.entries().empty() && variables.entries().front().first == "result",
                   "a command's answer gives its result first");
            // The client matches the answer to the head of its queue by this.
            if (findCommand(name.substr(0, name.size() - 4))->queued)
                expect(variables["seq"].toText() ==
                           std::to_string(core::decodeForm(arrival.request.body)["seq"].toUint()),
                       "a queued command's answer gives back its seq");
        }
        if (isCommand && arrival.request.method != "POST")
            expect(response->status != Status::Ok, "a command is only posted");
    }

    void run(Command command, Responder respond)
    {
        try {
            respond({.body = execute({_rules, _store, _random, fuzz::SERVER_NOW}, command)});
        } catch (const BadRequest& error) {
            respond({Status::BadRequest, error.what()});
        } catch (const StorageError&) {
            respond({.body = command.encodeAnswer(result("ok_databaseOffline"))});
        } catch (const std::exception& error) {
            std::fprintf(stderr, "fuzz: %s failed: %s\n", command.kind->name.data(), error.what());
            std::abort();
        }
    }

    core::TemporaryFolder _home;
    const Folders _folders{.home = _home.path(), .data = VESSA_DATA};
    const Rules _rules{_folders};
    const WebFiles _files{_folders};
    core::ManualClock _clock{fuzz::SERVER_NOW};
    Store _store{_folders.home};
    core::Random _random{7};
    // As the server inside the game has it.
    const Router _router{_files, true, std::bind_front(&Server::run, this)};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static Server server;
    server.runAndUndo({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
