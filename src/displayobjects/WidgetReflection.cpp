// The widgets reached by name: the tooltip registry, speech boxes and scroll lists. Their
// drawing runs on the frame thread like every script call.
#include "dyn/ClassBuilder.h"
#include "displayobjects/GuiComponent.h"
#include "displayobjects/SavedataInfobox.h"
#include "displayobjects/ScrollField.h"
#include "displayobjects/Textbox.h"
#include "displayobjects/TooltipManager.h"
#include "game/LocaleFont.h"

namespace displayobjects {

namespace {

using V = const dyn::Value&;
using S = const std::string&;
using Lines = std::vector<std::string>;

// Turns a script value into a font pointer that shares ownership with it. A value that is no
// instance, or an instance of another class, gives null, so the methods below receive a null font
// and not an error when a script leaves the font out or passes something else.
std::shared_ptr<LocaleFont> fontof(V v) {
    return v.isInstance() ? std::dynamic_pointer_cast<LocaleFont>(v.instancePtr()) : nullptr;
}

} // namespace

// Only static members are described here, with no constructor or factory. The address of
// canshowtooltips is taken once, when the description is built, so the object behind state() must
// stay where it is for as long as scripts can reach the field.
const dyn::Class& TooltipManager::reflection() {
    using T = TooltipManager;
    // A defaults list belongs to the method registered just before it and has one entry per
    // parameter, in order. For addtooltip the six entries end in 0xFFFFFF for the colour and -1
    // for the alignment. Adding or moving a parameter means changing the list with it.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.TooltipManager")
            .staticField("canshowtooltips", &state().canshowtooltips)
            .staticMethod("boot", &T::boot)
            .staticMethod("addtooltip",
                          [](S id, const Lines& lines, S style, V font, int colour, int align) {
                              // The wrapper exists because scripts pass the font as a plain value,
                              // while addtooltip takes the pointer made by fontof.
                              return addtooltip(id, lines, style, fontof(font), colour, align);
                          })
            .defaults({{}, {}, {}, {}, dyn::Value(0xFFFFFF), dyn::Value(-1)})
            .staticMethod("hastooltip", &T::hastooltip)
            .staticMethod("updatehotspot", &T::updatehotspot)
            .staticMethod("setpositiontype", &T::setpositiontype)
            .defaults({{}, {}, dyn::Value(0.0), dyn::Value(0.0), dyn::Value(0), dyn::Value(0)})
            .staticMethod("updatetooltip",
                          [](S id, const Lines& lines, int colour, V font, int align) {
                              // The colour comes before the font here, and unlike in addtooltip
                              // its entry in the list carries no white default.
                              updatetooltip(id, lines, colour, fontof(font), align);
                          })
            .defaults({{}, {}, {}, {}, dyn::Value(-1)})
            .staticMethod("updatetooltipline",
                          [](S id, int index, S text, int colour, V font, int align) {
                              updatetooltipline(id, index, text, colour, fontof(font), align);
                          })
            .defaults({{}, {}, {}, {}, {}, dyn::Value(-1)})
            .staticMethod("removetooltip", &T::removetooltip)
            .staticMethod("draw", &T::draw)
            .staticMethod("dispose", &T::dispose)
            .build();
    return cls;
}

// The fields are bound directly to the members, so a script write takes effect without passing
// through a method. In the two display wrappers the first parameter is the text box itself; it has
// no entry in the defaults, which start at x.
const dyn::Class& Textbox::reflection() {
    using T = Textbox;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.Textbox")
            .constructor<>()
            .field("alpha", &T::alpha)
            .field("created", &T::created)
            .field("backingtexture", &T::backingtexture)
            .field("width", &T::width)
            .field("height", &T::height)
            .field("voice", &T::voice)
            .field("voicerate", &T::voicerate)
            .field("cursorline", &T::cursorline)
            .field("cursorchar", &T::cursorchar)
            .field("clicktodismiss", &T::clicktodismiss)
            .field("showbacking", &T::showbacking)
            .field("dismissed", &T::dismissed)
            .field("requestdismissed", &T::requestdismissed)
            .field("showcharactericon", &T::showcharactericon)
            .field("charactericon", &T::charactericon)
            .field("dismiss_in", &T::dismiss_in)
            .method("display",
                    [](T& t, double x, double y, const Lines& lines, bool dismiss, int h, int v,
                       S voice) { return t.display(x, y, lines, dismiss, h, v, voice); })
            .defaults({{}, {}, {}, dyn::Value(true), dyn::Value(0), dyn::Value(0), dyn::Value("")})
            .method("displaytitle",
                    [](T& t, double x, double y, S title, int col, const Lines& lines, bool dismiss,
                       int h, int v, S voice, S icon, bool symbols) {
                        // A call with just x, y and a title gets white as its colour, dismiss
                        // true, 0 for h and v, empty voice and icon, and symbols false. The lines
                        // come after the colour, so a script that passes lines by position has to
                        // pass title and colour as well.
                        return t.displaytitle(x, y, title, col, lines, dismiss, h, v, voice, icon,
                                              symbols);
                    })
            .defaults({{},
                       {},
                       dyn::Value(""),
                       dyn::Value(0xFFFFFF),
                       {},
                       dyn::Value(true),
                       dyn::Value(0),
                       dyn::Value(0),
                       dyn::Value(""),
                       dyn::Value(""),
                       dyn::Value(false)})
            .method("animate_in", &T::animate_in)
            .method("animate_out", &T::animate_out)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

// Describes only the data of a scroll list. Scripts create the control, keep it and hand it to
// ScrollField.update, which works on that same object, so the selection and scrollbar kept in it
// carry over between calls.
const dyn::Class& ScrollFieldControl::reflection() {
    using T = ScrollFieldControl;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("displayobjects.ScrollFieldControl")
                                       .constructor<>()
                                       .field("list", &T::list)
                                       .field("selected", &T::selected)
                                       .field("scrollbar", &T::scrollbar)
                                       .field("maxitems", &T::maxitems)
                                       .build();
    return cls;
}

// ScrollField is reached through its static update alone; what lasts between calls is in the
// control passed as first argument.
const dyn::Class& ScrollField::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<ScrollField>("displayobjects.ScrollField")
            .staticMethod("update",
                          [](V control, S id, double x, double y, double w, double h) {
                              // The value is checked and cast before use, since a script can pass
                              // anything here. A value that is no instance, or not a
                              // ScrollFieldControl, gives null.
                              auto c = control.isInstance()
                                           ? std::dynamic_pointer_cast<ScrollFieldControl>(
                                                 control.instancePtr())
                                           : nullptr;
                              // With a null control the call ends quietly and nothing is updated.
                              // Otherwise the control is passed by reference, with w falling back
                              // to 960 and x, y and h to 0.
                              if (c) update(*c, id, x, y, w, h);
                          })
            .defaults(
                {{}, {}, dyn::Value(0.0), dyn::Value(0.0), dyn::Value(960.0), dyn::Value(0.0)})
            .build();
    return cls;
}

// One class serves several kinds of control, each with its own method: radio, diceradio, input,
// slider and scrollbar. The wrappers for the first two convert the font with fontof, so a missing
// font arrives as null. The width of input falls back to -1, and slider to an empty image and a dy
// of 0. scrollbar has no defaults list, unlike the other four.
const dyn::Class& GuiComponent::reflection() {
    using T = GuiComponent;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.GuiComponent")
            .constructor<>()
            .field("x", &T::x)
            .field("y", &T::y)
            .field("radioboxsize", &T::radioboxsize)
            .field("radioxoffset", &T::radioxoffset)
            .field("width", &T::width)
            .field("height", &T::height)
            .field("created", &T::created)
            .field("guitype", &T::guitype)
            .method("radio",
                    [](T& c, S text, bool v, V font) { return c.radio(text, v, fontof(font)); })
            .defaults({{}, {}, {}})
            .method("diceradio", [](T& c, S text, bool v, int dice,
                                    V font) { return c.diceradio(text, v, dice, fontof(font)); })
            .defaults({{}, {}, {}, {}})
            .method("input", [](T& c, S text, double w) { return c.input(text, w); })
            .defaults({{}, dyn::Value(-1.0)})
            .method("slider", [](T& c, double w, double a, double b, double v, S image,
                                 double dy) { return c.slider(w, a, b, v, image, dy); })
            .defaults({{}, {}, {}, {}, dyn::Value(""), dyn::Value(0.0)})
            .method("scrollbar", [](T& c, double h, double a, double b,
                                    double v) { return c.scrollbar(h, a, b, v); })
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

// A factory is used in place of constructor<>() because the object is made from a script value.
const dyn::Class& SavedataInfobox::reflection() {
    using T = SavedataInfobox;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.SavedataInfobox")
            .factory([](std::span<const dyn::Value> args) {
                // Without arguments the constructor still gets a value, an empty one, so args[0]
                // is never read from an empty span. Arguments after the first are ignored.
                return std::make_shared<T>(args.empty() ? dyn::Value() : args[0]);
            })
            .field("character", &T::character)
            .field("episodename", &T::episodename)
            .field("hp", &T::hp)
            .field("maxhp", &T::maxhp)
            .field("level", &T::level)
            .field("floor", &T::floor)
            .method("draw", &T::draw)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

// Calls each reflection for its side effect: the descriptions are function-local statics, built
// when first asked for, and this builds them all at a known point. A repeated call finds them
// built and does no further work. A widget class added here needs its own line, or its description
// waits until something else asks for it.
void registerclasses() {
    GuiComponent::reflection();
    SavedataInfobox::reflection();
    TooltipManager::reflection();
    Textbox::reflection();
    ScrollFieldControl::reflection();
    ScrollField::reflection();
}

} // namespace displayobjects
