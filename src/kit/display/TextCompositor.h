#pragma once

#include <memory>
#include <string>

#include "kit/display/MeshStyle.h"
#include "kit/display/TextFormat.h"
#include "kit/display/TextOptions.h"

namespace kit::display {

class MeshBatch;
class Sprite;

// Turns a text into meshes for a text field. A field keeps its meshes in a container
// of batches; a compositor that draws into one batch uses the one named "batch_0".
class TextCompositor {
public:
    virtual ~TextCompositor() = default;
    virtual void fillMeshBatch(MeshBatch& batch, double width, double height,
                               const std::string& text, const TextFormat& format,
                               const TextOptions& options) = 0;
    virtual void clearMeshBatch(MeshBatch& batch);
    // The style the batch of a text needs (null: the standard style); previous is the
    // batch's present style, which may be reused.
    virtual std::shared_ptr<MeshStyle>
    getDefaultMeshStyle(const std::shared_ptr<MeshStyle>& previous, const TextFormat& format,
                        const TextOptions& options);
    virtual void dispose() {}
    // Fills the field's container; percent is the visible fraction of the glyphs. This one
    // fills "batch_0", keeps its first ceil(percent x glyphs) glyphs and gives it the default
    // mesh style.
    virtual void fillMeshBatchContainer(Sprite& container, double width, double height,
                                        const std::string& text, const TextFormat& format,
                                        double percent, const TextOptions& options);
    // Drops all but the leading ceil(percent x g) of a batch's g glyph quads.
    static void revealLeading(MeshBatch& batch, double percent);
};

} // namespace kit::display
