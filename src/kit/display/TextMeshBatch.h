#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kit/display/BitmapCharLocation.h"
#include "kit/display/Image.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/Sprite.h"

namespace kit::display {

// One batch of a text field's glyphs. It reports the field's text to the recording
// backend.
class TextMeshBatch : public MeshBatch {
public:
    // The container's batch of that name, made (not touchable, pixel snapping) when
    // missing.
    static MeshBatch& in(Sprite& container, const std::string& name);
    // Adds one glyph at its location with a tint, alpha and smoothing.
    static void addGlyph(MeshBatch& batch, const BitmapCharLocation& loc, std::uint32_t colour,
                         float alpha, const std::string& smoothing);

    void setText(std::string text) { text_ = std::move(text); }
    DrawKind drawKind() const override { return DrawKind::Text; }
    std::string_view drawText() const override { return text_; }

private:
    std::string text_;
};

} // namespace kit::display
