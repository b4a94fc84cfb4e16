#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "game/cutscene/Tutorial.h"
#include "game/state/TutorialSwitches.h"

namespace elements {
class Equipment;
class Fighter;
} // namespace elements

// The warrior tutorial's scripted steps by name, a table for each part of the run, and the
// few moves they share: boxes, arrows, cards slid in, rigged rolls.
class TutorialSteps {
public:
    struct Step {
        const char* name;
        void (*run)();
    };
    static std::span<const Step> firstmap();
    static std::span<const Step> firstfight();
    static std::span<const Step> secondfight();
    static std::span<const Step> lastmap();

    using CardPtr = std::shared_ptr<elements::Equipment>;
    using FighterPtr = std::shared_ptr<elements::Fighter>;
    struct Place {
        double x, y;
    };
    // The Jester's voice with symbols on, or no voice at all.
    enum class Voice { PLAIN, JESTER, SILENT };

    static void next(const char* state);
    // A box of text split at "|" into translated lines; click boxes are dismissed by the
    // player, the others by the script.
    static void say(double x, double y, const char* text, int halign, int valign, bool click,
                    Voice voice = Voice::PLAIN);
    // An arrow down at a place with a box that stays above it.
    static void pointat(Place at, double arrowrise, double boxrise, const char* text);
    static Place onscreen(const elements::Floor& floor, const elements::GraphNode& node);

    static FighterPtr player();
    static FighterPtr monster();
    // Entry i of a fighter's cards; null (told once) without it.
    static CardPtr card(const FighterPtr& fighter, std::size_t i);
    // A new card given to the player, null when unknown. A skill card goes onto the board and
    // is the one returned; any other goes into the grids, made afresh there.
    static CardPtr give(const std::string& name, bool skill = false);
    // Puts the card off its place by offset and slides it back.
    static void slidein(const CardPtr& card, double offset);
    // The switch flickers on.
    static void flick(bool TutorialSwitches::State::*flag);
    // Every rigged roll ends.
    static void stackoff();
    // The player's cards all go.
    static void takeallcards();
    // The Sword, the Battle Axe and the Combat Roll skill.
    static void givewarriorcards();
    // Runs f after seconds of the game's clock, divided by the developer speed when asked.
    static void later(double seconds, std::function<void()> f, bool byspeed = false);
};
