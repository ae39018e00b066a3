/*
 * Opens an image under its plain name or a variant's, fixes its size in content units, and later
 * picks the picture that suits the window's scale.
 */
#include "engine/display/tree/artwork.hpp"

#include <algorithm>
#include <utility>

#include "engine/device/files.hpp"
#include "engine/display/tree/tree.hpp"

namespace engine {

namespace {

std::shared_ptr<Picture> loadVariant(Tree& tree, FileRef file, const DisplayConfig::Variant& variant,
                                     PictureUse use) {
    file.name.insert(std::min(file.name.rfind('.'), file.name.size()), variant.suffix);
    return tree.files.exists(file) ? tree.renderer.load(file, use) : nullptr;
}

}  // namespace

Artwork::Artwork(FileRef file, PictureUse use, Size size, std::shared_ptr<Picture> picture)
    : file_(std::move(file)), use_(use), size_(size), fallback_(std::move(picture)) {}

std::optional<Artwork> Artwork::open(Tree& tree, const FileRef& file, PictureUse use) {
    if (const auto plain = tree.renderer.load(file, use)) return Artwork(file, use, plain->size(), plain);
    for (const auto& variant : tree.config.variants) {
        if (const auto picture = loadVariant(tree, file, variant, use)) {
            // Dividing by the density makes a 200 by 100 picture of density 2 count as 100 by 50
            // units.
            const Size pixels = picture->size();
            return Artwork(file, use, {pixels.w / variant.density, pixels.h / variant.density}, picture);
        }
    }
    tree.imageFailed.emit(file);
    return std::nullopt;
}

const std::shared_ptr<Picture>& Artwork::pictureFor(Tree& tree, double windowScale) {
    if (chosen_ && windowScale == chosenForScale_) return chosen_;
    auto best = fallback_;
    double bestDensity = 0;
    for (const auto& variant : tree.config.variants) {
        // At scale 1.8 a variant from 1.5 qualifies and one from 3 does not. Testing the density
        // before loading spares a picture that would lose anyway.
        if (variant.fromScale > windowScale || variant.density <= bestDensity) continue;
        if (auto picture = loadVariant(tree, file_, variant, use_)) {
            best = std::move(picture);
            bestDensity = variant.density;
        }
    }
    chosenForScale_ = windowScale;
    chosen_ = std::move(best);
    return chosen_;
}

bool Artwork::noteFailure() {
    return !std::exchange(failed_, true);
}

}  // namespace engine
