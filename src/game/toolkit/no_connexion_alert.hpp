/// The system alert that tells the player of a network problem.
#pragma once

#include <string>
#include <utility>

#include "engine/device/dialogs.hpp"
#include "game/foundation/dictionary.hpp"

namespace game {

inline Alert noConnexionAlert(const Dictionary& words, std::string button = "Ok") {
    return {words.getText("error"), words.getText("internet_failure"), {std::move(button)}};
}

}  // namespace game
