// An app that prints what the host tells it.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "desktop/host/host.hpp"
#include "engine/device/console.hpp"
#include "engine/device/system_events.hpp"
#include "engine/display/shape.hpp"

namespace {

// Each event that the platform reports becomes one line on the console, so a test can compare the
// order of events with plain text.
class EchoApp : engine::Owner {
public:
    explicit EchoApp(const engine::Platform& platform) : Owner(platform.scheduler) {
        engine::Console& console = platform.console;
        const engine::DeviceInfo& device = platform.device;
        console.print(
            fmt::format("{} {}_{} {}", device.model, device.language, device.country, device.simulator));

        // The handlers outlive this constructor; what they capture by reference is the platform's
        // own console, which must last as long as the connections.
        platform.events.lifecycle.connect(*this, [&](engine::Lifecycle event) {
            // In the order of the values of engine::Lifecycle, which index it; at() throws for a
            // value past the fourth.
            constexpr std::array names{"start", "suspend", "resume", "exit"};
            console.print(names.at(static_cast<std::size_t>(event)));
        });
        platform.events.shake.connect(*this, [&] { console.print("shake"); });
        platform.events.key.connect(*this, [&](const engine::KeyEvent& event) {
            // Pressing and releasing a key gives one line, at the release.
            if (event.phase == engine::KeyEvent::Phase::Up) console.print("key " + event.key);
            return true;
        });
        // Centred on 50, 100, it covers the whole content of 100 by 200.
        const auto ground = engine::Shape::rect(platform.display.stage(), {50, 100, 100, 200});
        ground.onTapAt(*this, [&](engine::Point at) {
            console.print(fmt::format("tap {} {}", std::lround(at.x), std::lround(at.y)));
            return true;
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    return desktop::runHost(
        argc, argv,
        {.displayConfig =
             [](const auto&) {
                 return engine::DisplayConfig{.content = {100, 200}};
             },
         .create = [](const auto& platform) { return std::make_shared<EchoApp>(platform); }});
}
