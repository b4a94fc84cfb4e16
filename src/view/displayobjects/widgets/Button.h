#pragma once

#include <memory>
#include <string>
#include <vector>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "dyn/Reflected.h"
#include "kit/SourceLocation.h"

namespace dyn {
class Class;
}

namespace displayobjects {

// The game's standard button: three looks, a centred label and an optional reason line,
// registered with the immediate-mode GUI at its layout cursor. A click is taken on the press
// and then ignored for 0.3 seconds of shown frames.
class Button : public dyn::Reflected {
public:
    using Where = kit::SourceLocation;
    Button() = default;
    ~Button() override;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;
    static const dyn::Class& reflection();

    bool show(const std::string& label, int col = 0, const std::string& reason = "",
              bool special = false, Where where = Where::current());
    bool showanddraw(const std::string& label, int col = 0, const std::string& reason = "",
                     bool special = false, Where where = Where::current());
    bool showshort(const std::string& label, const std::string& reason = "",
                   Where where = Where::current());
    bool showshortanddraw(const std::string& label, const std::string& reason = "",
                          Where where = Where::current());
    bool showdicebutton(int face, Where where = Where::current());
    bool dicebutton(int value, Where where = Where::current());
    void unavailableshow(const std::string& label, const std::string& reason = "",
                         Where where = Where::current());
    // The button of a colour put out: its own plate, rim and label dimmed, taking no click.
    // For an action that waits on the player ("Load Mod(s)" before a mod is chosen), where
    // the grey unavailable plate read as another, broken kind of button.
    void dimmedshow(const std::string& label, int col);
    void loadbuttonimages(int col);
    // The pictures of a full button's looks in a colour (normal, hot, pressed), and of the
    // short button's.
    static std::vector<std::string> lookimages(int col);
    static std::vector<std::string> shortlookimages();
    void draw();
    void detach();
    void remove();
    bool checkspamdelay();

    bool active = true;
    double x = 0, y = 0;
    int col = 0;
    std::string tileset;
    std::shared_ptr<LumenkitTextField> textfield;
    std::string txt;
    // The label as the data names it when the caller shows it translated (a card's skill):
    // scripted players press it by this in every language. Empty: txt is untranslated.
    std::string key;
    bool showreason = false;
    // Shown by dimmedshow: its looks drawn faint.
    bool dimmed = false;
    // The reason line in the readable font rather than the small one, where a player must read
    // it to choose (a find going to the backpack, what a card's skill does).
    bool largereason = false;
    std::shared_ptr<LumenkitTextField> reason;
    std::shared_ptr<LumenkitSprite> buttonimage;
    bool created = false;
    std::string language;
    double spamdelay = 0.3;

private:
    // The label set to fit room logical units across, and the reason line.
    void build(const std::string& label, const std::string& reasontext, int colour, bool faint);
    void buildtexts(const std::string& label, const std::string& reasontext, double room);
    void layout(double labelx, double labely, double reasony);
    // Whether the gate lets the button react this frame (no die dragged, input on).
    static bool gateopen();
    // Lists the button among the frame's shown ones (scripted input presses by label).
    void announce(double w, double h) const;
    // The click on this frame's press, with its sound; false during a transition.
    bool click(const char* sound);
    void selectlook();
    void loadlooks(const std::vector<std::string>& images);
};

} // namespace displayobjects
