#include "elements/display/FighterHud.h"

#include <cmath>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "elements/display/EnemyRoom.h"
#include "elements/display/FighterLimitGauge.h"
#include "elements/display/FighterView.h"
#include "elements/motion/FieldSlide.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterName.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using lumenkit::Gfx;
using lumenkit::Text;
constexpr int WHITE = lumenkit::Col::WHITE;
// The enemy's stats start this far below it and end with its status line this far lower.
constexpr double ENEMYSTATSY = 84, ENEMYSTATSHEIGHT = 320;
// They end STATSGAP left of its drawn body (the bar and the dice count are STATSWIDTH
// wide), BANDSTATSGAP beside a body standing in the band right of the board, whose plate
// closes round them short of its face; a body of unknown size has them at ENEMYSTATSX, left
// of the room it stands in, and UNSIZEDDROP lower: the finale host's plate then stands
// between the ceiling's lamps and under the innate strip with a gap, where it touched both.
constexpr double STATSGAP = 36, BANDSTATSGAP = 66, STATSWIDTH = 600, ENEMYSTATSX = -260,
                 UNSIZEDDROP = 36;
// The hero's name and dice stand this much lower than its stats' top, clear of the hand's
// bottom edge above them and still over its health bar.
constexpr double HERONAMEDROP = 30;
// A name's room from its left end to where a long one ends, short of the dice count.
constexpr double NAMEROOM = 396;

double enemystatsx(const Fighter& f) {
    if (f.drawnwidth <= 0) return std::trunc(f.x + ENEMYSTATSX);
    const double gap = EnemyRoom::inband(f) ? BANDSTATSGAP : STATSGAP;
    return std::trunc(f.x + f.graphicxoff + f.drawnleft - gap - STATSWIDTH);
}

double enemystatsy(const Fighter& f) {
    return std::trunc(f.y + ENEMYSTATSY + (f.drawnwidth <= 0 ? UNSIZEDDROP : 0));
}

void usefont(const std::shared_ptr<LocaleFont>& font) {
    if (font) font->change();
}

// The names and the counts of gold and dice head the fighters' plates in the fight's heading
// face.
const std::shared_ptr<LocaleFont>& headingface() { return MyLocale::state().headingfont; }

// A long name shrinks to the room left of the dice count: a right-aligned one ends there.
std::shared_ptr<LocaleFont> namefont(const std::string& name) {
    return LineFit::shrunk(name, NAMEROOM, headingface());
}

void print(displayobjects::Print& p, double x, double y, const std::string& text, int align,
           const std::shared_ptr<LocaleFont>& font = nullptr) {
    Text::align() = align;
    p.internalprint(x, y, text, WHITE, 1.0, font ? font : MyLocale::state().readablefont, align);
    p.draw();
}

// The status line slides down from 114 above its place the first frame statuses show.
void slidestatusline(Fighter& f) {
    if (f.status.empty()) {
        f.statusbarstate = 0;
        return;
    }
    if (f.statusbarstate != 0) return;
    f.statusbarstate = 1;
    if (!f.statusbaroffset) return;
    f.statusbaroffset->y = -114;
    const double speed = BuildConfig::state().speed;
    std::weak_ptr<utils::Point> weak = f.statusbaroffset;
    Game::delaycall(
        [weak, speed] {
            if (auto offset = weak.lock())
                FieldSlide::to(*offset, "y", &utils::Point::y, 0, 0.4 / speed,
                               &lumenkitaddons::Easing::easeOutExpo);
        },
        0.1 / speed);
}

// Null when a script cleared the offset.
double statuslineoffset(const Fighter& f) { return f.statusbaroffset ? f.statusbaroffset->y : 0; }

// Drawn objects stay on the screen until taken off: a line that is gone must be removed.
void hidestatusline(Fighter& f) {
    f.statusbarback->remove();
    f.textfield[4]->remove();
}

void statusline(Fighter& f, double X, double L) {
    const auto& l = MyLocale::state();
    usefont(l.readablefont);
    int visible = 0;
    for (const auto& s : f.status)
        if (!s->invisible) ++visible;
    std::string line;
    double sx = X;
    const double oy = statuslineoffset(f);
    for (std::size_t i = 0; i < f.status.size(); ++i) {
        const auto& s = *f.status[i];
        if (s.invisible) continue;
        const std::string piece = visible == 1 ? s.toshortString() : s.totinyString();
        line += piece;
        const auto size = Symbol::bounds(piece, l.readablefont);
        displayobjects::TooltipManager::updatehotspot((f.isplayer ? "player_" : "enemy_") + s.type,
                                                      sx, L + 42 + oy, size.width, size.height);
        sx += size.width;
        if (i + 1 < f.status.size()) {
            line += "  ";
            sx += (l.readablefont ? l.readablefont->pixelsize : 0) * 0.5;
        }
    }
    if (line.empty()) {
        hidestatusline(f);
    } else {
        f.statusbarback->draw();
        f.textfield[4]->internalprint(X, L + 24 + oy, line, WHITE, 1.0, l.readablefont,
                                      Text::align());
        f.textfield[4]->draw();
    }
    usefont(l.gamefont);
}

void levelline(Fighter& f, double X, double L) {
    const auto& h = elements::LevelProgress::state();
    if (f.showhploss > 0)
        print(*f.textfield[4], X + 300 + f.showhploss * 3, L + 18,
              std::to_string(f.hp) + "/" + std::to_string(f.maxhp), Text::CENTER);
    else
        print(*f.textfield[4], X + 300, L,
              MyLocale::translate("Level") + " " + std::to_string(f.level) + ": " +
                  std::to_string(h.lastlevelexp - h.nextlevelexp) + "/" +
                  std::to_string(h.lastlevelexp),
              Text::CENTER);
    Text::align() = Text::LEFT;
}

void hitpoints(Fighter& f, double anchor, double X, double Y) {
    if (!f.healthhidden()) {
        const bool warning = anchor == Gfx::LEFT && Fight::state().playerlowhealthwarning;
        f.blindshadow->remove();
        f.blindshadowtext->remove();
        f.healthbar->draw(X, Y + 84, f.hp, f.maxhp, f.showhploss, warning);
        return;
    }
    const char* cover = f.hasstatus("alternate_blind") ? "Blind" : "???";
    f.healthbar->remove();
    f.blindshadow->x = X;
    f.blindshadow->y = Y + 126;
    f.blindshadow->draw();
    f.blindshadowtext->internalprint(X + 300, Y + 126, MyLocale::translate(cover), WHITE, 1.0,
                                     MyLocale::state().headerfont, Text::CENTER);
    f.blindshadowtext->draw();
}

} // namespace

void FighterHud::showcombatstats(Fighter& f, double anchor, std::int32_t xoff, std::int32_t yoff,
                                 std::int32_t mode, bool limit) {
    if (!Screen::state().enabledisplay_combatstats) return;
    FighterView::makehudsprites(f);
    double X = xoff, Y = yoff;
    if (anchor == Gfx::LEFT) {
        X += std::trunc(f.x + 780);
        Y += std::trunc(f.y + 168);
    } else if (anchor == Gfx::RIGHT) {
        X += enemystatsx(f);
        Y += enemystatsy(f);
    } else if (anchor == Gfx::CENTER) {
        X = StageSize::current().width - 1320;
        Y = StageSize::current().height - 270;
    }
    if (f.showhploss > 0) {
        X += lumenkit::Random::int_(-18, 18);
        Y += lumenkit::Random::int_(-18, 18);
    }
    usefont(MyLocale::state().gamefont);
    const std::string shown = f.hassuper ? "Super " + f.name : f.name,
                      named = FighterName::shown(f);
    const std::string gold = "[gold]" + std::to_string(f.gold);
    // The Robot's dice come from its counter, whose target its panel shows: no count.
    const bool robot = f.name == "Robot";
    const auto heading = namefont(named);
    const double nameY = anchor == Gfx::LEFT ? Y + HERONAMEDROP : Y;
    if (mode == 2) {
        print(*f.textfield[0], X, Y - 84, named, Text::LEFT, heading);
        print(*f.textfield[1], X, Y, gold, Text::LEFT, headingface());
    } else if (mode == 1) {
        if (anchor == Gfx::RIGHT && shown.size() >= 9)
            print(*f.textfield[0], X + NAMEROOM, Y, named, Text::RIGHT, heading);
        else
            print(*f.textfield[0], X, nameY, named, Text::LEFT, heading);
        f.textfield[1]->remove();
    } else {
        print(*f.textfield[0], X, Y, named, Text::LEFT, heading);
        print(*f.textfield[1], X + 600, Y, gold, Text::RIGHT, headingface());
        f.textfield[2]->remove();
    }
    if (!robot && (mode == 1 || mode == 2)) {
        const int keep = Text::align();
        print(*f.textfield[2], X + 600, mode == 1 ? nameY : Y, f.dicecount(), Text::RIGHT,
              headingface());
        Text::align() = keep;
    }
    const double L = limit ? Y + 324 : Y + 204;
    slidestatusline(f);
    f.statusbarback->x = X;
    f.statusbarback->y = L + 30 + statuslineoffset(f);
    f.statusbarback->set_alpha(0.9);
    if (mode > 0 && !f.status.empty()) statusline(f, X, L);
    if (mode > 0 && f.status.empty()) hidestatusline(f);
    if (mode <= 0) levelline(f, X, L);
    hitpoints(f, anchor, X, Y);
    if (limit) FighterLimitGauge::drawlimitbreak(f, X, Y + 240);
}

double FighterHud::enemystatsleft(const Fighter& f) { return enemystatsx(f); }

double FighterHud::enemystatstop(const Fighter& f) { return enemystatsy(f); }

double FighterHud::enemystatsbottom(const Fighter& f) { return enemystatsy(f) + ENEMYSTATSHEIGHT; }

void FighterHud::removestats(Fighter& f) {
    for (const auto& p : f.textfield) p->dispose();
    if (f.healthbar) f.healthbar->remove();
    FighterLimitGauge::removelimitsprites(f);
    if (f.statusbarback) f.statusbarback->remove();
}

} // namespace elements
