/*
 * Passes text drawing on to the base compositor with the texture scale tripled.
 */
#include "lumenkit/HighResTrueTypeCompositor.h"

namespace lumenkit {

void HighResTrueTypeCompositor::fillMeshBatch(kit::display::MeshBatch& batch, double width,
                                              double height, const std::string& text,
                                              const kit::display::TextFormat& format,
                                              const kit::display::TextOptions& options) {
    // The caller's options are const, so a copy carries the new scale: 2 becomes 6.
    kit::display::TextOptions tripled = options;
    tripled.textureScale = options.textureScale * 3;
    TrueTypeCompositor::fillMeshBatch(batch, width, height, text, format, tripled);
}

} // namespace lumenkit
