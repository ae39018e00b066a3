/// The device's layout table: the frames of every screen and popup, in groups.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/toolkit/layout_frame.hpp"

namespace game {

/// Without a group key, the group is the one named after the current scene.
class CTManager {
public:
    /// `forcedTable` is a table's short name, such as "ipad", or a file name; by default the device decides.
    CTManager(const Platform& platform, const Log& log, std::string_view forcedTable = {});

    /// A frame that is missing is reported, and reads as an empty one.
    const LayoutFrame& getFrame(std::string_view name, std::string_view groupKey = {}) const;
    /// The same, by custom for the groups that a `SceneFiller` builds.
    const LayoutFrame& findFrame(std::string_view name, std::string_view groupKey = {}) const;
    const FrameGroup& getFrameGroup(std::string_view groupKey = {}) const;

private:
    const SceneManager& scenes_;
    const Log& log_;
    std::map<std::string, FrameGroup, std::less<>> confTable_;
    LayoutFrame noFrame_;
    FrameGroup noGroup_;
};

}  // namespace game
