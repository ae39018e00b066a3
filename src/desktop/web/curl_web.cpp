/*
 * Carries out web requests as jobs, which stay in a list until they end. In each `poll`, `send`
 * starts transfers and follows redirects, the pool moves the bytes, and `report` runs the
 * callbacks, with `conclude` turning an ended transfer into a reply. For a blocking request or in
 * lockstep, `awaitReply` repeats the sending and moving until there is an answer, a held reply or
 * no real time left. The deadlines of listed jobs follow the scheduler's clock instead.
 */
#include "desktop/web/curl_web.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include "desktop/web/transfer.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/device/files.hpp"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// A ninth redirect is not followed: its 3xx reply becomes the result, which counts as an error.
constexpr int maxRedirects = 8;
/// A held reply shows on no socket, so a wait looks up this often.
constexpr engine::Millis lookUpPeriod = 1ms;
/// Keeps a server that neither answers nor holds from stopping a virtual clock for ever.
constexpr engine::Millis lockstepLimit = 60s;

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

}  // namespace

// One request and its current transfer. A redirect rewrites `request` but keeps `id` and
// `deadline`, so the whole chain shares one time limit.
struct CurlWeb::Job : engine::Task::State {
    engine::WebRequest request;
    Listener done;
    std::string id;
    engine::Millis deadline{};
    std::optional<Transfer> transfer;
    int redirects = 0;
    std::int64_t bytesReported = 0;
};

// Ids start from the real clock so that they stay apart from those of an earlier client of the same services.
CurlWeb::CurlWeb(engine::Scheduler& scheduler, engine::Files& files, int servicesPort)
    : scheduler_(scheduler),
      files_(files),
      servicesPort_(servicesPort),
      nextId_(RealClock::now().time_since_epoch().count()),
      pool_(std::make_unique<TransferPool>()) {}

CurlWeb::~CurlWeb() = default;

// Nothing is sent here; the job waits in the list for the next `poll`.
engine::Task CurlWeb::request(const engine::Owner& owner, engine::WebRequest request, Listener done) {
    const auto job = makeJob(std::move(request));
    job->owner = owner.lifetime();
    job->done = std::move(done);
    jobs_.push_back(job);
    return engine::Task(job);
}

// The job never enters `jobs_`, so `poll` does not see it. Other transfers move along during the
// wait, but their callbacks stay with `poll`.
engine::WebReply CurlWeb::requestBlocking(const engine::WebRequest& request) {
    const auto job = makeJob(request);
    awaitReply(*job, isHeld_ ? lockstepLimit : request.timeout);
    return conclude(*job);
}

void CurlWeb::poll() {
    const auto ended = [](const auto& job) { return !job->pending(); };
    // Jobs that ended since the last frame go first, so that nothing more is sent for them.
    std::erase_if(jobs_, ended);
    if (jobs_.empty()) return;

    // Callbacks may add requests; those wait for the next frame.
    const auto jobs = jobs_;
    if (isHeld_) {
        for (const auto& job : jobs) awaitReply(*job, lockstepLimit);
    } else {
        for (const auto& job : jobs) send(*job);
        pool_->work();
    }
    for (const auto& job : jobs) report(*job);
    std::erase_if(jobs_, ended);
}

std::size_t CurlWeb::pendingCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(jobs_, [](const auto& job) { return job->pending(); }));
}

std::shared_ptr<CurlWeb::Job> CurlWeb::makeJob(engine::WebRequest request) {
    auto job = std::make_shared<Job>();
    job->id = std::to_string(nextId_++);
    // The timeout has to be read before the request is moved into the job.
    job->deadline = scheduler_.now() + request.timeout;
    job->request = std::move(request);
    return job;
}

/// Starts the job's first transfer, or the next one after a redirect; false when there is none to start.
bool CurlWeb::send(Job& job) {
    if (job.transfer) {
        auto next = job.transfer->redirection(job.request);
        if (!next || job.redirects == maxRedirects) return false;
        ++job.redirects;
        job.request = std::move(*next);
    }
    // This destroys the old transfer, so the next request must have been taken from it by now.
    job.transfer.emplace(*pool_, job.request, Transfer::Routing{servicesPort_, loopbackOnly_, job.id});
    return true;
}

void CurlWeb::awaitReply(Job& job, engine::Millis realLimit) {
    const auto start = RealClock::now();
    send(job);
    while (!(isHeld_ && isHeld_(job.id))) {
        pool_->work();
        if (job.transfer->finished()) {
            // No further redirect means that this is the answer. A refused address also ends here,
            // as its transfer is finished from the start.
            if (!send(job)) return;
        } else if (RealClock::now() - start >= realLimit) {
            return;
        } else {
            pool_->waitForActivity(lookUpPeriod);
        }
    }
}

void CurlWeb::report(Job& job) {
    // The callback of an earlier job in this frame may have ended this one.
    if (!job.pending()) return;
    // Follows a redirect that has just come in; otherwise the 3xx reply would be reported as the
    // answer.
    send(job);

    const engine::WebProgress progress = job.transfer->progress();
    if (job.request.onProgress && progress.bytesTransferred > job.bytesReported) {
        job.bytesReported = progress.bytesTransferred;
        job.request.onProgress(progress);
    }
    // Asked again because `onProgress` may have ended the job. A transfer that is unfinished at
    // the deadline goes on to be concluded as timed out.
    if (!job.pending() || (!job.transfer->finished() && scheduler_.now() < job.deadline)) return;

    job.over = true;
    const engine::WebReply reply = conclude(job);
    if (job.done) job.done(reply);
}

// A status of 200 is not enough for success: if the body breaks off, `complete` is false and the
// reply is an error.
engine::WebReply CurlWeb::conclude(Job& job) {
    Transfer& transfer = *job.transfer;
    engine::WebReply reply{
        .isError = !transfer.complete() || !isSuccess(transfer.status()),
        .timedOut = !transfer.finished(),
        .status = transfer.status(),
        .body = transfer.takeBody(),
        .statusLine = transfer.statusLine(),
    };
    // Counted before a saved body is cleared, so the size is still right for a reply that went to
    // a file.
    reply.bytesTransferred = static_cast<std::int64_t>(reply.body.size());
    job.transfer.reset();

    if (!reply.isError && job.request.saveTo) {
        // An error reply is not written to the file. When the writing itself fails, the reply
        // turns into an error and keeps its body.
        reply.isError = !files_.write(*job.request.saveTo, reply.body);
        if (!reply.isError) reply.body.clear();
    }
    return reply;
}

}  // namespace desktop
