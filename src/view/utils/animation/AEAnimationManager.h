#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "utils/animation/AnimationLayer.h"

namespace utils {

// One playing vector animation: its clock in seconds, its frame range, markers, layers and
// the templates of its nested animations. Every move of the clock seeks all layers, then
// brings every layer's display up to date.
class AEAnimationManager : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<AEAnimationManager>;
    struct Marker {
        double frame = 0;
        dyn::Value value;
        bool fired = false;
    };
    // A frame this close past the out frame still counts as inside the range.
    static constexpr double EPSILON = 0.0001;

    static Ptr make() { return std::make_shared<AEAnimationManager>(); }
    // A parsed document, read at the art scale and precomputed; not seeked. Throws
    // BodymovinParser::FormatError when the document lacks what the reader needs.
    static Ptr loadFromJSON(const nlohmann::json& json);
    // The largest document read: an exported animation of the most layers the parser takes
    // is far smaller.
    static constexpr std::size_t MAXDOCUMENTBYTES = 8u << 20;
    // A document's text, named for the error: one that is not JSON (the parser's reason),
    // lacks what the reader needs (the key) or passes a limit (which) gives one logged error
    // naming the file, and an animation with nothing in it.
    static Ptr loadDocument(const std::string& name, const std::string& text);

    Ptr clone() const;
    void forceLayerShow(const std::string& name, const std::string& = "");
    void forceLayerHide(const std::string& name, const std::string& = "");
    void pushLayer(AnimationLayer::Ptr layer) { layers.push_back(std::move(layer)); }
    void precompute();
    // Its layers and those of their nested compositions, all the way down.
    int layercount() const;
    void reset(bool fromEnd = false);
    void advanceTime(double dt);
    void internalseek(double frame);
    void seek(double frame);
    double set_framerate(double v);
    double get_totaltime() const { return _framerate * out_frame; }

    double wrapFrame(double f) const;
    double clampFrame(double f) const;

    static const dyn::Class& reflection();
    // Every class of the player, by name.
    static void registerClasses();

    double in_frame = 0, out_frame = 0, width = 0, height = 0;
    bool loop = true;
    bool completed = false;
    std::function<void()> onComplete;
    std::function<void(const dyn::Value&)> onMarker;
    std::vector<AnimationLayer::Ptr> layers;
    std::map<std::string, Ptr> subanimations;
    std::vector<Marker> markers;
    double time = 0, frame = 0;
    double framerate = 0, _framerate = 0;

    // The sprite showing this animation was disposed, maybe by one of its own callbacks:
    // the frame in progress stops and no later one moves a layer.
    void detach() { detached_ = true; }

private:
    bool detached_ = false;
    void fireMarkers(double f);
    void rearmMarkers();
    AnimationLayer* firstLayerNamed(const std::string& name) const;
};

} // namespace utils
