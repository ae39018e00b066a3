/// Decides how long the pictures that were drawn keep their textures.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>

#include "desktop/graphics/sdl_picture.hpp"

namespace desktop {

/// A picture outlives its last user by a few frames, for whoever makes a new object from it every frame.
/// One that is still in use but out of sight loses its textures when memory is wanted.
class TextureKeeper {
public:
    TextureKeeper() = default;
    TextureKeeper(const TextureKeeper&) = delete;
    TextureKeeper& operator=(const TextureKeeper&) = delete;
    ~TextureKeeper() { dropAll(); }

    void noteUse(const std::shared_ptr<SdlPicture>& picture);
    /// The pictures that this frame did not use share what the others leave of `budget`, in bytes.
    void endFrame(std::size_t budget);
    void dropLayers();
    void dropAll();

private:
    void makeRoom(std::size_t bytes, std::uint64_t framesSpared);

    std::unordered_map<std::shared_ptr<SdlPicture>, std::uint64_t> lastUse_;
    std::uint64_t frame_ = 0;
    std::size_t budget_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace desktop
