/*
 * Picks one layout table when constructed, reads it from JSON into groups of frames, and
 * afterwards only looks frames up. Lookups return references into that table, which stay valid as
 * long as the manager does because nothing changes it later. Whatever is not found is logged and
 * answered with an empty frame or group, so callers need no check.
 */
#include "game/toolkit/ct_manager.hpp"

#include <fmt/core.h>

#include <array>

#include "engine/device/files.hpp"
#include "engine/display/scene_manager.hpp"
#include "game/foundation/display_config.hpp"
#include "game/foundation/log.hpp"
#include "game/foundation/table_helpers.hpp"

namespace game {
namespace {

struct Table {
    ScreenKind kind;
    std::string_view shortName;
};

// The last entry also serves every screen kind not listed here, so the order matters.
constexpr std::array tables{
    Table{ScreenKind::Ipad, "ipad"},
    Table{ScreenKind::Iphone5, "iphone5"},
    Table{ScreenKind::Iphone, "iphone"},
    Table{ScreenKind::AndroidTall, "android_tablette"},
    Table{ScreenKind::Android, "android_phone"},
};

std::string_view tableFor(ScreenKind kind) {
    const Table* table = findkey(tables, &Table::kind, kind);
    return (table != nullptr ? *table : tables.back()).shortName;
}

// "ipad" becomes "conf_ipad.json"; a name that is not in `tables` is taken as the file name
// itself.
std::string fileNameOf(std::string_view table) {
    const bool isShortName = findkey(tables, &Table::shortName, table) != nullptr;
    return isShortName ? fmt::format("conf_{}.json", table) : std::string(table);
}

}  // namespace

CTManager::CTManager(const Platform& platform, const Log& log, std::string_view forcedTable)
    : scenes_(platform.scenes), log_(log), noFrame_("", Json(), log) {
    const std::string fileName =
        fileNameOf(forcedTable.empty() ? tableFor(screenKindOf(platform.device)) : forcedTable);
    if (forcedTable.empty()) log.print("filename = " + fileName);

    const Json table = platform.files.readJson("data/conf/" + fileName);
    for (const auto& [key, frames] : table.members()) {
        // Creates the group even when it has no frames, so that asking for it later is not
        // reported as missing.
        FrameGroup& group = confTable_[key];
        // A group is either a list whose frames carry their `_name`, or an object whose keys are
        // the names.
        for (const Json& frame : frames.items())
            group.emplace_back(frame["_name"].text().value_or(""), frame, log);
        for (const auto& [name, frame] : frames.members()) group.emplace_back(name, frame, log);
    }
}

const LayoutFrame& CTManager::getFrame(std::string_view name, std::string_view groupKey) const {
    // In a missing group the search runs over the empty `noGroup_`, so the log gets two entries:
    // one for the group, one for the frame.
    if (const LayoutFrame* frame = findkey(getFrameGroup(groupKey), &LayoutFrame::name, name)) return *frame;
    log_.missingAsset(fmt::format("frame {} of group {}", name, groupKey));
    return noFrame_;
}

const LayoutFrame& CTManager::findFrame(std::string_view name, std::string_view groupKey) const {
    return getFrame(name, groupKey);
}

const FrameGroup& CTManager::getFrameGroup(std::string_view groupKey) const {
    // Resolved at each call, so the same call can read another group once the scene has changed.
    if (groupKey.empty()) groupKey = scenes_.currentName();
    if (const auto found = confTable_.find(groupKey); found != confTable_.end()) return found->second;
    log_.missingAsset(fmt::format("frame group {}", groupKey));
    return noGroup_;
}

}  // namespace game
