#pragma once

#include "platform/services/PageBridge.h"
#include "platform/services/SocialNetwork.h"
#include "platform/services/local/LocalSocialNetwork.h"

#include <functional>
#include <map>
#include <memory>

namespace services {

/// The local social network as a browser build reaches it: the page around the game already holds the player's login,
/// so there is none to ask for. A friends reply is the list itself, and it remembers where the next page starts.
class LocalWebGraph final : public WebGraph, public core::Object {
public:
    explicit LocalWebGraph(std::shared_ptr<LocalSocialNetwork> network) : _network(std::move(network)) {}

    void start(const std::string& appId, GraphCallback authenticated) override;
    void request(const GraphRequest& request, GraphCallback done) override;
    bool hasNextPage(const core::Value& reply) const override;
    void requestNextPage(const core::Value& reply, GraphCallback done) override;

private:
    void answerLater(core::Value::Map request, std::function<core::Value()> answer, GraphCallback done);
    core::Value friendsFrom(std::size_t offset, double limit);

    std::shared_ptr<LocalSocialNetwork> _network;
    /// Where the page after each friends reply starts, and how long it may be, by the reply's first id.
    std::map<std::string, std::pair<std::size_t, double>> _nextPages;
};

/// The web page around a browser build, on this computer. It pays with a buy-or-cancel dialog in which no money moves,
/// notes each call in the outbox "page", and throws on a function that it does not have, as a page's script would.
class LocalPageBridge final : public PageBridge, public core::Object {
public:
    core::Value call(std::string_view function, const core::Value::List& arguments) override;
    void addCallback(std::string_view name, core::Callback<const core::Value::List&> callback) override;

private:
    void askToPay(const std::string& productId);
    void tellPayment(core::Value result);

    core::Value _content;
    std::map<std::string, core::Callback<const core::Value::List&>, std::less<>> _callbacks;
};

} // namespace services
