#include "desktop/graphics/texture_keeper.hpp"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace desktop {

namespace {
constexpr std::uint64_t framesOfGrace = 30;
}

void TextureKeeper::noteUse(const std::shared_ptr<SdlPicture>& picture) {
    lastUse_[picture] = frame_;
    if (picture->textureBytes() > 0) return;
    // Before it is decoded, or a new screen would be in memory on top of all that it displaces. The rest of
    // this frame is likely to want what the last one did.
    makeRoom(static_cast<std::size_t>(picture->size().w * picture->size().h) * sizeof(Uint32), 1);
}

void TextureKeeper::endFrame(std::size_t budget) {
    std::erase_if(lastUse_, [this](const auto& entry) {
        const auto& [picture, frame] = entry;
        const bool abandoned = picture.use_count() == 1;
        return picture->textureBytes() == 0 ||
               (abandoned && (picture->isLayer() || frame_ - frame > framesOfGrace));
    });

    budget_ = budget;
    makeRoom(0, 0);
    ++frame_;
}

void TextureKeeper::makeRoom(std::size_t bytes, std::uint64_t framesSpared) {
    std::vector<std::pair<std::uint64_t, SdlPicture*>> idle;
    std::size_t kept = bytes;
    for (const auto& [picture, frame] : lastUse_) {
        if (frame_ - frame <= framesSpared) {
            kept += picture->textureBytes();
        } else {
            idle.emplace_back(frame, picture.get());
        }
    }
    std::ranges::sort(idle, std::greater());
    for (const auto& [frame, picture] : idle) {
        kept += picture->textureBytes();
        if (kept > budget_) picture->dropTextures();
    }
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
