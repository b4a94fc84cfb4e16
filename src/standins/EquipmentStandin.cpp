#include "standins/EquipmentStandin.h"

#include "elements/equipment/Equipment.h"
#include "game/script/Script.h"
#include "standins/FighterStandin.h"
#include "standins/SpellbookStandin.h"

EquipmentStandin::State& EquipmentStandin::state() {
    static State s;
    return s;
}

void EquipmentStandin::record(const std::string& name, const std::string& detail) {
    state().calls.push_back(detail.empty() ? name : name + ": " + detail);
}

void EquipmentStandin::actionexecute(const std::string& script, const dyn::InstancePtr& self,
                                     const dyn::InstancePtr& target, int power,
                                     const std::vector<std::shared_ptr<elements::Dice>>& dice,
                                     const std::shared_ptr<elements::Equipment>& card,
                                     const std::shared_ptr<elements::Equipment>& underlying) {
    record("actionexecute", script + " power " + std::to_string(power) + " by " +
                                FighterStandin::gettext(self, "name") + " on " +
                                FighterStandin::gettext(target, "name"));
    // A card keeps its script object; a loose action text gets one for the run.
    if (underlying)
        Script::actionexecute(underlying->scriptrunner, script, self, target, power, dice, card,
                              underlying);
    else
        Script::actionexecute(script, self, target, power, dice, card, underlying);
}

void EquipmentStandin::rungamescript(const std::string& script, const std::string& kind) {
    record("rungamescript", kind + " " + script);
}

void EquipmentStandin::callechoscripts(const std::string& kind) { record("echoscripts", kind); }
void EquipmentStandin::tutorialevent(const std::string& event) { record("tutorial", event); }
void EquipmentStandin::progresschecks(const std::string& card) { record("progress", card); }

void EquipmentStandin::combat(const std::string& operation, const std::string& card) {
    record(operation, card);
}

void EquipmentStandin::redrawplaypile() { record("redrawplaypile", ""); }

bool EquipmentStandin::spellbooktakes(int face) {
    record("spellbook", std::to_string(face));
    return state().spellmatches || SpellbookStandin::adddice(face);
}

void EquipmentStandin::display(const std::string& what, const std::string& detail) {
    record(what, detail);
}

void EquipmentStandin::playvoice(const std::string& voice, const std::string& line) {
    record("voice", voice + " " + line);
}

std::string EquipmentStandin::partyswitchtext() {
    const int r = state().partyswitchesleft;
    if (r == 0) return "[gray](No switches left)";
    if (r == 1) return "[gray](One use this turn)";
    return "[gray](" + std::to_string(r) + " uses this turn)";
}
