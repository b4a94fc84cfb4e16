/*
 * Registers a bitmap as a named image by wrapping it in a texture and adding an image record to
 * the state of Gfx. The name leads to an index, and the index to the record, so both must be added
 * together.
 */
#include "game/art/GfxHack.h"

#include "dyn/ClassBuilder.h"
#include "kit/display/Image.h"
#include "kit/display/Texture.h"
#include "kit/gpu/Bitmap.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/LumenkitImage.h"

bool GfxHack::loadbitmap(const std::string& imagename, const kit::gpu::Bitmap* bitmap) {
    auto& g = lumenkit::Gfx::state();
    // Checked before the bitmap, so a null bitmap works as a query for a known name.
    if (g.imageindex.count(imagename)) return true;
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return false;
    if (!g.starlingassets) g.starlingassets = std::make_unique<lumenkit::Gfx::AssetStore>();
    auto texture = kit::display::Texture::fromBitmap(*bitmap);
    texture->setName(imagename);
    g.starlingassets->textures[imagename] = texture;
    // The index is the size before the push below: with 12 images the new one gets 12. Nothing may
    // be added to images in between.
    g.imageindex[imagename] = static_cast<int>(g.images.size());
    auto record = std::make_shared<lumenkit::LumenkitImage>(imagename);
    record->contents = std::make_shared<kit::display::Image>(texture);
    record->contents->setTextureSmoothing(lumenkit::Core::state().texturesmoothing == "bilinear"
                                              ? kit::gpu::TextureSmoothing::Bilinear
                                              : kit::gpu::TextureSmoothing::None);
    // Called once contents is set, so that there is an image to measure.
    record->fetchsize();
    g.images.push_back(record);
    return true;
}

const dyn::Class& GfxHack::reflection() {
    // Bitmaps reach scripts only through the mod manager, so by name only the query of a
    // known name is offered.
    static const dyn::Class& cls =
        dyn::ClassBuilder<GfxHack>("GfxHack")
            .staticMethod("loadbitmap",
                          [](const std::string& name) { return loadbitmap(name, nullptr); })
            .build();
    return cls;
}
