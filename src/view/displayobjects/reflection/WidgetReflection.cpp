// The widgets reached by name: text lines and fields, buttons, the tooltip registry, speech
// boxes and scroll lists. Their drawing runs on the frame thread like every script call.
#include "dyn/ClassBuilder.h"
#include "displayobjects/sprites/DrawableSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/PartialPrint.h"
#include "displayobjects/widgets/SavedataInfobox.h"
#include "displayobjects/widgets/ScrollField.h"
#include "displayobjects/widgets/Textbox.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "displayobjects/widgets/WidgetArgs.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"

namespace displayobjects {

namespace {

using V = const dyn::Value&;
using S = const std::string&;
using Lines = std::vector<std::string>;

// A value that is no instance, or an instance of another class, comes out as null rather than as
// an error. Each binding below that takes a font as a plain value passes it through here, so the
// widget call behind it must accept a null font or, as compose does, put another in its place.
std::shared_ptr<LocaleFont> fontof(V v) {
    return v.isInstance() ? std::dynamic_pointer_cast<LocaleFont>(v.instancePtr()) : nullptr;
}

// Absent colour, alpha, font and alignment of a print after its leading arguments.
std::vector<dyn::Value> printdefaults(std::size_t leading) {
    // The leading arguments get blank entries, which only hold their places so that the four real
    // defaults land on the right parameters. With 3 leading arguments the list has 7 entries and
    // colour sits at index 3; with 4 it has 8 and colour sits at index 4.
    std::vector<dyn::Value> d(leading);
    // The order must match the tail of the print calls: colour white, alpha 1, a blank font,
    // alignment -1. Changing it here changes the fallbacks of each print method of both line
    // classes.
    d.insert(d.end(), {dyn::Value(0xFFFFFF), dyn::Value(1.0), dyn::Value(), dyn::Value(-1)});
    return d;
}

// What a text line shares with a partial one: its storage, accessors, drawing and printing
// calls, which take `leading` arguments before the colour.
template <class T>
dyn::ClassBuilder<T>& linemembers(dyn::ClassBuilder<T>& b, std::size_t leading) {
    // The builder's type depends on T, so the word template is needed for the compiler to read the
    // angle brackets as template arguments. The builder is passed by reference and handed back,
    // which lets a caller go on adding members of its own before build().
    b.template constructor<>()
        .field("once", &T::once)
        .field("_x", &T::_x)
        .field("_y", &T::_y)
        .field("width", &T::width)
        .field("height", &T::height)
        .field("_alpha", &T::_alpha)
        // The parts a widget owns are read by name, never replaced: it counts on them.
        .field("textfield", [](T& t) { return t.textfield; })
        .method("draw", &T::draw)
        .method("drawonce", &T::drawonce)
        .method("remove", &T::remove)
        .method("dispose", &T::dispose)
        .method("get_x", &T::get_x)
        .method("set_x", &T::set_x)
        .method("get_y", &T::get_y)
        .method("set_y", &T::set_y)
        .method("get_alpha", &T::get_alpha)
        .method("set_alpha", &T::set_alpha)
        .method("get_width", &T::get_width)
        .method("get_height", &T::get_height)
        .property("x", "get_x", "set_x")
        .property("y", "get_y", "set_y")
        .property("alpha", "get_alpha", "set_alpha")
        .property("width", "get_width")
        .property("height", "get_height");
    using Call = decltype(&T::internalprint);
    // The array has one element type, taken from internalprint, so the five calls must share one
    // signature within a class. The two line classes may still differ from each other, because
    // Call is worked out anew for each T. An overload of internalprint would make the decltype
    // ambiguous and stop the build.
    const std::pair<const char*, Call> calls[] = {{"internalprint", &T::internalprint},
                                                  {"translate", &T::translate},
                                                  {"no_translate", &T::no_translate},
                                                  {"drawtranslate", &T::drawtranslate},
                                                  {"drawno_translate", &T::drawno_translate}};
    // The defaults belong to the method added just before them, so the two calls stay together in
    // the loop. A count in `leading` that differs from the real signature would shift each
    // fallback onto a neighbouring parameter.
    for (const auto& [name, fn] : calls) b.method(name, fn).defaults(printdefaults(leading));
    return b;
}

} // namespace

// The character positions are optional in the cache, so their getter gives an empty list when
// there are none instead of following an empty pointer. It returns a copy: a script that edits the
// list it got does not change the cache.
const dyn::Class& PrintCache::reflection() {
    using T = PrintCache;
    // A static local is set up on the first call, and later calls return the same reference. The
    // other reflection() functions here use the same pattern, so calling one twice does not build
    // its class twice.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.PrintCache")
            .constructor<>()
            .field("text", &T::text)
            .field("width", &T::width)
            .field("height", &T::height)
            .field("halfwidth", &T::halfwidth)
            .field("partialprogress", &T::partialprogress)
            .field("partialcomplete", &T::partialcomplete)
            .field("forceredraw", &T::forceredraw)
            .field("yadjust", &T::yadjust)
            .field("skipclear", &T::skipclear)
            .field("charlocations",
                   [](T& c) { return c.charlocations ? *c.charlocations : std::vector<double>{}; })
            .method("destroy", &T::destroy)
            .build();
    return cls;
}

// Colour and text are exposed twice: `_col` and `_text` reach the stored values directly, while
// `col` and `text` go through their getters and setters. A write by the underscored name therefore
// skips whatever the setter does besides storing.
const dyn::Class& LumenkitTextField::reflection() {
    using T = LumenkitTextField;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.LumenkitTextField")
            .factory([](std::span<const dyn::Value> a) {
                // Arguments are taken by position, each with a fallback: place 0 and 0, no text,
                // white, alpha 1 and no font. The sixth is read by hand because fontof needs the
                // raw value, so the size is tested first; with five arguments, a[5] would read
                // past the end of the span.
                return std::make_shared<T>(argor(a, 0, 0.0), argor(a, 1, 0.0),
                                           argor<std::string>(a, 2, ""), argor(a, 3, 0xFFFFFF),
                                           argor(a, 4, 1.0),
                                           fontof(a.size() > 5 ? a[5] : dyn::Value()));
            })
            .field("_col", &T::_col)
            .field("_text", &T::_text)
            .field("width", &T::width)
            .field("height", &T::height)
            .field("x", &T::x)
            .field("y", &T::y)
            .field("attached", &T::attached)
            .field("textalign", &T::textalign)
            .field("alpha", &T::alpha)
            .field("partial", &T::partial)
            .field("partialtext", &T::partialtext)
            .field(
                "font", [](T& t) { return t.font; },
                [](T& t, std::shared_ptr<LocaleFont> f) {
                    // Assigning null leaves the field with the font it had, so a script cannot
                    // take a field's font away through this name.
                    if (f) t.font = std::move(f);
                })
            .field("halign", &T::halign)
            .field("valign", &T::valign)
            .field("textcache", [](T& t) { return t.textcache; })
            .field("percent", &T::percent)
            .field("skipclear", &T::skipclear)
            .staticMethod("init", &T::init)
            .staticMethod("compose",
                          [](S text, V font, int textalign) -> std::shared_ptr<PrintCache> {
                              // A script may leave the font out or pass something that is no
                              // LocaleFont; both arrive here as null. A call with the text alone
                              // runs with the game's font and alignment 0.
                              auto f = fontof(font);
                              if (!f) f = MyLocale::state().gamefont;
                              // Before the game's font is loaded and with none passed in, there is
                              // nothing to dereference, so the caller gets null and has to test
                              // for it.
                              return f ? compose(text, *f, textalign) : nullptr;
                          })
            .defaults({{}, {}, dyn::Value(0)})
            .staticMethod("clearcache", &T::clearcache)
            .method("screenalign", &T::screenalign)
            .method("localcompose", &T::localcompose)
            .method("draw", &T::draw)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .method("get_col", &T::get_col)
            .method("set_col", &T::set_col)
            .method("get_text", &T::get_text)
            .method("set_text", &T::set_text)
            .property("col", "get_col", "set_col")
            .property("text", "get_text", "set_text")
            .build();
    return cls;
}

// The whole member list comes from linemembers, shared with PartialPrint, so a member added there
// shows up on both classes.
const dyn::Class& Print::reflection() {
    // linemembers takes its builder by non-const reference, which a temporary cannot bind to. The
    // lambda gives the builder a name and runs once, as the initialiser of the static. The builder
    // dies when the lambda returns, so build() has to return a class that outlives it.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Print> b("displayobjects.Print");
        // Three arguments come before the colour in these print calls, so a script that passes
        // just those three gets white, alpha 1, a blank font and alignment -1.
        return linemembers(b, 3).build();
    }();
    return cls;
}

// A partial line takes one more leading argument than a plain one, hence 4 where Print has 3. A
// script cannot swap one class for the other without moving its colour, alpha, font and alignment
// by one place.
const dyn::Class& PartialPrint::reflection() {
    using T = PartialPrint;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("displayobjects.PartialPrint");
        // The constructor and the shared members are already on the builder when it comes back, so
        // only what a partial line adds follows. The extra print method repeats printdefaults(4)
        // because it is added outside the shared loop, and its tail has to match the others.
        return linemembers(b, 4)
            .field("percent", &T::percent)
            .field("charindex", &T::charindex)
            .method("drawno_translate_supportsymbols", &T::drawno_translate_supportsymbols)
            .defaults(printdefaults(4))
            .build();
    }();
    return cls;
}

// The text field, the reason and the button image have getters alone, so scripts can work on these
// parts but not put others in their place. The lambdas around the show calls fix the argument
// types, and with them the number of entries that each defaults list needs.
const dyn::Class& Button::reflection() {
    using T = Button;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.Button")
            .constructor<>()
            .field("active", &T::active)
            .field("x", &T::x)
            .field("y", &T::y)
            .field("col", &T::col)
            .field("tileset", &T::tileset)
            .field("textfield", [](T& t) { return t.textfield; })
            .field("txt", &T::txt)
            .field("showreason", &T::showreason)
            .field("reason", [](T& b) { return b.reason; })
            .field("buttonimage", [](T& b) { return b.buttonimage; })
            .field("created", &T::created)
            .field("language", &T::language)
            .field("spamdelay", &T::spamdelay)
            .method("show", [](T& b, S label, int col, S reason,
                               bool special) { return b.show(label, col, reason, special); })
            .defaults({{}, dyn::Value(0), dyn::Value(""), dyn::Value(false)})
            .method("showanddraw",
                    [](T& b, S label, int col, S reason, bool special) {
                        // A call with the label alone runs as showanddraw(label, 0, "", false).
                        // The result goes back to the script, as it does for show and the short
                        // forms; unavailableshow is the one of the family here that returns
                        // nothing.
                        return b.showanddraw(label, col, reason, special);
                    })
            .defaults({{}, dyn::Value(0), dyn::Value(""), dyn::Value(false)})
            .method("showshort", [](T& b, S label, S reason) { return b.showshort(label, reason); })
            .defaults({{}, dyn::Value("")})
            .method("showshortanddraw",
                    [](T& b, S label, S reason) { return b.showshortanddraw(label, reason); })
            .defaults({{}, dyn::Value("")})
            .method("showdicebutton", [](T& b, int face) { return b.showdicebutton(face); })
            .method("dicebutton", [](T& b, int value) { return b.dicebutton(value); })
            .method("unavailableshow",
                    [](T& b, S label, S reason) { b.unavailableshow(label, reason); })
            .defaults({{}, dyn::Value("")})
            .method("loadbuttonimages", &T::loadbuttonimages)
            .method("draw", &T::draw)
            .method("detach", &T::detach)
            .method("remove", &T::remove)
            .method("checkspamdelay", &T::checkspamdelay)
            .build();
    return cls;
}

// The registry has no constructor or factory here: scripts call it through static methods and name
// a tooltip by its id.
const dyn::Class& TooltipManager::reflection() {
    using T = TooltipManager;
    // The flag is bound by address, taken once when the class is first built. A script's read or
    // write reaches the live state, so state() must keep returning the same object, at the same
    // place, for the rest of the run.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.TooltipManager")
            .staticField("canshowtooltips", &state().canshowtooltips)
            .staticMethod("boot", &T::boot)
            .staticMethod("addtooltip",
                          [](S id, const Lines& lines, S style, V font, int colour, int align) {
                              // Font comes before colour in this call, while updatetooltip and
                              // updatetooltipline take colour before font. Arguments copied from
                              // one call to another need those two swapped. Without them the font
                              // is null, the colour white and the alignment -1.
                              return addtooltip(id, lines, style, fontof(font), colour, align);
                          })
            .defaults({{}, {}, {}, {}, dyn::Value(0xFFFFFF), dyn::Value(-1)})
            .staticMethod("hastooltip", &T::hastooltip)
            .staticMethod("updatehotspot", &T::updatehotspot)
            .staticMethod("setpositiontype", &T::setpositiontype)
            .defaults({{}, {}, dyn::Value(0.0), dyn::Value(0.0), dyn::Value(0), dyn::Value(0)})
            .staticMethod("updatetooltip",
                          [](S id, const Lines& lines, int colour, V font, int align) {
                              // Only the alignment has a stated fallback here. The colour's entry
                              // is blank, unlike in addtooltip, where it is white, so a script
                              // that wants a certain colour after an update has to pass it.
                              updatetooltip(id, lines, colour, fontof(font), align);
                          })
            .defaults({{}, {}, {}, {}, dyn::Value(-1)})
            .staticMethod("updatetooltipline",
                          [](S id, int index, S text, int colour, V font, int align) {
                              // The line's index is the second argument, which makes six
                              // parameters and six entries in the defaults list, the last again
                              // being alignment -1.
                              updatetooltipline(id, index, text, colour, fontof(font), align);
                          })
            .defaults({{}, {}, {}, {}, {}, dyn::Value(-1)})
            .staticMethod("removetooltip", &T::removetooltip)
            .staticMethod("draw", &T::draw)
            .staticMethod("dispose", &T::dispose)
            .build();
    return cls;
}

// Most of the box's state is bound straight to its fields, so a script's write to `dismissed` or
// `cursorline` takes effect without a setter in between. A new field that needs work done on
// change should be bound through accessors instead.
const dyn::Class& Textbox::reflection() {
    using T = Textbox;
    // For display, the place and the lines come first and have blank entries. The rest falls back
    // to a dismissible box, h and v of 0 and no voice, so display(x, y, lines) is a full call.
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
                        // Title and colour stand between the place and the lines, so the arguments
                        // of display do not fit here unchanged. The eleven parameters need the
                        // eleven defaults below in the same order; a new one has to be added to
                        // the signature, to this call and to that list together.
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

// A script creates one of these, keeps it from frame to frame and passes it to ScrollField.update.
// Its fields can be written from outside between two updates, so update() cannot count on values
// it left there.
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

// ScrollField itself holds nothing for scripts: its one static call works on the control it is
// given, so several lists can run side by side, each with a control of its own.
const dyn::Class& ScrollField::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<ScrollField>("displayobjects.ScrollField")
            .staticMethod("update",
                          [](V control, S id, double x, double y, double w, double h) {
                              // The control arrives as a plain value and is checked by its C++
                              // type. Anything else, a missing control included, becomes null
                              // here.
                              auto c = control.isInstance()
                                           ? std::dynamic_pointer_cast<ScrollFieldControl>(
                                                 control.instancePtr())
                                           : nullptr;
                              // With no proper control the call does nothing and reports nothing,
                              // so a list that fails to show may just have been given the wrong
                              // object. The shared pointer keeps the control alive until update()
                              // returns. Left-out numbers give place 0, 0, width 960 and height 0.
                              if (c) update(*c, id, x, y, w, h);
                          })
            .defaults(
                {{}, {}, dyn::Value(0.0), dyn::Value(0.0), dyn::Value(960.0), dyn::Value(0.0)})
            .build();
    return cls;
}

// Defaults differ from call to call: input falls back to a width of -1, slider to no image and a
// dy of 0, and the two radio calls to a null font. The scrollbar has no defaults list, so a script
// should pass its four numbers.
const dyn::Class& GuiComponent::reflection() {
    using T = GuiComponent;
    // The lambdas turn the last, loosely typed font argument into a LocaleFont through fontof
    // before the component sees it. Binding the member directly would lose that conversion and its
    // tolerance of a wrong type.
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

// Only the values read from a save are fields here, and they can be written as well as read, so a
// script may change what the box holds after it was made.
const dyn::Class& SavedataInfobox::reflection() {
    using T = SavedataInfobox;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.SavedataInfobox")
            .factory([](std::span<const dyn::Value> args) {
                // The first argument is passed on as it came, without conversion, and further ones
                // are ignored. The empty test keeps args[0] from reading past the span when a
                // script gives none; the box is then made from a blank value.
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

// The calls are made for their side effect and the references they return are dropped. Running
// this twice is harmless, since each class is held in a static of its function. A widget left out
// of this list has its class built only when something else first asks for its reflection().
void registerclasses() {
    PrintCache::reflection();
    LumenkitTextField::reflection();
    Print::reflection();
    PartialPrint::reflection();
    LumenkitSprite::reflection();
    Button::reflection();
    LumenkitPrimative::reflection();
    FillRect::reflection();
    DrawBox::reflection();
    DrawImage::reflection();
    DrawableSprite::reflection();
    GuiComponent::reflection();
    SavedataInfobox::reflection();
    TooltipManager::reflection();
    Textbox::reflection();
    // The control is listed before the class that takes it, but nothing depends on that order:
    // ScrollField checks its argument by C++ type at call time, not by registered name.
    ScrollFieldControl::reflection();
    ScrollField::reflection();
}

} // namespace displayobjects
