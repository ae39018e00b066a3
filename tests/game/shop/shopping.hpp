/// A player at the coin shop and its offers.
#pragma once

#include <gmock/gmock.h>

#include "desktop/files/disk_files.hpp"
#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/stand_in_store.hpp"
#include "support/playing.hpp"

namespace support {

class Shopping : public Playing {
protected:
    game::Shop& shop() { return app().shop(); }
    desktop::StandInStore& store() { return machine().store(); }
    std::string popup() { return app().kit().currentPopUp.name(); }
    engine::Json savedProfile() const { return readJson("quiz_profile"); }
    int savedCoins() const { return savedProfile()["credits"].integer().value_or(-1); }

    void tapAndWait(std::string_view name) {
        tapNamed(name);
        advance(300ms);
    }

    void answer(std::string_view button) {
        answerAlert(button);
        advance(300ms);
    }

    /// Taps the coin counter, in a clock second of its own.
    void openShop() {
        advance(1s);
        tapText(std::to_string(profile().credits()));
        advance(300ms);
    }

    void openFreeOffers() {
        openShop();
        tapAndWait("btn_freecredits");
    }
};

}  // namespace support
