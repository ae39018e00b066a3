/*
 * Turns a device name and a locale into the description of a phone or tablet that the engine works
 * from, and keeps an id for the installation. The names offered and the names accepted come from
 * the same table, so a new row is enough to add a device. The id is handled apart from the
 * description, because it needs the documents, and it is made again whenever the stored one does
 * not have the expected form.
 */
#include "desktop/host/devices.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "desktop/host/locale.hpp"
#include "desktop/host/start_error.hpp"
#include "engine/core/random.hpp"
#include "engine/device/files.hpp"

namespace desktop {
namespace {

struct DeviceProfile {
    std::string_view name;
    const char* model;
    const char* platform;
    const char* store;
    int pixelWidth;
    int pixelHeight;
    // Empty where the table gives no density; `describeDevice` hands the gap on as it is.
    std::optional<double> dpi;
};

// The two Android phones measure about 5 inches and the Amazon tablet 7.
constexpr std::array<DeviceProfile, 6> profiles{{
    {"iphone", "iPhone", "iPhone OS", "apple", 640, 960, {}},
    {"iphone5", "iPhone", "iPhone OS", "apple", 640, 1136, {}},
    {"ipad", "iPad", "iPhone OS", "apple", 1536, 2048, {}},
    {"android", "Android phone", "Android", "google", 800, 1280, 320},
    {"android-tall", "Tall Android phone", "Android", "google", 1080, 1920, 440},
    {"amazon", "Amazon tablet", "Android", "amazon", 1200, 1920, 320},
}};

constexpr std::size_t deviceIdLength = 32;
constexpr std::string_view hexDigits = "0123456789abcdef";

}  // namespace

std::vector<std::string> deviceNames() {
    std::vector<std::string> names(profiles.size());
    std::ranges::transform(profiles, names.begin(), &DeviceProfile::name);
    return names;
}

engine::DeviceInfo describeDevice(std::string_view name, std::string_view locale, bool simulator) {
    const auto* const profile = std::ranges::find(profiles, name, &DeviceProfile::name);
    if (profile == profiles.end()) throw UsageError(fmt::format("there is no device named {}", name));

    // A locale that cannot be read, the empty one included, is no error here: the device then has
    // English and GB.
    const Locale parsed = parseLocale(locale).value_or(Locale{});
    return {.model = profile->model,
            .platform = profile->platform,
            .architecture = "desktop",
            .appVersion = PELLORA_VERSION,
            .targetStore = profile->store,
            .pixelWidth = profile->pixelWidth,
            .pixelHeight = profile->pixelHeight,
            .approximateDpi = profile->dpi,
            .country = parsed.country,
            .language = parsed.language,
            .uiLanguage = parsed.language,
            .simulator = simulator};
}

std::string deviceId(engine::Files& files, std::uint64_t seed) {
    const auto file = engine::inDocuments("device_id");
    std::string id = files.read(file).value_or("");
    // A missing file reads as an empty string and fails the length test. Capital hex digits fail
    // too, since only the lower-case ones are listed.
    if (id.size() == deviceIdLength && id.find_first_not_of(hexDigits) == std::string::npos) return id;

    engine::Random random(seed);
    // The length is set first because `generate` only overwrites characters that exist; whatever
    // was left of a rejected id is replaced in full.
    id.resize(deviceIdLength);
    std::ranges::generate(id, [&] { return random.pick(hexDigits); });
    files.write(file, id);
    return id;
}

}  // namespace desktop
