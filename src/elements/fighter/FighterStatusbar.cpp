/*
 * Draws a fighter's status strip: portrait, name or level, health bar, gold or party count, and
 * dice. showstatusbarstats and monstermode_showstatusbar are the two full layouts. Both pass their
 * position through anchor, hand the moved x and y to showstatusbaricon for the left part, and then
 * place their own columns from that same x and y. All text goes through the print helper into the
 * fighter's numbered textfield objects.
 */
#include "displayobjects/Healthbar.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/Print.h"
#include "dyn/Dict.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterName.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/cutscene/Tutorial.h"
#include "game/data/Gamedata.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using lumenkit::Gfx;
using lumenkit::Text;
using Font = std::shared_ptr<LocaleFont>;

// Sets the text in white at full alpha and draws it at once. A null font is passed straight on, as
// the monster mode bar does.
void print(displayobjects::Print& p, double x, double y, const std::string& text, int align,
           const Font& font) {
    p.internalprint(x, y, text, lumenkit::Col::WHITE, 1.0, font, align);
    p.draw();
}

// Half a line's height, taken off y to centre a line on it: a pixelsize of 90 gives 45. Without a
// font there is no shift.
double halfsize(const Font& font) { return font ? font->pixelsize * 0.5 : 0; }

// The bar's corner for a position, then the jitter of a health loss.
void anchor(const Fighter& f, double position, double& x, double& y) {
    // x and y are the caller's own variables and are moved in place. On a stage 2160 high, the
    // left bar goes down by 2160 - 260 = 1900. A position that matches none of the three leaves
    // them as they came.
    if (position == Gfx::LEFT) {
        x += 60;
        y += StageSize::current().height - 260;
    } else if (position == Gfx::RIGHT) {
        x += StageSize::current().width - 1320;
        y += 60;
    } else if (position == Gfx::CENTER) {
        x += StageSize::current().width - 1320;
        y += StageSize::current().height - 222;
    }
    // The offset is drawn anew at each call, so the bar shakes for as long as showhploss is above
    // zero. As it goes into x and y before anything is drawn, portrait, bar and texts shake as
    // one.
    if (f.showhploss > 0) {
        x += lumenkit::Random::int_(-18, 18);
        y += lumenkit::Random::int_(-18, 18);
    }
}

// The character's frame in the portrait icons, -1 for none.
int portraitframe(const Fighter& f) {
    // The frame number is the template's index in Gamedata's list, so the portrait icon's frames
    // must keep the order of that list.
    const auto& list = Gamedata::state().charactertemplates;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == f.charactertemplate) return static_cast<int>(i);
    return -1;
}

// The number is added after translation, so the translation key stays the same for every amount.
std::string levelup() {
    return MyLocale::translate("Level up in [star][]") +
           std::to_string(elements::LevelProgress::state().nextlevelexp);
}

std::string leveltext(const Fighter& f) {
    return MyLocale::translate(MyLocale::translate("Level") + " " + std::to_string(f.level));
}

} // namespace

void Fighter::showstatusbaricon(double, double x, double y, bool showlevel) {
    // Comes first because the sprites and text fields used below belong to the display objects of
    // the status bar.
    makehudsprites();
    const auto& l = MyLocale::state();
    const int frame = portraitframe(*this);
    if (frame >= 0 && statsicon) {
        // Frame and scale are set before the height is read below, since y depends on both.
        statsicon->changeimageframe(frame);
        statsicon->set_scale(1);
        statsicon->x = x - 20;
        // Puts the icon's middle at y + 125: a height of 200 at scale 1 gives y + 125 - 100 = y +
        // 25. The spellbook layout sits 16 lower, at y + 41.
        statsicon->y = y - 15 + 140 - statsicon->get_height() * statsicon->get_scale() / 2 +
                       (layout == EquipmentLayout::SPELLBOOK ? 16 : 0);
        statsicon->draw();
    }
    // The level form centres on x + 505, further right than the name form at x + 315. The callers
    // move their own columns by 160 to make room for it.
    if (showlevel) {
        print(*textfield[0], x + 505, y + 75 - halfsize(l.headerfont), leveltext(*this),
              Text::CENTER, l.headerfont);
        print(*textfield[5], x + 505, y + 110, levelup(), Text::CENTER, l.gamefont);
    } else {
        print(*textfield[0], x + 315, y + 130 - halfsize(l.headerfont), FighterName::shown(*this),
              Text::CENTER, l.headerfont);
    }
}

void Fighter::showstatusbarstats(double position, double x, double y, bool showlevel) {
    // Has to run before the icon is drawn, so that the icon gets the moved x and y.
    anchor(*this, position, x, y);
    showstatusbaricon(position, x, y, showlevel);
    const auto& l = MyLocale::state();
    // Left edge of the bar and its texts: x + 725, or x + 885 when the level stands beside the
    // portrait.
    const double c = x + 725 + (showlevel ? 160 : 0);
    healthbar->draw(c, y, hp, maxhp);
    print(*textfield[1], c, y + 120, "[gold]" + std::to_string(gold), Text::LEFT, l.gamefontsmall);
    // The fighter named "Robot" shows its roll_target behind a CPU label; the others show their
    // dice count.
    const std::string dicefield = name == "Robot" ? "[gray]" + MyLocale::translate("CPU") + "[] " +
                                                        std::to_string(roll_target)
                                                  : dicecount();
    print(*textfield[2], c + 597, y + 120, dicefield, Text::RIGHT, l.gamefontsmall);
    // With showlevel set, showstatusbaricon has already printed the level and the experience line,
    // so this right-hand copy is left out.
    if (Tutorial::state().show_levelupinfo && !showlevel) {
        print(*textfield[4], c + 1090, y + 36,
              MyLocale::translate(MyLocale::translate("Level") + " " + std::to_string(level)),
              Text::CENTER, l.headerfont);
        print(*textfield[5], c + 1090, y + 100, levelup(), Text::CENTER, l.gamefont);
    }
}

// Same start as showstatusbarstats, but name and dice stand on the top line with the bar 72 below
// them, and the party count takes the place of the gold.
void Fighter::monstermode_showstatusbar(double position, double x, double y, bool showlevel) {
    anchor(*this, position, x, y);
    showstatusbaricon(position, x, y, showlevel);
    const auto& l = MyLocale::state();
    const double c = x + 725 + (showlevel ? 160 : 0);
    healthbar->draw(c, y + 72, hp, maxhp);
    // This label only measures the name and is not printed. "Super " adds six characters, so a
    // super fighter called "Rat" already reaches the limit of 9.
    const std::string label = hassuper ? "Super " + name : name;
    const bool right = position == Gfx::RIGHT && label.size() >= 9;
    // The alignment is shared by all text drawing, so it is set before each print here and put
    // back to LEFT after the dice.
    Text::align() = right ? Text::RIGHT : Text::LEFT;
    print(*textfield[1], right ? c + 396 : c, y, FighterName::shown(*this), Text::align(), nullptr);
    Text::align() = Text::RIGHT;
    print(*textfield[2], c + 600, y, dicecount(), Text::RIGHT, nullptr);
    Text::align() = Text::LEFT;
    const auto party = Monstermode::state().cardlist.size();
    std::string line;
    if (party == 1) {
        line = MyLocale::translate("Last fighter");
    } else {
        // The count goes in as a named value instead of being glued on, so a translation can put
        // the number where its grammar wants it. A party of 0 takes this branch too.
        auto values = std::make_shared<dyn::Dict>();
        values->set("totalpartysize", dyn::Value(static_cast<std::int32_t>(party)));
        line = MyLocale::variablestring(MyLocale::translate("{totalpartysize} fighters remaining"),
                                        dyn::Value::object(values));
    }
    print(*textfield[5], c + 1100, y + 85, line, Text::CENTER, l.headerfont);
}

} // namespace elements
