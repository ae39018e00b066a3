/// Sorts devices into the five kinds of screen, each with its content size and its layout table.
#pragma once

#include "engine/display/display.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

enum class ScreenKind { Ipad, Iphone5, Iphone, AndroidTall, Android };

/// How the profile and the maker's service name the two sizes of device.
inline constexpr int phoneCode = 1;
inline constexpr int tabletCode = 2;

bool isApple(const DeviceInfo& device);
bool isIpad(const DeviceInfo& device);

/// Whether the device reports a density, and with it a diagonal of six inches or more.
bool hasLargeScreen(const DeviceInfo& device);

ScreenKind screenKindOf(const DeviceInfo& device);
DisplayConfig displayConfigFor(const DeviceInfo& device);

}  // namespace game
