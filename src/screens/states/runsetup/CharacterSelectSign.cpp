// The episodes sign beside the figure: one slot per episode level, a die once won, an
// empty slot while open, a lock box while locked, each with its tooltip.
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/Value.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/unlocks/Locked.h"
#include "game/art/Art.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "states/runsetup/CharacterSelect.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Tooltips = displayobjects::TooltipManager;
using Episode = elements::templates::EpisodeTemplate;

constexpr double SLOT = 242;
const char* const LOCKKINDS[] = {"eliminationround", "paralleluniverse", "remix"};

std::shared_ptr<Episode> episodeoflevel(const elements::templates::CharacterTemplate& c,
                                        std::int32_t level) {
    std::shared_ptr<Episode> found;
    for (const auto& e : c.episodes)
        if (e && e->level == level) found = e;
    return found;
}

std::int32_t count(const Episode& e, const char* key) {
    return e.progress ? e.progress->get(key).toInt() : 0;
}

void addtip(const std::string& id, const std::vector<std::string>& lines, const std::string& style,
            double x, double y, bool titled) {
    const MyLocale::State& l = MyLocale::state();
    Tooltips::addtooltip(id, lines, style, l.legiblefont, lumenkit::Col::WHITE,
                         lumenkit::Text::CENTER);
    Tooltips::updatehotspot(id, x, y, SLOT, SLOT);
    // Under the slot and ending at its right edge, inside the sign: following the pointer it
    // reached past the sign over the next-character arrow.
    Tooltips::setpositiontype(id, 1, x + SLOT, y + SLOT + 12, lumenkit::Text::RIGHT,
                              lumenkit::Text::TOP);
    if (titled)
        Tooltips::updatetooltipline(id, 0, lines[0], lumenkit::Col::WHITE, l.headerfont,
                                    lumenkit::Text::CENTER);
}

// One slot of the sign; the tooltip only on the frame that rebuilds the set.
void drawslot(const Episode& ep, std::int32_t k, double x, double y, std::int32_t won, bool tips) {
    const std::string id = "episodedesc" + std::to_string(k);
    if (CharacterSelect::episodelocked(ep.level, won)) {
        elements::Locked::showconditionat(x, y, "lockedepisode", k);
        if (!tips) return;
        auto lines = elements::Locked::getconditiontext(LOCKKINDS[ep.level - 4]);
        lines.insert(lines.begin(), MyLocale::translate("[lock] Locked"));
        addtip(id, lines, "lockeddetails", x, y, false);
        return;
    }
    const std::int32_t wins = count(ep, "win");
    const std::string name = MyLocale::translate(ep.episodename);
    if (wins <= 0) {
        Art::getdrawimage(id).show(x - Game::ui().dicexoffset, y - Game::ui().diceyoffset,
                                   "ui/diceslots/diceslot", nullptr, 1.0, 0.75);
        if (tips)
            addtip(id, {name, MyLocale::translate("incomplete")}, "episodedetails", x, y, true);
        return;
    }
    Art::getdrawimage(id).show(x, y, "ui/dice/dice" + std::to_string(k + 1), nullptr, 1.0, 0.75);
    if (!tips) return;
    dyn::Value counts = dyn::Value::object();
    counts.asDict().set("victorycount", dyn::Value(wins));
    counts.asDict().set("losscount", dyn::Value(count(ep, "loss")));
    addtip(id,
           {name, MyLocale::variablestring(
                      MyLocale::translate("Wins: {victorycount}[;] Losses: {losscount}"), counts)},
           "episodedetails", x, y, true);
}

} // namespace

bool CharacterSelect::episodelocked(std::int32_t level, std::int32_t won) {
    return level >= 4 && won < level - 2;
}

void CharacterSelect::drawepisodessign() {
    State& s = state();
    SelectElement& sign = s.tempsign;
    if (sign.animating && sign.animated) {
        sign.animated->draw();
        if (sign.base) sign.base->remove();
        return;
    }
    const auto k = static_cast<std::size_t>(s.selectedcharacter);
    if (k >= s.availablecharactertemplates.size()) return;
    const auto& t = *s.availablecharactertemplates[k];
    const double sx = s.sign.base ? s.sign.base->x : 0, sy = sign.base ? sign.base->y : 0;
    if (s.showfinaledoor && t.name == "Backstage") {
        if (!s.tooltipsset) Tooltips::dispose();
        return;
    }
    if (sign.animated) sign.animated->remove();
    if (sign.base) sign.base->draw();
    const bool tips = !s.tooltipsset;
    if (tips) Tooltips::dispose();
    if (s.charavailable[k]) {
        const double w = StageSize::current().width;
        Art::gettextfield("episodessign")
            .drawno_translate(w - 833 + sx, sy + 525, MyLocale::translate("Episodes"),
                              lumenkit::Col::RED, 1.0, MyLocale::state().headerfont,
                              lumenkit::Text::CENTER);
        for (std::int32_t j = 0; j < 3; ++j)
            for (std::int32_t i = 0; i < 2; ++i) {
                const auto ep = episodeoflevel(t, 2 * j + 1 + i);
                if (!ep) continue;
                drawslot(*ep, i + 2 * j, w - 1133 + 330.0 * i + sx, 635 + 282.0 * j + sy,
                         s.numepisodes[k], tips);
            }
    } else {
        elements::Locked::showcondition(sx + 2660, sy + 507, "unlockjester_episodes");
    }
    s.tooltipsset = true;
}

} // namespace states
