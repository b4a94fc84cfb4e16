#pragma once

#include "dyn/Reflected.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "displayobjects/sprites/LumenkitPrimative.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/PartialPrint.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/SpeechTail.h"

class LocaleFont;

namespace displayobjects {

// The speech box: a panel that grows open, an optional speaker line and portrait, and lines
// typed out one after another while a voice chatters. The owner calls display or
// displaytitle every frame with the same arguments; the call returns true once the box has
// closed (a click after all text shows, or the timer).
class Textbox : public dyn::Reflected {
public:
    Textbox() = default;
    ~Textbox() override;
    Textbox(const Textbox&) = delete;
    Textbox& operator=(const Textbox&) = delete;

    bool display(double x, double y, const std::vector<std::string>& lines,
                 bool clicktodismiss = true, int halign = 0, int valign = 0,
                 const std::string& voice = "");
    bool displaytitle(double x, double y, const std::string& title, int titlecol,
                      const std::vector<std::string>& lines, bool clicktodismiss = true,
                      int halign = 0, int valign = 0, const std::string& voice = "",
                      const std::string& icon = "", bool symbols = false);
    void internaldisplay(double x, double y, const std::string& icon, const std::string& title,
                         int titlecol, const std::vector<std::string>& lines, int halign,
                         int valign, const std::string& voice, bool symbols);
    void animate_in();
    void animate_out();
    void remove();
    void dispose();
    // Every line typed, the box waits for the click that closes it.
    bool awaitsclick() const;

    double alpha = 1.0;
    bool created = false;
    std::unique_ptr<LumenkitSprite> backing;
    std::string backingtexture;
    std::unique_ptr<Print> title;
    // The speaker's name stands on a tab of a deep shade of its colour.
    std::unique_ptr<LumenkitPrimative> nametab;
    std::vector<std::unique_ptr<PartialPrint>> contents;
    int width = 0, height = 0;
    // The box's top left corner on the frame last drawn, in stage units.
    double shownx = 0, showny = 0;
    // The lines' face, set before the box is first shown; empty keeps the readable one.
    std::shared_ptr<LocaleFont> linefont;
    std::string voice;
    double voicerate = 0;
    int cursorline = -1;
    double cursorchar = 0;
    bool clicktodismiss = true;
    bool showbacking = true;
    bool dismissed = false;
    bool requestdismissed = false;
    bool showcharactericon = false;
    // The name's tab astride the top edge over the box's middle, above the tail and the one
    // who speaks under it, set before the box is first shown; else it stands in the corner.
    // A box with a portrait keeps the name beside it.
    bool nameontop = false;
    std::string charactericon;
    std::unique_ptr<DrawImage> charicon;
    // The portrait as drawn, so that the title stands beside it and the lines under it.
    double iconwidth = 0, iconheight = 0;
    double dismiss_in = -1;
    // Where the one who speaks stands, in stage units: the box points a tail at it.
    std::optional<SpeechTail::Point> pointat;
    std::unique_ptr<SpeechTail> tail;

    // "displayobjects.Textbox": made by name and shown by scripts; its fields and calls.
    static const dyn::Class& reflection();

private:
    void create(const std::string& icon, const std::string& title,
                const std::vector<std::string>& lines);
    void drawtext(double x, double y, const std::string& title, int titlecol,
                  const std::vector<std::string>& lines, bool symbols);
    void chatter(int n);
    // Over the panel, under the words: the tail toward pointat, or none.
    void drawtail();
    // The name on its tab, the box's top left corner at x, y.
    void drawname(double x, double y, const std::string& shown, int titlecol);
    bool nameabove() const;
    double iconscale() const;
    double titlex() const;
    double firstliney() const;
    const std::shared_ptr<LocaleFont>& shownfont() const;
    // A line's pitch: the readable face's leading under a larger face too.
    double linepitch() const;
    // What the tweens hold: they end with the box.
    std::shared_ptr<int> anchor_ = std::make_shared<int>(0);
};

} // namespace displayobjects
