/// The phones and tablets that the host can stand in for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device_info.hpp"

namespace engine {
class Files;
}

namespace desktop {

inline constexpr std::string_view defaultDevice = "android-tall";

std::vector<std::string> deviceNames();

/// All but the device id. `name` is one of `deviceNames`.
engine::DeviceInfo describeDevice(std::string_view name, std::string_view locale, bool simulator);

/// The id kept in the documents; the first call makes one from `seed`.
std::string deviceId(engine::Files& files, std::uint64_t seed);

}  // namespace desktop
