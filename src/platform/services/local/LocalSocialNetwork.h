#pragma once

#include "platform/core/SocialId.h"
#include "platform/host/Http.h"
#include "platform/services/SocialNetwork.h"

namespace services {

/// A social network on this computer, whose members are the player, the game server's neighbours and any further
/// friends in the settings. It keeps its login in the home folder, fails while the device is offline, and notes its
/// requests in the outbox "social".
class LocalSocialNetwork final : public SocialNetwork, public core::Object {
public:
    /// The longest player id that it logs in with, as the game's server keeps no longer one.
    static constexpr std::size_t LONGEST_ID = core::SocialId::LONGEST;

    /// Members' pictures lie under that URL.
    explicit LocalSocialNetwork(std::string picturesUrl) : _picturesUrl(std::move(picturesUrl)) {}

    void start(const std::string& appId) override;
    bool isLoggedIn() const override { return _loggedIn; }
    void logIn(const std::vector<std::string>& readPermissions, LoginCallback done) override;
    void reauthorise(const std::vector<std::string>& publishPermissions, LoginCallback done) override;
    void logOut() override;
    void request(const GraphRequest& request, GraphCallback done) override;
    void showDialog(std::string_view dialog, const core::Value& parameters,
                    core::Callback<const core::Value&> done) override;

private:
    // The browser's form of the network reads the same members.
    friend class LocalWebGraph;

    void ask(const std::vector<std::string>& permissions, const LoginCallback& done);
    void grant(const std::vector<std::string>& permissions);
    core::Value answer(const GraphRequest& request) const;
    core::Value profile() const;
    core::Value friendsPage(std::size_t offset) const;
    core::Value person(const core::Value& member) const;

    std::string _picturesUrl;
    bool _loggedIn = false;
    /// Why the player's id in the settings cannot log in, or nothing.
    std::string _idRefusal;
    /// A list of names.
    core::Value _permissions;
    core::Value::List _friends;
};

} // namespace services
