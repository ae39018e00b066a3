/*
 * Joins the game to the desktop host by handing `runHost` the display configuration, a maker of
 * the app and a way to ask for its shop country.
 */
#include <memory>

#include "desktop/host/host.hpp"
#include "game/app/app.hpp"
#include "game/foundation/display_config.hpp"

int main(int argc, char** argv) {
    const auto create = [](const engine::Platform& platform) {
        return std::make_shared<game::App>(platform);
    };
    // The cast is unchecked: the pointer must be that of a `game::App`.
    const auto country = [](const void* app) { return static_cast<const game::App*>(app)->shopCountry(); };
    return desktop::runHost(argc, argv,
                            {.displayConfig = game::displayConfigFor, .create = create, .country = country});
}
