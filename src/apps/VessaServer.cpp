/*
 * Offers the game server and its operator's commands as subcommands of one program. describe()
 * binds the options to one shared Arguments and gives each subcommand a callback; app.parse()
 * fills the fields and then runs that callback, so the work happens inside the parse. serve()
 * keeps the server alive until a stop signal, while the other commands open an Office on the home
 * folder, do one thing and end. Exceptions from them all end in main(), which turns them into exit
 * codes.
 */
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "server/GameServer.h"
#include "server/Office.h"

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>
#include <sys/resource.h>

#include <charconv>
#include <csignal>

namespace {

// One instance serves all the subcommands. A field that the chosen one does not set keeps its
// default, so the seed is a fresh one wherever --seed is not given.
struct Arguments {
    std::string home, data, listen = "127.0.0.1:8642", device, file, text, koi;
    std::uint64_t seed = core::Random::freshSeed();
    bool testPurchases = false;
    bool neighbours = false;

    server::Folders folders() const
    {
        // The link leads to the running binary, so the working directory does not matter:
        // /opt/vessa/bin/vessa-server gives /opt/vessa. If the prefix has both data/ and
        // share/vessa, data/ wins; with neither, this throws.
        const core::Path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
        // A build reads the data from the sources, through its data/; an installed server, from under share/.
        if (const core::Path installed = prefix / "share/vessa";
            !is_directory(prefix / "data") && is_directory(installed))
            return {.home = home, .data = installed / "data", .dataOverrides = data, .web = installed / "www"};
        if (!is_directory(prefix / "data"))
            throw std::runtime_error("there is no " + (prefix / "data").string() + "; run scripts/build");
        return {.home = home, .data = prefix / "data", .dataOverrides = data, .web = prefix / "assets/www"};
    }
};

// Splits at the last colon, so that an IPv6 host in brackets keeps its own: in "[::1]:8642" that
// colon is at 5, and substr(1, 3) leaves "::1". The options change only once the whole text has
// passed.
void readAddress(const std::string& text, server::GameServerOptions& options)
{
    const auto colon = text.rfind(':');
    const char* end = text.data() + text.size();
    std::uint16_t port = 0;
    // The type of `port` sets its range: 65536 is an error, "80x" stops before the end, and an
    // empty port is no number.
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, port);
    if (colon == std::string::npos || colon == 0 || error != std::errc() || stop != end)
        throw std::runtime_error("--listen takes HOST:PORT, such as 127.0.0.1:8642");
    options.host = text.starts_with('[') ? text.substr(1, colon - 2) : text.substr(0, colon);
    options.port = port;
}

void serve(const Arguments& arguments, const core::Clock& clock)
{
    server::GameServerOptions options{.folders = arguments.folders(),
                                      .seed = arguments.seed,
                                      .testPurchases = arguments.testPurchases,
                                      .neighbours = arguments.neighbours};
    readAddress(arguments.listen, options);

    // Sockets count against this limit, so it bounds the connections. Raising the soft limit as
    // far as the hard one needs no privilege.
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    // Blocked before the server's threads start, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. sigwait() needs it too: unblocked, SIGINT would end the
    // process by its default action.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::GameServer server(options, clock);
    fmt::print("listening on {}\n", server.url());
    // Into a pipe the line would otherwise stay in the buffer while the server runs, and a script
    // waiting for it would hang.
    std::fflush(stdout);
    if (!is_directory(options.folders.web))
        core::printError("vessa-server: the news will have no pictures until scripts/build has baked them");
    int received = 0;
    // Either signal ends the wait, whichever came. The server is then destroyed as the function
    // returns.
    sigwait(&stopSignals, &received);
}

/// What players wrote must not steer the operator's terminal.
std::string printable(std::string_view text)
{
    // Replaces characters and not bytes, since 0x80 to 0x9F also occur inside ordinary UTF-8
    // letters. Tabs and line breaks become blanks as well, which keeps a support message to one
    // line of four columns.
    std::u32string characters = core::decodeUtf8(text);
    std::ranges::replace_if(
        characters, [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }, U' ');
    return core::encodeUtf8(characters);
}

void listSupport(server::Office& office)
{
    for (const server::SupportMessage& message : office.supportMessages())
        fmt::print("{:%F %T}\t{}\t{}\t{}\n", fmt::gmtime(std::time_t{message.created}), printable(message.device),
                   message.fromOperator ? "operator" : "player", printable(message.text));
}

// `arguments` and `clock` must outlive the parse, since the options and callbacks refer to them.
void describe(CLI::App& app, Arguments& arguments, const core::Clock& clock)
{
    const auto command = [&](const char* name, const char* description) {
        CLI::App* added = app.add_subcommand(name, description);
        added->add_option("--home", arguments.home, "The folder that holds the accounts")->required()->type_name("DIR");
        added->add_option("--data", arguments.data, "A folder whose files replace the shipped data files")
            ->type_name("DIR");
        return added;
    };
    const auto device = [&](CLI::App* to) {
        return to->add_option("DEVICE", arguments.device, "The player's device id");
    };
    // The callbacks copy this lambda, because it is a local that is gone when they run. Calling it
    // only then opens the Office after --home has been read.
    const auto office = [&] { return server::Office(arguments.folders(), clock, arguments.seed); };

    CLI::App* serving = command("serve", "Serve the game until interrupted");
    serving->add_option("--listen", arguments.listen, "Port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    serving->add_flag("--test-purchases", arguments.testPurchases,
                      "Accept the receipts of the test store and the local billing");
    serving->add_flag("--neighbours", arguments.neighbours, "Give accounts to the local social network's friends");
    serving->add_option("--seed", arguments.seed, "Make the server's draws repeatable");
    serving->callback([&] { serve(arguments, clock); });

    CLI::App* put = command("put", "Replace a device's account by an account file");
    device(put)->required();
    put->add_option("FILE", arguments.file, "The account file")->required();
    put->callback([&, office] {
        office().putAccount(arguments.device, core::parseJson(core::readFile(arguments.file), arguments.file));
    });

    CLI::App* get = command("get", "Print a device's account as an account file");
    device(get)->required();
    get->callback([&, office] { fmt::print("{}\n", core::toJson(office().getAccount(arguments.device))); });

    CLI::App* support = command("support", "List the support messages, or reply to a player");
    CLI::Option* player = device(support);
    // A device alone is refused: `support` lists, and `support DEVICE TEXT` replies.
    player->needs(support->add_option("TEXT", arguments.text, "The reply"));
    support->callback([&, office] {
        server::Office desk = office();
        arguments.device.empty() ? listSupport(desk) : desk.replyToSupport(arguments.device, arguments.text);
    });

    CLI::App* prize = command("prize", "Put a koi from the game's maker into a player's inbox");
    device(prize)->required();
    prize->add_option("KOI", arguments.koi, "A koi text, or PATTERN~BASE~SPOT")->required();
    prize->callback([&, office] { office().sendPrize(arguments.device, arguments.koi); });
}

} // namespace

int main(int argc, char** argv)
{
    const core::SystemClock clock;
    Arguments arguments;
    CLI::App app("The game server of Vessa, and its operator's commands.", "vessa-server");
    try {
        describe(*app.require_subcommand(1), arguments, clock);
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too. Success derives from ParseError, so this handler must
        // stand before the next.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        core::printError(fmt::format("vessa-server: {}; try --help", error.what()));
        return 2;
    } catch (const std::exception& error) {
        core::printError(fmt::format("vessa-server: {}", error.what()));
        // A malformed --listen also ends here and not with 2, since serve() reads the address only
        // after the options have been parsed.
        return 1;
    }
}
