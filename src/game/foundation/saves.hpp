/// A save that is there but cannot be read is never written over: the player's coins and progress may still
/// be in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/device/dialogs.hpp"
#include "engine/device/file_ref.hpp"
#include "engine/device/refusal.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Dictionary;

/// A save that the system will not let the game read, as for its permissions. The game does not start: the
/// save is most likely whole, and it will read again once whatever stands in the way is put right.
class UnreadableSave : public engine::Refusal {
public:
    using Refusal::Refusal;
};

struct StoredSave {
    /// Null when there is none, or when it was damaged.
    Json content;
    /// A damaged save is copied here, under a name of its own, before the game starts it afresh.
    std::optional<std::string> keptAside;
};

/// Throws `UnreadableSave` when the file is there but does not read, or is damaged and cannot be kept aside.
StoredSave readSave(Files& files, const FileRef& file);

/// Tells the player, once, what was kept aside and that it starts afresh.
Alert keptAsideAlert(const Dictionary& words, const std::vector<std::string>& keptAside);

}  // namespace game
