#include "desktop/graphics/texture_keeper.hpp"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace desktop {

namespace {
constexpr std::uint64_t framesOfGrace = 30;
}

void TextureKeeper::endFrame(std::size_t budget) {
    std::erase_if(lastUse_, [this](const auto& entry) {
        const auto& [picture, frame] = entry;
        const bool abandoned = picture.use_count() == 1;
        return picture->textureBytes() == 0 ||
               (abandoned && (picture->isLayer() || frame_ - frame > framesOfGrace));
    });

    std::vector<std::pair<std::uint64_t, SdlPicture*>> idle;
    std::size_t kept = 0;
    for (const auto& [picture, frame] : lastUse_) {
        if (frame == frame_) {
            kept += picture->textureBytes();
        } else {
            idle.emplace_back(frame, picture.get());
        }
    }
    std::ranges::sort(idle, std::greater());
    for (const auto& [frame, picture] : idle) {
        kept += picture->textureBytes();
        if (kept > budget) picture->dropTextures();
    }
    ++frame_;
}

void TextureKeeper::dropLayers() {
    for (const auto& [picture, frame] : lastUse_) {
        if (picture->isLayer()) picture->dropTextures();
    }
}

void TextureKeeper::dropAll() {
    for (const auto& [picture, frame] : lastUse_) picture->dropTextures();
    lastUse_.clear();
}

}  // namespace desktop
