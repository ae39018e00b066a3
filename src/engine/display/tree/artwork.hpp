/// An image file together with its variants for denser screens.
#pragma once

#include <memory>
#include <optional>

#include "engine/device/renderer.hpp"

namespace engine {

struct Tree;

class Artwork {
public:
    /// None, and `imageFailed` is told, when the file is missing or is no picture.
    static std::optional<Artwork> open(Tree& tree, const FileRef& file, PictureUse use = PictureUse::Colour);

    const FileRef& file() const { return file_; }
    /// In content units.
    Size size() const { return size_; }

    /// The variant for a window with that many pixels to a content unit.
    const std::shared_ptr<Picture>& pictureFor(Tree& tree, double windowScale);

    /// True the first time only, so that a broken file is reported once.
    bool noteFailure();

private:
    Artwork(FileRef file, PictureUse use, Size size, std::shared_ptr<Picture> picture);

    FileRef file_;
    PictureUse use_;
    Size size_;
    std::shared_ptr<Picture> fallback_;
    std::shared_ptr<Picture> chosen_;
    double chosenForScale_ = 0;
    bool failed_ = false;
};

}  // namespace engine
