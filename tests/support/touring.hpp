/// The fixture of tests that walk through screens on each device and in each language, and read their texts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "game/foundation/text_helpers.hpp"
#include "support/in_sight.hpp"
#include "support/language_check.hpp"
#include "support/legibility.hpp"

namespace support {

using DeviceAndLocale = std::tuple<std::string, std::string>;

inline auto everyDeviceAndLocale() {
    return testing::Combine(testing::Values("iphone", "iphone5", "ipad", "android", "android-tall"),
                            testing::Values("en_GB", "fr_FR", "de_DE", "ru_RU"));
}

inline std::string nameOf(const DeviceAndLocale& setup) {
    std::string name = std::get<0>(setup) + "_" + std::get<1>(setup).substr(0, 2);
    std::ranges::replace(name, '-', '_');
    return name;
}

inline std::string tourName(const testing::TestParamInfo<DeviceAndLocale>& tour) {
    return nameOf(tour.param);
}

/// `Player` is the fixture that knows how to work the screens.
template <class Player>
class Touring : public Player, public testing::WithParamInterface<DeviceAndLocale> {
protected:
    Touring() { std::tie(this->setup().device, this->setup().locale) = GetParam(); }

    /// `arrived` keeps a stop that the tour has missed from passing on some other screen.
    /// With $PELLORA_SCREENSHOTS set, it also leaves a picture of the stop in that folder.
    void look(const std::string& stop, bool arrived) {
        EXPECT_TRUE(arrived) << stop << " shows " << game::join(this->texts(), " | ");
        for (const auto& fault : legibilityFaults(*this)) ADD_FAILURE() << stop << ": " << fault;
        for (const auto& fault : wrongLanguageFaults(*this)) ADD_FAILURE() << stop << ": " << fault;
        for (const auto& fault : compositionFaults(*this)) ADD_FAILURE() << stop << ": " << fault;
        if (std::getenv("PELLORA_SCREENSHOTS") != nullptr) this->screenshot(stop + "-" + nameOf(GetParam()));
    }

    /// A stop at a step of a tutorial, whose hint reads `hint`. What the step teaches stays in sight, dimmed
    /// or lifted: `taught` holds every slot of the answer's line and what the step asks the player to touch.
    void lookAtHint(const std::string& stop, const std::string& hint,
                    const std::vector<engine::Object>& taught) {
        look(stop, this->shows(hint));
        if (!this->shows(hint)) return;
        for (const auto& fault : hidingFaults(*this, this->findText(hint), taught))
            ADD_FAILURE() << stop << ": " << fault;
    }
};

}  // namespace support
