/*
 * Builds the run-time description of the Gfx drawing API, registered as "lumenkit.Gfx", so that
 * its fields and methods can be reached by name. On the first call, reflection() fills a
 * ClassBuilder with constants, state fields and thin wrappers round the static methods, lets
 * GfxKitMembers add its share, and keeps the built class for later calls. Fields reach the one
 * shared Gfx state either through a stored address or through a getter that asks state() again at
 * each read. Two small helpers serve the table: one makes default-argument lists, the other turns
 * the name indexes into by-name maps.
 */
#include "lumenkit/Gfx.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "lumenkit/GfxKitMembers.h"

// The drawing API by name; the members that take or give kit objects are in GfxKitMembers.
namespace lumenkit {

namespace {
using D = double;
using I = int;
using S = std::string;
// The alpha a shape gets when the caller leaves that argument out; alphaat copies it into each
// default list.
const dyn::Value OPAQUE(1.0);
// Shapes take colour then an optional alpha.
std::vector<dyn::Value> alphaat(std::size_t index) {
    // The index is the zero-based position of alpha in the wrapper's parameter list, so the list
    // has one entry per parameter up to and including it. For setpixel(x, y, c, a), alphaat(3)
    // gives four entries with 1.0 in the last. The earlier entries stay default-constructed and
    // carry no number of their own. Adding or removing a parameter before alpha means changing the
    // index passed to alphaat as well.
    std::vector<dyn::Value> d(index + 1);
    d[index] = OPAQUE;
    return d;
}
} // namespace

namespace {

// A name-to-number index as a by-name map (a copy: writing it changes nothing).
dyn::Value indexvalue(const std::map<std::string, int>& index) {
    // A fresh map is filled on each read, at a cost that grows with the number of names. A caller
    // that keeps the result does not see images or tilesets added later and has to read the field
    // again. The numbers are positions in the Gfx lists: imageindex gives the place in images,
    // tilesetindex the place in tiles.
    dyn::Value m = dyn::Value::map();
    for (const auto& [name, n] : index) m.asDict().set(name, dyn::Value(n));
    return m;
}

} // namespace

// Returns the same class object on each call; the table is put together on the first call and not
// again. Members added to Gfx later become reachable by name when they get an entry here or in
// GfxKitMembers::add. A wrapper does no checking of its own, so range checks, log messages and
// exceptions such as the TextError from getpixel come from the Gfx method it calls.
const dyn::Class& Gfx::reflection() {
    auto& g = state();
    // A function-local static is initialised once, and other threads making the first call at the
    // same time wait for it. Nothing run inside the lambda may call reflection() again, because
    // re-entering the initialisation of a static is undefined behaviour. The lambda uses g while
    // it runs, but the addresses taken from g stay in the table afterwards.
    static const dyn::Class& cls = [&g]() -> const dyn::Class& {
        dyn::ClassBuilder<Gfx> b("lumenkit.Gfx");
        // Entries given as &g.name bind the address of that state field, so the state object has
        // to stay where it is for as long as the class is used, and writes through them run no Gfx
        // code. Entries given a getter alone have no setter here, such as meshbatchcount. Where a
        // write needs work, staticAccessors routes it through the Gfx setter: linethickness is
        // clamped that way, while _linethickness offers just the stored value. Each defaults()
        // call belongs to the staticMethod right before it, so the pair must stay together.
        // Wrappers omit the trailing source location, leaving its default.
        b.constant("LEFT", dyn::Value(Gfx::LEFT))
            .constant("TOP", dyn::Value(Gfx::TOP))
            .constant("CENTER", dyn::Value(Gfx::CENTER))
            .constant("RIGHT", dyn::Value(Gfx::RIGHT))
            .constant("BOTTOM", dyn::Value(Gfx::BOTTOM))
            .staticField("screenwidth", [] { return Gfx::state().screenwidth; })
            .staticField("screenheight", [] { return Gfx::state().screenheight; })
            .staticField("screenwidthmid", [] { return Gfx::state().screenwidthmid; })
            .staticField("screenheightmid", [] { return Gfx::state().screenheightmid; })
            .staticField(
                "clearcolor", [] { return Gfx::state().clearcolor; },
                [](I c) { Gfx::state().clearcolor = c; })
            .staticField("devicexres", &g.devicexres)
            .staticField("deviceyres", &g.deviceyres)
            .staticField("perfectfit", &g.perfectfit)
            .staticField("dynamicwidth", &g.dynamicwidth)
            .staticField("dynamicheight", &g.dynamicheight)
            .staticField("_keeppixelratio", &g._keeppixelratio)
            .staticField("_onwindowresized", &g._onwindowresized)
            .staticField("_fullscreen", &g._fullscreen)
            .staticField("gfxinit", [] { return Gfx::state().gfxinit; })
            .staticField("drawtolocked", [] { return Gfx::state().drawtolocked; })
            .staticField("meshbatchcount", [] { return Gfx::state().meshbatchcount; })
            .staticField("screenshotdirty", &g.screenshotdirty)
            .staticField("imageindex", [] { return indexvalue(Gfx::state().imageindex); })
            .staticField("tilesetindex", [] { return indexvalue(Gfx::state().tilesetindex); })
            .staticField("currenttileset", [] { return Gfx::state().currenttileset; })
            .staticField("currenttilesetname", [] { return Gfx::state().currenttilesetname; })
            .staticField(
                "customresize", [] { return !!Gfx::state().customresize; },
                [](dyn::FunctionPtr f) {
                    // The field reads as a bool but is written with a function. The inner lambda
                    // captures f by value, so the stored callback holds its own pointer to the
                    // function after this setter returns. It calls f with no arguments and drops
                    // the result. A null f stores an empty std::function, which clears the
                    // callback and makes the getter return false.
                    Gfx::state().customresize =
                        f ? std::function<void()>([f] { f->call({}); }) : std::function<void()>();
                })
            .staticField("t1", &g.t1)
            .staticField("t2", &g.t2)
            .staticField("t3", &g.t3)
            .staticField("transform", &g.transform)
            .staticField("coltransform", &g.coltransform)
            .staticField("imagerotate", &g.imagerotate)
            .staticField("imagerotatexpivot", &g.imagerotatexpivot)
            .staticField("imagerotateypivot", &g.imagerotateypivot)
            .staticField("imagexscale", &g.imagexscale)
            .staticField("imageyscale", &g.imageyscale)
            .staticField("imagescalexpivot", &g.imagescalexpivot)
            .staticField("imagescaleypivot", &g.imagescaleypivot)
            .staticField("imagextranslate", &g.imagextranslate)
            .staticField("imageytranslate", &g.imageytranslate)
            .staticField("imagealphamult", &g.imagealphamult)
            .staticField("imagecolormult", &g.imagecolormult)
            .staticField("tempxalign", &g.tempxalign)
            .staticField("tempyalign", &g.tempyalign)
            .staticField("_linethickness", [] { return Gfx::state()._linethickness; })
            .staticMethod("initgfx", [](I w, I h) { Gfx::initgfx(w, h); })
            .staticMethod("updategraphicsmode", [](I w, I h) { Gfx::updategraphicsmode(w, h); })
            .staticMethod("onresize", [](I w, I h) { Gfx::onresize(w, h); })
            .staticMethod("startframe", [] { Gfx::startframe(); })
            .staticMethod("endframe", [] { Gfx::endframe(); })
            .staticMethod("getscreenx", [](D x) { return Gfx::getscreenx(x); })
            .staticMethod("getscreeny", [](D y) { return Gfx::getscreeny(y); })
            .staticMethod("loadpackedtextures", [] { Gfx::loadpackedtextures(); })
            .staticMethod("reset_ifclear", [] { Gfx::reset_ifclear(); })
            .staticMethod("imagealignx", [](I w, D x) { return Gfx::imagealignx(w, x); })
            .staticMethod("imagealigny", [](I h, D y) { return Gfx::imagealigny(h, y); })
            .staticMethod("imagealignonimagex",
                          [](I w, D x) { return Gfx::imagealignonimagex(w, x); })
            .staticMethod("imagealignonimagey",
                          [](I h, D y) { return Gfx::imagealignonimagey(h, y); })
            .staticMethod("tilealignx", [](D x) { return Gfx::tilealignx(x); })
            .staticMethod("tilealigny", [](D y) { return Gfx::tilealigny(y); })
            .staticMethod("tilealignontilex", [](D x) { return Gfx::tilealignontilex(x); })
            .staticMethod("tilealignontiley", [](D y) { return Gfx::tilealignontiley(y); })
            .staticMethod("settrect", [](D x, D y, D w, D h) { Gfx::settrect(x, y, w, h); })
            .staticMethod("resizescreen",
                          [](D w, D h, bool keep) { Gfx::resizescreen(w, h, keep); })
            .staticMethod("clearscreen", [](I c) { Gfx::clearscreen(c); })
            .staticMethod("drawtoscreen", [] { Gfx::drawtoscreen(); })
            .staticMethod("drawtoimage", [](S n) { Gfx::drawtoimage(n); })
            .staticMethod("drawtotile", [](S t, I n) { Gfx::drawtotile(t, n); })
            .staticMethod("endmeshbatch", [] { Gfx::endmeshbatch(); })
            .staticMethod("onwindowresized", [] { return Gfx::onwindowresized(); })
            .staticAccessors(
                "fullscreen", [] { return Gfx::get_fullscreen(); },
                [](bool v) { return Gfx::set_fullscreen(v); })
            .staticMethod("loadimage", [](S n) { return Gfx::loadimage(n); })
            .staticMethod("loadtiles", [](S n, I w, I h) { Gfx::loadtiles(n, w, h); })
            .staticMethod("createimage", [](S n, D w, D h) { Gfx::createimage(n, w, h); })
            .staticMethod("createtiles", [](S n, D w, D h, I c) { Gfx::createtiles(n, w, h, c); })
            .staticMethod("addblanktiles", [](S n, I c) { Gfx::addblanktiles(n, c); })
            .staticMethod("changetileset", [](S n) { return Gfx::changetileset(n); })
            .staticMethod("numberoftiles", [](S n) { return Gfx::numberoftiles(n); })
            .staticMethod("tilewidth", [](S n) { return Gfx::tilewidth(n); })
            .staticMethod("tileheight", [](S n) { return Gfx::tileheight(n); })
            .staticMethod("imagewidth", [](S n) { return Gfx::imagewidth(n); })
            .staticMethod("imageheight", [](S n) { return Gfx::imageheight(n); })
            .staticMethod("unloadimage", [](S n) { return Gfx::unloadimage(n); })
            .staticMethod("getpixel", [](D x, D y) { return Gfx::getpixel(x, y); })
            .staticMethod("setpixel", [](D x, D y, I c, D a) { Gfx::setpixel(x, y, c, a); })
            .defaults(alphaat(3))
            .staticMethod("reset", [] { Gfx::reset(); })
            .staticMethod("scale",
                          [](dyn::Value x, dyn::Value y, D xp, D yp) {
                              // The two scale factors arrive as dyn::Value because a plain double
                              // could not express "not given". Null becomes an empty optional and
                              // anything else goes through toFloat, so x = null with y = 2 reaches
                              // Gfx::scale as (nullopt, 2.0). Passing 0 is therefore different
                              // from passing null.
                              auto opt = [](const dyn::Value& v) {
                                  return v.isNull() ? std::nullopt
                                                    : std::optional<double>(v.toFloat());
                              };
                              // The pivots are plain doubles and pass through unconverted, so
                              // unlike the factors they have no "not given" form.
                              Gfx::scale(opt(x), opt(y), xp, yp);
                          })
            .staticMethod("rotation", [](D a, D xp, D yp) { Gfx::rotation(a, xp, yp); })
            .staticMethod("translate", [](D x, D y) { Gfx::translate(x, y); })
            .staticAccessors(
                "imagealpha", [] { return Gfx::get_imagealpha(); },
                [](D a) { return Gfx::set_imagealpha(a); })
            .staticAccessors(
                "imagecolor", [] { return Gfx::get_imagecolor(); },
                [](I c) { return Gfx::set_imagecolor(c); })
            .staticMethod("resetalpha", [] { Gfx::resetalpha(); })
            .staticMethod("resetcolor", [] { Gfx::resetcolor(); })
            .staticMethod("drawimage", [](D x, D y, S n) { Gfx::drawimage(x, y, n); })
            .staticMethod("drawsubimage", [](D x, D y, I l, I t, I w, I h,
                                             S n) { Gfx::drawsubimage(x, y, l, t, w, h, n); })
            .staticMethod("drawtile", [](D x, D y, S t, I n) { Gfx::drawtile(x, y, t, n); })
            .staticMethod("drawsubtile", [](D x, D y, S t, I n, D l, D tp, D w,
                                            D h) { Gfx::drawsubtile(x, y, t, n, l, tp, w, h); })
            .staticAccessors(
                "linethickness", [] { return Gfx::get_linethickness(); },
                [](D v) { return Gfx::set_linethickness(v); })
            .staticMethod("drawline", [](D a, D b, D c, D d, I col,
                                         D al) { Gfx::drawline(a, b, c, d, col, al); })
            .defaults(alphaat(5))
            .staticMethod("drawbox",
                          [](D x, D y, D w, D h, I c, D a) { Gfx::drawbox(x, y, w, h, c, a); })
            .defaults(alphaat(5))
            .staticMethod("fillbox",
                          [](D x, D y, D w, D h, I c, D a) { Gfx::fillbox(x, y, w, h, c, a); })
            .defaults(alphaat(5))
            .staticMethod("drawtri", [](D a, D b, D c, D d, D e, D f, I col,
                                        D al) { Gfx::drawtri(a, b, c, d, e, f, col, al); })
            .defaults(alphaat(7))
            .staticMethod("filltri", [](D a, D b, D c, D d, D e, D f, I col,
                                        D al) { Gfx::filltri(a, b, c, d, e, f, col, al); })
            .defaults(alphaat(7))
            .staticMethod("drawcircle",
                          [](D x, D y, D r, I c, D a) { Gfx::drawcircle(x, y, r, c, a); })
            .defaults(alphaat(4))
            .staticMethod("fillcircle",
                          [](D x, D y, D r, I c, D a) { Gfx::fillcircle(x, y, r, c, a); })
            .defaults(alphaat(4))
            .staticMethod("drawellipse", [](D x, D y, D xr, D yr, I c,
                                            D a) { Gfx::drawellipse(x, y, xr, yr, c, a); })
            .defaults(alphaat(5))
            .staticMethod("fillellipse", [](D x, D y, D xr, D yr, I c,
                                            D a) { Gfx::fillellipse(x, y, xr, yr, c, a); })
            .defaults(alphaat(5))
            .staticMethod("drawhexagon", [](D x, D y, D r, D an, I c,
                                            D a) { Gfx::drawhexagon(x, y, r, an, c, a); })
            .defaults(alphaat(5))
            .staticMethod("fillhexagon", [](D x, D y, D r, D an, I c,
                                            D a) { Gfx::fillhexagon(x, y, r, an, c, a); })
            .defaults(alphaat(5))
            .staticMethod("copytile",
                          [](S to, I tn, S from, I fn) { Gfx::copytile(to, tn, from, fn); })
            .staticMethod("grabtilefromscreen",
                          [](S t, I n, D x, D y) { Gfx::grabtilefromscreen(t, n, x, y); })
            .staticMethod("grabtilefromimage",
                          [](S t, I n, S i, D x, D y) { Gfx::grabtilefromimage(t, n, i, x, y); })
            .staticMethod("grabimagefromscreen",
                          [](S i, D x, D y) { Gfx::grabimagefromscreen(i, x, y); })
            .staticMethod("grabimagefromimage",
                          [](S to, S from, D x, D y) { Gfx::grabimagefromimage(to, from, x, y); });
        // The kit-object members go into the same builder, so callers find both groups under one
        // class name. This has to come before build(), which takes the table as it then stands.
        GfxKitMembers::add(b);
        // The builder is a local and is gone once the lambda returns, while cls goes on referring
        // to the result. What build() returns must therefore live outside b.
        return b.build();
    }();
    return cls;
}

} // namespace lumenkit
