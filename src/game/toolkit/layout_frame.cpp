/*
 * Reads typed values out of one JSON object. The position and size are read once, on construction;
 * the other keys are looked up at each call. A read without a fallback first goes through
 * `expect`, which logs the absence, and then returns a plain default, so a faulty table never
 * stops a screen from being built.
 */
#include "game/toolkit/layout_frame.hpp"

#include <fmt/core.h>

#include "game/foundation/log.hpp"
#include "game/foundation/table_helpers.hpp"

namespace game {

// Members are initialised in the order of their declaration, so `fields_` must stay declared after
// `x` to `h`: they read `fields` before it is moved from. The log is kept by address and must
// outlive the frame.
LayoutFrame::LayoutFrame(std::string frameName, Json fields, const Log& log)
    : name(std::move(frameName)),
      x(fields["x"].number().value_or(0)),
      y(fields["y"].number().value_or(0)),
      w(fields["w"].number().value_or(0)),
      h(fields["h"].number().value_or(0)),
      fields_(std::move(fields)),
      log_(&log) {}

bool LayoutFrame::has(std::string_view key) const {
    // A key that is present but null counts as absent.
    return !fields_[key].isNull();
}

double LayoutFrame::number(std::string_view key) const {
    // Tests for a number, not just for the key, so a value of another type is reported too.
    expect(fields_[key].number().has_value(), key);
    return number(key, 0);
}

double LayoutFrame::number(std::string_view key, double fallback) const {
    return fields_[key].number().value_or(fallback);
}

std::string LayoutFrame::text(std::string_view key) const {
    expect(fields_[key].text().has_value(), key);
    return text(key, "");
}

std::string LayoutFrame::text(std::string_view key, std::string fallback) const {
    return fields_[key].text().value_or(std::move(fallback));
}

std::vector<std::string> LayoutFrame::texts(std::string_view key) const {
    std::vector<std::string> list;
    // An item that is not text becomes an empty string, so the others keep their positions.
    for (const Json& item : fields_[key].items()) list.push_back(item.text().value_or(""));
    return list;
}

std::optional<bool> LayoutFrame::flag(std::string_view key) const {
    // Stays empty when there is no boolean, which lets callers tell that from false.
    return fields_[key].boolean();
}

Color LayoutFrame::color(std::string_view key) const {
    expect(fields_[key].isArray(), key);
    return color(key, black);
}

Color LayoutFrame::color(std::string_view key, Color fallback) const {
    const Json::Array& channels = fields_[key].items();
    // Red, green and blue are required; with fewer channels the whole colour falls back.
    if (channels.size() < 3) return fallback;
    const auto channel = [&](std::size_t i) {
        // Only the alpha can be missing here, and it then means opaque: [1, 0.5, 0] reads as {1,
        // 0.5, 0, 1}.
        return i < channels.size() ? channels[i].number().value_or(0) : 1;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Align LayoutFrame::align(std::string_view key, Align fallback) const {
    // An unknown word ends in `fallback`, just like a missing key.
    const std::string side = text(key, "");
    if (side == "left") return Align::Left;
    if (side == "center") return Align::Centre;
    return side == "right" ? Align::Right : fallback;
}

LayoutFrame LayoutFrame::part(std::string_view key) const {
    expect(fields_[key].isObject(), key);
    // The joined name, such as "topbar.title", shows in the log where a missing nested key
    // belongs.
    return {fmt::format("{}.{}", name, key), fields_[key], *log_};
}

std::string LayoutFrame::describe() const {
    return tableToString(fields_);
}

void LayoutFrame::expect(bool present, std::string_view key) const {
    if (!present) log_->missingAsset(fmt::format("key {} of frame {}", key, name));
}

}  // namespace game
