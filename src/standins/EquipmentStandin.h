#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace elements {
class Dice;
class Equipment;
} // namespace elements

// What cards and dice call in subsystems that do not exist yet; each call is recorded as
// one line ("name: argument") so that tests can follow a card's use step by step.
class EquipmentStandin {
public:
    // UI layer: ExtendedGui.buttonwidth and the GUI's button height
    static constexpr int buttonwidth = 606;
    static constexpr int buttonheight = 150;
    // UI layer: Screen.width and Screen.height of the logical screen
    static constexpr int screenwidth = 3840;
    static constexpr int screenheight = 2160;
    // options overlay: Settings.animationspeed
    static constexpr double animationspeed = 1.0;

    struct State {
        std::vector<std::string> calls;
        // What the witch's spellbook answers for a face (game scripting / character
        // mechanics); no spellbook matches anything.
        bool spellmatches = false;
        int partyswitchesleft = 0;
        // UI layer: the logical screen's scale to the window; cards and dice draw with it.
        double drawscale = 1.0;
        void reset() { *this = State(); }
    };
    static State& state();

    // Records the call, then runs the action through the script host (Script.actionexecute);
    // a card's own script object serves when the card whose script it is comes along.
    static void actionexecute(const std::string& script, const dyn::InstancePtr& self,
                              const dyn::InstancePtr& target, int power,
                              const std::vector<std::shared_ptr<elements::Dice>>& dice = {},
                              const std::shared_ptr<elements::Equipment>& card = nullptr,
                              const std::shared_ptr<elements::Equipment>& underlying = nullptr);
    // game scripting: Script.rungamescript for hooks, fury and rule scripts
    static void rungamescript(const std::string& script, const std::string& kind);
    // game scripting: Script.callechoscripts
    static void callechoscripts(const std::string& kind);
    // cutscenes and tutorial: Tutorial.reportevent
    static void tutorialevent(const std::string& event);
    // saves: ProgressTracking.equipmentusechecks
    static void progresschecks(const std::string& card);
    // combat screens: Combat.repeatlastaction, resetstolencardcountdown,
    // resetjesterdeckcountdown, unshockequipmentifready
    static void combat(const std::string& operation, const std::string& card);
    // finale party mode: the switches left this turn, as a card's last line
    static std::string partyswitchtext();
    // character mechanics: Deck.createplaypile then rearrangeplaypile
    static void redrawplaypile();
    // character mechanics: Spellbook.matchingspell and adddice
    static bool spellbooktakes(int face);
    // combat display: EquipmentPanel.remove, BackupCard, symbol and text particles
    static void display(const std::string& what, const std::string& detail = "");
    // audio events: AudioControl.playvoice
    static void playvoice(const std::string& voice, const std::string& line);

private:
    static void record(const std::string& name, const std::string& detail);
};
