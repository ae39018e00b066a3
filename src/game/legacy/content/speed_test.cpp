/*
 * Times one download from the configured address, turns its bytes and duration into Mbit/s, and
 * hands the result to the listener. The clock runs over the whole request, so time spent
 * connecting lowers the speed.
 */
#include "game/legacy/content/speed_test.hpp"

#include <algorithm>

#include "engine/core/scheduler.hpp"
#include "engine/device/web.hpp"
#include "game/foundation/foundation.hpp"

namespace game::legacy {
namespace {

constexpr Millis timeout = 1s;
constexpr double bitsPerMegabit = 1024 * 1024;

}  // namespace

std::string_view SpeedResult::connectionType() const {
    if (speed >= 15) return "Wifi";
    if (speed >= 1) return "DSL";
    if (speed >= reachableSpeed) return "3G";
    if (speed >= 0.125) return "EDGE";
    return speed >= 0.025 ? "GPRS" : "Offline";
}

// For example, 131072 bytes in 500 ms are 1 megabit in half a second, so 2 Mbit/s. The minimum of
// one millisecond prevents a division by zero.
double speedOf(std::int64_t bytes, Millis elapsed) {
    return static_cast<double>(bytes) * 8 / bitsPerMegabit / Seconds(std::max(elapsed, Millis(1))).count();
}

void speedTest(const Owner& owner, const Foundation& kit, std::function<void(const SpeedResult&)> listener) {
    const Millis start = kit.scheduler.now();
    // The start time in the name keeps tests begun at different milliseconds from sharing a file.
    const FileRef file = inTemporary(fmt::format("test_band_passante{:.0f}.jpg", start.count()));
    kit.web.request(
        owner, {.url = kit.config.settings.speedTestUrl, .timeout = timeout, .saveTo = file},
        [&kit, start, file, listener = std::move(listener)](const WebReply& reply) {
            const Millis elapsed = kit.scheduler.now() - start;
            kit.log.print(fmt::format("time : {:.0f} - {}", elapsed.count(), reply.bytesTransferred));
            if (!reply.isError) kit.files.remove(file);
            // The listener hears of failures too, so it has to look at `isError` before it trusts
            // the speed.
            if (listener) listener({reply.isError, speedOf(reply.bytesTransferred, elapsed)});
        });
}

}  // namespace game::legacy
