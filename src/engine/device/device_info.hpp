/// What the app can know about the device it runs on.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct DeviceInfo {
    std::string model;  ///< Begins with "iP" on Apple devices.
    std::string platform;
    std::string systemVersion;  ///< Such as "12.4"; empty when unknown.
    std::string architecture;
    std::string appVersion;
    std::string deviceId;
    std::string targetStore;  ///< "apple", "google" or "amazon".
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::optional<double> approximateDpi;  ///< Android only.
    std::string country;                   ///< Of the locale, as the system gives it: "FR".
    std::string language;                  ///< Of the locale: "fr".
    std::string uiLanguage;
    bool simulator = false;
};

}  // namespace engine
