/// The fixture of tests that act as a player of the whole game.
#pragma once

#include <gtest/gtest.h>

#include "support/game_harness.hpp"

namespace support {

/// Fails by itself when an asset was missing; a test that expects one clears `missingAssets`.
class GameTest : public testing::Test, public GameHarness {
protected:
    ~GameTest() override {
        for (const auto& asset : missingAssets()) ADD_FAILURE() << "Could not be shown: " << asset;
    }
};

}  // namespace support
