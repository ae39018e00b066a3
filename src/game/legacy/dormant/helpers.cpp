/*
 * Independent functions that share no state: each works on the kit or the values it is given. Only
 * `soundEvolve` goes on working after it returns, through the task it hands back.
 */
#include "game/legacy/dormant/helpers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"
#include "game/foundation/display_config.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr Millis volumePeriod = 50ms;
constexpr double volumeStep = 0.1;

}  // namespace

void launchGame(const Foundation& kit) {
    kit.log("LAUNCHGAME", fmt::format("Tutorial: {}", kit.profile.tutorial()));
    kit.log("LAUNCH", kit.profile.tutorial() ? "Tutorial" : "Home");
    // Outside the tutorial no scene is opened here; the call only writes its log lines.
    if (kit.profile.tutorial()) kit.scenes.gotoScene(gameSceneName, {.effect = SceneEffect::FromRight});
}

Group addBlackBorder(const Toolkit& kit) {
    if (screenKindOf(kit.device) != ScreenKind::Android) return {};
    Group bands = Group::create(kit.display.stage());
    for (const char* name : {"border_top", "border_bottom", "border_left", "border_right"}) {
        Shape::rect(bands, kit.layout.getFrame(name, "borders").box(), black).setAnchor(0, 0);
    }
    return bands;
}

// Divides by the sum of the absolute values, not by the Euclidean length: (3, -1) becomes (0.75,
// -0.25). Signs are kept, and the test avoids dividing by zero.
Point normalize(Point vector) {
    const double length = std::abs(vector.x) + std::abs(vector.y);
    return length > 0 ? Point{vector.x / length, vector.y / length} : vector;
}

Task soundEvolve(const Owner& owner, const Foundation& kit, Channel channel, VolumeChange change) {
    // Ten steps of 0.1, so half a second, lead from silence to full volume. The task keeps ticking
    // at the limit, where the clamp holds the value, and it refers to `kit`, which must outlive
    // it.
    return owner.every(volumePeriod, [&kit, channel, step = volumeStep * static_cast<int>(change)] {
        for (const Channel each : {channel, channel + 1}) {
            kit.audio.setVolume(each, std::clamp(kit.audio.volume(each) + step, 0.0, 1.0));
            kit.log.print(fmt::format("Volume of channel {} = {:.1f}", each, kit.audio.volume(each)));
        }
    });
}

}  // namespace game::legacy
