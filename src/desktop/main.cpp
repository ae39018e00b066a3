#include <memory>

#include "desktop/host/host.hpp"
#include "game/app/app.hpp"
#include "game/foundation/display_config.hpp"

int main(int argc, char** argv) {
    const auto create = [](const engine::Platform& platform) {
        return std::make_shared<game::App>(platform);
    };
    return desktop::runHost(argc, argv, {.displayConfig = game::displayConfigFor, .create = create});
}
