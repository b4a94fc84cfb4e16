#pragma once

#include <array>
#include <memory>

#include "kit/display/MeshStyle.h"

namespace kit::display {

class DisplayObject;
class Image;
class Painter;
class RenderTexture;

// Draws its object into a texture padded on every side, then shows that texture through
// one fragment program. The texture is kept and shown again until the filter is marked
// for redraw (or the object's size changes), so a cached filter costs one quad a frame.
class FragmentFilter {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
        void setTo(float l, float r, float t, float b) { left = l, right = r, top = t, bottom = b; }
    };

    virtual ~FragmentFilter();

    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& p) {
        padding_ = p;
        setRequiresRedraw();
    }
    void setRequiresRedraw() { dirty_ = true; }
    bool requiresRedraw() const { return dirty_; }
    // While the filter draws its object, the object draws plainly.
    bool drawing() const { return drawing_; }

    // In place of the object's own render, with the painter in the object's space.
    void render(Painter& painter, DisplayObject& object);
    void dispose();

    // The program and constants the texture is shown with.
    virtual gpu::ShadingStyle shading() const = 0;

protected:
    Padding padding_;
    // Size of the texture the object was last drawn into, in pixels (0 before).
    float textureWidth() const;
    float textureHeight() const;

private:
    bool dirty_ = true;
    bool drawing_ = false;
    // The object as drawn, and what the program made of it, which is what shows.
    std::shared_ptr<RenderTexture> texture_, output_;
    std::shared_ptr<Image> image_, outputImage_;
    std::shared_ptr<MeshStyle> style_;
};

} // namespace kit::display
