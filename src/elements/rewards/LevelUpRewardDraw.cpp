/*
 * Draws a reward card according to its type string. draw shifts the origin down, tries the gadget
 * kinds first, then the plain kinds in drawplain, and last the kinds with a method of their own.
 * Text goes through a pool of lines that grows on demand. Text alignment is global state that the
 * helpers change, so draw sets it back to left after the card.
 */
#include <cmath>

#include "displayobjects/AnimatedAESprite.h"
#include "displayobjects/DrawImage.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/Print.h"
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

namespace elements {

namespace {

// Multiplies the game font's size for the large symbol: a font of size 20 gives a text size of
// 160.
constexpr double SYMBOLSIZE = 8;

// False when there is no player, so the card then uses the equipment wording.
bool deckplayer() {
    const auto p = Game::player();
    return p && p->layout == EquipmentLayout::DECK;
}

// The text is translated before the value goes in, so a translation must keep the placeholder:
// "+{extracpu} extra CPU" with "1" gives "+1 extra CPU".
std::string filled(const std::string& text, const char* key, const std::string& value) {
    auto values = std::make_shared<dyn::Dict>();
    values->set(key, dyn::Value(value));
    return MyLocale::variablestring(MyLocale::translate(text), dyn::Value::object(values));
}

// A big line of the extra-dice and extra-CPU cards.
std::string big(const std::string& translated) { return "[350%]" + translated; }

// The alignment stays centred for whatever prints next, until something sets it again.
void centre() { lumenkit::Text::align() = lumenkit::Text::CENTER; }

} // namespace

displayobjects::Print& LevelUpReward::line(std::size_t i) {
    while (textfield.size() <= i) textfield.push_back(std::make_shared<displayobjects::Print>());
    return *textfield[i];
}

// Needs a backing image, as the pointer is used unchecked; drawplain tests it before calling.
void LevelUpReward::placebacking(double x, double y, double w, double h, double alpha) {
    backingimage->x = x;
    backingimage->y = y;
    backingimage->set_width(w);
    backingimage->set_height(h);
    backingimage->set_alpha(alpha);
    backingimage->draw();
}

bool LevelUpReward::draw(double x, double y, double diceoffset, kit::SourceLocation where) {
    // A card asked for at y = 100 is laid out from Y = 160 by all the methods below.
    const double X = x, Y = y + 60;
    if ((type == "skill" || type == "blindskill") && drawgadget(X, Y, where)) return true;
    // A gadget type whose drawgadget returned false comes through here too, but neither drawplain
    // nor the chain below matches it, so nothing more is drawn.
    if (!drawplain(X, Y, diceoffset)) {
        if (type == "equipment")
            drawequipment(X, Y);
        else if (type == "lockedequipment")
            drawlocked(X, Y);
        else if (type == "initialequipment" || type == "hardmode_initialequipment")
            drawinitial(X, Y);
        else if (type == "doubleequipment" || type == "hardmode_doubleequipment")
            drawdouble(X, Y);
        else if (type == "initialchoicechallenge")
            drawchallenge(X, Y);
        else if (type == "boosterpack")
            drawpack(X, Y);
    }
    lumenkit::Text::align() = lumenkit::Text::LEFT;
    return false;
}

// Returns true when the type was handled here and false to pass it on to draw's chain. A "delete"
// card without a backing image also gives false and, matching nothing in that chain, draws
// nothing.
bool LevelUpReward::drawplain(double X, double Y, double diceoffset) {
    if (type == "apple" || type == "health" || type == "copy" || type == "upgrade")
        drawpicture(X, Y);
    else if (type == "dice" || type == "cpu")
        drawanimation(X, Y, diceoffset);
    else if (type == "witchupgrade" || type == "witchprecast")
        drawwitchslot(X, Y);
    else if (type == "gold" || type == "experience")
        drawsymbol(X, Y);
    else if (type == "delete" && backingimage) {
        const double w = backingimage->get_width(), h = backingimage->get_height();
        // Half the width is cut to a whole number, so a backing 301 wide starts 150 left of the
        // centre.
        placebacking(X - std::trunc(w * 0.5), Y, w, h, 0.7);
        // The text starts 60 above the middle of the backing: with a height of 400 it is at Y +
        // 140.
        line(0).drawtranslate(X, Y + std::trunc(h * 0.5) - 60, "Destroy a card",
                              lumenkit::Col::WHITE, 0.7, MyLocale::state().gamefont,
                              lumenkit::Text::CENTER);
    } else if (type == "spell")
        Game::drawwitchpickup(X, Y + 90, spell, equipment, backingimage, false);
    else
        return false;
    return true;
}

// Slot 0 of drawimage must exist, since it is dereferenced for each type. The last branch has no
// test of its own and relies on drawplain sending only "upgrade" there.
void LevelUpReward::drawpicture(double X, double Y) {
    centre();
    auto& image = *drawimage[0];
    if (type == "apple") {
        line(0).drawtranslate(X, Y, "Restore [heart]10 HP");
        image.show(X - 264, Y + 240 - 90, "apple", Art::getspritesoverworldatlas(), 1.0, 2.5);
    } else if (type == "health") {
        // The amount comes from rewardname as text. The line is already translated and filled,
        // hence the call that does not translate again.
        line(0).drawno_translate(X, Y, filled("[heart]{hp} Extra Health", "hp", rewardname));
        image.show(X - 240, Y + 390 - 180, "apple", Art::getspritesoverworldatlas(), 1.0, 2);
    } else if (type == "copy") {
        line(0).drawtranslate(X, Y - 180, deckplayer() ? "Copy Card" : "Copy Equipment");
        image.show(X - 480, Y + 210 - 180, "overworld/copy");
    } else {
        // Y is a local copy, so this moves text and picture together: the anvil ends up 318 below
        // the Y passed in.
        Y += 150;
        line(0).drawtranslate(X, Y, deckplayer() ? "Upgrade Card" : "Upgrade Equipment");
        const bool big4k = Screen::state().use4kassets;
        // The 4k picture is shown at half the scale of the 1080 one, which gives the same size on
        // screen for art twice as large each way.
        image.show(X - 428, Y + 210 - 42,
                   big4k ? "overworld/anvil_highres_4k" : "overworld/anvil_highres_1080", nullptr,
                   1.0, big4k ? 0.75 : 1.5);
    }
}

// The sprite is optional, and without it both lines of text still appear. Its position ignores X
// and Y: a dice animation with an offset of 100 is drawn at x = 70, while the CPU one stays at
// -30.
void LevelUpReward::drawanimation(double X, double Y, double diceoffset) {
    const bool cpu = type == "cpu";
    if (animatedsprite) {
        animatedsprite->update();
        animatedsprite->x = cpu ? -30 : diceoffset - 30;
        animatedsprite->y = 0;
        animatedsprite->draw();
    }
    const auto& header = MyLocale::state().headerfont;
    const int white = lumenkit::Col::WHITE, mid = lumenkit::Text::CENTER;
    line(0).drawno_translate(X, Y - 480, big(MyLocale::translate("YOU RECEIVE")), white, 1.0,
                             header, mid);
    // The count is read from the number at the start of rewardname, so "2" ends up as "+2 extra
    // CPU!" once the mark is added below.
    const std::string what = cpu ? filled("+{extracpu} extra CPU", "extracpu",
                                          std::to_string(dyn::Std::leadingInt(rewardname)))
                                 : MyLocale::translate("An extra dice");
    line(1).drawno_translate(X, Y + 190 + 720, big(what) + "!", white, 1.0, header, mid);
}

// The upper caption is placed before Y moves down by 120. The panel and the lower caption use the
// moved value, which puts the lower one 534 below the Y passed in.
void LevelUpReward::drawwitchslot(double X, double Y) {
    const bool upgrade = type == "witchupgrade";
    const auto& l = MyLocale::state();
    const int white = lumenkit::Col::WHITE, mid = lumenkit::Text::CENTER;
    line(0).drawtranslate(X, Y - 60, upgrade ? "Upgraded Spell Slot" : "Prepared Spell Slot", white,
                          1.0, l.gamefont, mid);
    Y += 120;
    drawimage[0]->show(X - 431, Y,
                       upgrade ? "ui/panels/witch/upgradedslot" : "ui/panels/witch/preparedslot");
    line(1).drawtranslate(X, Y + 306 + 144 - 36, upgrade ? "upgraded" : "prepared slot", white, 1.0,
                          l.headerfontsmall, mid);
}

// The symbol printer draws nothing; the card only leaves the text size as it found it.
void LevelUpReward::drawsymbol(double X, double Y) {
    const bool gold = type == "gold";
    const std::string symbol = gold ? "[gold]" : "[star]";
    const std::string font = "gamefont";
    centre();
    // A rewardname of "3" gives "+[gold]3 Gold" or "+[star]3 Experience".
    FutureDraw::symbolprint(X, Y, "+" + symbol + rewardname + (gold ? " Gold" : " Experience"),
                            lumenkit::Col::WHITE, 1.0, font, 1.0, lumenkit::Text::CENTER);
    const auto& g = MyLocale::state().gamefont;
    // Without a font there is no size to scale from or to set afterwards, so the large symbol is
    // skipped.
    if (!g) return;
    lumenkit::Text::set_size(SYMBOLSIZE * g->size);
    centre();
    FutureDraw::symbolprint(X, Y + (gold ? 270 : 210), symbol, lumenkit::Col::YELLOW, 1.0, font,
                            SYMBOLSIZE, lumenkit::Text::CENTER);
    lumenkit::Text::set_size(g->size);
}

} // namespace elements
