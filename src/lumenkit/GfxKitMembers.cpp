/*
 * Makes members of Gfx that hold display objects, textures, matrices and other native types
 * reachable by name from dynamic values. On the way out, objects are wrapped and plain data such
 * as rectangles and matrices is copied into records. On the way in, arguments are unwrapped, most
 * are checked for their kind, and the call is forwarded to the Gfx method of the same name. A
 * wrong kind of image, mesh or surface ends in a dyn::Error that names the method.
 */
#include "lumenkit/GfxKitMembers.h"

#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "kit/app/Window.h"
#include "kit/display/Image.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/Stage.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/KitDisplayObject.h"
#include "lumenkit/KitTexture.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/LumenkitTileset.h"
#include "lumenkit/starlingmods/EllipseDisk.h"
#include "lumenkit/starlingmods/Line.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

namespace lumenkit {

namespace {

using kit::display::DisplayObject;

// Builds a new map on each call, so a script that changes the record it received does not alter
// the Gfx state.
dyn::Value record(std::initializer_list<std::pair<const char*, dyn::Value>> entries) {
    dyn::Value m = dyn::Value::map();
    for (const auto& [key, value] : entries) m.asDict().set(key, value);
    return m;
}

dyn::Value rectvalue(const kit::gpu::Rect& r) {
    return record({{"x", dyn::Value(double(r.x))},
                   {"y", dyn::Value(double(r.y))},
                   {"width", dyn::Value(double(r.width))},
                   {"height", dyn::Value(double(r.height))}});
}

// Uses the same six keys that matrixof reads, so a matrix read from shapematrix can be passed back
// to addmeshtobatch.
dyn::Value matrixvalue(const kit::gpu::Matrix& m) {
    return record({{"a", dyn::Value(m.a)},
                   {"b", dyn::Value(m.b)},
                   {"c", dyn::Value(m.c)},
                   {"d", dyn::Value(m.d)},
                   {"tx", dyn::Value(m.tx)},
                   {"ty", dyn::Value(m.ty)}});
}

// A record with the six matrix entries; missing entries keep the identity's.
std::optional<kit::gpu::Matrix> matrixof(const dyn::Value& v) {
    // A value that is not a map, null included, gives no matrix at all, which differs from an
    // empty map: that one gives the identity.
    if (!v.isMap()) return std::nullopt;
    const dyn::Dict& d = v.asDict();
    auto entry = [&](const char* key, double otherwise) {
        // An entry that is present but null counts as missing. A record with only tx = 5 therefore
        // becomes 1, 0, 0, 1, 5, 0.
        dyn::Value e = d.get(key);
        return e.isNull() ? otherwise : e.toFloat();
    };
    kit::gpu::Matrix m;
    m.setTo(entry("a", 1), entry("b", 0), entry("c", 0), entry("d", 1), entry("tx", 0),
            entry("ty", 0));
    return m;
}

// Order and length are kept, including the null that unloadimage leaves in a slot, so positions in
// the result match those in the source list. The array is a new one, and adding to it does not
// register anything.
template <class T>
dyn::Value listof(const std::vector<std::shared_ptr<T>>& items) {
    dyn::Value list = dyn::Value::array();
    for (const auto& item : items) list.asArray().push_back(dyn::Value::instance(item));
    return list;
}

// Null until the asset store exists. Textures are the directly registered ones; atlases appear
// only by key, in load order, and their regions are not listed.
dyn::Value assetsvalue() {
    const auto& assets = Gfx::state().starlingassets;
    if (!assets) return dyn::Value();
    dyn::Value textures = dyn::Value::map();
    for (const auto& [name, texture] : assets->textures)
        textures.asDict().set(name, KitTexture::of(texture));
    dyn::Value atlases = dyn::Value::array();
    for (const auto& name : assets->atlasorder) atlases.asArray().push_back(dyn::Value(name));
    return record({{"textures", textures}, {"atlases", atlases}});
}

// Gives only the size of the screenshot, not its pixels, and null when there is none.
dyn::Value screenshotvalue() {
    const auto& shot = Gfx::state().screenshot;
    if (!shot) return dyn::Value();
    return record({{"width", dyn::Value(shot->width)}, {"height", dyn::Value(shot->height)}});
}

// The cast gives null when the object is of another kind, so each caller tests the pointer before
// using it.
template <class K>
K* as(const dyn::Value& v) {
    return dynamic_cast<K*>(KitDisplayObject::from(v));
}

// The pointer does not own the surface: the shared pointer it comes from is gone when this
// returns, so the value passed in has to keep the surface alive.
starlingmods::LumenkitRenderTexture* surfaceof(const dyn::Value& v) {
    return dyn::Convert<std::shared_ptr<starlingmods::LumenkitRenderTexture>>::from(v).get();
}

// A by-name call that got a value of the wrong kind.
[[noreturn]] void wrongkind(const char* op, const char* wanted) {
    // For example, addmeshtobatch with a wrong first argument reports "Gfx.addmeshtobatch:
    // expected a mesh".
    throw dyn::Error(std::string("Gfx.") + op + ": expected " + wanted);
}

} // namespace

// A copy of the window's size and mode at the time of the read, or null when there is no window.
dyn::Value GfxKitMembers::windowrecord(const kit::app::Window* w) {
    if (!w) return dyn::Value();
    return record({{"stageWidth", dyn::Value(w->width())},
                   {"stageHeight", dyn::Value(w->height())},
                   {"fullScreen", dyn::Value(w->fullscreen())}});
}

void GfxKitMembers::add(dyn::ClassBuilder<Gfx>& b) {
    using V = dyn::Value;
    // Each field is given as a function that runs when the field is read, so values that change
    // while drawing, such as drawto or shapematrix, are current and not those of registration
    // time.
    b.staticField("starstage", [] { return KitDisplayObject::of(Gfx::state().starstage); })
        .staticField("flashstage", [] { return windowrecord(Gfx::state().window); })
        .staticField("backbuffer", [] { return V::instance(Gfx::state().backbuffer); })
        .staticField("screen", [] { return KitDisplayObject::of(Gfx::state().screen); })
        .staticField("drawto", [] { return V::instance(Gfx::state().drawto); })
        .staticField("meshbatch", [] { return KitDisplayObject::of(Gfx::state().meshbatch); })
        .staticField("screenshot", [] { return screenshotvalue(); })
        .staticField("shapematrix", [] { return matrixvalue(Gfx::state().shapematrix); })
        .staticField("images", [] { return listof(Gfx::state().images); })
        .staticField("tiles", [] { return listof(Gfx::state().tiles); })
        .staticField("lumenkitimage", [] { return V::instance(Gfx::state().lumenkitimage); })
        .staticField("starlingassets", [] { return assetsvalue(); })
        .staticField("trect", [] { return rectvalue(Gfx::state().trect); })
        .staticField("tempquad", [] { return KitDisplayObject::of(Gfx::state().tempquad); })
        .staticField("templine", [] { return KitDisplayObject::of(Gfx::state().templine); })
        .staticField("temppoly4", [] { return KitDisplayObject::of(Gfx::state().temppoly4); })
        .staticField("tempellipsering",
                     [] { return KitDisplayObject::of(Gfx::state().tempellipsering); })
        .staticField("tempellipsedisk",
                     [] { return KitDisplayObject::of(Gfx::state().tempellipsedisk); })
        .staticMethod(
            "getassetpackedtexture",
            [](std::string name) { return KitTexture::of(Gfx::getassetpackedtexture(name)); })
        .staticMethod("loadimagefrompackedtexture",
                      [](std::string name, V texture) {
                          // There is no check of the kind here: if the conversion yields no
                          // texture, the Gfx method returns without adding an image.
                          Gfx::loadimagefrompackedtexture(name, KitTexture::from(texture));
                      })
        .staticMethod("promotetorendertarget",
                      [](V image) {
                          auto* i = as<kit::display::Image>(image);
                          if (!i) wrongkind("promotetorendertarget", "an image");
                          Gfx::promotetorendertarget(*i);
                      })
        .staticMethod("addmeshtobatch",
                      [](V mesh, V matrix, double alpha) {
                          auto* m = as<kit::display::Mesh>(mesh);
                          if (!m) wrongkind("addmeshtobatch", "a mesh");
                          // The matrix is kept in a local because its address is passed on and
                          // must stay valid during the call. Given only a mesh, the defaults lead
                          // to a null matrix pointer and an alpha of 1.
                          std::optional<kit::gpu::Matrix> mx = matrixof(matrix);
                          Gfx::addmeshtobatch(*m, mx ? &*mx : nullptr, alpha);
                      })
        .defaults({V(), V(), V(1.0)})
        .staticMethod("endmeshbatchonsurface",
                      [](V surface) {
                          auto* s = surfaceof(surface);
                          if (!s) wrongkind("endmeshbatchonsurface", "a render texture");
                          Gfx::endmeshbatchonsurface(*s);
                      })
        .staticMethod("internaldrawimage", [](double x, double y, V image, int w, int h) {
            auto* i = as<kit::display::Image>(image);
            if (!i) wrongkind("internaldrawimage", "an image");
            Gfx::internaldrawimage(x, y, *i, w, h);
        });
    // The members above hand out or accept values of these five types, so their reflection is
    // requested together with that of Gfx.
    KitDisplayObject::reflection();
    KitTexture::reflection();
    LumenkitImage::reflection();
    LumenkitTileset::reflection();
    starlingmods::LumenkitRenderTexture::reflection();
}

} // namespace lumenkit
