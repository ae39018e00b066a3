/// Stands in for every web service that the game talks to, over real HTTP on a free loopback port.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/stand_ins/services/exchange.hpp"
#include "engine/core/time.hpp"

namespace engine {
class Files;
}

namespace desktop {

class HttpServer;

/// How the services depart from their usual reply. What is left out stays as usual.
///
///     services.script("/maker/analytics/api/check_for_zox", {.body = R"({"messageID": 1})"});
///     services.script("/catalogue/files/", {.status = 503, .times = 2});
///     services.script("/probe/", {.delay = 3s});
struct ScriptedReply {
    std::optional<int> status;  ///< 200 when only a body is given.
    std::optional<std::string> body;
    std::map<std::string, std::string> headers;
    engine::Millis delay{};  ///< On the clock that `advance` moves.
    bool hang = false;       ///< No reply until `release`.
    bool cutShort = false;   ///< The connection ends half-way through the body.
    bool fail = false;       ///< A network failure: no status and no body.
    int times = 0;           ///< How many requests this holds for; 0 is all of them.
};

class LocalServices {
public:
    /// `files` is read from other threads. Throws std::runtime_error when no port can be had.
    explicit LocalServices(const engine::Files& files);
    ~LocalServices();

    int port() const;

    /// Applies to requests whose target begins with `prefix`; where several scripts do, the latest holds.
    void script(std::string prefix, ScriptedReply reply);
    void clearScripts();

    /// While down, every request meets a network failure.
    void setDown(bool down);

    /// Moves the clock on which delays run.
    void advance(engine::Millis elapsed);
    /// Lets every reply that is delayed or hanging go out now.
    void release();
    /// Whether the reply to the request with this "X-Request-Id" is delayed or hanging.
    bool holds(const std::string& requestId) const;

    /// The latest few thousand requests whose target begins with `prefix`, oldest first, failed ones too.
    std::vector<ServiceRequest> requests(std::string_view prefix = {}) const;
    std::vector<std::string> targets(std::string_view prefix = {}) const;
    void forgetRequests();

private:
    struct Shared;

    ServiceReply answer(const ServiceRequest& request);

    const engine::Files& files_;
    std::unique_ptr<Shared> shared_;
    std::unique_ptr<HttpServer> server_;
};

}  // namespace desktop
