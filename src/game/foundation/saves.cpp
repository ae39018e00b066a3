/*
 * Reads a save and tells four cases apart: missing, whole, damaged and unreadable. A missing one
 * gives an empty result, a damaged one is copied aside first, and an unreadable one throws, so the
 * caller may write a new file whenever `readSave` returns.
 */
#include "game/foundation/saves.hpp"

#include <fmt/format.h>

#include "engine/device/files.hpp"
#include "game/foundation/dictionary.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

std::string whereIs(const Files& files, const FileRef& file) {
    return files.pathOf(file).value_or(file.name);
}

/// The first name that no earlier damaged copy has taken.
FileRef asideName(const Files& files, const FileRef& file) {
    // With copies 1 and 2 on disk, "quiz_profile" goes to "quiz_profile.damaged-3".
    for (int copy = 1;; ++copy) {
        FileRef aside(fmt::format("{}.damaged-{}", file.name, copy), file.dir);
        if (!files.exists(aside)) return aside;
    }
}

}  // namespace

StoredSave readSave(Files& files, const FileRef& file) {
    const auto content = files.read(file);
    if (!content) {
        const std::string failure = files.readFailure(file);
        // No reason for the failure means that there is no file, as on a first launch.
        if (failure.empty()) return {};
        throw UnreadableSave(
            "cannot read the saved game {}: {} (it is left untouched, and the game starts once it can read "
            "it)",
            {whereIs(files, file), failure});
    }
    // Valid JSON that is not an object, such as "[]", counts as damaged too.
    if (Json stored = Json::parse(*content).value_or(Json()); stored.isObject())
        return {std::move(stored), {}};

    const FileRef aside = asideName(files, file);
    // Writes the content as it was read, not as parsed, and stops the start if that fails, since
    // the next save replaces the original.
    if (!files.write(aside, *content)) {
        throw UnreadableSave("the saved game {} is damaged, and cannot be kept aside as {}",
                             {whereIs(files, file), aside.name});
    }
    return {Json(), aside.name};
}

Alert keptAsideAlert(const Dictionary& words, const std::vector<std::string>& keptAside) {
    std::string names;
    for (const std::string& name : keptAside) names += (names.empty() ? "" : "\n") + name;
    return {words.getText("save_kept_title"),
            fillPlaceholder(words.getText("save_kept_body"), names),
            {words.getText("ok")}};
}

}  // namespace game
