// The floor by name, as the dungeon generator scripts drive it. Operations that return the
// floor give the floor's own value, so that calls chain.
#include "dyn/ClassBuilder.h"
#include "elements/dungeon/Floor.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Smith.h"
#include "elements/rewards/Trade.h"
#include "lumenkitaddons/Easing.h"

namespace elements {

namespace {

using F = Floor;
using Names = Floor::Names;
using Contents = Floor::Contents;
using NodePtr = Floor::NodePtr;

// Styles travel as their ordinals; anything else reads as none.
dyn::Value styleof(const F& f) {
    return f.style ? dyn::Value(static_cast<std::int32_t>(*f.style)) : dyn::Value();
}
// Anything but a whole number within the range of styles gives none, so a script that writes such
// a value to the style field clears the style.
std::optional<FloorStyle> tostyle(const dyn::Value& v) {
    if (!v.isInt()) return std::nullopt;
    const std::int32_t i = v.toInt();
    if (i < 0 || i >= static_cast<std::int32_t>(FloorStyles::count)) return std::nullopt;
    return static_cast<FloorStyle>(i);
}
// The enum's own conversion is tried first; a bare ordinal from 0 to 23 is accepted after that.
// The range check has to precede the cast, which would take any number.
std::optional<DungeonBlockType> tokind(const dyn::Value& v) {
    if (auto k = DungeonBlockTypes::fromValue(v)) return k;
    if (!v.isInt() || v.toInt() < 0 || v.toInt() >= 24) return std::nullopt;
    return static_cast<DungeonBlockType>(v.toInt());
}

// The second parameter exists only to have the operation run: arguments are evaluated before the
// body, so the floor's value is fetched after the work is done. The operation's own result is
// dropped.
template <class R>
dyn::Value self(F& f, R&&) {
    return f.self();
}

// These are the very members that convertmarkers fills and takeslot drains, so a script reading
// them after placing sees the slots still open.
void slotlists(dyn::ClassBuilder<F>& b) {
    b.field("requiredenemylist", &F::requiredenemylist)
        .field("easyenemylist", &F::easyenemylist)
        .field("hardenemylist", &F::hardenemylist)
        .field("requireditemlist", &F::requireditemlist)
        .field("basicitemlist", &F::basicitemlist)
        .field("gooditemlist", &F::gooditemlist)
        .field("otherstufflist", &F::otherstufflist)
        .field("goodotherstufflist", &F::goodotherstufflist);
}

// Most fields are bound straight to their member. The style needs a getter and a setter because it
// is an optional enum that scripts see as a number or null. The script's "template" is
// templatename here, since template is a reserved word in C++.
void fields(dyn::ClassBuilder<F>& b) {
    b.field("reducedpath", &F::reducedpath)
        .field("theme", &F::theme)
        .field("style", styleof, [](F& f, const dyn::Value& v) { f.style = tostyle(v); })
        .field("tileoffset", &F::tileoffset)
        .field("bgcolor", &F::bgcolor)
        .field("uicolor", &F::uicolor)
        .field("camerax", &F::camerax)
        .field("cameray", &F::cameray)
        .field("depth", &F::depth)
        .field("shops", &F::shops)
        .field("trades", &F::trades)
        .field("anvils", &F::anvils)
        .field("nodes", &F::nodes)
        .field("playerstartposition", &F::playerstartposition)
        .field("template", &F::templatename);
    slotlists(b);
}

// Binds the steps that build a floor. Those that return the floor go through self, so a script can
// chain them, while parsetemplate drops its success flag and gives the script nothing back. The
// two substitution methods ignore the floor and return the changed list.
void generation(dyn::ClassBuilder<F>& b) {
    b.method("templategenerate",
             [](F& f, const std::string& t, Names e, Names h, Names bi, Names gi, Contents o,
                Contents go, const dyn::Value& leaves) {
                 // An explicit null counts as true, just like an argument left out, so dead ends
                 // stay only when the script passes a value that reads as false.
                 return self(f, f.templategenerate(t, e, h, bi, gi, o, go,
                                                   leaves.isNull() || leaves.truth()));
             })
        .defaults({{}, {}, {}, {}, {}, {}, {}, dyn::Value(true)})
        .method("loadtemplate",
                [](F& f, const std::string& t) { return self(f, f.loadtemplate(t)); })
        .method("parsetemplate", [](F& f, const std::string& file) { f.parsetemplate(file); })
        .method("addenemies", [](F& f, Names e, Names h) { return self(f, f.addenemies(e, h)); })
        .method("additems", [](F& f, Names bi, Names gi) { return self(f, f.additems(bi, gi)); })
        .method("addotherstuff",
                [](F& f, Contents o, Contents go) { return self(f, f.addotherstuff(o, go)); })
        .method("generate",
                [](F& f, const dyn::Value& leaves) {
                    // Follows the same rule as templategenerate: null means that leaves are
                    // removed.
                    return self(f, f.generate(leaves.isNull() || leaves.truth()));
                })
        .defaults({dyn::Value(true)})
        .method("applysubstitutes",
                [](F&, Names n) { return dyn::Convert<Names>::to(F::applysubstitutes(n)); })
        .method(
            "applynodesubstitutes",
            [](F&, Contents c) { return dyn::Convert<Contents>::to(F::applynodesubstitutes(c)); })
        .method("autoaddenemies", &F::autoaddenemies)
        .method("removeleafnodes", &F::removeleafnodes)
        .method("centergrid", &F::centergrid);
}

// Binds the work on nodes and links. Where the floor's method takes a reference, the wrapper tests
// the pointer first, so a null from a script does nothing instead of being dereferenced.
void graph(dyn::ClassBuilder<F>& b) {
    b.method("addnode",
             [](F& f, double x, double y, const dyn::Value& kind) {
                 // A kind that cannot be read still adds a node, as an empty one. This keeps the
                 // indices of later nodes in step for connectbyindex.
                 return f.addnode(x, y, tokind(kind).value_or(DungeonBlockType::EMPTY));
             })
        .method("connect",
                [](F&, const NodePtr& a, const NodePtr& c) {
                    // Both ends are needed for a link; with either one null, nothing is connected.
                    if (a && c) F::connect(*a, *c);
                })
        .method("connectbyindex", &F::connectbyindex)
        .method("findnode",
                [](F& f, const dyn::Value& kind) {
                    // An unreadable kind answers null without a search, so a script cannot tell it
                    // from a kind that the floor lacks.
                    auto k = tokind(kind);
                    return k ? f.findnode(*k) : nullptr;
                })
        .method("getshop", [](F& f, const NodePtr& node) { return f.getshop(node.get()); })
        .method("getsmith", [](F& f, const NodePtr& node) { return f.getsmith(node.get()); })
        .method("gettrade", [](F& f, const NodePtr& node) { return f.gettrade(node.get()); })
        .method("changestyle", [](F& f, const dyn::Value& v) { f.changestyle(tostyle(v)); })
        .method("setlocation",
                [](F& f, const std::string& name) { return self(f, f.setlocation(name)); })
        .method("updatenodedata",
                [](F& f, const NodePtr& node, const GraphNodeData::Ptr& data) {
                    if (node && data) f.updatenodedata(*node, *data);
                })
        .method("clearnode",
                [](F& f, const NodePtr& node) {
                    if (node) f.clearnode(*node);
                })
        .method("updateheatmap",
                [](F& f, const NodePtr& node) {
                    if (node) f.updateheatmap(*node);
                })
        .method("pathfind", [](F& f, const NodePtr& from, const NodePtr& to) {
            // The path is rebuilt as an array of script values, in walking order and without the
            // start node. A null end gives an empty array, the same answer as for a target that
            // cannot be approached.
            dyn::Array out;
            if (from && to)
                for (GraphNode* n : f.pathfind(*from, *to)) out.push_back(n->self());
            return dyn::Value::array(std::move(out));
        });
}

// A script's completion function as a call without arguments; none stays none.
std::function<void()> completion(const dyn::Value& v) {
    // The empty function stands for no completion, so whoever receives it has to test it before
    // calling.
    if (!v.isFunction()) return {};
    // The closure keeps the function pointer itself and not a reference to v, because it may be
    // called long after this argument is gone.
    return [f = v.functionPtr()] { f->call({}); };
}
// An easing by its curve's name ("back_out"), as scripts name them; linear otherwise.
kit::tween::Tweens::Curve easing(const dyn::Value& v) {
    // Not a string and an unknown curve name both end as a null curve, so a misspelt name raises
    // no error.
    if (!v.isString()) return nullptr;
    auto c = lumenkitaddons::Easing::curve(v.asString());
    return c ? *c : nullptr;
}

// Binds movement, animation and drawing. The rows of empty defaults match the parameters one for
// one, so a script may leave out trailing arguments such as the easing or the completion.
void walking(dyn::ClassBuilder<F>& b) {
    b.method("heatmapfill",
             [](F& f, const NodePtr& node, std::int32_t value) {
                 // This adds to whatever heat the nodes already hold and only fills unreached
                 // nodes or lowers a count. For a fresh map a script calls updateheatmap, which
                 // resets the nodes first.
                 if (node) f.heatmapfill(*node, value);
             })
        .method("update", &F::update)
        .method("playerstep",
                [](F& f, const NodePtr& node) {
                    if (node) f.playerstep(*node);
                })
        .method("separateanimation",
                [](F& f, const NodePtr& node, double distance, double time, const dyn::Value& ease,
                   const dyn::Value& done) {
                    // Without a node nothing is started, and the script's completion is not called
                    // either. A script waiting on it must pass a real node.
                    if (node)
                        f.separateanimation(*node, distance, time, easing(ease), completion(done));
                })
        .defaults({{}, {}, {}, {}, {}})
        .method("activatenode",
                [](F& f, const NodePtr& node, const dyn::Value& done) {
                    // Here the pointer itself is handed on, null included, because activatenode
                    // takes a pointer and not a reference.
                    f.activatenode(node, completion(done));
                })
        .defaults({{}, {}})
        .method("precompose", &F::precompose)
        .method("compose", &F::compose)
        .method("decompose", &F::decompose)
        .method("regenerategrid", &F::regenerategrid)
        .method("debugrender", &F::debugrender);
}

} // namespace

const dyn::Class& Floor::reflection() {
    // The static holds the class built on the first call, so later calls return the same one and
    // the bindings are made once.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // The node classes are set up before the floor, whose fields and methods hand nodes and
        // node data to scripts.
        GraphNode::reflection();
        GraphNodeData::reflection();
        dyn::ClassBuilder<F> b("elements.Floor");
        b.constructor<>();
        fields(b);
        generation(b);
        graph(b);
        walking(b);
        b.method("toString", &F::toString);
        return b.build();
    }();
    return cls;
}

} // namespace elements
