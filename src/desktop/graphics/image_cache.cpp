/*
 * Loads image files as shared pictures that decode their pixels on demand. Resources are taken as
 * fixed: only their size is read at first, and a living picture is reused unchecked. Files
 * elsewhere are read on each load and compared with the bytes of the living picture. Entries hold
 * weak pointers, so a picture lasts only as long as its users.
 */
#include "desktop/graphics/image_cache.hpp"

#include <utility>

#include "desktop/graphics/image_file.hpp"
#include "engine/device/files.hpp"

namespace desktop {

using engine::FileRef;
using engine::PictureUse;

namespace {

constexpr std::uintmax_t maxFileBytes = 32 << 20;

Bitmap madeFor(PictureUse use, Bitmap bitmap) {
    if (bitmap && use == PictureUse::Mask) turnBrightnessIntoAlpha(*bitmap);
    return bitmap;
}

Bitmap decodeFor(PictureUse use, std::string_view bytes) {
    return madeFor(use, decodeImage(bytes));
}

}  // namespace

ImageCache::Loaded ImageCache::load(const FileRef& file, PictureUse use) {
    // Sweeping must come before the entry is looked up, as it could erase the entry that the
    // reference below points to.
    sweep();
    Entry& entry = entries_[{file.dir, file.name, use}];
    if (file.dir == engine::Directory::Resources) return {loadResource(file, use, entry)};
    return loadChangeable(file, use, entry);
}

std::shared_ptr<SdlPicture> ImageCache::loadResource(const FileRef& file, PictureUse use, Entry& entry) {
    if (auto shared = entry.picture.lock()) return shared;
    const auto size = resourceSize(file);
    if (!size) return nullptr;
    // The file is read again at each decode, through a reference to the files object, which must
    // therefore outlive the picture's use of its source.
    auto picture = std::make_shared<SdlPicture>(
        *size, [&files = files_, file, use] { return decodeFor(use, files.read(file).value_or("")); },
        SdlPicture::Reductions::Halves, SdlPicture::SourceThread::Any);
    entry = {picture};
    return picture;
}

/// The picture keeps the file's bytes, which are far smaller than its pixels, and decodes them when drawn.
ImageCache::Loaded ImageCache::loadChangeable(const FileRef& file, PictureUse use, Entry& entry) {
    if (files_.size(file).value_or(0) > maxFileBytes) return {};
    const auto bytes = std::make_shared<const std::string>(files_.read(file).value_or(""));
    // The picture's source owns these bytes, so they can be compared only while it lives. Equal
    // bytes spare a decode, and `decoded` stays empty.
    if (const auto known = entry.bytes.lock(); known && *known == *bytes) return {entry.picture.lock()};

    Bitmap proof = decodeImage(*bytes);
    if (!proof) return {};
    auto picture = std::make_shared<SdlPicture>(
        engine::Size{static_cast<double>(proof->w), static_cast<double>(proof->h)},
        [bytes, use] { return decodeFor(use, *bytes); }, SdlPicture::Reductions::Halves,
        SdlPicture::SourceThread::Any);
    entry = {picture, bytes};
    return {picture, madeFor(use, std::move(proof))};
}

std::optional<engine::Size> ImageCache::resourceSize(const FileRef& file) {
    if (const auto known = resourceSizes_.find(file.name); known != resourceSizes_.end())
        return known->second;
    const auto size = imageSize(files_.read(file).value_or(""));
    // Only a size that was found is remembered, so a failed read is tried again next time.
    if (size) resourceSizes_.emplace(file.name, *size);
    return size;
}

void ImageCache::sweep() {
    if (entries_.size() < sweepAt_) return;
    std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
    // Waiting for the map to double keeps sweeps rare: with 10 entries left, the next comes at 36.
    sweepAt_ = 2 * entries_.size() + 16;
}

}  // namespace desktop
