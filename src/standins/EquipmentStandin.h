#pragma once

#include <string>
#include <vector>

// What cards and dice call in subsystems that do not exist yet; each call is recorded as
// one line ("name: argument") so that tests can follow a card's use step by step.
class EquipmentStandin {
public:
    struct State {
        std::vector<std::string> calls;
        int partyswitchesleft = 0;
        void reset() { *this = State(); }
    };
    static State& state();

    // combat screens: Combat.repeatlastaction, resetstolencardcountdown,
    // resetjesterdeckcountdown, unshockequipmentifready
    static void combat(const std::string& operation, const std::string& card);
    // finale party mode: the switches left this turn, as a card's last line
    static std::string partyswitchtext();
    // combat display: EquipmentPanel.remove, BackupCard, symbol and text particles
    static void display(const std::string& what, const std::string& detail = "");

private:
    static void record(const std::string& name, const std::string& detail);
};
