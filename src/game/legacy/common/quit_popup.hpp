/// Asks whether the player wants to leave: the app from the home screen, and else the screen.
#pragma once

#include "game/toolkit/slot_popup.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

struct Session;

class QuitPopup : public SlotPopup {
public:
    QuitPopup(const Toolkit& kit, const Session& session);

    void appear();
    void disappear() override { fadeOut(); }
    void CloseQuitPopup() { disappear(); }

    void yesReflex();
    void noReflex() { disappear(); }

private:
    void createParts();
    void createButton(const std::string& image, const char* label, Point at, Callback onRelease) const;

    const Toolkit& kit_;
    const Session& session_;
};

}  // namespace game::legacy
