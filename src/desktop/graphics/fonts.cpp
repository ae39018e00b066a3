/*
 * Maps font names to bundled typefaces and renders lines of text as pictures, sharing a picture
 * while someone still holds it. letter finds the typeface, looks for a living picture of the same
 * face, size and text, and renders only if there is none. The cache holds weak pointers, so it
 * keeps no picture alive.
 */
#include "desktop/graphics/fonts.hpp"

#include <cmath>
#include <utility>

#include "engine/device/files.hpp"

namespace desktop {

namespace {

constexpr std::string_view regular = "fonts/Roboto-Regular.ttf";
constexpr std::string_view medium = "fonts/Roboto-Medium.ttf";
constexpr std::string_view bold = "fonts/Roboto-Bold.ttf";
constexpr std::string_view condensedBold = "fonts/RobotoCondensed-Bold.ttf";

std::string_view fileOf(std::string_view font) {
    if (font == "futuracb" || font == "AvenirNextCondensed-Bold") return condensedBold;
    if (font == "futuram" || font == "AvenirNext-Medium") return medium;
    if (font == "futurah" || font == "AvenirNext-DemiBold") return medium;
    if (font == "futurab" || font == "AvenirNext-Bold") return bold;
    return regular;
}

}  // namespace

Typeface& Fonts::typeface(std::string_view font) {
    const std::string_view file = fileOf(font);
    if (const auto open = typefaces_.find(file); open != typefaces_.end()) return open->second;
    const std::string name(file);
    // The key views one of the constants above, so it never dangles. Map entries do not move,
    // which lets `lines_` and the pictures hold on to a face's address.
    return typefaces_.try_emplace(file, files_.pathOf(name).value_or(name)).first->second;
}

engine::Lettering Fonts::letter(const std::string& line, std::string_view font, double fontSize) {
    // Written as a negated range so that NaN is refused too.
    if (!(fontSize >= 1 && fontSize <= engine::Renderer::maxPictureSide)) return {};
    Typeface& face = typeface(font);
    const int size = static_cast<int>(std::lround(fontSize * Typeface::stepsPerPixel));
    if (const auto known = lines_.find({&face, size, line}); known != lines_.end()) {
        if (auto picture = known->second.picture.lock()) {
            return {std::move(picture), static_cast<double>(known->second.baseline)};
        }
    }

    // Rendered at once because the picture needs its size. The first call of the source hands over
    // this bitmap, and later calls render the line again, through a reference to the face.
    auto first = std::make_shared<Bitmap>(face.render(line, size));
    if (!*first) return {};
    const engine::Size pixels{static_cast<double>((*first)->w), static_cast<double>((*first)->h)};
    auto picture = std::make_shared<SdlPicture>(
        pixels, [first, &face, line, size] { return *first ? std::move(*first) : face.render(line, size); },
        SdlPicture::Reductions::None);

    const int baseline = face.baseline(line, size);
    // Lines whose pictures are gone are dropped whenever a new one is added, which keeps the map
    // from growing without end.
    std::erase_if(lines_, [](const auto& entry) { return entry.second.picture.expired(); });
    lines_[{&face, size, line}] = {picture, baseline};
    return {std::move(picture), static_cast<double>(baseline)};
}

}  // namespace desktop
