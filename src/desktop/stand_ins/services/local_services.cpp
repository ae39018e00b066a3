/*
 * Answers HTTP requests on the server's threads while the caller's thread decides how. A request
 * is recorded, matched with a script and, if that delays it, made to wait; then its reply is built
 * from the script or the usual services. Waits run on a clock that moves only when the caller
 * advances it. The state that both sides share sits behind one mutex, which is given up while a
 * request waits and while its reply is built.
 */
#include "desktop/stand_ins/services/local_services.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "desktop/stand_ins/services/http_server.hpp"
#include "desktop/stand_ins/services/routes.hpp"

namespace desktop {
namespace {

constexpr std::size_t requestsKept = 4096;

// A failure overrides the rest of the script. A body of its own starts from status 200, and only
// without one is the usual service asked.
ServiceReply scriptedReply(const ScriptedReply& script, const ServiceRequest& request,
                           const engine::Files& files) {
    if (script.fail) return {.delivery = ServiceReply::Delivery::Broken};
    ServiceReply reply =
        script.body ? ServiceReply{.body = *script.body} : services::usualReply(request, files);
    reply.status = script.status.value_or(reply.status);
    reply.headers = script.headers;
    if (script.cutShort) reply.delivery = ServiceReply::Delivery::CutShort;
    return reply;
}

}  // namespace

/// What the server's threads and the caller's thread both touch, under `mutex`.
struct LocalServices::Shared {
    struct Script {
        std::string prefix;
        ScriptedReply reply;
    };
    struct Hold {
        std::string requestId;
        engine::Millis remaining;
    };

    void remember(const ServiceRequest& request) {
        if (received.size() == requestsKept) received.pop_front();
        received.push_back(request);
    }

    // The caller must hold `mutex`. The search runs from the newest script back, and while the
    // services are down no script is used up.
    ScriptedReply takeScript(const std::string& target) {
        if (down) return {.fail = true};
        const auto found = std::find_if(scripts.rbegin(), scripts.rend(), [&](const Script& script) {
            return target.starts_with(script.prefix);
        });
        if (found == scripts.rend()) return {};
        ScriptedReply reply = found->reply;
        // With `times` at 2, the first request leaves 1, and the second leaves 0 and erases the
        // script, which is why the reply is copied first. The step by std::next makes base() point
        // at the found script and not past it.
        if (reply.times > 0 && --found->reply.times == 0) scripts.erase(std::next(found).base());
        return reply;
    }

    // A ticket names the wait, since request ids may be missing or repeated. Waiting gives up the
    // lock, so that advance() and release() can erase the entry.
    void hold(std::unique_lock<std::mutex>& lock, std::string requestId, engine::Millis time) {
        const std::size_t ticket = nextTicket++;
        held.emplace(ticket, Hold{std::move(requestId), time});
        released.wait(lock, [&] { return stopping || !held.contains(ticket); });
    }

    std::mutex mutex;
    std::condition_variable released;
    std::vector<Script> scripts;
    std::map<std::size_t, Hold> held;
    std::size_t nextTicket = 0;
    std::deque<ServiceRequest> received;
    bool down = false;
    bool stopping = false;
};

// The server takes requests as soon as it is built, so it must be declared after `shared_`, which
// also makes it go first on destruction.
LocalServices::LocalServices(const engine::Files& files)
    : files_(files),
      shared_(std::make_unique<Shared>()),
      server_(std::make_unique<HttpServer>([this](const auto& request) { return answer(request); })) {}

LocalServices::~LocalServices() {
    const std::scoped_lock lock(shared_->mutex);
    // Wakes the waiting handlers, because the server, destroyed after this body, waits for them to
    // finish.
    shared_->stopping = true;
    shared_->released.notify_all();
}

int LocalServices::port() const {
    return server_->port();
}

void LocalServices::script(std::string prefix, ScriptedReply reply) {
    const std::scoped_lock lock(shared_->mutex);
    shared_->scripts.push_back({std::move(prefix), std::move(reply)});
}

void LocalServices::clearScripts() {
    const std::scoped_lock lock(shared_->mutex);
    shared_->scripts.clear();
}

void LocalServices::setDown(bool down) {
    const std::scoped_lock lock(shared_->mutex);
    shared_->down = down;
}

void LocalServices::advance(engine::Millis elapsed) {
    const std::scoped_lock lock(shared_->mutex);
    for (auto& [ticket, hold] : shared_->held) hold.remaining -= elapsed;
    const auto due = [](const auto& entry) { return entry.second.remaining <= engine::Millis::zero(); };
    if (std::erase_if(shared_->held, due) > 0) shared_->released.notify_all();
}

void LocalServices::release() {
    const std::scoped_lock lock(shared_->mutex);
    shared_->held.clear();
    shared_->released.notify_all();
}

bool LocalServices::holds(const std::string& requestId) const {
    const std::scoped_lock lock(shared_->mutex);
    return std::ranges::any_of(shared_->held,
                               [&](const auto& entry) { return entry.second.requestId == requestId; });
}

std::vector<ServiceRequest> LocalServices::requests(std::string_view prefix) const {
    const std::scoped_lock lock(shared_->mutex);
    std::vector<ServiceRequest> found;
    std::ranges::copy_if(shared_->received, std::back_inserter(found),
                         [&](const auto& request) { return request.target.starts_with(prefix); });
    return found;
}

std::vector<std::string> LocalServices::targets(std::string_view prefix) const {
    std::vector<std::string> found;
    for (auto& request : requests(prefix)) found.push_back(std::move(request.target));
    return found;
}

void LocalServices::forgetRequests() {
    const std::scoped_lock lock(shared_->mutex);
    shared_->received.clear();
}

ServiceReply LocalServices::answer(const ServiceRequest& request) {
    std::unique_lock lock(shared_->mutex);
    shared_->remember(request);
    const ScriptedReply script = shared_->takeScript(request.target);
    // The largest time stands for a hang: no realistic advance() uses it up, so release() is what
    // ends it.
    const engine::Millis wait = script.hang ? engine::Millis::max() : script.delay;
    if (wait > engine::Millis::zero()) shared_->hold(lock, request.header("x-request-id"), wait);
    lock.unlock();
    return scriptedReply(script, request, files_);
}

}  // namespace desktop
