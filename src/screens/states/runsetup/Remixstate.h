#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/state/RunRemixes.h"
#include "states/frontend/GameScreen.h"

namespace displayobjects {
class ISprite;
class LumenkitSprite;
} // namespace displayobjects
namespace dyn {
class Class;
}
namespace elements::templates {
class RemixTemplate;
}

namespace states {

class RemixPanel;

// The run's rule-change slots and the screen that offers, takes and shows rule changes.
// The run-level operations are here; the screen's frame is in RemixstateScreen.cpp.
class Remixstate : public GameScreen<Remixstate> {
public:
    using RemixPtr = std::shared_ptr<elements::templates::RemixTemplate>;
    static constexpr std::int32_t SLOTS = RunRemixes::SLOTS;

    struct Point {
        double x = 0, y = 0;
    };
    struct State {
        // The candidates of the current offer, in offer order.
        std::vector<RemixPtr> potentialremixoptions;
        bool lastoneisrandom = true;
        // The cards on show: one or two, a missing candidate null.
        std::vector<RemixPtr> remixoptions;
        bool previewmode = false;
        std::int32_t selectedremix = -1;
        std::string state;
        double statedelay = 0;
        // 0: the offer's title, then the card in flight; 1 and 2: the offered cards.
        std::array<Point, 5> elementpositions{};
        // The screen's panels: one per usable slot, and two for the offered cards.
        std::vector<std::shared_ptr<RemixPanel>> remixpanel, remixpaneloptions;
        std::vector<std::shared_ptr<displayobjects::LumenkitSprite>> emptyslots;
        std::shared_ptr<displayobjects::ISprite> background;
        // The rule changes named after fighters, shown during the "Random" card's spin.
        std::vector<RemixPtr> randomremixlist;
        // Where the screen went: "dungeon" once left.
        std::string scene;
        // The slot the choice goes to as the screen opened, -2 before: the plan's layout holds
        // while the chosen card flies into it, where the column grew and jumped as it landed.
        std::int32_t plannedslot = -2;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Remixstate": the run-level operations and the scene operations by name.
    static const dyn::Class& reflection();

    static void offerremixes(const std::vector<std::string>& list, bool lastoneisrandom = true);
    // Opens the screen on the prepared offer.
    static void run();
    static void preview();
    static void giveremix(const std::string& name);
    // Applies the choice and flies its card from (x, y) into the first empty slot.
    static void addremix(const RemixPtr& remix, double x, double y);
    static void randomiseremix(double x, double y);
    static void returntodungeon();
    // The y of slot i in the selection modes. A later floor's slot is a plate up to LATERH
    // tall, the others are cards, SLOTGAP apart. The column starts at COLUMNTOP, clear under
    // the headings, and reaches down the stage; the later plates shrink to end it by
    // COLUMNFOOT. A later plate's LATERH keeps the column's foot clear above the stage's edge.
    static constexpr double COLUMNTOP = 438, COLUMNFOOT = 1914, LATERH = 236, SLOTGAP = 60;
    static double sloty(std::int32_t slot);
    static double slotheight(std::int32_t slot);
    // A later floor's plate: as tall as the column's room shares out, LATERH at most.
    static double laterheight();
    static double columnheight();
    // The left edges of the slots' column and of the offered cards' in the selection modes:
    // both between the stage's curtains.
    static double slotx();
    static double offerx();
    // The offered cards' height and the top of offered card i: taller than a slot, the first
    // one's top on the slots' column's, so that both columns start under their headings on
    // one line; the hint under them fills the lower right.
    static constexpr double OFFERH = 440, OFFERGAP = 64;
    static double offery(std::int32_t card);
    // The slot the choice goes to, as the screen opened; whether slot i is a later floor's:
    // empty, after that one.
    static std::int32_t plannedslot();
    static bool laterslot(std::int32_t slot);

    // --- the screen (RemixstateScreen.cpp) ---
    static void reset();
    static void update();
    static void decompose();
    static void initstate(const std::string& name);
    // The label of an empty slot: the floor it is offered on, or "Hard mode".
    static std::string emptyslotlabel(std::int32_t slot);
    // The line under an empty slot's label, translated: the first empty floor takes the rule
    // change chosen now; a later one offers another.
    static std::string emptyslotnote(std::int32_t slot);

private:
    static void choose(std::int32_t card);
    static void drawslots();
    static void drawoffer();
    static void runstate();
};

} // namespace states
