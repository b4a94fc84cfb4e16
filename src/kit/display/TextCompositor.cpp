/*
 * Runs the default sequence for a text held in one batch: fillMeshBatch, supplied by a subclass,
 * lays out the glyphs, revealLeading cuts them to the visible fraction, and the style is set last.
 */
#include "kit/display/TextCompositor.h"

#include "kit/display/MeshBatch.h"
#include "kit/display/TextMeshBatch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kit::display {

void TextCompositor::clearMeshBatch(MeshBatch& batch) { batch.clear(); }

std::shared_ptr<MeshStyle> TextCompositor::getDefaultMeshStyle(const std::shared_ptr<MeshStyle>&,
                                                               const TextFormat&,
                                                               const TextOptions&) {
    return nullptr;
}

void TextCompositor::fillMeshBatchContainer(Sprite& container, double width, double height,
                                            const std::string& text, const TextFormat& format,
                                            double percent, const TextOptions& options) {
    MeshBatch& batch = TextMeshBatch::in(container, "batch_0");
    fillMeshBatch(batch, width, height, text, format, options);
    // Cutting works on finished geometry, so it has to follow the fill.
    revealLeading(batch, percent);
    batch.setStyle(getDefaultMeshStyle(batch.style(), format, options));
}

void TextCompositor::revealLeading(MeshBatch& batch, double percent) {
    if (percent >= 1) return;
    // One quad (four vertices) per glyph, in text order: keep the first ceil(percent * g).
    const int glyphs = batch.numVertices() / 4;
    // With 5 glyphs and 0.5 this keeps ceil(2.5) = 3, so limit is 12 vertices; a negative fraction
    // keeps none.
    const int keep = static_cast<int>(std::ceil(std::max(0.0, percent) * glyphs));
    if (keep >= glyphs) return;
    const auto limit = static_cast<std::uint32_t>(keep * 4);
    std::vector<MeshVertex> vertices(batch.vertices().begin(), batch.vertices().begin() + limit);
    std::vector<std::uint32_t> indices;
    const auto& all = batch.indices();
    // A triangle stays only when its three corners do, so no index points past the shortened
    // vertex list.
    for (std::size_t i = 0; i + 2 < all.size(); i += 3)
        if (all[i] < limit && all[i + 1] < limit && all[i + 2] < limit)
            indices.insert(indices.end(), {all[i], all[i + 1], all[i + 2]});
    batch.setGeometry(std::move(vertices), std::move(indices));
}

} // namespace kit::display
