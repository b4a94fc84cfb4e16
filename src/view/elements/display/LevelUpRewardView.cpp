/*
 * Draws one level-up reward card, choosing its layout by the reward's type string. The entry point
 * is draw: it tries a skill's gadget, then the plain cards, then the equipment kinds and the
 * booster pack. The texts, pictures, backing and animation live on the reward and are reused from
 * frame to frame. Before a card with a picture is drawn, makelines must have run, because
 * drawimage[0] is used without a check, whereas line adds texts as needed. Helpers change the
 * global text alignment, and draw sets it back to left after them.
 */
#include "elements/display/LevelUpRewardView.h"

#include <cmath>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "dyn/Value.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/art/Art.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/FutureDraw.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "game/ui/GameDisplayView.h"

namespace elements {

namespace {

constexpr double SYMBOLSIZE = 8;
// Texts and pictures made up front; line can add more texts later, but nothing here adds pictures.
constexpr std::size_t CONSTRUCTEDLINES = 5;

// Decides whether a card says "Card" or "Equipment"; with no player it says "Equipment".
bool deckplayer() {
    const auto p = Game::player();
    return p && p->layout == EquipmentLayout::DECK;
}

// The text is translated with its placeholder still in it, so one row serves every number.
// "[heart]{hp} Extra Health" with the value "4" becomes "[heart]4 Extra Health" in English.
std::string filled(const std::string& text, const char* key, const std::string& value) {
    auto values = std::make_shared<dyn::Dict>();
    values->set(key, dyn::Value(value));
    return MyLocale::variablestring(MyLocale::translate(text), dyn::Value::object(values));
}

// A big line of the extra-dice and extra-CPU cards.
std::string big(const std::string& translated) { return "[350%]" + translated; }

void centre() { lumenkit::Text::align() = lumenkit::Text::CENTER; }

} // namespace

// Appends to the lists without clearing them, so a second call would add five more of each.
void LevelUpRewardView::makelines(LevelUpReward& reward) {
    for (std::size_t i = 0; i < CONSTRUCTEDLINES; ++i) {
        reward.textfield.push_back(std::make_shared<displayobjects::Print>());
        reward.drawimage.push_back(std::make_shared<displayobjects::DrawImage>());
    }
}

std::shared_ptr<displayobjects::LumenkitSprite> LevelUpRewardView::defaultbacking() {
    // The panel's ownership moves from the creator's pointer to the shared one, which from here on
    // deletes it.
    return std::shared_ptr<displayobjects::LumenkitSprite>(
        GameDisplayView::createbackingpanel().release());
}

std::shared_ptr<displayobjects::LumenkitSprite> LevelUpRewardView::emptyslotbacking() {
    auto s = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/witch/emptyslot");
    // A second frame beside the empty slot, so one sprite can show either state. The nine-part
    // grid below lets it stretch to 812 by 912 without distorting the corners.
    s->addimageframe("ui/panels/witch/upgradedslot");
    s->scale9grid(68, 70, 642, 383);
    s->set_width(812);
    s->set_height(912);
    return s;
}

// Gives null when the animation can't be loaded, which drawanimation allows for by showing the
// words alone.
std::shared_ptr<displayobjects::AnimatedAESprite>
LevelUpRewardView::loadanimation(const std::string& folder, bool cpu) {
    auto sprite = displayobjects::AnimatedAESprite::loadFromJSON(
        "data/graphics/ui/" + folder + "/intro.json",
        cpu ? Art::getextracpuatlas() : Art::getextradiceatlas(), true);
    if (!sprite) return nullptr;
    // Starts running at once and, without the loop, plays its intro a single time.
    sprite->paused = false;
    if (sprite->manager) sprite->manager->loop = false;
    return sprite;
}

// The backing and the animation are optional and are checked; the lists keep their objects, so the
// card can be drawn again.
void LevelUpRewardView::remove(LevelUpReward& reward) {
    for (const auto& t : reward.textfield) t->remove();
    for (const auto& d : reward.drawimage) d->remove();
    if (reward.backingimage) reward.backingimage->remove();
    if (reward.animatedsprite) reward.animatedsprite->remove();
}

// Adds texts until index i exists: with five made, line(6) adds two. The reference stays good when
// the list grows later, since the list holds pointers and the texts themselves do not move.
displayobjects::Print& LevelUpRewardView::line(std::size_t i) {
    while (reward.textfield.size() <= i)
        reward.textfield.push_back(std::make_shared<displayobjects::Print>());
    return *reward.textfield[i];
}

// The reward must have a backing here; the "delete" card tests for it before calling.
void LevelUpRewardView::placebacking(double x, double y, double w, double h, double alpha) {
    reward.backingimage->x = x;
    reward.backingimage->y = y;
    reward.backingimage->set_width(w);
    reward.backingimage->set_height(h);
    reward.backingimage->set_alpha(alpha);
    reward.backingimage->draw();
}

bool LevelUpRewardView::draw(double x, double y, double diceoffset, kit::SourceLocation where) {
    // The cards are laid out from 60 below the given y, so every offset in the helpers counts from
    // there.
    const double X = x, Y = y + 60;
    // True is returned only for a skill that drawgadget has drawn. If it declines, the type
    // matches no later branch, nothing more is drawn and the result is false.
    if ((reward.type == "skill" || reward.type == "blindskill") && drawgadget(X, Y, where))
        return true;
    // The result of drawplain tells whether it took the card, so an equipment kind is tried only
    // when it did not.
    if (!drawplain(X, Y, diceoffset)) {
        if (reward.type == "equipment")
            drawequipment(X, Y);
        else if (reward.type == "lockedequipment")
            drawlocked(X, Y);
        else if (reward.type == "initialequipment" || reward.type == "hardmode_initialequipment")
            drawinitial(X, Y);
        else if (reward.type == "doubleequipment" || reward.type == "hardmode_doubleequipment")
            drawdouble(X, Y);
        else if (reward.type == "initialchoicechallenge")
            drawchallenge(X, Y);
        else if (reward.type == "boosterpack")
            drawpack(X, Y);
    }
    // The alignment is global, so a centred card would otherwise also shift text drawn after it
    // that relies on left alignment.
    lumenkit::Text::align() = lumenkit::Text::LEFT;
    return false;
}

// Gives false for a type it does not know, and also for "delete" without a backing, which then
// draws nothing.
bool LevelUpRewardView::drawplain(double X, double Y, double diceoffset) {
    if (reward.type == "apple" || reward.type == "health" || reward.type == "copy" ||
        reward.type == "upgrade")
        drawpicture(X, Y);
    else if (reward.type == "dice" || reward.type == "cpu")
        drawanimation(X, Y, diceoffset);
    else if (reward.type == "witchupgrade" || reward.type == "witchprecast")
        drawwitchslot(X, Y);
    else if (reward.type == "gold" || reward.type == "experience")
        drawsymbol(X, Y);
    else if (reward.type == "delete" && reward.backingimage) {
        // The backing keeps its own size and is centred on X. Half sizes are cut to whole units: a
        // width of 813 moves it 406 to the left, and a height of 912 puts the words at Y + 396.
        const double w = reward.backingimage->get_width(), h = reward.backingimage->get_height();
        placebacking(X - std::trunc(w * 0.5), Y, w, h, 0.7);
        line(0).drawtranslate(X, Y + std::trunc(h * 0.5) - 60, "Destroy a card",
                              lumenkit::Col::WHITE, 0.7, MyLocale::state().gamefont,
                              lumenkit::Text::CENTER);
    } else if (reward.type == "spell")
        Game::drawwitchpickup(X, Y + 90, reward.spell, reward.equipment, reward.backingimage,
                              false);
    else
        return false;
    return true;
}

void LevelUpRewardView::drawpicture(double X, double Y) {
    centre();
    auto& image = *reward.drawimage[0];
    // The picture's name in the game face at its legible size (it read 11 pixels tall).
    const auto legible = MyLocale::state().legiblefont;
    const auto name = [&](double y, const std::string& text) {
        line(0).drawno_translate(X, y, text, 0xFFFFFF, 1.0, legible);
    };
    // Each branch places its name and picture from the same X and Y; "health" and "copy" write out
    // their shift of -180 in the sums.
    if (reward.type == "apple") {
        name(Y, MyLocale::translate("Restore [heart]10 HP"));
        image.show(X - 264, Y + 240 - 90, "apple", Art::getspritesoverworldatlas(), 1.0, 2.5);
    } else if (reward.type == "health") {
        name(Y, filled("[heart]{hp} Extra Health", "hp", reward.rewardname));
        image.show(X - 240, Y + 390 - 180, "apple", Art::getspritesoverworldatlas(), 1.0, 2);
    } else if (reward.type == "copy") {
        name(Y - 180, MyLocale::translate(deckplayer() ? "Copy Card" : "Copy Equipment"));
        image.show(X - 480, Y + 210 - 180, "overworld/copy");
    } else {
        // Y is the method's own copy, so this lowers both the name and the anvil: the picture ends
        // up 150 + 168 = 318 under the Y passed in.
        Y += 150;
        name(Y, MyLocale::translate(deckplayer() ? "Upgrade Card" : "Upgrade Equipment"));
        // The 4K picture is drawn at half the scale of the other, 0.75 against 1.5, to suit its
        // finer pixels.
        const bool big4k = Screen::state().use4kassets;
        image.show(X - 428, Y + 210 - 42,
                   big4k ? "overworld/anvil_highres_4k" : "overworld/anvil_highres_1080", nullptr,
                   1.0, big4k ? 0.75 : 1.5);
    }
}

void LevelUpRewardView::drawanimation(double X, double Y, double diceoffset) {
    const bool cpu = reward.type == "cpu";
    if (reward.animatedsprite) {
        reward.animatedsprite->update();
        // The animation is placed on the stage and not from the card's X: the dice follows
        // diceoffset, so 200 puts it at 170, while the CPU stays at -30.
        reward.animatedsprite->x = cpu ? -30 : diceoffset - 30;
        reward.animatedsprite->y = 0;
        reward.animatedsprite->draw();
    }
    const auto& header = MyLocale::state().headerfont;
    const int white = lumenkit::Col::WHITE, mid = lumenkit::Text::CENTER;
    // The two lines frame the animation, one 480 above Y and the other 910 below it. They are
    // drawn after it, and also when there is none.
    line(0).drawno_translate(X, Y - 480, big(MyLocale::translate("YOU RECEIVE")), white, 1.0,
                             header, mid);
    const std::string what = cpu ? filled("+{extracpu} extra CPU", "extracpu",
                                          std::to_string(dyn::Std::leadingInt(reward.rewardname)))
                                 : MyLocale::translate("An extra dice");
    // The exclamation mark is added after translation, so the translated rows must not need it in
    // their keys.
    line(1).drawno_translate(X, Y + 190 + 720, big(what) + "!", white, 1.0, header, mid);
}

// Both witch rewards share this layout; the type picks the heading, the slot picture and the
// label.
void LevelUpRewardView::drawwitchslot(double X, double Y) {
    const bool upgrade = reward.type == "witchupgrade";
    const auto& l = MyLocale::state();
    const int white = lumenkit::Col::WHITE, mid = lumenkit::Text::CENTER;
    line(0).drawtranslate(X, Y - 60, upgrade ? "Upgraded Spell Slot" : "Prepared Spell Slot", white,
                          1.0, l.gamefont, mid);
    // Moves the slot picture below the heading; the label then sits 306 + 144 - 36 = 414 under the
    // picture's top, so it moves along with the picture.
    Y += 120;
    reward.drawimage[0]->show(
        X - 431, Y, upgrade ? "ui/panels/witch/upgradedslot" : "ui/panels/witch/preparedslot");
    line(1).drawtranslate(X, Y + 306 + 144 - 36, upgrade ? "upgraded" : "prepared slot", white, 1.0,
                          l.headerfontsmall, mid);
}

// The symbol printer draws nothing; the card only leaves the text size as it found it.
void LevelUpRewardView::drawsymbol(double X, double Y) {
    const bool gold = reward.type == "gold";
    const std::string symbol = gold ? "[gold]" : "[star]";
    const std::string font = "gamefont";
    centre();
    FutureDraw::symbolprint(X, Y,
                            "+" + symbol + reward.rewardname + (gold ? " Gold" : " Experience"),
                            lumenkit::Col::WHITE, 1.0, font, 1.0, lumenkit::Text::CENTER);
    const auto& g = MyLocale::state().gamefont;
    // The sizes below are taken from the game font, so without one the large symbol is skipped and
    // the text size left alone.
    if (!g) return;
    // With a font size of 12 the text size becomes 96 for the symbol, and the last line sets it to
    // 12 again.
    lumenkit::Text::set_size(SYMBOLSIZE * g->size);
    centre();
    FutureDraw::symbolprint(X, Y + (gold ? 270 : 210), symbol, lumenkit::Col::YELLOW, 1.0, font,
                            SYMBOLSIZE, lumenkit::Text::CENTER);
    lumenkit::Text::set_size(g->size);
}

} // namespace elements
