#include "kit/display/TextCompositor.h"

#include "kit/display/TextMeshBatch.h"

namespace kit::display {

void TextCompositor::clearMeshBatch(MeshBatch& batch) { batch.clear(); }

void TextCompositor::fillMeshBatchContainer(Sprite& container, double width, double height,
                                            const std::string& text, const TextFormat& format,
                                            double /*percent*/, const TextOptions& options) {
    fillMeshBatch(TextMeshBatch::in(container, "batch_0"), width, height, text, format, options);
}

}  // namespace kit::display
