#include "kit/display/TextCompositor.h"

#include "kit/display/TextMeshBatch.h"

namespace kit::display {

void TextCompositor::clearMeshBatch(MeshBatch& batch) { batch.clear(); }

std::shared_ptr<MeshStyle> TextCompositor::getDefaultMeshStyle(const std::shared_ptr<MeshStyle>&,
                                                               const TextFormat&,
                                                               const TextOptions&) {
    return nullptr;
}

void TextCompositor::fillMeshBatchContainer(Sprite& container, double width, double height,
                                            const std::string& text, const TextFormat& format,
                                            double /*percent*/, const TextOptions& options) {
    MeshBatch& batch = TextMeshBatch::in(container, "batch_0");
    fillMeshBatch(batch, width, height, text, format, options);
    batch.setStyle(getDefaultMeshStyle(batch.style(), format, options));
}

} // namespace kit::display
