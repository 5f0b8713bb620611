#pragma once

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

} // namespace services
