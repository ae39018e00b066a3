/// Web requests through libcurl, moved along once a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/web.hpp"

namespace engine {
class Files;
}

namespace desktop {

class TransferPool;

class CurlWeb final : public engine::Web {
public:
    /// Whether the server is keeping back its reply to the request with this "X-Request-Id".
    using IsHeld = std::function<bool(const std::string& requestId)>;

    static constexpr std::size_t maxReplyBytes = std::size_t{32} << 20;

    /// Requests for http://services.localhost/ go to `servicesPort` on loopback.
    CurlWeb(engine::Scheduler& scheduler, engine::Files& files, int servicesPort);
    ~CurlWeb() override;

    engine::Task request(const engine::Owner& owner, engine::WebRequest request, Listener done = {}) override;
    engine::WebReply requestBlocking(const engine::WebRequest& request) override;

    /// Once a frame: sends, receives, and runs the callbacks that are due in the order of their requests.
    void poll();

    /// From now on a request or a redirect to anything but loopback fails, without a name being looked up.
    void refuseOutsideHosts() { loopbackOnly_ = true; }

    /// For a virtual clock. From now on `poll` takes the requests one by one and waits until each is answered
    /// or held, so that an exchange takes one frame however busy the machine is. No virtual time passes
    /// during a blocking request, so one that is held times out.
    void runInLockstep(IsHeld isHeld) { isHeld_ = std::move(isHeld); }

    std::size_t pendingCount() const;

private:
    struct Job;

    std::shared_ptr<Job> makeJob(engine::WebRequest request);
    bool send(Job& job);
    void awaitReply(Job& job, engine::Millis realLimit);
    void report(Job& job);
    engine::WebReply conclude(Job& job);

    engine::Scheduler& scheduler_;
    engine::Files& files_;
    int servicesPort_;
    bool loopbackOnly_ = false;
    IsHeld isHeld_;
    std::int64_t nextId_;
    std::unique_ptr<TransferPool> pool_;
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace desktop
