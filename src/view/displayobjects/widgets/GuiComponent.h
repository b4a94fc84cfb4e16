#pragma once

#include "dyn/Reflected.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/sprites/LumenkitPrimative.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GripTrack.h"
#include "displayobjects/widgets/Print.h"
#include "kit/SourceLocation.h"

class LocaleFont;

namespace dyn {
class Class;
}

namespace displayobjects {

// One immediate-mode form control at the GUI's layout cursor: a toggle box, a dice toggle,
// a text box, a slider or a scroll bar. It builds its kit objects once per kind and after that
// only moves, recolours and re-adds them; a call of another kind rebuilds.
class GuiComponent : public dyn::Reflected {
public:
    using Where = kit::SourceLocation;
    using FontPtr = std::shared_ptr<LocaleFont>;
    enum Kind { TOGGLE = 0, TEXTBOX = 1, BAR = 2, DICETOGGLE = 3, CHOICE = 4 };

    GuiComponent() = default;
    ~GuiComponent() override;
    GuiComponent(const GuiComponent&) = delete;
    GuiComponent& operator=(const GuiComponent&) = delete;

    bool radio(const std::string& text, bool value, FontPtr font = nullptr,
               Where where = Where::current());
    // The width and height a box to tick and its label take, as radio lays them out: to
    // place one before it shows.
    static std::pair<double, double> radiosize(const std::string& text, const FontPtr& font);
    // One of a set of which one is always chosen: a gold diamond in the box, where radio ticks.
    bool choice(const std::string& text, bool value, FontPtr font = nullptr,
                Where where = Where::current());
    bool diceradio(const std::string& text, bool value, int dicevalue, FontPtr font = nullptr,
                   Where where = Where::current());
    // A width below 0 is 1.5 button widths.
    std::string input(const std::string& text, double width = -1, Where where = Where::current());
    double slider(double width, double min, double max, double value, const std::string& image = "",
                  double imageyoffset = 0, Where where = Where::current());
    double scrollbar(double height, double min, double max, double value,
                     Where where = Where::current());
    // A slider that reads as a gauge: a dark track filled up to a framed knob, in the game's
    // gold; it takes the pointer as the plain one. The rimmed groove is the knob's travel: at
    // either end the knob stands at the groove's end, where a full one stopped short of it.
    double filledslider(double width, double min, double max, double value,
                        Where where = Where::current());
    // The filled slider's knob middle from its left end for a bar knob's offset; the knob is
    // FILLEDKNOB of the bar's thickness wide.
    static constexpr double FILLEDKNOB = 0.6;
    static double filledknobmiddle(double length, double offset);
    // The card viewers' slider: a recessed track and a gold grip; it takes the pointer as the
    // plain one, over the whole strip.
    double gripslider(double width, double min, double max, double value,
                      Where where = Where::current());
    void remove();
    void dispose();
    static const dyn::Class& reflection();

    double x = 0, y = 0;
    double radioboxsize = 0, radioxoffset = 0;
    double width = 0, height = 0;
    std::vector<std::unique_ptr<LumenkitPrimative>> boxes;
    std::unique_ptr<Print> print;
    std::unique_ptr<FillRect> fillrect, fillrect_cursor;
    // The filled slider's gold part of the track and its knob's frame; a text box's face and
    // the shade under its top edge.
    std::unique_ptr<FillRect> fillrect_filled, fillrect_knobframe;
    // The filled slider's ink rim round its groove.
    std::unique_ptr<FillRect> fillrect_rim;
    std::unique_ptr<GripTrack> griptrack;
    // What an empty text box says while it has not the keyboard (untranslated).
    std::string placeholder;
    // A text box's letters in this face when set (a form's boxes in its body text), else in
    // the readable face.
    std::shared_ptr<LocaleFont> face;
    bool created = false;
    std::unique_ptr<TinyDiceGraphic> diceradiosprite;
    int guitype = 0;

private:
    // Layout cursor, rebuild on a change of kind, id and hit test: the steps every control
    // starts with. build makes the parts of the kind.
    void begin(Kind kind, const char* type, Where where, void (GuiComponent::*build)());
    void buildtoggle();
    void buildchoice();
    // The background and, for the toggle box, its wooden frame, dark well and the tick's two
    // strokes (a diamond pip for a choice); and the label.
    void buildquads(bool box, bool pip = false);
    // A mark's and its label's width together, the label's room past it included.
    static double labelled(double mark, double size, double labelwidth);
    // A toggle box and its label drawn, its mark shown when value; whether it is now on.
    bool drawtoggle(const std::string& text, bool value, FontPtr font, Kind kind, const char* type,
                    Where where, void (GuiComponent::*build)());
    void buildtextbox();
    void buildbar();
    void builddicetoggle();
    void measuretoggle(const std::string& text, const FontPtr& font);
    // The bar's knob offset from its start and whether the pointer holds it.
    struct Knob {
        double offset;
        bool active;
    };
    Knob beginbar(bool horizontal, double length, double min, double max, double value,
                  Where where);
    // The value the pointer sets, or value when it holds no bar.
    static double dragged(bool horizontal, double length, double min, double max, double value,
                          bool active);
    double bar(bool horizontal, double length, double min, double max, double value,
               const std::string& image, double imageyoffset, Where where);
    bool toggleclick(bool value);
    // f on every part that exists, in the order the kinds list them.
    template <class F>
    void eachpart(F f);

    // Set by the toggle kinds before building.
    std::string label_;
    FontPtr font_;
};

} // namespace displayobjects
