#pragma once

#include <memory>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"
#include "states/frontend/StageBackdrop.h"

namespace dyn {
class Class;
}
namespace elements {
class Equipment;
class Fighter;
} // namespace elements

namespace states {

// A translator's tool, hidden behind a build switch: the cutscene test page, the tutorial,
// every enemy with its speech lines, every card in its three forms.
class TranslatorState : public GameScreen<TranslatorState> {
public:
    using Card = std::shared_ptr<elements::Equipment>;
    static constexpr int ROWS = 30, ROWHEIGHT = 72, LISTWIDTH = 960;

    struct State {
        std::string state = "mainmenu";
        StageBackdrop backdrop;
        std::vector<std::string> equiplist;
        double equipmentlistscrollbar = 0;
        std::string selectedequipment;
        Card selectedequip, selectedequip_upgraded, selectedequip_weakened;
        bool enemyspeaking_firstwords = false, enemyspeaking_lastwords = false;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.TranslatorState".
    static const dyn::Class& reflection();

    static void reset();
    static void screeninit();
    static void update();
    static void decompose();

    // The two list pages, opened as their buttons do.
    static void viewenemies();
    static void viewitems();
    // The list's entry an arrow picks from the selection (-1 up, 1 down), wrapping; with no
    // selection up picks the last entry and down the first. Empty on an empty list.
    static std::string arrowpick(int step);
    // The list's top row after a wheel step, within the list (only a list of over 30 rows
    // scrolls).
    static double scrolled(double position, int wheel);
    static void selectenemy(const std::string& name, bool bykey = false);
    static void selectitem(const std::string& name);
    // The speech lines the fighter has, as button label and line key, in the button order.
    static std::vector<std::pair<std::string, std::string>>
    speechlines(const elements::Fighter& fighter);
    static void speak(elements::Fighter& fighter, const std::string& key);

private:
    static void mainmenu();
    static void list(bool enemies);
    static void enemypage();
    static void itempage();
    static void dropcard(Card& card);
    static void backbutton(double x);
};

} // namespace states
