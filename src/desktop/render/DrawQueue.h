#pragma once

#include <SDL.h>

#include <vector>

namespace wk {

/// How triangles are drawn. Those that follow each other with the same state are sent as one.
struct DrawState {
    /// Null for the window.
    SDL_Texture* target = nullptr;
    /// Null for a plain colour.
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Rect clip{};
};

/// Holds back a frame's triangles, so that loading a texture never waits for drawing that uses it.
class DrawQueue {
public:
    void SetState(const DrawState& state);
    void Add(const SDL_Vertex& vertex) {
        vertices_.push_back(vertex);
        ++batches_.back().count;
    }
    void Clear();
    void Submit(SDL_Renderer* renderer) const;

private:
    struct Batch {
        DrawState state;
        int count = 0;
    };

    std::vector<SDL_Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace wk
