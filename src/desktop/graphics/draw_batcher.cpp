/*
 * Collects triangles into batches of one look and later draws each batch with a single SDL call.
 * add searches backwards from the newest batch for one to join, and opens a new batch when joining
 * would change what covers what. flush draws the batches in the order they were opened and then
 * marks them unused, while their vectors stay allocated for later adds.
 */
#include "desktop/graphics/draw_batcher.hpp"

#include <algorithm>

namespace desktop {

namespace {

/// How far back a draw looks for a batch to join, which bounds the cost of a draw.
constexpr std::size_t farthestBatch = 32;
/// Smooth edges and filtering may reach a little beyond the vertices.
constexpr float margin = 1;

bool sameLook(const DrawBatcher::Look& a, const DrawBatcher::Look& b) {
    const auto sameClip = [&] {
        if (a.clip.has_value() != b.clip.has_value()) return false;
        return !a.clip || (a.clip->x == b.clip->x && a.clip->y == b.clip->y && a.clip->w == b.clip->w &&
                           a.clip->h == b.clip->h);
    };
    return a.texture == b.texture && a.blend == b.blend && sameClip();
}

bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap, and neither
    // blocks the other.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_FRect join(const SDL_FRect& a, const SDL_FRect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

/// Where the vertices may draw, within the clip; empty when nothing would be seen.
SDL_FRect boundsOf(std::span<const SDL_Vertex> vertices, const std::optional<SDL_Rect>& clip) {
    // front() needs at least one vertex, which add checks before calling.
    float left = vertices.front().position.x;
    float top = vertices.front().position.y;
    float right = left;
    float bottom = top;
    for (const SDL_Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        top = std::min(top, vertex.position.y);
        right = std::max(right, vertex.position.x);
        bottom = std::max(bottom, vertex.position.y);
    }
    left -= margin;
    top -= margin;
    right += margin;
    bottom += margin;
    if (clip) {
        left = std::max(left, static_cast<float>(clip->x));
        top = std::max(top, static_cast<float>(clip->y));
        right = std::min(right, static_cast<float>(clip->x + clip->w));
        bottom = std::min(bottom, static_cast<float>(clip->y + clip->h));
    }
    // A draw wholly outside the clip would get a negative size, so it is held at 0: vertices from
    // x 200 to 210 under a clip ending at 100 give width 0, and add drops them.
    return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

}  // namespace

void DrawBatcher::add(const Look& look, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    const SDL_FRect bounds = boundsOf(vertices, look.clip);
    if (bounds.w <= 0 || bounds.h <= 0) return;

    Batch* target = nullptr;
    for (std::size_t back = 0; back < std::min(used_, farthestBatch); ++back) {
        Batch& batch = batches_[used_ - 1 - back];
        // The look is compared before the overlap because joining a batch of the same look is
        // right even when they overlap: the new triangles go at its end and are drawn over its
        // earlier ones.
        if (sameLook(batch.look, look)) {
            target = &batch;
            break;
        }
        // A batch of another look that lies under this draw must be drawn first, so the search may
        // not pass it.
        if (overlap(batch.bounds, bounds)) break;
    }
    if (!target) {
        if (used_ == batches_.size()) batches_.emplace_back();
        target = &batches_[used_++];
        // A reused batch still holds what the last flush drew, so every field is set afresh.
        target->look = look;
        target->bounds = bounds;
        target->vertices.clear();
        target->indices.clear();
    } else {
        // The joined rectangle may cover gaps where nothing is drawn. That can only stop a later
        // draw from joining, not spoil the order.
        target->bounds = join(target->bounds, bounds);
    }

    // Indices count from the caller's first vertex, so they are shifted past those already here:
    // after 4 vertices, 0, 1, 2 become 4, 5, 6.
    const int offset = static_cast<int>(target->vertices.size());
    target->vertices.insert(target->vertices.end(), vertices.begin(), vertices.end());
    for (const int index : indices) target->indices.push_back(index + offset);
}

void DrawBatcher::flush(SDL_Renderer* renderer) {
    for (std::size_t i = 0; i < used_; ++i) {
        const Batch& batch = batches_[i];
        SDL_RenderSetClipRect(renderer, batch.look.clip ? &*batch.look.clip : nullptr);
        if (batch.look.texture) {
            SDL_SetTextureBlendMode(batch.look.texture, batch.look.blend);
        } else {
            // Without a texture, SDL_RenderGeometry takes its blend from the renderer's draw blend
            // mode.
            SDL_SetRenderDrawBlendMode(renderer, batch.look.blend);
        }
        SDL_RenderGeometry(renderer, batch.look.texture, batch.vertices.data(),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    }
    if (used_ > 0) SDL_RenderSetClipRect(renderer, nullptr);
    // Only the count is reset; clearing `batches_` would free the vertex and index memory.
    used_ = 0;
}

}  // namespace desktop
