#include "standins/EquipmentPanelStandin.h"

#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/state/Game.h"
#include "kit/sys/StringFalsePositive.h"
#include "standins/DieFaceDrawing.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"

namespace {

using lumenkit::Col;
using lumenkit::Gfx;

constexpr double slotsize = 240;

std::string at(double x, double y) {
    KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
    return " " + std::to_string(static_cast<long long>(x)) + "," +
           std::to_string(static_cast<long long>(y));
    KIT_STRING_FALSE_POSITIVE_END
}

} // namespace

EquipmentPanelStandin& EquipmentPanelStandin::of(elements::Equipment& card) {
    auto panel = std::dynamic_pointer_cast<EquipmentPanelStandin>(card.equipmentpanel);
    if (!panel) {
        panel = std::make_shared<EquipmentPanelStandin>(card);
        card.equipmentpanel = panel;
    }
    return *panel;
}

// A face in one colour over the card's box at (x, y), with its slot boxes when asked.
void EquipmentPanelStandin::face(double x, double y, std::int32_t colour, double alpha,
                                 bool slots) {
    const double z = DieFaceDrawing::zoom();
    const auto& c = card_;
    Gfx::fillbox(x * z, y * z, c.width * z, c.height * z, colour, alpha);
    if (!slots) return;
    for (std::size_t i = 0; i < c.slotpositions.size(); ++i) {
        const double sx = c.slotpositions[i]->x + (i < c.slotshake.size() ? c.slotshake[i]->x : 0);
        const double sy = c.slotpositions[i]->y + (i < c.slotshake.size() ? c.slotshake[i]->y : 0);
        Gfx::drawbox((x + sx) * z, (y + sy) * z, slotsize * z, slotsize * z, Col::WHITE, alpha);
    }
}

void EquipmentPanelStandin::draw(bool special, double alpha) {
    const auto kind = card_.category;
    if (kind == elements::ItemCategory::BACKUP || kind == elements::ItemCategory::MONSTERCARD)
        return drawbackup(alpha);
    if (special && card_.skillcard == "robot_calculate") {
        const auto player = std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
        if (player && player->roll_jackpot == 2) return drawjackpot(alpha);
    }
    calls.push_back(special ? "draw special" : "draw" + at(card_.tx, card_.ty));
    face(card_.tx, card_.ty, elements::Equipment::colourof(card_.equipmentcol), alpha, true);
}

void EquipmentPanelStandin::paneldraw(double x, double y, double alpha) {
    calls.push_back("paneldraw" + at(x, y));
    face(x, y, elements::Equipment::colourof(card_.equipmentcol), alpha, false);
}

void EquipmentPanelStandin::inventorydraw(double x, double y) {
    calls.push_back("inventorydraw" + at(x, y));
    face(x, y, elements::Equipment::colourof(card_.equipmentcol), 1.0, false);
    drawtitleat(x, y, MyLocale::translate("Spellbook"), 1.0);
}

void EquipmentPanelStandin::drawshock(double x, double y) {
    calls.push_back("drawshock" + at(x, y));
    face(x, y, Col::YELLOW, 1.0, false);
}

void EquipmentPanelStandin::drawshockwitheffect(double x, double y, double ex, double ey, double ew,
                                                double eh, std::int32_t colour, double alpha) {
    calls.push_back("drawshockwitheffect" + at(ex, ey) + at(ew, eh));
    drawshock(x, y);
    const double z = DieFaceDrawing::zoom();
    Gfx::drawbox(ex * z, ey * z, ew * z, eh * z, colour, alpha);
}

void EquipmentPanelStandin::drawunavailable(double x, double y, double alpha) {
    calls.push_back("drawunavailable" + at(x, y));
    face(x, y, Col::NIGHTBLUE, alpha, false);
}

void EquipmentPanelStandin::drawlockedpanel(double alpha) {
    calls.push_back("drawlockedpanel" + at(card_.tx, card_.ty));
    face(card_.tx, card_.ty, Col::GRAY, alpha, false);
}

void EquipmentPanelStandin::drawlockedslot(std::int32_t unlocked, std::int32_t locked) {
    calls.push_back("drawlockedslot " + std::to_string(unlocked) + "/" + std::to_string(locked));
}

void EquipmentPanelStandin::show_noninteractive(double x, double y, double alpha) {
    calls.push_back("show_noninteractive" + at(x, y));
    face(x, y, Col::GRAY, alpha, true);
}

void EquipmentPanelStandin::drawflash(double x, double y) {
    calls.push_back("drawflash" + at(x, y));
    face(x, y, Col::WHITE, 0.5, false);
}

void EquipmentPanelStandin::drawblackout(double x, double y, double alpha) {
    calls.push_back("drawblackout" + at(x, y));
    face(x, y, Col::BLACK, alpha, false);
}

void EquipmentPanelStandin::drawcursed(double x, double y, bool glitch) {
    calls.push_back(std::string(glitch ? "drawcursed glitch" : "drawcursed") + at(x, y));
    face(x, y, Col::BLACK, 0.5, false);
}

void EquipmentPanelStandin::drawhealthbar(double x, double y, std::int32_t hp, std::int32_t maxhp) {
    calls.push_back("drawhealthbar" + at(x, y) + " " + std::to_string(hp) + "/" +
                    std::to_string(maxhp));
    constexpr double w = 600, h = 48;
    const double z = DieFaceDrawing::zoom();
    Gfx::fillbox(x * z, y * z, w * z, h * z, Col::BLACK, 1.0);
    const double part = maxhp > 0 ? std::clamp(double(hp) / maxhp, 0.0, 1.0) : 0;
    Gfx::fillbox(x * z, y * z, w * part * z, h * z, Col::RED, 1.0);
}
