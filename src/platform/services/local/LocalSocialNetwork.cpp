/*
 * Plays a social network without any server: requests, logins and dialogs are answered from the
 * settings, a login file and a list of members. start must come first, as it reads the kept
 * permissions and builds _friends, which the replies draw on. Each public call that takes a
 * callback defers its work through the scheduler, so done does not run inside the call. A login
 * goes from logIn to ask, which puts the question to the player, and on to grant, which saves the
 * permissions. A Graph request goes to answer, and person gives the player and the friends the
 * same form.
 */
#include "platform/services/local/LocalSocialNetwork.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/NeighboursFile.h"
#include "platform/core/Numbers.h"
#include "platform/host/Device.h"
#include "platform/services/local/LocalContent.h"
#include "platform/services/local/LocalTexts.h"
#include "platform/services/local/SystemPopUp.h"

#include <fmt/format.h>

namespace services {

namespace {

using Map = core::Value::Map;

constexpr std::size_t FRIENDS_A_PAGE = 250;
// The top-level domain "invalid" is reserved and names no real host, so these addresses work only
// through the handler that start registers.
constexpr std::string_view PAGE_URL = "http://social.invalid/friends?offset=";
std::string networkTitle()
{
    return localText("Local social network", "IDS_LOCAL_NETWORK_TITLE");
}

std::string nothingLeaves()
{
    return "\n\n" + localText("This network runs on your computer.\nNothing leaves it.", "IDS_LOCAL_NETWORK_NOTE");
}

const host::Settings& settings()
{
    return host::Device::current().settings();
}

core::Path loginFile()
{
    return settings().home / "social-login.json";
}

void noteSocial(Map record)
{
    host::Device::current().outbox().write("social", std::move(record));
}

/// Unless the settings give one, an id of twelve digits that follows from the device's.
std::string ownId()
{
    // The remainder keeps the hash below 900'000'000'000, so adding 100'000'000'000 gives twelve
    // digits whatever the device's id. The device id "AB" gives 65 * 131 + 66 = 8581, and so the
    // id 100000008581.
    std::uint64_t hash = 0;
    for (const unsigned char byte : settings().deviceId)
        hash = (hash * 131 + byte) % 900'000'000'000;
    return settings().text("socialId", std::to_string(100'000'000'000 + hash));
}

/// Why the game could not pass the id on to its server, or nothing: the server keeps 64 bytes of it, in a field that
/// ends at the first "|".
std::string idRefusal(const std::string& id)
{
    // The length counts bytes, not characters, so an id with accented letters reaches the limit
    // sooner.
    if (id.size() <= LocalSocialNetwork::LONGEST_ID && id.find('|') == std::string::npos)
        return {};
    return fmt::format("settings.json gives a socialId that the game's server cannot take, so the local social "
                       "network will not log in: give one of {} bytes at the most, without \"|\"",
                       LocalSocialNetwork::LONGEST_ID);
}

std::string ownName()
{
    return settings().text("socialName", "My Pond");
}

} // namespace

void LocalSocialNetwork::start(const std::string&)
{
    // The kept value doubles as the login flag: a list means that the player is logged in, and the
    // null that logOut keeps means that nobody is. An id that is refused overrides a kept login.
    _permissions = readKept(loginFile());
    _idRefusal = idRefusal(ownId());
    if (!_idRefusal.empty())
        core::printError("vessa: " + _idRefusal);
    _loggedIn = _permissions.isList() && _idRefusal.empty();
    // Assigned afresh, so a second start does not double the friends. Those from the settings
    // follow the neighbours, and page offsets count through the joined list.
    _friends = readLocalData(core::NeighboursFile::NAME).items();
    const core::Value::List& further = settings().values["socialFriends"].items();
    _friends.insert(_friends.end(), further.begin(), further.end());

    // What follows the fixed part of the address is the offset, so a "next" address that ends in
    // 250 serves the friends from index 250 on.
    const auto servePage = [this](const host::HttpRequest& request, host::HttpResponse& response) {
        response = {.status = 200,
                    .body = core::toJson(friendsPage(core::toUint(request.url.substr(PAGE_URL.size()))))};
    };
    host::Device::current().http().serveLocally(std::string(PAGE_URL), {*this, servePage});
}

void LocalSocialNetwork::logIn(const std::vector<std::string>& readPermissions, LoginCallback done)
{
    noteSocial({{"request", "logIn"}});
    // The lambda copies the permissions and the callback, since the caller's references may be
    // gone when the delay ends.
    core::Scheduler::current().callLater({*this, [=, this] { ask(readPermissions, done); }}, ANSWER_DELAY_MS);
}

void LocalSocialNetwork::reauthorise(const std::vector<std::string>& publishPermissions, LoginCallback done)
{
    // The player sees the same question as for a login, and grant adds the new permissions to
    // those already held.
    logIn(publishPermissions, std::move(done));
}

void LocalSocialNetwork::logOut()
{
    noteSocial({{"request", "logOut"}});
    _loggedIn = false;
    _permissions = nullptr;
    keep(loginFile(), _permissions);
}

void LocalSocialNetwork::request(const GraphRequest& request, GraphCallback done)
{
    noteSocial({{"request", request.method}, {"path", request.path}});
    // The network and the login are checked when the reply is due, not when the request is made. A
    // missing network goes to the second argument of done, but a missing login is a reply with an
    // "error" field in the first.
    const auto reply = [=, this] {
        if (!host::Device::current().http().isOnline())
            done({}, Map{{"message", "There is no network."}});
        else
            done(_loggedIn ? answer(request) : Map{{"error", "Nobody is logged in."}}, {});
    };
    core::Scheduler::current().callLater({*this, reply}, ANSWER_DELAY_MS);
}

void LocalSocialNetwork::showDialog(std::string_view dialog, const core::Value& parameters,
                                    core::Callback<const core::Value&> done)
{
    // The name is copied into a string because the view may not outlive the delay. The outbox gets
    // its note only once the player chooses Send; a cancelled dialog leaves none.
    const auto send = [=, name = std::string(dialog)] {
        noteSocial({{"request", name}, {"parameters", parameters}});
        done(Map{{"request", name}, {"to", parameters["to"]}});
    };
    const std::string text = parameters["message"].toText(parameters["description"].toText());
    const auto show = [=, this] {
        showSystemQuestion(networkTitle(), text + nothingLeaves(), {localText("Send", "IDS_LOCAL_SEND"), {*this, send}},
                           {localText("Cancel", "IDS_CANCEL"), {*this, [done] {
                                                                    done(Map{{"cancel", true}});
                                                                }}});
    };
    core::Scheduler::current().callLater({*this, show}, ANSWER_DELAY_MS);
}

void LocalSocialNetwork::ask(const std::vector<std::string>& permissions, const LoginCallback& done)
{
    // Being offline outranks the setting, so even "hangs" then turns into a failure that is
    // reported.
    const std::string trouble = host::Device::current().http().isOnline() ? settings().text("socialLogin") : "fails";
    // The callback is dropped, so the caller waits for an answer that does not come.
    if (trouble == "hangs")
        return;
    if (!_idRefusal.empty()) {
        done({.error = _idRefusal});
        return;
    }
    if (trouble == "fails" || trouble == "turnedOff") {
        done({.error = trouble == "fails" ? "The network cannot be reached." : "APPLICATION_TURNED_OFF"});
        return;
    }
    // The login is granted and kept before done runs, so a callback that asks isLoggedIn already
    // gets true.
    const auto accept = [=, this] {
        grant(permissions);
        done({.success = true});
    };
    showSystemQuestion(networkTitle(),
                       localText("Log in as {0:name}?", "IDS_LOCAL_LOG_IN_QUESTION", {ownName()}) + nothingLeaves(),
                       {localText("Log in", "IDS_LOCAL_LOG_IN"), {*this, accept}},
                       {localText("Cancel", "IDS_CANCEL"), {*this, [done] { done({.cancelled = true}); }}});
}

void LocalSocialNetwork::grant(const std::vector<std::string>& permissions)
{
    _loggedIn = true;
    for (const std::string& permission : permissions)
        _permissions.push(permission);
    keep(loginFile(), _permissions);
}

core::Value LocalSocialNetwork::answer(const GraphRequest& request) const
{
    // Publishing and other changes are acknowledged with a fixed id, and nothing is stored.
    if (request.method != "GET")
        return Map{{"id", "1"}};
    if (request.path == "/me")
        return profile();
    return request.path.ends_with("/friends") ? friendsPage(0) : Map{{"data", core::Value::List()}};
}

core::Value LocalSocialNetwork::profile() const
{
    // Starts as an empty list, so that "data" is a list even when no permission is held.
    core::Value granted = core::Value::List();
    for (const core::Value& permission : _permissions.items())
        granted.push(Map{{"permission", permission}, {"status", "granted"}});

    // person reads these fields through Row::ID and Row::PERSON_NAME, so the keys here must stay
    // the same as those.
    core::Value record = person(Map{{"id", ownId()}, {"name", ownName()}});
    record.set("permissions", Map{{"data", granted}});
    record.set("locale", "en_US");
    return record;
}

core::Value LocalSocialNetwork::friendsPage(std::size_t offset) const
{
    core::Value::List data;
    // With 600 friends, offset 0 gives the first 250 and a next offset of 250, then 250 leads to
    // 500, and 500 gives the last 100 without "paging". An offset past the end gives an empty
    // page.
    for (; offset < _friends.size() && data.size() < FRIENDS_A_PAGE; ++offset)
        data.push_back(person(_friends[offset]));

    core::Value page = Map{{"data", std::move(data)}};
    if (offset < _friends.size())
        page.set("paging", Map{{"next", fmt::format("{}{}", PAGE_URL, offset)}});
    return page;
}

core::Value LocalSocialNetwork::person(const core::Value& member) const
{
    namespace Row = core::NeighboursFile;
    // The id becomes text even if the member's data holds it as a number.
    core::Value record = Map{{"id", member[Row::ID].toText()}, {"name", member[Row::PERSON_NAME]}};
    if (member.has(Row::PICTURE))
        record.set("picture", Map{{"data", Map{{"url", _picturesUrl + member[Row::PICTURE].toText()}}}});
    return record;
}

} // namespace services
