#pragma once

#include <memory>
#include <string>

#include "displayobjects/cards/EquipmentPanel.h"

namespace elements {
class ExtendedTextureAtlas;
class Skill;
} // namespace elements
namespace utils {
class Point;
}

namespace displayobjects {

class BackingPlate;
class DrawImage;
class LumenkitTextField;

// The card of a fighter the party can call in: its name, a small portrait and one skill
// button named and described by the card's description lines.
class BackupCard : public EquipmentPanel {
public:
    // "displayobjects.BackupCard".
    static const dyn::Class& reflection();

    BackupCard();
    ~BackupCard() override;

    // Prepares the portrait and gives the card its one skill; once, after construction.
    void setupbackup(Card& e, bool ismonstercard);
    void draw(Card& e, double x, double y, double alpha = 1.0) override;
    void remove() override;

    std::string name;
    bool cardhasimage = false;
    std::string imagename;
    std::shared_ptr<elements::ExtendedTextureAtlas> imageatlas;
    std::unique_ptr<DrawImage> cardimage;
    std::shared_ptr<elements::Skill> cardskill;
    std::shared_ptr<utils::Point> imageoffset;
    // A party member's own card, drawn large, and not the switch card standing for one.
    bool member = false;
    // The switch card standing as tall as its column.
    bool tallswitch = false;
    // A tall switch card's member stands from under its title down to this much over its
    // button, the button and its description in the foot below it.
    static constexpr double TALLMEMBERGAP = 30;
    // Without its button (the party viewer) a member stands down to just over its health
    // bar, where it stood in the upper half over an empty lower one.
    static constexpr double BAREMEMBERFLOOR = 700, BAREMEMBERHEIGHT = 620;

private:
    void portrait(const std::string& cardname);
    void skill(Card& e);
    struct Size {
        double width, height;
    };
    // The portrait's size on the stage at scale 1.
    Size drawnsize() const;
    void drawportrait(const Card& e, double y, double alpha, bool hidden);
    // Its feet at floor under the card's top, at most tallest high.
    void drawmember(const Card& e, double y, double alpha, double floor, double tallest);
    // The button's top under the card's top, less the gap kept over it.
    double buttontop() const;
    // The member just switched out can't be picked: a sash in its button's place says so.
    static bool switchedout(const Card& e);
    void drawoutstate(const Card& e, double alpha);
    void removeoutstate();
    std::unique_ptr<BackingPlate> outplate;
    std::unique_ptr<LumenkitTextField> outlabel;
    // The state's words a muted lilac, read as what is so, not as a button's label.
    static constexpr int OUTLABELCOLOUR = 0xFFFFFF;
    // How far the out state's sash reaches past each of the card's sides.
    static constexpr double SASHOVERHANG = 14;
    // The title's row kept free above a fitted portrait, its plate's foot with a gap under
    // it (a witch's hat reached onto the plate), and the gap left above the button.
    static constexpr double TITLEROOM = 80, BUTTONGAP = 6;
    // A portrait fills this share of the room's height, at most this share of the card's
    // width, and grows at most this many times its own size.
    static constexpr double PORTRAITFILL = 0.94, PORTRAITWIDTH = 0.7, PORTRAITGROWTH = 4;
    // How far a party member's button and the switch card's stand above a backup card's.
    // A tall switch card's button stands this much lower, in the card's foot.
    static constexpr int MEMBERBARROOM = 70, SWITCHCOUNTROOM = 4, SWITCHTALLDROP = 80;
    // The height from which a switch card stands tall, as a column's card does.
    static constexpr double TALLSWITCHHEIGHT = 900;
    static constexpr const char* SWITCHSKILL = "switchfighter";
    // A portrait's height before its picture is first loaded: the characters' pictures.
    static constexpr double PORTRAITHEIGHT = 200;
    // A member's feet under the card's top, a little below where the panel's light face
    // meets its shade in the middle, and its height up to the row under the title.
    static constexpr double MEMBERFLOOR = 530, MEMBERHEIGHT = 470;
    // The share of the card's width a member may take.
    static constexpr double MEMBERWIDTH = 0.8;
};

} // namespace displayobjects
