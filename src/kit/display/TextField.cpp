/*
 * Holds a text and its layout settings and turns them into glyph meshes only when a result is
 * needed. An instance setter here marks the field dirty when its value differs; bounds, textBounds
 * and render call recomposeIfNeeded, which composes when the field is dirty or the content scale
 * has moved. recompose then picks a compositor by font name and lets it fill the child container.
 * Compositors, the fallback font and the content scale are shared by all fields, in one State.
 */
#include "kit/display/TextField.h"

#include "kit/display/BitmapFont.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/TextMeshBatch.h"
#include "kit/display/TrueTypeCompositor.h"
#include "kit/display/TrueTypeFont.h"

namespace kit::display {

namespace {

struct State {
    std::map<std::string, std::shared_ptr<TextCompositor>> registry;
    // The built-in font, for formats that name no known font.
    std::shared_ptr<TextCompositor> fallback;
    double contentScale = 1;
};

State& state() {
    static State s;
    return s;
}

std::map<std::string, std::shared_ptr<TextCompositor>>& registry() { return state().registry; }
std::shared_ptr<TextCompositor>& fallback() { return state().fallback; }

} // namespace

TextField::TextField(float width, float height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), boxWidth_(width), boxHeight_(height),
      container_(std::make_shared<Sprite>()) {
    container_->setTouchable(false);
    addChild(container_);
}

void TextField::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    setRequiresRecomposition();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    setRequiresRecomposition();
}

void TextField::setOptions(const TextOptions& options) {
    if (options == options_) return;
    options_ = options;
    setRequiresRecomposition();
}

void TextField::setWordWrap(bool on) {
    // Going through setOptions on a copy means an unchanged flag causes no new composition.
    TextOptions o = options_;
    o.wordWrap = on;
    setOptions(o);
}

void TextField::setAutoScale(bool on) {
    TextOptions o = options_;
    o.autoScale = on;
    setOptions(o);
}

void TextField::setPercent(double fraction) {
    if (fraction == percent_) return;
    percent_ = fraction;
    setRequiresRecomposition();
}

void TextField::setBoxWidth(float w) {
    if (w == boxWidth_) return;
    boxWidth_ = w;
    setRequiresRecomposition();
}

void TextField::setBoxHeight(float h) {
    if (h == boxHeight_) return;
    boxHeight_ = h;
    setRequiresRecomposition();
}

void TextField::recompose() {
    // Both marks are set before any other work, so a bounds query made during composition does not
    // start a second one.
    dirty_ = false;
    composedScale_ = contentScaleFactor();
    options_.textureScale = composedScale_;
    // Emptied before the early return, so a cleared text leaves no old glyphs, nor does a batch
    // that the next compositor does not fill.
    for (const auto& child : container_->children())
        if (auto* batch = dynamic_cast<MeshBatch*>(child.get())) batch->clear();
    auto compositor = compositorFor(format_.font);
    if (!compositor || text_.empty()) return;
    compositor->fillMeshBatchContainer(*container_, boxWidth_, boxHeight_, text_, format_, percent_,
                                       options_);
    // Runs after the fill, since the fill may create the batches.
    for (const auto& child : container_->children())
        if (auto* batch = dynamic_cast<TextMeshBatch*>(child.get())) batch->setText(text_);
}

void TextField::recomposeIfNeeded() const {
    // composedScale_ starts at 0 and the content scale is above 0, so a new field composes on
    // first use; the cast lets the const bounds do so.
    if (dirty_ || composedScale_ != contentScaleFactor()) const_cast<TextField*>(this)->recompose();
}

gpu::Rect TextField::textBounds() {
    recomposeIfNeeded();
    return container_->bounds(this);
}

gpu::Rect TextField::bounds(const DisplayObject* targetSpace) const {
    recomposeIfNeeded();
    return Sprite::bounds(targetSpace);
}

void TextField::render(Painter& painter) {
    recomposeIfNeeded();
    Sprite::render(painter);
}

void TextField::registerCompositor(std::shared_ptr<TextCompositor> compositor,
                                   const std::string& fontName) {
    registry()[fontName] = std::move(compositor);
}

void TextField::unregisterCompositor(const std::string& fontName) { registry().erase(fontName); }

std::shared_ptr<TextCompositor> TextField::getCompositor(const std::string& fontName) {
    auto it = registry().find(fontName);
    return it == registry().end() ? nullptr : it->second;
}

std::shared_ptr<TextCompositor> TextField::compositorFor(const std::string& fontName) {
    // A registered compositor wins over a TrueType font of the same name.
    if (auto c = getCompositor(fontName)) return c;
    if (TrueTypeFont::find(fontName)) return TrueTypeCompositor::shared();
    // Built on first need and kept until reset.
    if (!fallback()) fallback() = BitmapFont::builtIn("mini");
    return fallback();
}

void TextField::reset() { state() = State{}; }

double TextField::contentScaleFactor() { return state().contentScale; }

void TextField::setContentScaleFactor(double factor) {
    // NaN fails the comparison too and becomes 1.
    state().contentScale = factor > 0 ? factor : 1;
}

} // namespace kit::display
