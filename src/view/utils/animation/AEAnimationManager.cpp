/*
 * Loads, copies and plays a layered animation. advanceTime and seek both settle on a frame inside
 * the range and pass it to internalseek, which fires due markers, seeks the layers and then
 * refreshes their displays. Callbacks run in the middle of this and may reset or detach the
 * animation, so state is checked again after them. The layers must have their sprites before the
 * first seek.
 */
#include "utils/animation/AEAnimationManager.h"

#include <cmath>

#include "dyn/Std.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "utils/animation/AnimationLimitError.h"
#include "utils/animation/AnimationTrace.h"
#include "utils/animation/BodymovinParser.h"

namespace utils {

// The reader gets the inverse of the art scale: a scale of 0.5 is passed on as 2.
AEAnimationManager::Ptr AEAnimationManager::loadFromJSON(const nlohmann::json& json) {
    Ptr manager = BodymovinParser::loadFromJSON(json, 1.0 / Screen::get_scale4kto1080());
    manager->precompute();
    return manager;
}

AEAnimationManager::Ptr AEAnimationManager::loadDocument(const std::string& name,
                                                         const std::string& text) {
    // Two handlers are needed because the JSON library's exceptions derive from std::exception,
    // not from std::runtime_error.
    try {
        if (text.size() > MAXDOCUMENTBYTES)
            throw AnimationLimitError("larger than " + std::to_string(MAXDOCUMENTBYTES) + " bytes");
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object()) throw AnimationFormatError("(document)");
        return loadFromJSON(json);
    } catch (const std::runtime_error& e) { // a format or limit error
        kit::log::Log::error("Animation " + name + ": " + e.what());
    } catch (const nlohmann::json::exception& e) { // the parse error says where and why
        kit::log::Log::error("Animation " + name + ": " + e.what());
    }
    // Reached only after an error, so the caller gets an animation and not null. The frame rate is
    // set because advanceTime divides by _framerate, which starts at 0.
    Ptr empty = make();
    empty->set_framerate(30);
    return empty;
}

// The copy starts afresh: markers unfired, clock at 0, looping on and no callbacks.
AEAnimationManager::Ptr AEAnimationManager::clone() const {
    Ptr copy = make();
    copy->in_frame = in_frame;
    copy->out_frame = out_frame;
    copy->set_framerate(framerate);
    for (const Marker& m : markers) copy->markers.push_back({m.frame, m.value, false});
    for (const AnimationLayer::Ptr& l : layers) copy->pushLayer(l->clone());
    return copy;
}

// Unnamed layers are passed over, and of several with the same name only the first is found.
AnimationLayer* AEAnimationManager::firstLayerNamed(const std::string& name) const {
    for (const AnimationLayer::Ptr& l : layers)
        if (l->name && *l->name == name) return l.get();
    return nullptr;
}

// An unknown name is ignored. Both flags are written so that only one is ever set here; the sprite
// changes at the next updateSpriteDisplay.
void AEAnimationManager::forceLayerShow(const std::string& name, const std::string&) {
    if (AnimationLayer* l = firstLayerNamed(name)) {
        l->force_show = true;
        l->force_hide = false;
    }
}

void AEAnimationManager::forceLayerHide(const std::string& name, const std::string&) {
    if (AnimationLayer* l = firstLayerNamed(name)) {
        l->force_show = false;
        l->force_hide = true;
    }
}

// Three layers, one of them holding a nested animation of two, count as 5.
int AEAnimationManager::layercount() const {
    int n = static_cast<int>(layers.size());
    for (const AnimationLayer::Ptr& l : layers)
        if (l->subanimation) n += l->subanimation->layercount();
    return n;
}

void AEAnimationManager::precompute() {
    for (auto& [id, sub] : subanimations) sub->precompute();
    for (const AnimationLayer::Ptr& l : layers) l->precompute();
}

// The second fmod brings negative remainders into the range. With frames 10 to 20, r is 10.0001,
// and frame 8 gives -2, then 8.0001, then 18.0001. EPSILON keeps frame 20 itself from wrapping to
// 10.
double AEAnimationManager::wrapFrame(double f) const {
    double r = (out_frame + EPSILON) - in_frame;
    if (r == 0) return in_frame;
    return std::fmod(std::fmod(f - in_frame, r) + r, r) + in_frame;
}

// NaN passes through unchanged; the upper limit is slightly past out_frame.
double AEAnimationManager::clampFrame(double f) const {
    if (!(f > in_frame) && !std::isnan(f)) f = in_frame;
    if (f > out_frame + EPSILON) f = out_frame + EPSILON;
    return f;
}

void AEAnimationManager::rearmMarkers() {
    for (Marker& m : markers) m.fired = false;
}

// Markers are rearmed after the seek, which may fire some; the other way round, a reset to the end
// would leave them spent.
void AEAnimationManager::reset(bool fromEnd) {
    completed = false;
    seek(fromEnd ? out_frame : in_frame);
    rearmMarkers();
}

void AEAnimationManager::advanceTime(double dt) {
    if (detached_) return;
    time += dt;
    bool backwards = dt < 0, wrapped = false;
    // _framerate is seconds per frame. At 30 frames a second, out_frame 60 gives 2 seconds, so a
    // looping clock reaching 2.01 goes back to 0.01, frame 0.3.
    double outTime = out_frame * _framerate;
    if (loop && !backwards && time >= outTime) {
        time -= outTime;
        wrapped = true;
    } else if (loop && backwards && time < in_frame * _framerate) {
        time += outTime;
        wrapped = true;
    }
    double f = time / _framerate;
    frame = loop ? wrapFrame(f) : clampFrame(f);
    internalseek(frame);
    if (!loop && !completed && (backwards ? frame <= in_frame : frame >= out_frame)) {
        // Set before the callback, so that a reset made inside it can clear the flag again.
        completed = true;
        if (onComplete) onComplete();
        if (detached_) return;
        // A callback that reset the animation has already shown its first frame.
        if (completed) internalseek(backwards ? in_frame : out_frame);
    }
    // Done after the seek, so a marker already fired in the last round waits for the next advance,
    // even if the new frame is past it.
    if (wrapped) rearmMarkers();
}

// Fires whatever is unfired at or before f, in list order: a jump from 0 to 50 fires markers at 10
// and 40 in one go.
void AEAnimationManager::fireMarkers(double f) {
    // By index: a callback may reset the animation, which re-arms the list in place.
    for (std::size_t i = 0; i < markers.size(); ++i) {
        Marker& m = markers[i];
        if (m.fired || !(m.frame <= f)) continue;
        m.fired = true;
        if (AnimationTrace::on())
            AnimationTrace::line("firing marker " + dyn::Std::string(m.value) + " " +
                                 dyn::Std::formatFloat(m.frame) + " " + dyn::Std::formatFloat(f));
        // The callback may replace itself or the markers: hold a copy of both.
        dyn::Value value = m.value;
        auto callback = onMarker;
        if (callback) callback(value);
    }
}

void AEAnimationManager::internalseek(double f) {
    if (onMarker) fireMarkers(f);
    // A marker callback may have detached the animation, in which case no layer may be moved.
    if (detached_) return;
    for (const AnimationLayer::Ptr& l : layers) l->seek(f);
    // A second loop, because a display takes its matrix through the bone sprites, and a parent's
    // bone may belong to a later layer.
    for (const AnimationLayer::Ptr& l : layers) l->updateSpriteDisplay();
}

void AEAnimationManager::seek(double f) {
    f = loop ? wrapFrame(f) : clampFrame(f);
    frame = f;
    // Keeps the clock in step with the frame: frame 15 at 30 a second is 0.5 seconds.
    time = _framerate * f;
    internalseek(f);
}

// Both fields have to change together: 25 gives 0.04 seconds per frame.
double AEAnimationManager::set_framerate(double v) {
    framerate = v;
    _framerate = 1.0 / v;
    return v;
}

} // namespace utils
