// The sprites, images and shapes reached by name. Atlases are not reached by name, so an
// atlas argument by name stands for none.
#include "displayobjects/sprites/DrawableSprite.h"
#include "displayobjects/sprites/LumenkitPrimative.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/sprites/SpriteInterface.h"
#include "displayobjects/sprites/SpriteMembers.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/WidgetArgs.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "dyn/Function.h"

namespace displayobjects {

namespace {

// Adds the visible property together with the two accessors it names. T must have get_visible and
// set_visible; the shapes and DrawImage share this helper.
template <class T>
dyn::ClassBuilder<T>& visibility(dyn::ClassBuilder<T>& b) {
    return b.method("get_visible", &T::get_visible)
        .method("set_visible", &T::set_visible)
        .property("visible", "get_visible", "set_visible");
}

// Adds x and y as properties that run the accessors, so that assigning one does what calling set_x
// or set_y does. FillRect and DrawImage use it, while DrawBox does not and so offers scripts no
// position.
template <class T>
dyn::ClassBuilder<T>& position(dyn::ClassBuilder<T>& b) {
    return b.method("get_x", &T::get_x)
        .method("set_x", &T::set_x)
        .method("get_y", &T::get_y)
        .method("set_y", &T::set_y)
        .property("x", "get_x", "set_x")
        .property("y", "get_y", "set_y");
}

// The filled rectangle and the outline: shown each frame in a colour, alpha 1 when absent.
template <class T>
dyn::ClassBuilder<T>& shapemembers(dyn::ClassBuilder<T>& b) {
    // The word template is required because the type of b depends on T; without it the compiler
    // would read the angle bracket as a less-than sign. The defaults belong to show, the method
    // named just before them, and hold one entry for each of its six parameters, so they must stay
    // directly after it.
    b.template constructor<>()
        .field("created", &T::created)
        .field("_visible", &T::_visible)
        .method("show", &T::show)
        .defaults({{}, {}, {}, {}, {}, dyn::Value(1.0)})
        .method("draw", &T::draw)
        .method("remove", &T::remove)
        .method("dispose", &T::dispose);
    // Returning the builder lets FillRect add its own fields to the same chain.
    return visibility(b);
}

// The largest width or height, in pixels, that a script may ask for. A surface at the limit has
// 4096 x 4096 = 16,777,216 pixels, which is 64 MiB at four bytes a pixel.
constexpr int kMaxDrawableSide = 4096;

using V = const dyn::Value&;
using S = const std::string&;
using Names = std::vector<std::string>;

// A script's completion function as the sprite's callback; reading it back gives a function
// that runs the callback, whoever set it.
dyn::Value callbackvalue(const std::function<void()>& f) {
    // An unset callback reads as null, so a script can test for it. Wrapping it instead would give
    // a function that throws when called, as an empty std::function does.
    if (!f) return dyn::Value();
    // f is copied into the new function, which therefore keeps running the callback that was set
    // at the time of reading, even if the sprite is given another one later. Arguments passed by
    // the script are ignored, and the result is null.
    return dyn::HostFunction::make("onAnimationComplete", 0, [f](std::span<const dyn::Value>) {
        f();
        return dyn::Value();
    });
}
// The opposite direction of callbackvalue: turns a script function into the plain callback that
// the sprite stores. A null function gives an empty callback, so assigning null in a script clears
// it. The lambda holds its own copy of the pointer, and whatever the script function returns is
// dropped. Assigning a value read through callbackvalue adds one more layer of wrapping but still
// ends in the same callback.
std::function<void()> callbackof(const dyn::FunctionPtr& fn) {
    if (!fn) return nullptr;
    return [fn] { fn->call({}); };
}

} // namespace

// Reflects the primitive shape. width and height are properties that run the accessors, while
// _width and _height are the stored numbers, so a script that wants the setter's effects must use
// the names without the underscore.
const dyn::Class& LumenkitPrimative::reflection() {
    using T = LumenkitPrimative;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.LumenkitPrimative")
            .factory([](std::span<const dyn::Value> a) {
                // argor reads the argument at a position, or takes the given fallback when the
                // script passed fewer. The fallback also fixes the type: 0 makes the seventh
                // argument an integer, while 0.0 and 1.0 make the others doubles. A script passing
                // (10, 20, 100, 50) thus gets 1.0, 1.0, 0 and 1.0 for the remaining four.
                return std::make_shared<T>(argor(a, 0, 0.0), argor(a, 1, 0.0), argor(a, 2, 0.0),
                                           argor(a, 3, 0.0), argor(a, 4, 1.0), argor(a, 5, 1.0),
                                           argor(a, 6, 0), argor(a, 7, 1.0));
            })
            .field("_width", &T::_width)
            .field("_height", &T::_height)
            .field("x", &T::x)
            .field("y", &T::y)
            .field("attached", &T::attached)
            .field("color", &T::color)
            .field("alpha", &T::alpha)
            .field("halign", &T::halign)
            .field("valign", &T::valign)
            .staticMethod("removeall", &T::removeall)
            .method("compose", &T::compose)
            .method("composegradient", &T::composegradient)
            .method("setto", &T::setto)
            .method("get_width", &T::get_width)
            .method("set_width", &T::set_width)
            .method("get_height", &T::get_height)
            .method("set_height", &T::set_height)
            .property("width", "get_width", "set_width")
            .property("height", "get_height", "set_height")
            .method("draw", &T::draw)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

// Reflects the filled rectangle: the members common to the shapes, then its stored place, its quad
// and the position properties.
const dyn::Class& FillRect::reflection() {
    using T = FillRect;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.FillRect");
        // shapemembers has to be given the named builder, and the later calls add to that same
        // object. quad is given a getter and no setter, so scripts can read it but not replace it.
        shapemembers(b).field("_x", &T::_x).field("_y", &T::_y).field("quad", [](T& r) {
            return r.quad;
        });
        position(b);
        return b.build();
    }();
    return cls;
}

// Reflects the outline. Its four edges sit in an array counted from 0 but are named from 1, so
// quads[0] is read as quad1 and quads[3] as quad4. Each getter captures i by value, since the loop
// variable is gone by the time a script reads the field.
const dyn::Class& DrawBox::reflection() {
    using T = DrawBox;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.DrawBox");
        shapemembers(b);
        // Top, bottom, left and right edges.
        for (std::size_t i = 0; i < 4; ++i)
            b.field("quad" + std::to_string(i + 1), [i](T& box) { return box.quads[i]; });
        return b.build();
    }();
    return cls;
}

// Reflects the image widget with its still, tile, animation and button forms. The forms that take
// an atlas keep a place for it in their argument list but pass none on.
const dyn::Class& DrawImage::reflection() {
    using T = DrawImage;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.DrawImage");
        // Each defaults list below belongs to the method directly before it and has as many
        // entries as that method has parameters. Adding a parameter to a method means adding an
        // entry at the same position, or the later defaults shift onto the wrong arguments.
        b.constructor<>()
            .field("created", &T::created)
            .field("once", &T::once)
            .field("_x", &T::_x)
            .field("_y", &T::_y)
            .field("_visible", &T::_visible)
            .field("img", [](T& d) { return d.img; })
            .field("imgname", &T::imgname)
            .field("imgtilenum", &T::imgtilenum)
            .field("width", &T::width)
            .field("height", &T::height)
            .method("show",
                    [](T& d, double x, double y, S name, V, double alpha, double scale,
                       double xalign, double yalign, bool glow) {
                        // The unnamed fourth argument is dropped, but it still takes up its
                        // position. A script calls show(10, 20, "icon", null, 0.5), and 0.5
                        // arrives as alpha, with scale 1, both alignments 0 and no glow.
                        d.show(x, y, name, nullptr, alpha, scale, xalign, yalign, glow);
                    })
            .defaults({{},
                       {},
                       {},
                       {},
                       dyn::Value(1.0),
                       dyn::Value(1.0),
                       dyn::Value(0.0),
                       dyn::Value(0.0),
                       dyn::Value(false)})
            .method("showtile", &T::showtile)
            .defaults({{}, {}, {}, {}, dyn::Value(1.0), dyn::Value(1.0), dyn::Value(false)})
            .method("showanimation",
                    [](T& d, double x, double y, const Names& frames, V, double delay, double alpha,
                       double scale, bool glow) {
                        // The atlas place is dropped here as well. With only the first four
                        // arguments given, the delay is 0.3, alpha and scale are 1 and there is no
                        // glow.
                        d.showanimation(x, y, frames, nullptr, delay, alpha, scale, glow);
                    })
            .defaults({{},
                       {},
                       {},
                       {},
                       dyn::Value(0.3),
                       dyn::Value(1.0),
                       dyn::Value(1.0),
                       dyn::Value(false)})
            .method("button",
                    [](T& d, double x, double y, S name, V, double alpha, double scale) {
                        // The result of button goes back to the script, so the call both draws and
                        // answers in the same frame.
                        return d.button(x, y, name, nullptr, alpha, scale);
                    })
            .defaults({{}, {}, {}, {}, dyn::Value(1.0), dyn::Value(1.0)})
            .method("tilebutton",
                    [](T& d, double x, double y, S tileset, int tile, double alpha, double scale) {
                        // A tile is found by its tileset's name and number, so this form has no
                        // atlas argument and its fourth place is the tile.
                        return d.tilebutton(x, y, tileset, tile, alpha, scale);
                    })
            .defaults({{}, {}, {}, {}, dyn::Value(1.0), dyn::Value(1.0)})
            .method("showanimatedbutton",
                    [](T& d, double x, double y, const Names& frames, V, double delay, double alpha,
                       double scale) {
                        // Takes its frames, ignored atlas place and 0.3 delay as showanimation
                        // does, but has no glow argument and returns the button's result.
                        return d.showanimatedbutton(x, y, frames, nullptr, delay, alpha, scale);
                    })
            .defaults({{}, {}, {}, {}, dyn::Value(0.3), dyn::Value(1.0), dyn::Value(1.0)})
            .method("draw", &T::draw)
            .method("drawonce", &T::drawonce)
            .method("update", &T::update)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose);
        // Both helpers change b in place, so their return values are not needed. They must run
        // before build, which finishes the description.
        position(b);
        visibility(b);
        return b.build();
    }();
    return cls;
}

// Reflects the sprite that can be drawn onto. Its factory checks the requested size before any
// sprite is made, and the remaining members come from the helpers shared with the other sprites.
const dyn::Class& DrawableSprite::reflection() {
    using T = DrawableSprite;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.DrawableSprite");
        // The drawing surface is the kit's and not reached by name: lock only clears it.
        b.factory([](std::span<const dyn::Value> a) {
             // The size is read into locals first, so that it can be checked before the
             // constructor sees it. Missing sizes count as 0. A request for 5000 x 100 throws an
             // error naming both numbers and the limit, while 4096 x 4096 is still accepted.
             const int w = argor(a, 2, 0), h = argor(a, 3, 0);
             // A script's size must not be able to ask for more memory than any screen needs.
             if (w > kMaxDrawableSide || h > kMaxDrawableSide)
                 throw dyn::Error("DrawableSprite of " + std::to_string(w) + " x " +
                                  std::to_string(h) + " pixels: at most " +
                                  std::to_string(kMaxDrawableSide) + " a side");
             return std::make_shared<T>(argor(a, 0, 0.0), argor(a, 1, 0.0), w, h);
         })
            .field("_glowfilter", &T::_glowfilter)
            .field("x", &T::x)
            .field("y", &T::y)
            .field("halign", &T::halign)
            .field("valign", &T::valign)
            .field("locked", &T::locked)
            .method("lock", [](T& s) { s.lock(); })
            .method("unlock", &T::unlock);
        // Adds the members that this class has in common with LumenkitSprite, which goes through
        // the same helper.
        spritemembers(b);
        return SpriteInterface::build(b);
    }();
    return cls;
}

// Reflects the general image sprite. Stored values such as _width, _alpha and _frame are bound
// directly, so writing them from a script bypasses any setter. onAnimationComplete is converted in
// both directions by callbackvalue and callbackof, because the sprite stores a native callback and
// a script holds a function object.
const dyn::Class& LumenkitSprite::reflection() {
    using T = LumenkitSprite;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.LumenkitSprite");
        b.factory([](std::span<const dyn::Value> a) {
             // The string type is named explicitly, since the fallback alone would make argor
             // deduce a character pointer. With no arguments at all, the sprite is built from -1,
             // -1, an empty name, 0 and 0.
             return std::make_shared<T>(argor(a, 0, -1.0), argor(a, 1, -1.0),
                                        argor<std::string>(a, 2, ""), argor(a, 3, 0.0),
                                        argor(a, 4, 0.0));
         })
            .field("_visible", &T::_visible)
            .field("x", &T::x)
            .field("y", &T::y)
            .field("_glowfilter", &T::_glowfilter)
            .field("_width", &T::_width)
            .field("_height", &T::_height)
            .field("_alpha", &T::_alpha)
            .field("_scale", &T::_scale)
            .field("_frame", &T::_frame)
            .field("blankframe", &T::blankframe)
            .field("halign", &T::halign)
            .field("valign", &T::valign)
            .field("uses4kasset", &T::uses4kasset)
            .field("attached", &T::attached)
            .field("animated", &T::animated)
            .field("framedelay", &T::framedelay)
            .field("loop", &T::loop)
            .field("animationcompleted", &T::animationcompleted)
            .field(
                "onAnimationComplete", [](T& s) { return callbackvalue(s.onAnimationComplete); },
                [](T& s, dyn::FunctionPtr fn) { s.onAnimationComplete = callbackof(fn); })
            .field("disposeframes", &T::disposeframes)
            .field("animationtime", &T::animationtime);
        // spritemembers returns the builder, so the methods that belong to this class alone can
        // follow in one chain.
        spritemembers(b)
            .method("addtileframe", &T::addtileframe)
            .method("addblankframe", &T::addblankframe)
            .method("changeimageframe", &T::changeimageframe)
            .method("scale9grid", &T::scale9grid)
            .method("reset", &T::reset);
        // Finishes the description through SpriteInterface, so no member can be added to b after
        // this line.
        return SpriteInterface::build(b);
    }();
    return cls;
}

} // namespace displayobjects
