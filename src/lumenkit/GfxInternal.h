/*
 * Small helpers for narrowing numbers, logging with a source position and reading the shared Gfx
 * state.
 */
#pragma once

#include <memory>
#include <string>

#include "kit/SourceLocation.h"
#include "kit/display/RenderTexture.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/LumenkitTileset.h"
#include "lumenkit/PosInfo.h"

// Helpers the drawing module's sources share; not for use outside them.
namespace lumenkit::gfxinternal {

inline constexpr int TRANSPARENT = 1;
inline constexpr int WHITE = 0xFFFFFF;

// Cuts towards zero: 2.9 gives 2 and -2.9 gives -2. NaN and values beyond the int range give 0,
// because casting them would be undefined behaviour.
inline int trunc(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<int>(v);
}

inline std::string quoted(const std::string& s) { return "\"" + s + "\""; }

inline void logat(const std::string& message, kit::SourceLocation loc) {
    Debug::log(message, PosInfo::here(loc));
}

inline kit::gpu::TextureSmoothing smoothing() { return Gfx::state().smoothing; }

// Gives null both for an empty pointer and for a texture of another kind.
inline kit::display::RenderTexture*
asrendertexture(const std::shared_ptr<kit::display::Texture>& t) {
    return dynamic_cast<kit::display::RenderTexture*>(t.get());
}

// Null when no valid tileset is selected, so callers test it first.
inline LumenkitTileset* currenttiles() {
    auto& g = Gfx::state();
    if (g.currenttileset < 0 || g.currenttileset >= static_cast<int>(g.tiles.size()))
        return nullptr;
    return g.tiles[g.currenttileset].get();
}

} // namespace lumenkit::gfxinternal
