#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace displayobjects {
class Print;
}
namespace elements {
class Equipment;
}

// The faces and overlays a card's panel draws, through the framework's drawing until the
// combat display gives cards their look (combat display: displayobjects.EquipmentPanel).
// Faces are flat boxes in the card's colours at the screen's draw scale; each call of the
// frame is kept in order so that tests can read which face and overlays a card asked for.
// The skill buttons of a backup or party card and of the robot's jackpot are the real ones.
class EquipmentPanelStandin : public dyn::Reflected {
public:
    explicit EquipmentPanelStandin(elements::Equipment& card) : card_(card) {}
    // The card's panel, made on first use.
    static EquipmentPanelStandin& of(elements::Equipment& card);

    // Gives a backup or party card its one skill, named and described by the card's
    // description lines (displayobjects.BackupCard.setupbackup).
    static void setupbackup(elements::Equipment& card, bool ismonstercard);

    // The card's face; a backup or party card shows its title and skill button instead of
    // slots, and the robot's counter card its jackpot choice once the jackpot is granted.
    void draw(bool special, double alpha);
    // The panel alone, at (x, y).
    void paneldraw(double x, double y, double alpha);
    // The spellbook's panel and its title "Spellbook", as the viewers show it
    // (displayobjects.WitchSpellbookPanel.inventorydraw).
    void inventorydraw(double x, double y);
    void drawshock(double x, double y);
    void drawshockwitheffect(double x, double y, double ex, double ey, double ew, double eh,
                             std::int32_t colour, double alpha);
    void drawunavailable(double x, double y, double alpha);
    void drawlockedpanel(double alpha);
    void drawlockedslot(std::int32_t unlocked, std::int32_t locked);
    void show_noninteractive(double x, double y, double alpha);
    void drawflash(double x, double y);
    void drawblackout(double x, double y, double alpha);
    void drawcursed(double x, double y, bool glitch);
    void drawhealthbar(double x, double y, std::int32_t hp, std::int32_t maxhp);
    void hide(const std::string& overlay) { calls.push_back("hide" + overlay); }

    // The card's description lines, one printer a line, kept between frames.
    std::vector<std::shared_ptr<displayobjects::Print>> descriptionprinters;
    // The title of a backup or party card or of the jackpot.
    std::shared_ptr<displayobjects::Print> title;
    // What the panel was asked to draw, in order (cleared by whoever reads it).
    std::vector<std::string> calls;

private:
    void drawbackup(double alpha);
    void drawjackpot(double alpha);
    void drawtitle(const std::string& text, double alpha);
    void drawtitleat(double x, double y, const std::string& text, double alpha);
    std::shared_ptr<elements::Equipment> self() const;
    void face(double x, double y, std::int32_t colour, double alpha, bool slots);
    elements::Equipment& card_;
};
