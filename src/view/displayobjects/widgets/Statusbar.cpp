/*
 * Draws a black strip, a row of floor icons with a label under the tutorial's switches, and the
 * stats of the fighter it is handed. One shift, HEIGHT times offset, is subtracted from the y of
 * each part, so they slide together. The icon widgets are made when a draw first needs them and
 * are then reused. remove takes everything down but keeps the widgets for a later draw.
 */
#include "displayobjects/widgets/Statusbar.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitPrimative.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/display/FighterHud.h"
#include "elements/display/FighterStatusbar.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace displayobjects {

namespace {

constexpr int FLOORTILE = 17;

} // namespace

// The strip's y given here is only a starting value; draw sets it from offset before drawing.
Statusbar::Statusbar(double slide) : offset(slide) {
    alphabox = std::make_unique<LumenkitPrimative>(0.5, 1, -StageSize::current().widthmid, -HEIGHT,
                                                   StageSize::current().width, HEIGHT,
                                                   lumenkit::Col::BLACK, 0.5);
    floorlabel = std::make_unique<Print>();
}

// Defined here, where the widget types are complete, as a unique_ptr needs when it deletes what it
// owns.
Statusbar::~Statusbar() = default;

// Places icon i of n in slots 108 wide. Each further floor moves the first slot 54 to the left, so
// the row stays centred 396 from the stage's right edge: three floors start at 558, 450 and 342
// from that edge.
double Statusbar::symbolx(int i, int n) {
    return StageSize::current().width - 396 - 54.0 * n + 108.0 * i;
}

void Statusbar::draw(elements::Fighter* fighter) {
    const auto& tutorial = TutorialSwitches::state();
    if (!tutorial.show_statusbar || !Screen::state().enabledisplay_metaui) return;
    const double shift = HEIGHT * offset;
    alphabox->y = -shift;
    alphabox->draw();
    if (tutorial.show_floorcounter) drawfloors(shift);
    // Without a fighter the strip and the floor row still show; only the stats are left out.
    if (!fighter) return;
    if (Rules::state().monstermode)
        elements::FighterStatusbar::monstermode_showstatusbar(*fighter, lumenkit::Gfx::LEFT, 0,
                                                              HEIGHT - shift, false, partyline);
    else
        // A run with rule changes asks for its level beside the portrait; every run's bar
        // stands so once the level shows, clear of the map's buttons.
        elements::FighterStatusbar::showstatusbarstats(*fighter, lumenkit::Gfx::LEFT, 0,
                                                       HEIGHT - shift, Rules::state().remix);
}

void Statusbar::drawfloors(double shift) {
    lumenkit::Text::align() = lumenkit::Text::LEFT;
    const int n = static_cast<int>(elements::DungeonRun::state().floor.size());
    const int current = Game::state().currentfloor;
    const double y = StageSize::current().height - shift + 24;
    // The list only grows; the loops below count to n, while remove goes through the whole list.
    while (static_cast<int>(levelimages.size()) < n)
        levelimages.push_back(std::make_unique<DrawImage>());
    // Two passes over the same widgets: with five floors and current at 1, all five are shown dim,
    // then 0 and 1 again at full strength. With no floors neither loop runs.
    for (int i = 0; i < n; ++i)
        levelimages[i]->showtile(symbolx(i, n), y, "ui/symbols", FLOORTILE, 0.2);
    // Lit on top of the dim pass; a floor index past the run lights them all.
    for (int i = 0; i <= std::min(current, n - 1); ++i)
        levelimages[i]->showtile(symbolx(i, n), y, "ui/symbols", FLOORTILE, 1.0);
    elements::FighterStatusbar::printonrow(*floorlabel, StageSize::current().width - 408,
                                           StageSize::current().height - shift +
                                               elements::FighterStatusbar::LOWERROW,
                                           label(current, n), lumenkit::Text::CENTER);
}

// The last floor is tested first, so index 4 of 5 gives "Final Floor" and index 1 gives "Floor 2
// of 5". With a count of zero, index 0 falls through to the plain "Floor 1".
std::string Statusbar::label(int current, int floors) {
    if (current == floors - 1) return MyLocale::translate("Final Floor");
    if (floors <= 0) return MyLocale::translate("Floor") + " " + std::to_string(current + 1);
    // Out of how many: runs differ in length, and a row of stars alone does not say so.
    auto values = std::make_shared<dyn::Dict>();
    // The keys must match the names in braces in the text below. The numbers are filled in after
    // translation, so one translated text serves every floor and can order them its own way.
    values->set("floor", dyn::Value(static_cast<std::int32_t>(current + 1)));
    values->set("floors", dyn::Value(static_cast<std::int32_t>(floors)));
    return MyLocale::variablestring(MyLocale::translate("Floor {floor} of {floors}"),
                                    dyn::Value::object(values));
}

// A null fighter is accepted and leaves any stats alone; pass the fighter that was drawn to clear
// them.
void Statusbar::remove(elements::Fighter* fighter) {
    if (alphabox) alphabox->remove();
    floorlabel->remove();
    for (const auto& image : levelimages) image->remove();
    if (fighter) elements::FighterHud::removestats(*fighter);
}

const dyn::Class& Statusbar::reflection() {
    using T = Statusbar;
    // Built on the first call and shared by all later ones. The defaults line up with draw's
    // parameters: none for the fighter, false for the ignored flag.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.Statusbar")
            .constructor<double>()
            .field("offset", &T::offset)
            .method("draw", [](T& bar, std::shared_ptr<elements::Fighter> f,
                               bool /*layout: the run decides it*/) { bar.draw(f.get()); })
            .defaults({{}, dyn::Value(false)})
            .method("remove",
                    [](T& bar, std::shared_ptr<elements::Fighter> f) { bar.remove(f.get()); })
            .build();
    return cls;
}

} // namespace displayobjects
