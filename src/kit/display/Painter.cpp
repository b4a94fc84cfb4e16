/*
 * Turns a tree of display objects into backend calls, combining matrix, alpha and blend mode on a
 * state stack as it goes down. Objects draw themselves by calling back into the painter, and
 * meshes end in drawMesh, which reads the top state. Each render target sets the current stack
 * aside and starts a new one, so drawing into a texture does not inherit the surrounding state.
 */
#include "kit/display/Painter.h"

#include "kit/display/DisplayObject.h"
#include "kit/display/FragmentFilter.h"
#include "kit/display/Mesh.h"

namespace kit::display {

namespace {

// The current painter; render textures draw through it.
Painter*& currentPainter() {
    static Painter* p = nullptr;
    return p;
}

} // namespace

Painter::Painter(RenderBackend& backend) : backend_(backend) {
    if (currentPainter() == nullptr) currentPainter() = this;
}

Painter::~Painter() {
    if (currentPainter() == this) currentPainter() = nullptr;
}

Painter* Painter::current() { return currentPainter(); }

void Painter::makeCurrent() { currentPainter() = this; }

void Painter::pushState() { states_.push_back(states_.back()); }

void Painter::popState() {
    // The bottom state stays even after one pop too many, because state() and drawMesh read the
    // last element unconditionally.
    if (states_.size() > 1) states_.pop_back();
}

void Painter::drawObject(DisplayObject& object) {
    if (!object.visible() || object.alpha() <= 0 || object.scaleX() == 0 || object.scaleY() == 0)
        return;
    drawObject(object, object.transformationMatrix(), 1.0f, gpu::BlendMode::Auto);
}

void Painter::drawObject(DisplayObject& object, const gpu::Matrix& matrix, float alpha,
                         gpu::BlendMode blend) {
    pushState();
    // This reference points into states_, which a nested pushState may reallocate, so it must not
    // be used once the mask or the object has been drawn.
    State& s = state();
    s.matrix = matrix * s.matrix;
    s.alpha *= object.alpha() * alpha;
    // An explicit blend wins over the object's own. If both are Auto, the mode inherited from the
    // parent state stays.
    gpu::BlendMode mode = blend != gpu::BlendMode::Auto ? blend : object.blendMode();
    if (mode != gpu::BlendMode::Auto) s.blend = mode;
    // Hold the mask: drawing may replace it on the object.
    std::shared_ptr<DisplayObject> mask = object.mask();
    if (mask) {
        auto* mesh = dynamic_cast<const Mesh*>(mask.get());
        backend_.beginMask(mesh && mesh->evenOddFill());
        // Drawn while the object's state is on top, so the mask's own transform is relative to the
        // object and its alpha is multiplied by the object's.
        drawObject(*mask);
        backend_.endMask(object.maskInverted());
    }
    std::shared_ptr<FragmentFilter> filter = object.filter();
    // A filter that is already drawing is passed over, so an object drawn again from within its
    // filter renders directly instead of recursing.
    if (filter && !filter->drawing())
        filter->render(*this, object);
    else
        object.render(*this);
    if (mask) backend_.popMask();
    popState();
}

void Painter::drawMesh(const Mesh& mesh, DrawKind kind, std::string_view text) {
    const State& s = states_.back();
    MeshDraw draw;
    draw.kind = kind;
    draw.mesh = &mesh;
    draw.matrix = s.matrix;
    draw.alpha = s.alpha;
    draw.blend = s.blend;
    draw.text = text;
    backend_.drawMesh(draw);
}

RenderTexture* Painter::target() const {
    return targets_.empty() ? nullptr : targets_.back().target;
}

void Painter::selectTarget() { backend_.setTarget(target()); }

void Painter::pushTarget(RenderTexture* target) {
    // The stack is moved into the frame, so states_ has to be refilled at once with a default
    // state.
    targets_.push_back(TargetFrame{target, std::move(states_)});
    states_ = {State{}};
    selectTarget();
}

void Painter::popTarget(RenderTexture* target) {
    // Searched from the top, so a texture pushed twice loses its latest entry first.
    for (std::size_t i = targets_.size(); i-- > 0;) {
        if (targets_[i].target != target) continue;
        if (i + 1 == targets_.size()) {
            states_ = std::move(targets_[i].states);
            targets_.pop_back();
            selectTarget();
        } else {
            // Out of order: the frame above inherits what this one saved.
            targets_[i + 1].states = std::move(targets_[i].states);
            targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void Painter::forgetTarget(RenderTexture* target) {
    // Going downwards, the match at i is the topmost one left, so popTarget removes just that
    // entry and the lower indices stay valid.
    for (std::size_t i = targets_.size(); i-- > 0;) {
        if (targets_[i].target == target) popTarget(target);
    }
}

void Painter::nextFrame() {
    ++frame_;
    backend_.setFrame(frame_);
}

} // namespace kit::display
