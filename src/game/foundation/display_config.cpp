/*
 * Derives the screen kind from the device's model and pixel size, and from that kind the content
 * size that the display is set up with. Apple devices are told apart by model and height, the
 * others by their ratio of height to width.
 */
#include "game/foundation/display_config.hpp"

#include <cmath>

#include "engine/device/device_info.hpp"

namespace game {
namespace {

constexpr int shortIphoneHeight = 960;
constexpr double tallRatio = 1.72;
constexpr double largeDiagonalInches = 6;

Size contentSize(ScreenKind kind) {
    switch (kind) {
        case ScreenKind::Ipad:
            return {360, 480};
        case ScreenKind::Iphone5:
            return {320, 568};
        case ScreenKind::Iphone:
            return {320, 480};
        case ScreenKind::AndroidTall:
            return {320, 570};
        case ScreenKind::Android:
            break;
    }
    return {320, 512};
}

}  // namespace

bool isApple(const DeviceInfo& device) {
    return device.model.starts_with("iP");
}

bool isIpad(const DeviceInfo& device) {
    return device.model.starts_with("iPad");
}

// Without a reported density the answer is false. For example, 1200 by 1600 pixels at 320 dpi give
// 2000 / 320 = 6.25 inches, which is large.
bool hasLargeScreen(const DeviceInfo& device) {
    return device.approximateDpi &&
           std::hypot(device.pixelWidth, device.pixelHeight) / *device.approximateDpi >= largeDiagonalInches;
}

ScreenKind screenKindOf(const DeviceInfo& device) {
    // Must precede the Apple test, which an iPad's model passes too.
    if (isIpad(device)) return ScreenKind::Ipad;
    if (isApple(device))
        return device.pixelHeight > shortIphoneHeight ? ScreenKind::Iphone5 : ScreenKind::Iphone;
    // The cast keeps the fraction: 1920 / 1080 is 1.78, hence tall, where integers would give 1.
    const double ratio = static_cast<double>(device.pixelHeight) / device.pixelWidth;
    return ratio > tallRatio ? ScreenKind::AndroidTall : ScreenKind::Android;
}

DisplayConfig displayConfigFor(const DeviceInfo& device) {
    // A desktop window can be far larger than any phone, hence the second variant.
    return {.content = contentSize(screenKindOf(device)),
            .variants = {{.suffix = "@2x", .density = 2, .fromScale = 1.2},
                         {.suffix = "@4x", .density = 4, .fromScale = 2.4}}};
}

}  // namespace game
