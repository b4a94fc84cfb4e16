#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/display/RenderBackend.h"
#include "kit/gpu/BlendMode.h"
#include "kit/gpu/Matrix.h"

namespace kit::display {

class DisplayObject;
class Mesh;
class RenderTexture;

// Walks display objects into a backend, keeping the state stack (matrix, alpha,
// blend mode) and the stack of render targets. One painter is current at a time;
// render textures draw through the current one.
class Painter {
public:
    struct State {
        gpu::Matrix matrix;
        float alpha = 1;
        gpu::BlendMode blend = gpu::BlendMode::Normal;
    };

    // Becomes current when no other painter is.
    explicit Painter(RenderBackend& backend);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    static Painter* current();
    void makeCurrent();
    RenderBackend& backend() { return backend_; }

    State& state() { return states_.back(); }
    void pushState();
    void popState();

    // Draws an object with its own transform, alpha and blend mode on top of the
    // current state. Invisible objects and objects of alpha 0 are skipped.
    void drawObject(DisplayObject& object);
    // Same with an explicit matrix in place of the object's own.
    void drawObject(DisplayObject& object, const gpu::Matrix& matrix, float alpha,
                    gpu::BlendMode blend = gpu::BlendMode::Auto);
    // Hands a mesh to the backend with the current state.
    void drawMesh(const Mesh& mesh, DrawKind kind, std::string_view text = {});

    // Makes a render texture the target with a fresh state; popTarget returns to
    // the target before. Pops of a texture that is not on the stack do nothing.
    void pushTarget(RenderTexture* target);
    void popTarget(RenderTexture* target);
    RenderTexture* target() const;
    // Drops a texture from the target stack (it is going away).
    void forgetTarget(RenderTexture* target);

    void setScreenSize(float width, float height) { backend_.setScreenSize(width, height); }
    void clear(std::uint32_t rgb, float alpha) { backend_.clear(rgb, alpha); }
    void setScissor(const std::optional<gpu::Rect>& rect) { backend_.setScissor(rect); }
    void flush() { backend_.flush(); }

    int frame() const { return frame_; }
    void nextFrame();

private:
    struct TargetFrame {
        RenderTexture* target;
        std::vector<State> states;
    };
    void selectTarget();

    RenderBackend& backend_;
    std::vector<State> states_{State{}};
    std::vector<TargetFrame> targets_;
    int frame_ = 0;
};

} // namespace kit::display
