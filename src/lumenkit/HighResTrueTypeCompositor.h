#pragma once

#include "kit/display/TrueTypeCompositor.h"

namespace lumenkit {

// The TrueType compositor rendering glyphs at three times the texture scale, so that
// text stays sharp when the screen is scaled up.
class HighResTrueTypeCompositor : public kit::display::TrueTypeCompositor {
public:
    void fillMeshBatch(kit::display::MeshBatch& batch, double width, double height,
                       const std::string& text, const kit::display::TextFormat& format,
                       const kit::display::TextOptions& options) override;
};

} // namespace lumenkit
