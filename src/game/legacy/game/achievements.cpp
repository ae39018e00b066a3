/*
 * Unlocks an achievement and shows its banner, works out a falling share from a number, and logs a
 * message; the three functions are independent of each other.
 */
#include "game/legacy/game/achievements.hpp"

#include "engine/device/game_network.hpp"
#include "engine/display/display.hpp"
#include "game/foundation/foundation.hpp"
#include "game/legacy/state.hpp"

namespace game::legacy {
namespace {

constexpr Millis slideTime = 400ms;
constexpr const char* achievementArtist = "DJ Pellora";

}  // namespace

Group FirstScratch(const Owner& owner, const Foundation& kit, const Identity& identity) {
    const Settings& settings = kit.config.settings;
    if (kit.config.apple) {
        kit.gameNetwork.unlockAchievement(settings.appleScratchAchievement);
    } else if (!identity.loggedIntoGC) {
        kit.gameNetwork.unlockAchievement(settings.androidScratchAchievement);
    }

    const double width = 0.95 * kit.display.width();
    const double height = width * 50 / 310;
    // The banner starts just above the top edge and slides down by its own height until it is
    // flush with it. It stays there until the holder of the returned group removes it.
    Group banner = Group::create(kit.display.stage(), {kit.display.centre().x, -height / 2});
    Image::create(banner, "images/notif.png", {0, 0, width, height});
    const std::string font = kit.fd.getFont("b");
    Text::create(
        banner,
        {.text = kit.words.getText("custom_new_achieve"), .y = -height / 5, .font = font, .fontSize = 15});
    Text::create(banner, {.text = achievementArtist, .y = height / 6, .font = font, .fontSize = 12});
    owner.animate(banner, {.y = height / 2}, slideTime);
    return banner;
}

// Up to 150 the drops shrink by 0.05: 0 gives 0.85, 30 gives 0.60, 60 gives 0.40 and 150 gives
// 0.10. Beyond that they halve: 151 still gives 0.10, 180 gives 0.06 and 210 gives 0.04, tending
// to 0.02. A negative `x` takes no step and gives 0.85.
double GetProgression(int x) {
    constexpr int stride = 30;
    constexpr int knee = 150;
    const bool early = x <= knee;
    double share = early ? 0.85 : 0.18;
    double drop = early ? 0.25 : 0.08;
    for (int steps = (early ? x : x - knee + stride) / stride; steps > 0; --steps) {
        share -= drop;
        drop = early ? drop - 0.05 : drop / 2;
    }
    return share;
}

void Cheat(const Log& log) {
    log.print("You tried to cheat ? Bad boy...");
}

}  // namespace game::legacy
