#include "elements/display/LevelUpRewardView.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "dyn/Value.h"
#include "elements/display/CardView.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/ItemCategory.h"
#include "elements/equipment/Skill.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

constexpr std::int32_t GADGETCOL = 5, BLINDGADGETCOL = 10;
constexpr std::int32_t GADGETYPOS = 156;
// The box under a card to be activated: drawn 60 short of its 288, so that the Take button
// standing under a lone card leaves the box whole.
constexpr double LOCKEDBOX = 228, LOCKEDMARGIN = 48, LOCKEDLINE = 72;
// A card alone on the screen's plate with no lines under it stands lower, in the middle of
// the plate's room above Take. A card that needs no activating stands as high as that one:
// the plate and Take follow the card, and lower it left the plate's top empty.
constexpr double LONECARDDROP = 108, PLAINCARDRISE = 102;

void allskills(Equipment& e, bool available) {
    for (auto&& s : e.skillsavailable) s = available;
}

void drawat(Equipment& e, double alpha) {
    e.equipalpha = alpha;
    e.draw();
}

bool hovered(const Equipment& e) {
    const auto& s = Screen::state();
    return lumenkit::Geom::inbox(s.mousex, s.mousey, e.x, e.y, e.width, e.height);
}

std::string translatedname(const Equipment& e) { return MyLocale::translate(e.name); }

double backingmid(displayobjects::LumenkitSprite& b) {
    return std::trunc(b.x + std::trunc(b.get_width() * 0.5));
}

} // namespace

void LevelUpRewardView::drawequipment(double X, double Y) {
    if (!reward.equipment) return;
    if (reward.equipment->category == ItemCategory::FINAL) return drawfinale(X, Y);
    auto& e = *reward.equipment;
    e.x = X - e.width * 0.5;
    e.y = Y + 390 - (e.height - 180) * 0.5;
    if (reward.onscreenplate) e.y -= PLAINCARDRISE;
    allskills(e, true);
    e.draw();
}

void LevelUpRewardView::drawfinale(double X, double Y) {
    auto& e = *reward.equipment;
    e.x = X - e.width * 0.5;
    e.y = Y + 30 + 390 - (e.height - 180) * 0.5;
    allskills(e, false);
    e.draw();
    if (!reward.backingimage) return;
    placebacking(e.x, e.y - 336, e.width, 288, 0.5);
    const double C = backingmid(*reward.backingimage), by = reward.backingimage->y;
    const auto& l = MyLocale::state();
    const int white = lumenkit::Col::WHITE, mid = lumenkit::Text::CENTER;
    line(0).drawtranslate(C, by, "FINALE CARD", white, 1.0, l.headerfont, mid);
    line(1).drawtranslate(C, by + 72, "Play every card in a", white, 1.0, l.gamefont, mid);
    line(2).drawtranslate(C, by + 144, "single turn to use", white, 1.0, l.gamefont, mid);
}

void LevelUpRewardView::drawlocked(double X, double Y) {
    if (!reward.equipment || !reward.backingimage) return;
    auto& e = *reward.equipment;
    e.x = X - e.width * 0.5;
    e.y = Y + 30 + 390 - (e.height - 180) * 0.5 - 240;
    allskills(e, false);
    // A face that prints the description says what the card does: no second copy under it.
    const auto lines = CardView::faceshowsfulldescription(e)
                           ? std::vector<std::string>{}
                           : MyLocale::translatearray(e.fulldescription);
    if (lines.empty() && reward.onscreenplate) e.y += LONECARDDROP;
    // One solid plate holds the card and what it does, so that the lines under it read on
    // the panel and not on the backdrop; drawn first, it lies under the card. It is as wide
    // as the widest line drawn the frame before, when that is wider than the card.
    double widest = e.width;
    for (std::size_t i = 0; i <= lines.size(); ++i) widest = std::max(widest, line(i).get_width());
    // Three lines or more reach past the box: the plate grows to hold them.
    const double box = std::max(LOCKEDBOX, LOCKEDLINE * static_cast<double>(lines.size()) + 84);
    if (!reward.onscreenplate)
        placebacking(X - widest * 0.5 - LOCKEDMARGIN, e.y - LOCKEDMARGIN, widest + 2 * LOCKEDMARGIN,
                     e.height + LOCKEDMARGIN + box, 1.0);
    else
        reward.backingimage->remove();
    e.draw();
    const double by = e.y + e.height + 30;
    // The readable face: these lines are read before taking the card.
    const auto& face = MyLocale::state().readablefont;
    const int white = lumenkit::Col::WHITE, mid = lumenkit::Text::CENTER;
    if (lines.empty()) {
        line(0).remove();
        return;
    }
    line(0).drawno_translate(X, by - 12, MyLocale::translate("[yellow]When activated:"), white, 1.0,
                             face, mid);
    for (std::size_t i = 0; i < lines.size(); ++i)
        line(i + 1).drawno_translate(
            X, by + 60 + LOCKEDLINE * static_cast<double>(i),
            Game::equipmentstring(reward.equipment, Game::get_player(), lines[i]), white, 1.0, face,
            mid);
}

void LevelUpRewardView::drawhardmode(double X, double backingy) {
    const auto& l = MyLocale::state();
    const int white = lumenkit::Col::WHITE, mid = lumenkit::Text::CENTER;
    line(0).drawtranslate(X, backingy + 12, "Hard mode", white, 1.0, l.headerfont, mid);
    line(1).drawno_translate(X, backingy + 90, MyLocale::translate("Enemy equipment is upgraded"),
                             white, 1.0, l.gamefontsmall, mid);
}

void LevelUpRewardView::drawinitial(double X, double Y) {
    if (reward.boosterpack.empty() || !reward.backingimage) return;
    const bool hard = reward.type == "hardmode_initialequipment";
    auto& e = *reward.boosterpack[0];
    e.x = X - e.width * 0.5;
    e.y = Y + 390 - e.height * 0.5;
    const double rise = hard ? 96 : 36, extra = hard ? 252 : 72;
    placebacking(e.x - 36, e.y - rise, e.width + 72, e.height + extra, 0.5);
    if (hard) {
        drawhardmode(X, reward.backingimage->y);
        e.y += 120;
    }
    e.draw();
}

// A double offer of one card draws that card alone on the backing.
void LevelUpRewardView::drawdouble(double X, double Y) {
    if (reward.boosterpack.empty() || !reward.backingimage) return;
    const bool hard = reward.type == "hardmode_doubleequipment";
    auto& first = *reward.boosterpack[0];
    Equipment* second = reward.boosterpack.size() > 1 ? reward.boosterpack[1].get() : nullptr;
    const double h1 = second ? second->height : 0;
    first.x = X - first.width * 0.5;
    Y += 390;
    first.y = Y - first.height;
    const double rise = hard ? 96 : 36, extra = hard ? 252 : 72;
    placebacking(first.x - 36, first.y - rise, first.width + 72, first.height + h1 + extra, 0.5);
    if (hard) {
        drawhardmode(X, reward.backingimage->y);
        first.y += 120;
    } else {
        first.draw();
    }
    if (second) {
        second->x = X - second->width * 0.5;
        second->y = Y + (hard ? 120 : 30);
        second->draw();
    }
    if (hard) first.draw();
}

void LevelUpRewardView::drawchallenge(double X, double Y) {
    if (!reward.backingimage) return;
    placebacking(X - 396, Y + 390 - 210, 792, 420, 0.8);
    const double by = reward.backingimage->y;
    const auto& l = MyLocale::state();
    const int white = lumenkit::Col::WHITE, mid = lumenkit::Text::CENTER;
    line(0).drawtranslate(X, by + 12, "[lock] Locked", white, 1.0, l.gamefont, mid);
    const auto lines = MyLocale::translatearray("Complete this episode|to unlock hard mode");
    for (std::size_t i = 0; i < lines.size(); ++i)
        line(i + 1).drawno_translate(X, by + 150 + 72.0 * static_cast<double>(i), lines[i], white,
                                     1.0, l.gamefontsmall, mid);
}

// Laid out for three cards; a smaller pack draws the cards it holds, the hovered one last.
void LevelUpRewardView::drawpack(double X, double Y) {
    if (reward.boosterpack.empty() || !reward.backingimage) return;
    Equipment* c[3] = {nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < 3 && i < reward.boosterpack.size(); ++i)
        c[i] = reward.boosterpack[i].get();
    std::size_t h = 0;
    if (c[2]) {
        c[2]->x = X - c[2]->width * 0.5 - 48;
        c[2]->y = Y + 390 - (c[2]->height - 180) * 0.5 - 180 - 30;
        if (hovered(*c[2])) h = 2;
    }
    if (c[1]) {
        c[1]->x = X - c[1]->width * 0.5;
        c[1]->y = Y + 390 - (c[1]->height - 180) * 0.5 - 90 - 30;
        if (hovered(*c[1])) h = 1;
    }
    auto& first = *c[0];
    first.x = X - first.width * 0.5 + 48;
    first.y = Y + 390 - (first.height - 180) * 0.5 - 30;
    if (hovered(first)) h = 0;
    const std::size_t order[3][3] = {{2, 1, 0}, {2, 0, 1}, {0, 1, 2}};
    for (std::size_t i : order[h])
        if (c[i]) drawat(*c[i], i == h ? 1.0 : 0.5);
    const Equipment& left = c[2] ? *c[2] : c[1] ? *c[1] : first;
    placebacking(left.x, first.y + first.height + 30, first.width + 96, 216, 0.5);
    const double C = backingmid(*reward.backingimage), by = reward.backingimage->y;
    const auto& l = MyLocale::state();
    const int white = lumenkit::Col::WHITE, mid = lumenkit::Text::CENTER;
    auto names = std::make_shared<dyn::Dict>();
    names->set("boosterpack", dyn::Value(translatedname(first)));
    names->set("supportcards", dyn::Value(c[1] ? translatedname(*c[1]) : std::string()));
    const auto fill = [&](const char* text) {
        return MyLocale::variablestring(MyLocale::translate(text), dyn::Value::object(names));
    };
    line(0).drawno_translate(C, by, fill("{boosterpack} PACK"), white, 1.0, l.headerfont, mid);
    if (c[1])
        line(1).drawno_translate(C, by + 72, fill("{boosterpack} and 2x {supportcards}"), white,
                                 1.0, l.gamefontsmall, mid);
}

bool LevelUpRewardView::drawgadget(double X, double Y, kit::SourceLocation where) {
    if (!reward.equipment || !reward.skill) return false;
    auto& e = *reward.equipment;
    e.x = X - 396;
    e.y = Y;
    e.equipmentcol = reward.type == "skill" ? GADGETCOL : BLINDGADGETCOL;
    displayobjects::EquipmentPanel::of(e).paneldraw(e, e.x, e.y, 1.0);
    reward.skill->ypos = GADGETYPOS;
    if (e.skillsavailable.empty())
        e.skillsavailable = {true};
    else
        e.skillsavailable[0] = true;
    if (reward.type == "skill")
        line(0).drawtranslate(e.x + 20 + std::trunc((e.width - 24) * 0.5), e.y, "New Gadget",
                              lumenkit::Col::WHITE, 1.0, MyLocale::state().headerfont,
                              lumenkit::Text::CENTER);
    return reward.skill->display(reward.equipment, 0, true, false, -1, where);
}

} // namespace elements
