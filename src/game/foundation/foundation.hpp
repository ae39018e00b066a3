/// The platform together with the objects that every part of the game shares. `App` owns them.
#pragma once

#include <fmt/core.h>

#include "engine/core/random.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/device/analytics.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/dialogs.hpp"
#include "engine/device/files.hpp"
#include "engine/display/display.hpp"
#include "game/foundation/config.hpp"
#include "game/foundation/dictionary.hpp"
#include "game/foundation/first_launch_profile.hpp"
#include "game/foundation/font_distributor.hpp"
#include "game/foundation/log.hpp"
#include "game/foundation/profile.hpp"
#include "game/foundation/sounds.hpp"
#include "game/foundation/text_helpers.hpp"
#include "game/foundation/utils.hpp"

namespace game {

struct Foundation : Platform {
    const Config& config;
    const Log& log;
    const Sounds& sounds;
    Profile& profile;
    FirstLaunchProfile& firstLaunch;  ///< The earlier screens' save.
    Dictionary& words;
    const FontDistributor& fd;
    const Utils& utils;
};

}  // namespace game
