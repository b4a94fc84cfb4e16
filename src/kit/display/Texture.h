#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/gpu/Bitmap.h"
#include "kit/gpu/Matrix.h"
#include "kit/gpu/Rect.h"
#include "kit/gpu/Texture.h"

namespace kit::display {

// A texture of the display list: a root texture over one GPU texture, or a region
// of another (SubTexture), or a render texture. Sizes are in points: a root's pixels
// divided by its scale (2 for a page drawn for twice the resolution), and regions
// of a parent are given in the parent's points. Texture
// coordinates given to meshes are local (0..1 across this texture); the renderer
// maps them onto the root.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Uploads a bitmap; straight alpha is premultiplied. Without a current GL
    // context it gives a placeholder of the bitmap's size (drawing without a GPU).
    // A scale of 0 or below counts as 1.
    static std::shared_ptr<Texture>
    fromBitmap(const gpu::Bitmap& bitmap,
               gpu::TextureSmoothing smoothing = gpu::TextureSmoothing::Bilinear,
               bool premultiplied = false, float scale = 1);
    static std::shared_ptr<Texture> fromGpu(std::shared_ptr<gpu::Texture> texture, float scale = 1);
    // A texture with a size in pixels and no pixels, for drawing without a GPU (recording).
    static std::shared_ptr<Texture> placeholder(int width, int height, std::string name = {},
                                                float scale = 1);
    // A region of another texture, in that texture's pixels, as stored. rotated means
    // the region holds the picture turned a quarter turn clockwise, so the display
    // size swaps its width and height. frame is the untrimmed frame in display
    // orientation, relative to the region (x, y usually <= 0).
    static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent,
                                                const gpu::Rect& region,
                                                std::optional<gpu::Rect> frame = std::nullopt,
                                                bool rotated = false);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Display size: the frame's when trimmed, else the region's.
    float width() const { return frame_ ? frame_->width : width_; }
    float height() const { return frame_ ? frame_->height : height_; }
    // Size of the stored pixels of this texture (the trimmed region).
    float regionWidth() const { return width_; }
    float regionHeight() const { return height_; }
    const std::optional<gpu::Rect>& frame() const { return frame_; }
    // Pixel size of the root texture.
    int nativeWidth() const;
    int nativeHeight() const;
    // Pixels per point of the root texture.
    float scale() const;

    // The GPU texture holding the pixels; null for placeholders or when disposed.
    virtual gpu::Texture* gpuTexture();
    // The root this texture's pixels live in (this object for a root).
    virtual std::shared_ptr<Texture> rootTexture();
    const Texture* root() const;
    bool isRoot() const { return root() == this; }
    // Local texture coordinates (0..1) to the root's.
    void localToRoot(float u, float v, float& ru, float& rv) const;
    const gpu::Matrix& toRoot() const { return toRoot_; }

    // Name for lookups and the recording backend ("" when unnamed).
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // Unique serial number of this texture object.
    unsigned id() const { return id_; }

    // Frees the GPU texture of a root (sub-textures leave their root alone).
    virtual void dispose();

protected:
    Texture(float width, float height);
    void setSize(float width, float height) {
        width_ = width;
        height_ = height;
    }
    std::shared_ptr<gpu::Texture> gpu_;
    std::shared_ptr<Texture> parent_;
    gpu::Matrix toRoot_;
    std::optional<gpu::Rect> frame_;
    // Sets the root's pixel size and scale; the size in points follows.
    void setNative(int width, int height, float scale);
    int nativeWidth_ = 0, nativeHeight_ = 0; // roots only
    float scale_ = 1;                        // roots only

private:
    float width_ = 0, height_ = 0;
    std::string name_;
    unsigned id_ = 0;
};

} // namespace kit::display
