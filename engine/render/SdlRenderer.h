#pragma once
// Draws a frame's draw list with SDL: one SDL_RenderGeometry call per batch, fitted into whatever the
// renderer outputs to (a window or an off-screen surface) with the aspect kept, y flipped. Geometry beside
// the frame draws too, over the whole output: scenes fill it, what they leave is black. Buffers keep their
// capacity, so a steady frame allocates nothing.
#include "engine/core/Geometry.h"
#include "engine/render/DeviceTextures.h"
#include "engine/render/DrawList.h"
#include "engine/render/GeometryGuard.h"
#include "engine/render/Letterbox.h"

#include <SDL.h>

#include <vector>

namespace engine {

class SdlRenderer {
public:
    // Takes the renderer over and destroys it at the end.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the output to black and draws `list`, whose coordinates are pixels of a frame of `frameSize`
    // placed by `alignment` (see Letterbox).
    void render(const DrawList& list, const Size& frameSize, Vec2 alignment = Letterbox::kCentred);
    void present() { SDL_RenderPresent(renderer); }

    SDL_Renderer* sdl() const { return renderer; }
    bool isSoftware() const;
    void outputSize(int& width, int& height) const;
    const Letterbox& getLetterbox() const { return letterbox; } // of the last frame

    // What the last frame sent: one entry per SDL_RenderGeometry call.
    struct GeometryCall {
        const Texture2D* texture;
        BlendMode blend;
        int indexCount;
    };
    const std::vector<GeometryCall>& getLastCalls() const { return calls; }
    size_t deviceTextureCount() const { return textures.size(); }
    // The device copy of `texture`, made now if it has none (null when the device refuses it).
    SDL_Texture* deviceTextureFor(const Texture2D& texture) { return textures.get(texture); }
    // The last frame's geometry as SDL got it (for benchmarks that send it themselves).
    const std::vector<SDL_Vertex>& getLastVertices() const { return vertices; }
    const std::vector<int>& getLastIndices() const { return indices; }
    // Batches so far whose geometry had to be cut to what SDL draws safely.
    size_t guardedBatchCount() const { return guard.rewrittenBatches(); }

private:
    void convertVertices(const DrawList& list);
    void convertIndices(const DrawList& list);
    void drawBatch(const DrawBatch& batch);
    bool opaqueBatch(const DrawBatch& batch) const;
    bool coversOutput(const DrawList& list, int w, int h) const;
    bool stretchedSize(const DrawBatch& batch, int& w, int& h) const;

    SDL_Renderer* renderer;
    DeviceTextures textures;
    bool software;
    GeometryGuard guard;
    Letterbox letterbox;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<GeometryCall> calls;
    bool reportedFailure = false;
};

} // namespace engine
