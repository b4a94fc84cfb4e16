#include "elements/display/FighterStatusbar.h"

#include <string_view>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterName.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/TutorialSwitches.h"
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

void print(displayobjects::Print& p, double x, double y, const std::string& text, int align,
           const Font& font) {
    p.internalprint(x, y, text, lumenkit::Col::WHITE, 1.0, font, align);
    p.draw();
}

// The band's top above a bar's corner.
constexpr double BANDTOP = 20;
// Between the portrait and the health bar: where the level or, without it, the name stands,
// and the room its lines have. One place on every screen of a run, the finale's party too, so
// the bar never rearranges itself between the map and the screens off it. The lines stand
// midway between the portrait and the health bar, with all the room between them.
constexpr double LEVELX = 530, BESIDEROOM = 680;
// The health bar's left end past the bar's corner, clear of the lines beside the portrait.
constexpr double BARX = 725 + 160;

// The bar's corner for a position, then the jitter of a health loss.
void anchor(const Fighter& f, double position, double& x, double& y) {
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
    if (f.showhploss > 0) {
        x += lumenkit::Random::int_(-18, 18);
        y += lumenkit::Random::int_(-18, 18);
    }
}

// The frame in the portrait icons of the character the fighter is named after ("The Thief"
// as a party member), else of its own character, -1 for none. The finale's leader carries
// the finale's character, whose portrait is the host's: there only a name tells whose face
// it is, and a recruited enemy has none.
int portraitframe(const Fighter& f) {
    const auto& list = Gamedata::state().charactertemplates;
    const std::string_view name(f.name);
    const std::string_view bare = name.starts_with("The ") ? name.substr(4) : name;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && !bare.empty() && list[i]->name == bare) return static_cast<int>(i);
    if (Rules::state().monstermode) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == f.charactertemplate) return static_cast<int>(i);
    return -1;
}

std::string levelup() {
    return MyLocale::translate("Level up in [star][]") +
           std::to_string(elements::LevelProgress::state().nextlevelexp);
}

std::string leveltext(const Fighter& f) {
    return MyLocale::translate(MyLocale::translate("Level") + " " + std::to_string(f.level));
}

// The level over its progress, one a row, centred on x.
void levelrows(Fighter& f, double x, double y) {
    const double band = y + BANDTOP;
    FighterStatusbar::printonrow(*f.textfield[0], x, band + FighterStatusbar::UPPERROW,
                                 leveltext(f), Text::CENTER, BESIDEROOM);
    FighterStatusbar::printonrow(*f.textfield[5], x, band + FighterStatusbar::LOWERROW, levelup(),
                                 Text::CENTER, BESIDEROOM);
}

// The dice count at the right end of the counts' row under the health bar.
void dicerow(Fighter& f, double c, double y, const std::string& dice) {
    FighterStatusbar::printonrow(*f.textfield[2], c + 597,
                                 y + BANDTOP + FighterStatusbar::LOWERROW, dice, Text::RIGHT);
}

// The portrait at the bar's left end.
void portrait(Fighter& f, double x, double y) {
    FighterView::makehudsprites(f);
    const int frame = portraitframe(f);
    if (frame < 0 || !f.statsicon) return;
    f.statsicon->changeimageframe(frame);
    f.statsicon->set_scale(1);
    f.statsicon->x = x - 20;
    f.statsicon->y = y - 15 + 140 - f.statsicon->get_height() * f.statsicon->get_scale() / 2 +
                     (f.layout == EquipmentLayout::SPELLBOOK ? 16 : 0);
    f.statsicon->draw();
}

// Alone, the name stands in the band's middle where the level's two rows stand.
void namerow(Fighter& f, double x, double y, const std::string& name) {
    FighterStatusbar::printonrow(
        *f.textfield[0], x + LEVELX,
        y + BANDTOP + (FighterStatusbar::UPPERROW + FighterStatusbar::LOWERROW) / 2, name,
        Text::CENTER, BESIDEROOM);
}

// The party member as its card in the party names it ("The Warrior" for the Warrior), so the
// bar and the party's cards call it one thing.
std::string membername(const Fighter& f) {
    const std::string card = "The " + f.name;
    if (!f.hassuper && Monstermode::getmonstermodecard(card)) return MyLocale::translate(card);
    return FighterName::shown(f);
}

} // namespace

void FighterStatusbar::printonrow(displayobjects::Print& p, double x, double row,
                                  const std::string& text, int align, double room) {
    const auto& bar = MyLocale::state().barfont;
    const auto font = room > 0 ? LineFit::shrunk(text, room, bar) : bar;
    // A line's glyphs have their middle about 0.72 of its size below where it is set.
    print(p, x, row - (font ? font->size * 0.72 : 0), text, align, font);
}

void FighterStatusbar::showstatusbaricon(Fighter& f, double, double x, double y, bool showlevel) {
    portrait(f, x, y);
    if (showlevel)
        levelrows(f, x + LEVELX, y);
    else
        namerow(f, x, y, FighterName::shown(f));
}

void FighterStatusbar::showstatusbarstats(Fighter& f, double position, double x, double y,
                                          bool showlevel) {
    anchor(f, position, x, y);
    // The level, once the tutorial shows it, stands beside the portrait in every run, not in
    // the middle of the bar where the map's buttons are.
    showstatusbaricon(f, position, x, y, showlevel || TutorialSwitches::state().show_levelupinfo);
    const double c = x + BARX;
    f.healthbar->draw(c, y, f.hp, f.maxhp);
    // The counts under the health bar, clear of its bottom edge.
    printonrow(*f.textfield[1], c, y + BANDTOP + LOWERROW, "[gold]" + std::to_string(f.gold),
               Text::LEFT);
    dicerow(f, c, y,
            f.name == "Robot"
                ? "[gray]" + MyLocale::translate("CPU") + "[] " + std::to_string(f.roll_target)
                : f.dicecount());
}

void FighterStatusbar::monstermode_showstatusbar(Fighter& f, double position, double x, double y,
                                                 bool, bool partyline) {
    anchor(f, position, x, y);
    // The member's name where the plain bar's level stands, its health and dice where the
    // plain bar has them: switching members changes the figures, not the layout.
    portrait(f, x, y);
    namerow(f, x, y, membername(f));
    const double c = x + BARX;
    f.healthbar->draw(c, y, f.hp, f.maxhp);
    dicerow(f, c, y, f.dicecount());
    if (!partyline) return f.textfield[5]->remove();
    const auto party = Monstermode::state().cardlist.size();
    std::string line;
    if (party == 1) {
        line = MyLocale::translate("Last fighter");
    } else {
        auto values = std::make_shared<dyn::Dict>();
        values->set("totalpartysize", dyn::Value(static_cast<std::int32_t>(party)));
        line = MyLocale::variablestring(MyLocale::translate("{totalpartysize} fighters remaining"),
                                        dyn::Value::object(values));
    }
    // Level with the party's health bar.
    printonrow(*f.textfield[5], c + 1100, y + BANDTOP + UPPERROW, line, Text::CENTER);
}

} // namespace elements
