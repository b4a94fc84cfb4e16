/*
 * Works out which sounds each equipment card plays and writes them as two JSON texts. run() loads
 * the equipment table, readrows() turns it into rows, and getequipscript() picks timed events for
 * the active ones from the card's name, description and script. soundevents() then writes a player
 * and an enemy event list per card, and equipmentmap() writes the table that points to them. Both
 * build the same "equipment_" names, so a change to one must be made in the other.
 */
#include "game/data/EquipmentSoundsJsonGenerator.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "dyn/Std.h"
#include "game/data/Gamedata.h"
#include "kit/log/Log.h"
#include "kit/sys/StringFalsePositive.h"
#include "lumenkit/Data.h"
#include "lumenkit/S.h"
#include "utils/DesktopFile.h"

namespace utils {

namespace {

struct Timed {
    const char* event;
    double delay;
};

// Cards whose sounds are fixed by name; stop: nothing else is added.
struct Named {
    // The lists only refer to their elements, which live as long as the kNamed table that holds
    // them.
    std::initializer_list<const char*> names;
    std::initializer_list<Timed> events;
    bool stop;
};

// Names are compared whole, so every variant needs its own entry: "Kapow_downgraded" is listed,
// and plain "Kapow" would not match it. The first row gives a card without a name no events. With
// true the row's events are all the card gets, so "Backfire" ends with _damage at 0 and _curse at
// 0.2; with false the weapon and keyword steps add theirs.
const Named kNamed[] = {
    {{""}, {}, true},
    {{"Backfire", "Backfire_downgraded", "Backfire_upgraded", "Backfire_weakened"},
     {{"_damage", 0}, {"_curse", 0.2}},
     true},
    {{"Catastrophe", "Catastrophe_upgraded"}, {{"_multistatus", 0.2}}, true},
    {{"Divine Rod", "Divine Rod_downgraded", "Divine Rod_upgraded"},
     {{"_magic", 0}, {"_damage", 0.1}, {"_curse", 0.2}},
     true},
    {{"Encyclopedia", "Forge", "Grindstone"}, {{"upgradeequipment", 0}}, true},
    {{"Four Leaf Clover", "Four Leaf Clover_downgraded", "Four Leaf Clover_upgraded",
      "Kapow_downgraded"},
     {{"useitem", 0}},
     true},
    {{"Fury Spell"}, {{"_magic", 0}, {"_fury", 0.2}}, true},
    {{"Healing Crystal_upgraded"}, {{"_cure", 0.2}}, true},
    {{"Liquid Cooling", "Liquid Cooling_downgraded", "Liquid Cooling_weakened"},
     {{"jackpot_reducecounter", 0}},
     true},
    {{"Magic Key"}, {}, true},
    {{"Spring Equinox"}, {{"_mana", 0}}, true},
    {{"Safe Bet", "Virus"}, {{"_magic", 0}}, true},
    {{"Wheel of Fortune_downgraded"}, {{"useitem", 0}, {"useitem", 0.2}}, true},
    {{"Bear Potion", "Bear Potion_downgraded", "Bear Potion_upgraded"}, {{"roar", 0}}, false},
    {{"Cheat Code", "Cheat Code_upgraded", "Crowbar", "Crowbar_downgraded", "Crowbar_upgraded",
      "Fixed Payout", "Fixed Payout_upgraded", "Wheel of Fortune", "Wheel of Fortune_upgraded"},
     {{"useitem", 0}},
     false},
    {{"Bear Charge", "Bear Charge?", "Chocolate Cookie", "Chocolate Cookie?", "Woof Woof Woof",
      "Woof Woof Woof?"},
     {{"_fury", 0.2}},
     false},
    {{"Delete"}, {{"jester_delete", 0}}, false},
    {{"Finders Keepers", "Finders Keepers_downgraded", "Yoink", "Yoink_downgraded",
      "Yoink_upgraded"},
     {{"stealequipment", 0}},
     false},
    {{"Cooling Fan", "Cooling Fan_upgraded", "Heat Sink", "Heat Sink_upgraded"},
     {{"jackpot_reducecounter", 0}},
     false},
    {{"Action!", "Action!_upgraded", "Illuminate", "Illuminate_upgraded", "Lantern",
      "Paper Lantern", "Paper Lantern_downgraded", "Paper Lantern_upgraded"},
     {{"magic", 0}},
     false},
    {{"Concatenate", "Concatenate_upgraded", "Increment", "Increment_upgraded"},
     {{"jackpot_increasecounter", 0}},
     false},
    {{"Lightning Rod_downgraded"}, {{"whooshweapons", 0}}, false},
    {{"Lumira", "Lumira_downgraded", "Lumira_upgraded", "Memorise", "Memorise_downgraded",
      "Memorise_upgraded"},
     {{"_thinghappens", 0}},
     false},
    {{"Mystery Box", "Mystery Box_upgraded"}, {{"openchest", 0}}, false},
    {{"Pickpocket", "Pickpocket_upgraded"}, {{"stealgold", 0}}, false},
    {{"Poison Cloud", "Poison Cloud_downgraded", "Poison Cloud_upgraded"}, {{"_magic", 0}}, false},
    {{"Ray Gun", "Ray Gun_upgraded"}, {{"_plasma", 0}}, false},
    {{"Run away!"}, {{"flee", 0}}, false},
    {{"Ultima Weapon"}, {{"_metals", 0}}, false},
};

// The word is sought as a plain part of the script with its case kept.
struct Keyword {
    const char* word;
    double delay;
};

// Words of a script and the delay of the event each brings; every one found adds its event.
const Keyword kKeywords[] = {
    {"inflictself(MANA", 0.2},
    {"FIRE", 0.2},
    {"ICE", 0.2},
    {"SHOCK", 0.2},
    {"WEAKEN", 0.2},
    {"BLIND", 0.2},
    {"CONFUSE", 0.2},
    {"SHIELD", 0.2},
    {"POISON", 0.2},
    {"SILENCE", 0.2},
    {"CURSE", 0.2},
    {"PIERCE", 0.2},
    {"DODGE", 0.2},
    {"RECYCLE", 0.2},
    {"REEQUIPNEXT", 0.2},
    {"REDUCE", 0.2},
    {"SURVIVE", 0.2},
    {"VANISH", 0.2},
    {"drain", 0},
    {"EXTRATURN", 0.2},
    {"LOCK", 0.2},
    {"THORNS", 0.2},
    {"extradice", 0},
};

// A null result tells eventof() to build the event from the word itself.
const char* keywordevent(std::string_view word) {
    if (word == "inflictself(MANA") return "_mana";
    if (word == "RECYCLE" || word == "REEQUIPNEXT" || word == "EXTRATURN") return "_recycle";
    if (word == "REDUCE") return "_shield";
    if (word == "extradice") return "magic_gaindice";
    return nullptr;
}

bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return s;
}

// "_" and the keyword in lower case, unless the keyword has an event of its own.
std::string eventof(std::string_view word) {
    // "FIRE" becomes "_fire", while "EXTRATURN" has its own event and becomes "_recycle".
    if (const char* own = keywordevent(word)) return own;
    KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
    return "_" + lower(std::string(word));
    KIT_STRING_FALSE_POSITIVE_END
}

// True when the card's events are complete.
bool named(const EquipmentData& e, EquipmentScript& s) {
    // The first row holding the name decides, and later rows are not looked at.
    for (const Named& row : kNamed)
        for (const char* n : row.names)
            if (e.name == n) {
                for (const Timed& t : row.events) s.addevent(t.event, t.delay);
                return row.stop;
            }
    return false;
}

// "attackself" contains "attack", so it has to be tested first; a script with both gets only
// _heal. Keywords add to each other: "attack(d); inflict(FIRE);" gives _damage at 0.1 and _fire at
// 0.2.
void keywords(const std::string& script, EquipmentScript& s) {
    if (has(script, "attackself"))
        s.addevent("_heal", 0);
    else if (has(script, "attack"))
        s.addevent("_damage", 0.1);
    for (const Keyword& k : kKeywords)
        if (has(script, k.word)) s.addevent(eventof(k.word), k.delay);
}

std::string delaytext(double d) { return dyn::Std::formatFloat(d); }

// Appends one JSON member with a trailing comma and no braces around the whole. A null script, as
// on inactive rows, and a script without events both give an empty list.
void member(std::string& out, const std::string& name, const EquipmentData& row, bool enemy) {
    out += "\"" + name + "\": {\n";
    const EquipmentScript* s = row.equipscript.get();
    if (s == nullptr || s->events.empty()) {
        out += "  \"playevents\": []\n},\n";
        return;
    }
    out += "  \"playevents\": [{\n";
    for (std::size_t i = 0; i < s->events.size(); ++i) {
        if (i > 0) out += "  }, {\n";
        // A delay of 0 is left out of the text.
        if (s->timing[i] > 0) out += "    \"delay\": " + delaytext(s->timing[i]) + ",\n";
        out += "    \"event\": \"" + (enemy ? s->enemysideevents(i) : s->events[i]) + "\"\n";
    }
    out += "  }]\n},\n";
}

// A failed save is logged and not thrown, so run() goes on to the second text.
void save(const std::string& content, const std::string& filename) {
    std::string error;
    if (!DesktopFile::save(content, filename, error))
        kit::log::Log::error("Error saving " + filename + ": " + error);
}

} // namespace

std::vector<EquipmentData>
EquipmentSoundsJsonGenerator::readrows(const std::vector<std::vector<std::string>>& table) {
    std::vector<EquipmentData> rows;
    // The table is held by columns: table[x][0] is a heading and table[x][y] a cell. The first
    // column decides the number of rows, and a shorter column leaves its field at the default.
    const std::size_t height = table.empty() ? 0 : table.front().size();
    for (std::size_t y = 1; y < height; ++y) {
        EquipmentData e;
        for (const auto& column : table) {
            if (y >= column.size()) continue;
            const std::string header = lower(column[0]);
            const std::string& cell = column[y];
            if (header == "name") {
                e.name = lumenkit::S::trimspaces(cell);
            } else if (header == "description") {
                e.description = lumenkit::S::trimspaces(cell);
                // Bars become spaces, so "No|effect" also matches the "No effect" test in
                // getequipscript().
                std::replace(e.description.begin(), e.description.end(), '|', ' ');
            } else if (header == "script: on execute") {
                e.script = Gamedata::sanitisescript(cell);
            } else if (header == "sfx") {
                // Uses the script read so far, so the "script: on execute" column must stand to
                // the left of "sfx". Without an "sfx" column the row stays active.
                e.active = !e.script.empty() && lumenkit::S::trimspaces(cell).empty();
            }
        }
        rows.push_back(std::move(e));
    }
    return rows;
}

std::string EquipmentSoundsJsonGenerator::getweapontype(const EquipmentData& e) {
    // A dice trigger in the script outranks whatever the name says.
    if (has(lower(e.script), "dice_trigger_")) return "_magic";
    const std::string n = lower(e.name);
    // The order is the priority: "Magic Sword" meets "sword" before "magic" and gives _metals.
    const std::pair<const char*, const char*> families[] = {
        {"arrow", "_whooshweapons"}, {"lightning rod", "_whooshweapons"},
        {"six shooter", "_plasma"},  {"plasma", "_plasma"},
        {"sword", "_metals"},        {"staff", "_magic"},
        {"claw", "_metals"},         {"spike", "_metals"},
        {"magic", "_magic"},         {"spell", "_magic"},
        {"dagger", "_metals"},       {"whip", "_whooshweapons"},
    };
    for (const auto& [word, family] : families) {
        if (!has(n, word)) continue;
        // A name with both "spell" and "pierce" gets no family from "spell", though a later word
        // may still match. The string_view makes this compare texts, not addresses.
        if (std::string_view(word) == "spell" && has(n, "pierce")) continue;
        return family;
    }
    return "";
}

// The tests run from most to least specific, and the early ones return at once. The result is not
// null even when no event is added, so a null equipscript marks a row that was inactive.
std::shared_ptr<EquipmentScript>
EquipmentSoundsJsonGenerator::getequipscript(const EquipmentData& e) {
    auto s = std::make_shared<EquipmentScript>();
    if (has(e.script, "sfx")) return s;
    if (has(lower(e.name), "crystallize")) {
        s->addevent("_thinghappens");
        return s;
    }
    if (has(e.script, "giveequipment") || has(e.script, "addjestercard") ||
        has(e.description, "No effect")) {
        s->addevent("useitem");
        return s;
    }
    // When named() returns false it may still have added events; the steps below then add to them.
    if (named(e, *s)) return s;
    if (const std::string weapon = getweapontype(e); !weapon.empty()) s->addevent(weapon);
    // A jinx keeps the weapon sound but skips the keyword events.
    if (has(e.script, "jinx")) {
        s->addevent("_thinghappens");
        return s;
    }
    keywords(e.script, *s);
    return s;
}

std::string EquipmentSoundsJsonGenerator::soundevents(const std::vector<EquipmentData>& rows) {
    std::string out;
    // Inactive rows are written as well, with empty event lists, so every name used by
    // equipmentmap() has its entry.
    for (const EquipmentData& row : rows) {
        member(out, "equipment_" + row.name + "_player", row, false);
        member(out, "equipment_" + row.name + "_enemy", row, true);
    }
    return out;
}

std::string EquipmentSoundsJsonGenerator::equipmentmap(const std::vector<EquipmentData>& rows) {
    std::string out = "{\n  \"equipment\": {\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& n = rows[i].name;
        out += "    \"" + n + "\": {\n";
        out += "      \"enemy_sound\": \"equipment_" + n + "_enemy\",\n";
        out += "      \"player_sound\": \"equipment_" + n + "_player\"\n";
        // JSON allows no comma after the last member, so the last row closes without one.
        out += i + 1 < rows.size() ? "    },\n" : "    }\n";
    }
    return out + "  }\n}\n";
}

void EquipmentSoundsJsonGenerator::run() {
    kit::log::Log::trace("generating new equipment sounds json file using type \"all\"");
    State& s = state();
    // The rows stay in the shared state after the run, and each run replaces them.
    s.equipdata = readrows(lumenkit::Data::load2dcsv("equipment"));
    // Scripts must be filled in before soundevents() reads them; inactive rows keep a null one.
    for (EquipmentData& row : s.equipdata)
        if (row.active) row.equipscript = getequipscript(row);
    save(soundevents(s.equipdata), "new_soundevents.json");
    save(equipmentmap(s.equipdata), "equipmentsounds.json");
}

} // namespace utils
