#pragma once

#include <memory>

#include "kit/display/TextCompositor.h"

namespace kit::display {

// Draws text in a registered TrueType font: the text is rendered into one texture at
// textureScale pixels per point and shown as one image at its normal size, aligned
// in the field's box.
class TrueTypeCompositor : public TextCompositor {
public:
    static std::shared_ptr<TrueTypeCompositor> shared();
    void fillMeshBatch(MeshBatch& batch, double width, double height, const std::string& text,
                       const TextFormat& format, const TextOptions& options) override;
};

} // namespace kit::display
