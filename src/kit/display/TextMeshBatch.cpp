/*
 * Finds or makes the named batch in a text's container and adds glyphs to a batch through a
 * temporary Image.
 */
#include "kit/display/TextMeshBatch.h"

namespace kit::display {

MeshBatch& TextMeshBatch::in(Sprite& container, const std::string& name) {
    // Any MeshBatch of that name is reused, whether or not it is a TextMeshBatch.
    if (auto* found = dynamic_cast<MeshBatch*>(container.getChildByName(name))) return *found;
    auto batch = std::make_shared<TextMeshBatch>();
    batch->setName(name);
    batch->setTouchable(false);
    batch->setPixelSnapping(true);
    container.addChild(batch);
    // The reference stays good for as long as the container keeps the child.
    return *batch;
}

void TextMeshBatch::addGlyph(MeshBatch& batch, const BitmapCharLocation& loc, std::uint32_t colour,
                             float alpha, const std::string& smoothing) {
    if (!loc.glyph || !loc.glyph->texture()) return;
    Image glyph(loc.glyph->texture());
    glyph.setPosition(static_cast<float>(loc.x), static_cast<float>(loc.y));
    glyph.setScale(static_cast<float>(loc.scale));
    glyph.setColor(colour);
    glyph.setAlpha(alpha);
    // A value other than "none" gives bilinear filtering.
    glyph.setTextureSmoothing(smoothing == "none" ? gpu::TextureSmoothing::None
                                                  : gpu::TextureSmoothing::Bilinear);
    // A batch holds one root texture; a glyph of another page cannot join it.
    if (batch.canAddMesh(glyph)) batch.addMesh(glyph);
}

} // namespace kit::display
