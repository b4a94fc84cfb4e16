/*
 * Builds a playable AEAnimationManager from a Bodymovin JSON document. The work runs in a fixed
 * order: markers are read first because they hold the remap commands that layers are matched
 * against, then assets are indexed and checked for depth, then compositions are built, and the
 * main layers come last. A finished composition lies in the main manager's subanimations, from
 * which readSource clones it into each layer that uses it. The scale and the layer count are
 * static and belong to the load in progress, so two loads must not overlap.
 */
#include "utils/animation/BodymovinParser.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "utils/animation/AnimationLimitError.h"
#include "utils/animation/AnimationTrace.h"
#include "utils/animation/StringKeyframe.h"

namespace utils {

using J = JsonRead;

double BodymovinParser::factor = 1;
int BodymovinParser::builtlayers = 0;

// The count is raised before the test, so a document that lands exactly on MAXLAYERS still passes.
// A load that throws leaves its count behind, which does no harm because loadFromJSON starts from
// zero.
void BodymovinParser::built(int layers) {
    builtlayers += layers;
    if (builtlayers > MAXLAYERS)
        throw AnimationLimitError("more than " + std::to_string(MAXLAYERS) +
                                  " layers, its nested compositions counted at each use");
}

BodymovinParser::Manager BodymovinParser::loadFromJSON(const Json& json, double scale) {
    factor = scale;
    builtlayers = 0;
    Manager manager = AEAnimationManager::make();
    manager->set_framerate(J::number(json, "fr"));
    manager->in_frame = J::number(json, "ip");
    manager->out_frame = J::number(json, "op");
    manager->width = J::number(json, "w") * scale;
    manager->height = J::number(json, "h") * scale;
    std::vector<Remap> remaps;
    readMarkers(json, *manager, remaps);
    // This is a copy, so the caller's document keeps its order. The index stores pointers into it,
    // which is why it is reversed before indexing and must stay unchanged until the compositions
    // are built.
    Json assets = J::requireArray(json, "assets");
    // indexAssets keeps the first asset it meets under an id, so after reversing, the last one in
    // the document wins.
    std::reverse(assets.begin(), assets.end());
    const AssetIndex index = indexAssets(assets);
    // Must come before building, so a document nested too deeply is refused before its
    // compositions are cloned into each other.
    checkDepth(assets, index);
    std::vector<Json> order;
    ImageMap images;
    buildOrder(assets, index, order, images);
    // An asset without "id" is ordered under a null id, so it is found by one too.
    for (const Json& id : order)
        if (const auto asset = index.find(id.dump()); asset != index.end())
            buildSubanimation(*asset->second, manager, images, remaps);
    // The main composition has no name, so just the remaps with an empty parent can match its
    // layers. It comes last because its layers clone compositions that have to be finished by
    // then.
    parseLayers(std::nullopt, J::requireArray(json, "layers"), manager, manager->subanimations,
                images, &remaps);
    return manager;
}

void BodymovinParser::readMarkers(const Json& json, AEAnimationManager& manager,
                                  std::vector<Remap>& remaps) {
    for (const Json& marker : J::requireArray(json, "markers")) {
        // A marker at time 0 is not kept as a marker: its comment must be a JSON object with a
        // "remap" array. Parsing runs with exceptions off, so text that is not JSON, or none at
        // all, ends in AnimationFormatError like the other format faults.
        if (J::has(marker, "tm") && J::number(marker, "tm") == 0) {
            Json commands =
                Json::parse(J::text(&J::require(marker, "cm")).value_or(""), nullptr, false);
            if (commands.is_discarded() || !commands.is_object()) throw AnimationFormatError("cm");
            for (const Json& command : J::requireArray(commands, "remap"))
                remaps.push_back(readRemap(command));
            continue;
        }
        AEAnimationManager::Marker record;
        record.frame = J::number(marker, "tm");
        if (auto cm = J::text(marker, "cm")) record.value = dyn::Value(*cm);
        manager.markers.push_back(record);
    }
}

BodymovinParser::Remap BodymovinParser::readRemap(const Json& command) {
    if (!command.is_object()) throw AnimationFormatError("remap");
    Remap r;
    // A missing parent becomes an empty string, which matchRemap takes as the main composition.
    r.target = J::text(command, "target").value_or("null");
    r.parent = J::text(command, "parent").value_or("");
    r.fps = J::number(command, "fps");
    r.fix_position = J::boolean(command, "fix_position");
    r.layer = J::integer(command, "layer");
    return r;
}

BodymovinParser::AssetIndex BodymovinParser::indexAssets(const Json& assets) {
    AssetIndex index;
    for (const Json& asset : assets) {
        if (!asset.is_object()) throw AnimationFormatError("assets");
        // Ids are compared in their dumped form, so the number 5 and the string "5" are different
        // keys and a refId must match in type as well. emplace ignores a key that is already
        // there.
        index.emplace(J::has(asset, "id") ? asset["id"].dump() : "null", &asset);
    }
    return index;
}

// The compositions a composition uses, each level at most once down any path: a document
// that nests deeper is refused while walking MAXDEPTH levels, however long its chain.
int BodymovinParser::nestedDepth(const Json& asset, const AssetIndex& index, int level,
                                 std::unordered_map<const Json*, int>& known) {
    // level is the place of this asset on the current path, counting from 1, and a known depth
    // includes the asset itself. An asset met at level 3 with a known depth of 4 therefore reaches
    // level 6, which can be tested without walking it again.
    const auto k = known.find(&asset);
    if (level + (k == known.end() ? 0 : k->second - 1) > MAXDEPTH)
        throw AnimationLimitError("compositions nested more than " + std::to_string(MAXDEPTH) +
                                  " deep");
    if (k != known.end()) return k->second;
    // The iterator k must not be used from here on, since inserting may rehash the map.
    known[&asset] = 1; // a composition that uses itself goes no deeper
    int depth = 1;
    for (const Json& layer : J::requireArray(asset, "layers")) {
        const Json* ref = J::find(layer, "refId");
        if (!ref || ref->is_null()) continue;
        const auto used = index.find(ref->dump());
        if (used == index.end() || !J::has(*used->second, "layers")) continue;
        depth = std::max(depth, 1 + nestedDepth(*used->second, index, level + 1, known));
    }
    known[&asset] = depth;
    return depth;
}

void BodymovinParser::checkDepth(const Json& assets, const AssetIndex& index) {
    // One table serves all starting points, so a composition shared by many is walked once.
    std::unordered_map<const Json*, int> known;
    for (const Json& asset : assets)
        if (J::has(asset, "layers")) nestedDepth(asset, index, 1, known);
}

// Sorts the assets into images, recorded by id, and compositions, whose ids go into order. The
// compositions an asset uses directly are listed ahead of it, and an id keeps the place of its
// first mention. If X uses Y and X is visited first, the result is Y, X, and Y's own turn does not
// list it again.
void BodymovinParser::buildOrder(const Json& assets, const AssetIndex& index,
                                 std::vector<Json>& order, ImageMap& images) {
    std::unordered_set<std::string> listed;
    auto list = [&](const Json& id) {
        if (listed.insert(id.dump()).second) order.push_back(id);
    };
    for (const Json& asset : assets) {
        const Json id = J::has(asset, "id") ? asset["id"] : Json();
        if (!J::has(asset, "layers")) {
            // The raw JSON values are stored as they stand; readSource converts and scales them
            // when a layer uses the image.
            images[J::text(&id).value_or("null")] = {
                asset.value("w", Json()), asset.value("p", Json()), asset.value("h", Json())};
            continue;
        }
        for (const Json& layer : J::requireArray(asset, "layers")) {
            const Json* ref = J::find(layer, "refId");
            if (!ref || ref->is_null()) continue;
            const auto used = index.find(ref->dump());
            if (used != index.end() && J::has(*used->second, "id") &&
                J::has(*used->second, "layers"))
                list(*ref);
        }
        list(id);
    }
}

// Frame rate and size come from the main manager, not from the asset. The sub-manager is stored
// after its layers are parsed, so a layer that refers to its own composition finds no entry yet
// and is left without a subanimation, rather than recursing.
void BodymovinParser::buildSubanimation(const Json& asset, const Manager& main,
                                        const ImageMap& images, const std::vector<Remap>& remaps) {
    Manager sub = AEAnimationManager::make();
    sub->set_framerate(main->framerate);
    sub->width = main->width;
    sub->height = main->height;
    sub->out_frame = main->out_frame;
    const Json& layers = J::requireArray(asset, "layers");
    // Widens the span to cover the layers and does not shrink it: with a main out_frame of 100 and
    // layers ending at 80 and 120, out_frame becomes 120.
    for (const Json& layer : layers) {
        sub->in_frame = std::min(sub->in_frame, J::number(layer, "ip"));
        sub->out_frame = std::max(sub->out_frame, J::number(layer, "op"));
    }
    std::string id = J::text(J::find(asset, "id")).value_or("null");
    parseLayers(id, layers, sub, main->subanimations, images, &remaps);
    main->subanimations[id] = sub;
}

// The first remap with this layer number and composition wins. The result points into the caller's
// vector, so that must not grow while it is in use.
const BodymovinParser::Remap* BodymovinParser::matchRemap(const Json& layer,
                                                          const std::optional<std::string>& name,
                                                          const std::vector<Remap>* remaps) {
    if (!remaps) return nullptr;
    double ind = J::number(layer, "ind");
    for (const Remap& r : *remaps)
        if (r.layer == ind && (name ? r.parent == *name : r.parent.empty())) return &r;
    return nullptr;
}

BodymovinParser::List::Ptr BodymovinParser::remapKeyframes(const Json& layer, const Remap& remap,
                                                           const AEAnimationManager& manager) {
    double start = J::number(layer, "ip"), end = manager.out_frame;
    auto list = List::make(end);
    list->animated = true;
    // One image is shown for step frames. At 30 frames per second, fps 15 and an out_frame of 60,
    // step is 2 and count 30, giving names that end in 0000 to 0029 at start, start + 2 and so on.
    // An fps of 0 with a positive frame rate makes step infinite and count 0, so the list stays
    // empty.
    double step = manager.framerate / remap.fps;
    double count = std::ceil(end / step);
    // A sequence without a frame rate or with a runaway one is refused, not looped on.
    if (std::isnan(count) && remap.fps == 0) count = 0;
    // Written as a negated comparison so that NaN is refused too. It also has to precede the cast
    // to int below.
    if (!(count <= MAXREMAPIMAGES)) throw AnimationFormatError("fps");
    double frame = start;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        auto k = std::make_shared<animation::StringKeyframe>(
            remap.target + (i < 10 ? "000" : "00") + std::to_string(i));
        k->start_frame = frame;
        frame += step;
        list->add(k);
    }
    return list;
}

void BodymovinParser::parseLayers(const std::optional<std::string>& name, const Json& layers,
                                  const Manager& manager, SubMap& subanimations,
                                  const ImageMap& images, const std::vector<Remap>* remaps) {
    for (const Json& json : layers) {
        if (!json.is_object()) throw AnimationFormatError("layers");
        // Counted before the type is looked at, so a layer that is skipped as unknown still uses
        // up part of the limit.
        built(1);
        // Tested before the type check, so a remapped layer becomes a SEQUENCE whatever its "ty"
        // is. Its source size and type are set after parseLayer, since readSource may have filled
        // in others.
        if (const Remap* remap = matchRemap(json, name, remaps)) {
            List::Ptr names = remapKeyframes(json, *remap, *manager);
            Layer layer = parseLayer(json, manager, subanimations, images);
            layer->source_width = manager->width;
            layer->source_height = manager->height;
            layer->type = AnimationLayer::SEQUENCE;
            layer->fixRemapPosition = remap->fix_position;
            layer->remap_keyframes = names->clone();
            manager->pushLayer(layer);
            continue;
        }
        int ty = J::integer(json, "ty");
        if (ty != 0 && ty != 1 && ty != 2 && ty != 9 && ty != 3) {
            AnimationTrace::line("Unknown layer type " +
                                 J::text(J::find(json, "ty")).value_or("null"));
            continue;
        }
        Layer layer = parseLayer(json, manager, subanimations, images);
        // Types 2 and 9 both end up as IMAGE.
        layer->type =
            ty == 0 ? AnimationLayer::PRECOMP
                    : (ty == 1 ? AnimationLayer::SOLID
                               : (ty == 3 ? AnimationLayer::NULLLAYER : AnimationLayer::IMAGE));
        if (ty == 1) {
            std::string sc = J::text(&J::require(json, "sc")).value_or("");
            // "#ff8000" becomes ff8000 and is read as hex 16744448. If anything is left over after
            // the digits, or the string is empty, the color falls back to 0.
            sc.erase(std::remove(sc.begin(), sc.end(), '#'), sc.end());
            char* endp = nullptr;
            long v = std::strtol(sc.c_str(), &endp, 16);
            layer->color = (!sc.empty() && endp && *endp == 0) ? static_cast<int>(v) : 0;
        }
        manager->pushLayer(layer);
    }
}

std::string BodymovinParser::getBlendMode(int mode) {
    return mode == 1 ? "multiply" : (mode == 2 ? "screen" : "normal");
}

kit::gpu::BlendMode BodymovinParser::blendModeNamed(const std::string& name) {
    if (name == "multiply") return kit::gpu::BlendMode::Multiply;
    if (name == "screen") return kit::gpu::BlendMode::Screen;
    return kit::gpu::BlendMode::Normal;
}

// Finds what the layer draws, in one of three ways: from its own fields when it has no refId, from
// the image table for type 2, or else from a composition built earlier.
void BodymovinParser::readSource(const Json& json, AnimationLayer& layer,
                                 const AEAnimationManager& manager, SubMap& subanimations,
                                 const ImageMap& images) {
    if (!J::has(json, "refId")) {
        layer.source_name =
            J::has(json, "source_name") ? J::text(json, "source_name") : J::text(json, "nm");
        // Sizes from the document are scaled here, while manager.width and manager.height were
        // already scaled at load and must not be multiplied again.
        layer.source_width = J::has(json, "sw") ? J::number(json, "sw") * factor : manager.width;
        layer.source_height = J::has(json, "sh") ? J::number(json, "sh") * factor : manager.height;
        return;
    }
    layer.refId = J::text(json, "refId");
    std::string ref = layer.refId.value_or("null");
    if (J::number(json, "ty") == 2) {
        auto image = images.find(ref);
        // An unknown image is not an error; the layer keeps its default name and size.
        if (image == images.end()) return;
        std::string p = J::text(&image->second.p).value_or("");
        // Drops the extension, so "hero.png" gives "hero". Without a dot, rfind returns npos and
        // the whole name stays.
        layer.source_name = p.substr(0, p.rfind('.'));
        layer.source_width = J::number(&image->second.w) * factor;
        layer.source_height = J::number(&image->second.h) * factor;
        return;
    }
    auto sub = subanimations.find(ref);
    if (sub != subanimations.end()) {
        // The copy is counted before it is made, so a document that multiplies its layers by
        // nesting hits the limit before that copy takes up memory. Cloning gives each use its own
        // playing state.
        built(sub->second->layercount());
        layer.subanimation = sub->second->clone();
    } else
        AnimationTrace::line("Subanimation " + ref + " does not exist");
}

void BodymovinParser::readTransform(const Json& ks, AnimationLayer& layer) {
    LayerTransform& t = *layer.transform;
    parsePropMulti(J::requireObject(ks, "a"), *t.anchor);
    parsePropMulti(J::requireObject(ks, "p"), *t.position);
    parsePropMulti(J::requireObject(ks, "s"), *t.scale);
    parsePropValue(J::requireObject(ks, "r"), *t.rotation);
    parsePropValue(J::requireObject(ks, "o"), *t.opacity);
    // px and py are optional, unlike the five properties above; the flags record whether the
    // separate curves were filled.
    t.has_position_x = J::has(ks, "px");
    if (t.has_position_x) parsePropValue(J::requireObject(ks, "px"), *t.position_x);
    t.has_position_y = J::has(ks, "py");
    if (t.has_position_y) parsePropValue(J::requireObject(ks, "py"), *t.position_y);
}

void BodymovinParser::readMask(const Json& json, const Layer& layer) {
    layer->hasMask = J::boolean(json, "hasMask");
    const Json* masks = J::find(json, "masksProperties");
    // A layer passes without a mask when hasMask is false and there is no masksProperties at all.
    // Once either is there, masksProperties must be an array with at least one entry, of which the
    // first is used.
    if (!layer->hasMask && !masks) return;
    if (!masks || !masks->is_array() || masks->empty())
        throw AnimationFormatError("masksProperties");
    if (masks->size() > 1)
        AnimationTrace::line("Only one mask supported @ " +
                             J::text(J::find(json, "ind")).value_or("null"));
    const Json& first = (*masks)[0];
    LayerMask::Ptr mask = parseMask(first, layer);
    // Mode "s" flips the flag parseMask has set, so a mask that was already inverted ends up not
    // inverted.
    if (J::text(first, "mode") == std::optional<std::string>("s")) mask->invert = !mask->invert;
    mask->precompute();
    // Read after precompute, so keep that order. A mask without a path is dropped and hasMask
    // cleared, so the layer does not claim a mask it lacks.
    animation::FloatList path = animation::listOf(mask->keyframes->value);
    if (path && !path->empty())
        layer->mask = mask;
    else
        layer->hasMask = false;
}

void BodymovinParser::readEffects(const Json& effects, const Layer& layer) {
    if (!effects.is_array()) throw AnimationFormatError("ef");
    for (const Json& effect : effects) {
        // Effects that are not switched on are skipped before their contents are read. If two
        // enabled effects of one kind follow each other, the later replaces the earlier.
        if (J::number(effect, "en") != 1) continue;
        std::string mn = J::text(effect, "mn").value_or("null");
        if (mn == "ADBE BEZMESH")
            layer->bezierWarpEffect = parseBezierWarpEffect(J::requireArray(effect, "ef"), layer);
        else if (mn == "ADBE Geometry2")
            layer->secondTransformEffect =
                parseSecondTransformEffect(J::requireArray(effect, "ef"), layer);
        else if (mn != "ADBE LIQUIFY" && mn.rfind("ADBE CM Wiggle", 0) != 0)
            AnimationTrace::line("Unknown effect " + mn);
    }
}

BodymovinParser::Layer BodymovinParser::parseLayer(const Json& json, const Manager& manager,
                                                   SubMap& subanimations, const ImageMap& images) {
    Layer layer = AnimationLayer::make(manager);
    layer->index = J::integer(json, "ind");
    layer->name = J::text(json, "nm");
    layer->blend_mode = blendModeNamed(getBlendMode(J::integer(json, "bm")));
    // -1 stands for no parent.
    layer->parent = J::has(json, "parent") ? J::integer(json, "parent") : -1;
    readSource(json, *layer, *manager, subanimations, images);
    layer->in_frame = J::number(json, "ip");
    // Has to be set before the effects are read, because a BezierPoint takes the end of its
    // keyframe lists from its layer's out frame.
    layer->out_frame = J::number(json, "op");
    // Without "st" the layer keeps the start_frame it was made with.
    if (J::has(json, "st")) layer->start_frame = J::number(json, "st");
    layer->time_stretch = J::number(json, "sr");
    layer->auto_orient = J::number(json, "ao") == 1;
    readTransform(J::requireObject(json, "ks"), *layer);
    if (J::has(json, "tm")) {
        // The list is created just for layers with "tm", and it ends with the composition rather
        // than with the layer.
        layer->time_remap = List::make(manager->out_frame);
        parsePropValue(J::requireObject(json, "tm"), *layer->time_remap, false);
    }
    if (J::has(json, "hasMask")) readMask(json, layer);
    if (J::has(json, "ef")) readEffects(json["ef"], layer);
    return layer;
}

} // namespace utils
