/// The web client and the local services in lockstep, over real files.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "desktop/files/disk_files.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/web/curl_web.hpp"
#include "engine/core/scheduler.hpp"
#include "support/temporary_folder.hpp"

namespace desktop {

using namespace std::chrono_literals;

class WebTest : public testing::Test {
protected:
    WebTest() {
        // Keeps tests off the real network; a test that needs outside hosts builds its own client.
        web.refuseOutsideHosts();
        web.runInLockstep([this](const std::string& id) { return services.holds(id); });
    }

    static std::string local(const std::string& target) { return "http://services.localhost" + target; }

    void frame(engine::Millis elapsed = engine::frameTime) {
        // Both clocks move before the poll, so a reply or time-out due at the new time arrives in
        // this same frame.
        scheduler.advance(elapsed);
        services.advance(elapsed);
        web.poll();
    }

    /// Makes the request and runs one frame, in which it must end.
    engine::WebReply fetch(engine::WebRequest request) {
        std::optional<engine::WebReply> reply;
        web.request(owner, std::move(request), [&](const auto& answer) { reply = answer; });
        EXPECT_FALSE(reply) << "answered inside the call";
        frame();
        // Throws if no reply came within the frame, which ends the test as a failure.
        return reply.value();
    }

    engine::WebReply get(const std::string& target) { return fetch({.url = local(target)}); }

    // The order matters: the services need the files, the client needs the port of the services,
    // and the owner needs the scheduler. Destruction runs backwards, so the owner goes first.
    support::TemporaryFolder folder;
    DiskFiles files{folder.path() / "resources", folder.path() / "documents", folder.path() / "temporary"};
    engine::Scheduler scheduler{[] { return engine::WallTime{}; }};
    LocalServices services{files};
    CurlWeb web{scheduler, files, services.port()};
    engine::Owner owner{scheduler};
};

}  // namespace desktop
