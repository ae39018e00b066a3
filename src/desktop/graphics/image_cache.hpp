/// Gives everyone who shows the same image file the same picture.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "desktop/graphics/sdl_picture.hpp"

namespace engine {
class Files;
}

namespace desktop {

class ImageCache {
public:
    explicit ImageCache(const engine::Files& files) : files_(files) {}

    struct Loaded {
        std::shared_ptr<SdlPicture> picture;
        /// A file that may change is decoded to prove it whole; these are its pixels, for one who draws it
        /// soon.
        Bitmap decoded;
    };

    Loaded load(const engine::FileRef& file, engine::PictureUse use);

private:
    using Key = std::tuple<engine::Directory, std::string, engine::PictureUse>;

    struct Entry {
        std::weak_ptr<SdlPicture> picture;
        std::weak_ptr<const std::string> bytes;  ///< Of a file that may change.
    };

    std::shared_ptr<SdlPicture> loadResource(const engine::FileRef& file, engine::PictureUse use,
                                             Entry& entry);
    Loaded loadChangeable(const engine::FileRef& file, engine::PictureUse use, Entry& entry);
    std::optional<engine::Size> resourceSize(const engine::FileRef& file);
    void sweep();

    const engine::Files& files_;
    std::map<Key, Entry> entries_;
    std::map<std::string, engine::Size> resourceSizes_;
    std::size_t sweepAt_ = 0;
};

}  // namespace desktop
