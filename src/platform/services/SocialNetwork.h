#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

namespace services {

struct GraphRequest {
    std::string path;
    /// A map, or null.
    core::Value parameters;
    std::string method = "GET";
};

/// Takes the reply and the failure; either may be null.
using GraphCallback = core::Callback<const core::Value&, const core::Value&>;

/// The social network's kit for mobile apps. Every outcome arrives in a later frame, and a login may never report.
class SocialNetwork {
public:
    struct LoginOutcome {
        bool success = false;
        bool cancelled = false;
        std::string error;
    };
    using LoginCallback = core::Callback<const LoginOutcome&>;

    virtual ~SocialNetwork() = default;

    virtual void start(const std::string& appId) = 0;
    /// A login is kept from run to run.
    virtual bool isLoggedIn() const = 0;
    virtual void logIn(const std::vector<std::string>& readPermissions, LoginCallback done) = 0;
    virtual void reauthorise(const std::vector<std::string>& publishPermissions, LoginCallback done) = 0;
    /// Also forgets the token.
    virtual void logOut() = 0;

    /// A list comes as "data", with the URL of its next page, if any, under "paging" / "next".
    virtual void request(const GraphRequest& request, GraphCallback done) = 0;
    /// The dialog is "apprequests" or "feed". Throws when it cannot be opened.
    virtual void showDialog(std::string_view dialog, const core::Value& parameters,
                            core::Callback<const core::Value&> done) = 0;
};

/// The same network as a browser build reaches it, through the login of the page around it. A desktop has none.
class WebGraph {
public:
    virtual ~WebGraph() = default;

    /// The reply is null when the page's visitor holds no login for the app.
    virtual void start(const std::string& appId, GraphCallback authenticated) = 0;
    /// A list comes as the reply itself.
    virtual void request(const GraphRequest& request, GraphCallback done) = 0;
    virtual bool hasNextPage(const core::Value& reply) const = 0;
    virtual void requestNextPage(const core::Value& reply, GraphCallback done) = 0;
};

} // namespace services
