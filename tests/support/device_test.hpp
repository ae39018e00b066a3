/// The fixture of tests that need a device and no game.
#pragma once

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace support {

class DeviceTest : public testing::Test, public Harness {};

}  // namespace support
