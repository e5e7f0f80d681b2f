/*
 * Gathers vertices into batches of equal state, then sends the batches in the order they were
 * added.
 */
#include "desktop/render/DrawQueue.h"

namespace wk {
namespace {

bool IsSame(const DrawState& a, const DrawState& b) {
    return a.target == b.target && a.texture == b.texture && a.blend == b.blend && SDL_RectEquals(&a.clip, &b.clip);
}

}  // namespace

// Only the last batch is compared, since merging with an earlier one would change what covers
// what. Must be called before the first Add after Clear.
void DrawQueue::SetState(const DrawState& state) {
    if (batches_.empty() || !IsSame(batches_.back().state, state)) batches_.push_back({state});
}

void DrawQueue::Clear() {
    vertices_.clear();
    batches_.clear();
}

void DrawQueue::Submit(SDL_Renderer* renderer) const {
    const SDL_Vertex* next = vertices_.data();
    for (const auto& [state, count] : batches_) {
        SDL_SetRenderTarget(renderer, state.target);
        // Set after the target, because changing the target changes the clip.
        SDL_RenderSetClipRect(renderer, &state.clip);
        // Textured geometry takes its blend mode from the texture, plain geometry from the
        // renderer.
        if (state.texture) {
            SDL_SetTextureBlendMode(state.texture, state.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, state.blend);
        }
        SDL_RenderGeometry(renderer, state.texture, next, count, nullptr, 0);
        next += count;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace wk
