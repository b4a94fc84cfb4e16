#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/gpu/BlendMode.h"
#include "utils/animation/AEAnimationManager.h"
#include "utils/JsonRead.h"

namespace utils {

// Reads an exported vector-animation document (already parsed JSON) into an animation:
// markers and image-sequence remaps, image sources, nested compositions in build order,
// layers with their transforms, masks and effects. Values are scaled by factor.
class BodymovinParser {
public:
    using Json = nlohmann::json;
    using Manager = AEAnimationManager::Ptr;
    using Layer = AnimationLayer::Ptr;
    using List = animation::Keyframes;

    struct ImageRecord {
        Json w, p, h;
    };
    using ImageMap = std::map<std::string, ImageRecord>;
    using SubMap = std::map<std::string, Manager>;
    struct Remap {
        std::string target = "null";
        std::string parent;
        double fps = 0;
        bool fix_position = false;
        int layer = 0;
    };
    // Sequences longer than this are refused rather than built.
    static constexpr double MAXREMAPIMAGES = 10000;
    // Layers a document may build, each use of a nested composition counted with all of
    // its layers: every layer is drawn each frame, and a mod can ship the file.
    static constexpr int MAXLAYERS = 500;
    // Compositions nested deeper than this are refused before any is built: each level is
    // copied into every use above it.
    static constexpr int MAXDEPTH = 16;

    static double factor;

    // Throws AnimationFormatError naming the key the document lacks, AnimationLimitError
    // past MAXLAYERS or MAXDEPTH.
    static Manager loadFromJSON(const Json& json, double scale = 1);
    static void parseLayers(const std::optional<std::string>& name, const Json& layers,
                            const Manager& manager, SubMap& subanimations, const ImageMap& images,
                            const std::vector<Remap>* remaps);
    static Layer parseLayer(const Json& layer, const Manager& manager, SubMap& subanimations,
                            const ImageMap& images);
    static std::string getBlendMode(int mode);
    static kit::gpu::BlendMode blendModeNamed(const std::string& name);

    static void parsePropValue(const Json& prop, List& target, bool scaled = true);
    static void parsePropMulti(const Json& prop, List& target, bool scaled = true);
    static LayerMask::Ptr parseMask(const Json& mask, const Layer& layer);
    static animation::BezierWarpEffect::Ptr parseBezierWarpEffect(const Json& params,
                                                                  const Layer& layer);
    static std::shared_ptr<animation::SecondTransformEffect>
    parseSecondTransformEffect(const Json& params, const Layer& layer);

    // Image names of a sequence: one per step of the sequence's rate, from the layer's in frame.
    static List::Ptr remapKeyframes(const Json& layer, const Remap& remap,
                                    const AEAnimationManager& manager);
    // The keyframe objects of "k" in order of their whole start frames; the document keeps its own.
    static std::vector<const Json*> sortedKeyframes(const Json& k);
    // The flat x, y list of a shape's vertices at factor.
    static std::vector<double> vertexList(const Json& shape);

private:
    // Counts layers built into the document; throws past MAXLAYERS.
    static void built(int layers);
    static int builtlayers;

    static void readMarkers(const Json& json, AEAnimationManager& manager,
                            std::vector<Remap>& remaps);
    static Remap readRemap(const Json& command);
    // The assets by their id's text, the first of each id; one without an id is under "null".
    using AssetIndex = std::unordered_map<std::string, const Json*>;
    static AssetIndex indexAssets(const Json& assets);
    // Throws AnimationLimitError when compositions nest past MAXDEPTH.
    static void checkDepth(const Json& assets, const AssetIndex& index);
    static int nestedDepth(const Json& asset, const AssetIndex& index, int level,
                           std::unordered_map<const Json*, int>& known);
    static void buildOrder(const Json& assets, const AssetIndex& index, std::vector<Json>& order,
                           ImageMap& images);
    static void buildSubanimation(const Json& asset, const Manager& main, const ImageMap& images,
                                  const std::vector<Remap>& remaps);
    static const Remap* matchRemap(const Json& layer, const std::optional<std::string>& name,
                                   const std::vector<Remap>* remaps);
    static void readSource(const Json& json, AnimationLayer& layer,
                           const AEAnimationManager& manager, SubMap& subanimations,
                           const ImageMap& images);
    static void readTransform(const Json& ks, AnimationLayer& layer);
    static void readMask(const Json& json, const Layer& layer);
    static void readEffects(const Json& effects, const Layer& layer);
};

} // namespace utils
