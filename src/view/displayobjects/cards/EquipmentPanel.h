#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "game/locale/LineFit.h"

namespace elements {
class Equipment;
}
namespace utils {
class Point;
}

namespace displayobjects {

class Diceslot;
class DrawBox;
class DrawImage;
class LumenkitSprite;
class LumenkitTextField;
class Print;
class TinyDiceGraphic;

// The face of one equipment card: a nine-slice panel in the card's colour, its title, one
// dice slot per slot and the total line, with the card's state overlays (flash, silence,
// unavailable, non-interactive, shock, countdown lock, curse). Everything it shows is read
// from the card when built or drawn; the character cards derive from it.
class EquipmentPanel : public dyn::Reflected {
public:
    // "displayobjects.EquipmentPanel".
    static const dyn::Class& reflection();

    using Card = elements::Equipment;
    using Sprite = std::unique_ptr<LumenkitSprite>;
    using Prints = std::vector<std::unique_ptr<Print>>;

    EquipmentPanel();
    ~EquipmentPanel() override;
    EquipmentPanel(const EquipmentPanel&) = delete;
    EquipmentPanel& operator=(const EquipmentPanel&) = delete;
    // The card's face, made on first use.
    static EquipmentPanel& of(Card& card);
    // The card's name as its title shows it, translated, with its upgrade's mark.
    static std::string shownname(const Card& e);

    // Builds the face for the colour, first taking down one built for another colour or
    // panel kind (plain, weakened, upgraded).
    virtual void create(int colour, Card& e);
    virtual void paneldraw(Card& e, double x, double y, double alpha = 1.0);
    virtual void draw(Card& e, double x, double y, double alpha = 1.0);
    virtual void drawshock(Card& e, double x, double y);
    // Takes everything off the screen and frees it; the next create builds anew.
    virtual void remove();

    void drawflash(Card& e, double x, double y);
    void hideflash();
    void blackout(Card& e, double x, double y, double alpha);
    void hideblackout();
    void drawunavailable(Card& e, double x, double y, double alpha);
    void hideunavailable();
    void show_noninteractive(Card& e, double x, double y, double alpha);
    void hidenoninteractive();
    void drawshockwitheffect(Card& e, double x, double y, double bx, double by, double bw,
                             double bh, int boxcolour, double boxalpha);
    void hideshock();
    void drawlockedpanel(Card& e, double x, double y, double alpha = 1.0);
    void drawlockedslot(Card& e, double x, double y, int unlocked, int locked);
    void hidelocked();
    void cursedimage(Card& e, double x, double y, bool useglitch,
                     const std::function<void()>& oncomplete);
    void hidecurse();
    // A picture filling the empty face of a card with no die to place, its height given.
    void drawemblem(const std::string& image, double x, double y, double height, double alpha);
    void hideemblem();
    // The title line centred at x; the face must be built.
    void drawtitle(double x, double y, const std::string& text, double alpha);
    // The card's name on its plate across the top of a card at x whose face starts at top,
    // sized to fit the plate ("???" while confused).
    void drawname(Card& e, double x, double top, double alpha);
    // A text on the plate across the top of a card at x whose face starts at top, as its name.
    void drawplatedtitle(const Card& e, double x, double top, const std::string& text,
                         double alpha);
    // How far in from a card's side its plate starts, in logical units.
    static double plateinset();
    // A title on a plate from left, width wide, whose face starts at top: the text centred at
    // centre and set to fit the plate.
    void drawplated(double left, double width, double centre, double top, const std::string& name,
                    double alpha);
    // How wide a card's name may be set on its plate, in logical units; on a plate of width.
    static double titleroom(const Card& e);
    static double plateroom(double width);
    // The picture of what the card is (CardEmblem), large and faint behind its slots and
    // words; none for a card the rule gives none.
    void drawcardemblem(Card& e, double x, double y, double alpha);
    // Where a card's emblem stands, from the card's corner: its middle's x, its top, its
    // height, and whether it lies faint behind the slots for want of room beside them.
    struct EmblemPlace {
        double x, y, height;
        bool faint;
    };
    static EmblemPlace emblemplace(const Card& e);
    // The same beside or above slots at these places (a shock's own), kept above floor, the
    // first of the face's words under them (from the card's top).
    static EmblemPlace emblemplace(const Card& e,
                                   const std::vector<std::shared_ptr<utils::Point>>& slots,
                                   double floor);
    // On a face with no slot, between the plate and its words or dice at floor.
    static EmblemPlace emblemabove(const Card& e, double floor);
    // The emblem at its place on a face a state covers (shock, lock, silence, grey), dimmed as
    // the face is.
    void drawdimmedemblem(Card& e, double x, double y, const EmblemPlace& at, double alpha);
    // The x of the card's middle for a card at x.
    static int middle(const Card& e, double x);

    std::string id;
    double x = 0, y = 0;
    int col = -1;
    std::string normalimage, weakenedimage, upgradedimage;
    double alphamult = 1.0;
    std::unique_ptr<LumenkitTextField> titletext;
    Sprite panelimage;
    std::string panelname;
    std::vector<std::unique_ptr<Diceslot>> diceslot;
    bool showflash = false;
    Sprite flashimg;
    bool showshock = false;
    std::string shockbacking;
    Sprite shockimg;
    std::unique_ptr<DrawBox> shockbox;
    std::vector<std::unique_ptr<Diceslot>> shockeddiceslot;
    Prints shocktext;
    bool showunavailable = false;
    Sprite unavailableimg;
    Prints unavailabletext;
    bool showblackout = false;
    Sprite blackoutimg;
    bool showlocked = false;
    Prints lockedtext;
    Sprite lockedimg, lockedbacking;
    std::vector<std::unique_ptr<TinyDiceGraphic>> lockedtinydice;
    bool shownoninteractive = false;
    Sprite noninteractiveimg;
    bool showcursed = false;
    std::shared_ptr<LumenkitSprite> cursedimg;
    std::unique_ptr<DrawImage> emblem;
    Sprite titleplate;
    // The name last fitted to the plate, the width and header face it was fitted to and the
    // text it gave.
    std::string fittedname;
    double fittedwidth = -1;
    const LocaleFont* fittedfont = nullptr;
    std::string fittedtitle;
    // The card's description lines, one print a line, filled by the card.
    std::vector<std::shared_ptr<Print>> description;
    // The description's lines as fitted to the face, broken evenly, kept between frames.
    LineFit rules;
    bool created = false;

protected:
    // The slots, the total line (its y offset from the first slot) and the title line.
    void drawslots(Card& e, double x, double y, double alpha);
    void drawtotal(Card& e, double x, int yoffset);
    // A nine-slice overlay of the image, aligned as the panel.
    Sprite overlay(const std::string& image) const;
    // A nine-slice panel of the image and size with the screen's alignment.
    static Sprite ninesliced(const std::string& image, double width, double height);
    // The title line's field, built for the text.
    void buildtitle(const std::string& text);
    // The panel at (x, y), at the size and alpha given, with the screen's alignment of this
    // frame; alpha left out keeps the panel's own.
    void drawpanel(double x, double y, double width, double height, std::optional<double> alpha);
    static Prints newprints(std::size_t n);
    bool reveal(bool& shown, Sprite& sprite, const std::string& image) const;
    // Alpha left out keeps the sprite's own.
    void place(LumenkitSprite& sprite, double x, double y, std::optional<double> alpha) const;
    // The shocked slots at the card's place (plus their shake) and the shock's text lines.
    void drawshockslots(Card& e, double x, double y);
    void drawshocktext(Card& e, double x, double y);
    // Run when the shock overlay ends, for parts a face adds to it.
    virtual void endshock() {}

private:
    static EmblemPlace emblemplace(const Card& e,
                                   const std::vector<std::shared_ptr<utils::Point>>& slots);
    bool rebuildneeded(int colour, const Card& e) const;
    void buildpanel(Card& e);
    void buildslots(Card& e);
    void buildshock(Card& e);
    void drawunshock(Card& e, Diceslot& slot, double x, double y);
    void drawlocktexts(const Card& e, int cx, int unlocked, int locked);
    void drawlockdice(int cx, int ty, int unlocked, int locked);
    void rununlock(Card& e, int unlocked, int locked);
};

} // namespace displayobjects
