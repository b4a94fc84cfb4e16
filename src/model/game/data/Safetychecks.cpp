/*
 * Checks the loaded game data for entries that contradict each other and shows the findings as log
 * text and alerts. run() asks collect() for the findings; a Checker goes through equipment,
 * fighters, generator scripts and episodes, and files what it finds either as a warning or as a
 * card without a sound. The two lists are then shown separately, the warnings cut to a limit and
 * split into batches, the sounds as one alert. The tables must be loaded before run(), and the
 * warnings gathered during loading are shown first in the list.
 */
#include "game/data/Safetychecks.h"

#include <algorithm>
#include <array>

#include "audio/AudioControl.h"
#include "game/config/BuildConfig.h"
#include "game/data/Cells.h"
#include "game/data/Gamedata.h"
#include "game/data/Mods.h"
#include "game/data/ReferenceChecks.h"
#include "game/state/Game.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"

using elements::EquipmentLayout;
using Names = std::vector<std::string>;

namespace {

// Words that turn up as strings in generator scripts without being card names. The match is exact,
// which is why some stand here in two spellings. The size must equal the number of words: a larger
// one would leave null pointers, which cannot be compared with a string.
constexpr std::array<const char*, 16> NOTEQUIPMENT = {
    "normal", "tiny",      "big",    "small",  "boss",    "graph_tiny1", "graph_tiny2", "template",
    "floor",  "top floor", "Health", "health", "Upgrade", "upgrade",     "weapon",      "shield"};

std::string q(const std::string& s) { return "\"" + s + "\""; }
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
bool exists(const std::string& name) { return Gamedata::getequipmenttemplate(name) != nullptr; }
// Looks for the marks anywhere in the name. "Axe_upgraded" is a variant; "Axe_deckupgrade" holds
// none of the three marks and is checked as a base card.
bool isvariant(const std::string& name) {
    return contains(name, "_upgraded") || contains(name, "_downgraded") ||
           contains(name, "_weakened");
}
// Another position than i of the list holds the name.
bool elsewhere(const Names& list, std::size_t i, const std::string& name) {
    for (std::size_t j = 0; j < list.size(); ++j)
        if (j != i && list[j] == name) return true;
    return false;
}

// Collects findings over one pass through the data. The public methods each walk one table and
// hand single entries to the private ones, which add to found; none of them changes the game data.
class Checker {
public:
    Safetychecks::Findings found;

    void equipmentanditems() {
        for (const std::string& e : Gamedata::state().completeequipmentlist)
            for (const std::string& i : Gamedata::state().itemlist)
                if (e == i) warn("Warning: " + q(e) + " is both an equipment and item.");
    }

    void equipmententries() {
        const Names& list = Gamedata::state().completeequipmentlist;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A listed name without a template has no fields to check and is passed over.
            auto t = Gamedata::getequipmenttemplate(list[i]);
            if (t) entry(list, i, *t);
        }
    }

    void fighters() {
        for (const auto& f : Gamedata::state().fightertemplates) {
            cards(f->name, f->equipment);
            // The "Super " prefix is there for the warning text, to tell which of the fighter's
            // two lists is meant.
            cards("Super " + f->name, f->superequipment);
        }
    }

    void generators() {
        // Fetched once for all the files: generator() needs it to tell an enemy's name in a script
        // from a misspelt card.
        const Names enemies = Gamedata::completeenemylist(-1);
        for (const std::string& g : lumenkit::Data::state().embeddedassets_original)
            if (contains(g, "data/text/generators/")) generator(g, enemies);
    }

    void episodes() {
        for (const auto& c : Gamedata::state().charactertemplates)
            for (const auto& e : c->episodes) episode(*e);
    }

private:
    void warn(std::string text) { found.warnings.push_back(std::move(text)); }

    // Runs the checks of one equipment row. The position i is passed along with the list so that a
    // search for related cards can leave out the row itself.
    void entry(const Names& list, std::size_t i, const elements::templates::EquipmentTemplate& t) {
        const std::string& e = list[i];
        const std::string r = lumenkit::S::getroot(e, "_");
        // A card counts as silent only when four things are missing at once: an override, a known
        // player sound, an sfx( call in its script and a givedice( call there. An override of
        // "none" is not empty, so it keeps a deliberately silent card off the list.
        if (t.sfxoverride.empty() && !audio::AudioControl::checkequipmentsound(t.playersound) &&
            !contains(t.script, "sfx(") && !contains(t.script, "givedice("))
            found.missingsounds.push_back(e);
        // Each row reports for itself, so a name on two rows gives two warnings.
        for (std::size_t j = 0; j < list.size(); ++j)
            if (j != i && list[j] == e)
                warn("Warning: " + q(e) + " appears in equipment.csv twice.");
        const std::string& trigger = t.alternatestatustrigger;
        if (contains(e, "?") && !trigger.empty())
            warn("Warning: " + q(e) + " specifies alternate status trigger of " + q(trigger) +
                 ". This field should be blank. Alternate status equipment cannot have alternate "
                 "status triggers - it causes an infinite loop.");
        if (contains(t.script, "giveequipment") && t.scriptiffury.empty())
            warn("Warning: " + q(e) +
                 " calls giveequipment, but has no 'iffury' script, so could "
                 "end up messing with equipment layouts.");
        if (contains(t.script, "FURY") && t.scriptiffury.empty())
            warn("Warning: " + q(e) +
                 " can grant fury, but has no 'iffury' script, so could end "
                 "up causing an infinite loop glitch.");
        // The alternate card is the same name with "?" added: if "Axe" has a trigger, another row
        // must be called "Axe?".
        if (!trigger.empty() && !elsewhere(list, i, e + "?"))
            warn("Warning: " + q(e) + " specifies alternate status trigger of " + q(trigger) +
                 ", but no alternate equipment " + q(e + "?") + " exists.");
        // Modified cards and originals follow opposite rules, so a row goes through one of the
        // two. A "_weakened" card is a variant as well, and gets the further check below.
        if (isvariant(e))
            variant(list, i, t, r);
        else
            base(list, i, t, r);
        if (contains(e, "_weakened")) weakened(list, i, r);
    }

    // A modified card must leave its upgrade type, weaken type and spell cost blank, and its
    // original must be listed: "Axe_upgraded" needs a row "Axe".
    void variant(const Names& list, std::size_t i, const elements::templates::EquipmentTemplate& t,
                 const std::string& r) {
        const std::string& e = list[i];
        const std::string tail = ", but is a modified piece of equipment, so it's supposed to be "
                                 "left blank.";
        if (!t.upgradetype.empty())
            warn("Warning: " + q(e) + " has upgrade type of " + q(t.upgradetype) + tail);
        if (!t.weakentype.empty())
            warn("Warning: " + q(e) + " has weaken type of " + q(t.weakentype) + tail);
        if (t.witchspell != 0)
            warn("Warning: " + q(e) + " has witch spell cost of " + std::to_string(t.witchspell) +
                 ", but is a modified piece of equipment, so it shouldn't.");
        if (!elsewhere(list, i, r))
            warn("Warning: " + q(r) +
                 " has _upgraded/_downgraded/_weakened versions, but the original does not exist.");
    }

    // A type containing "change_" means that the card turns into another row, which must then
    // exist: "_upgraded" for the upgrade type, "_downgraded" for the weaken type. Other types need
    // no second row.
    void base(const Names& list, std::size_t i, const elements::templates::EquipmentTemplate& t,
              const std::string& r) {
        if (contains(t.upgradetype, "change_") && !elsewhere(list, i, r + "_upgraded"))
            warn("Warning: " + q(r) + " has an upgrade type of " + q(t.upgradetype) +
                 ", but has no upgraded version.");
        if (contains(t.weakentype, "change_") && !elsewhere(list, i, r + "_downgraded"))
            warn("Warning: " + q(r) + " has a weaken type of " + q(t.weakentype) +
                 ", but has no downgraded version.");
    }

    void weakened(const Names& list, std::size_t i, const std::string& r) {
        auto root = Gamedata::getequipmenttemplate(r);
        // variant() has already checked that the original is listed; without its template there is
        // no weaken type to judge by.
        if (!root) return;
        const std::string& d = root->weakentype;
        // The original's weaken type decides. With "change_" in it, a "_weakened" card must be
        // accompanied by a "_downgraded" one; with another type the "_weakened" card is itself
        // superfluous and is reported.
        if (contains(d, "change_")) {
            if (!elsewhere(list, i, r + "_downgraded"))
                warn("Warning: " + q(r) +
                     " has a _weakened version, but no _downgraded version. \n"
                     "Since " +
                     r + "'s downgrade type is " + d + ", a _downgraded version is required.");
        } else {
            warn("Warning: " + q(r) + " has a _weakened version. \nSince " + r +
                 "'s downgrade type is " + d + ", it doesn't need one.");
        }
    }

    void cards(const std::string& fighter, const Names& entries) {
        for (const std::string& entry : entries) {
            // A fighter may list an upgraded card such as "Axe+", while templates are looked up by
            // the name before the "+". The warnings still quote the entry as written.
            auto t = Gamedata::getequipmenttemplate(lumenkit::S::getroot(entry, "+"));
            if (!t)
                warn("Warning: " + q(fighter) + " has equipment named " + q(entry) +
                     ", which doesn't exist.");
            else if (t->gadget.empty())
                warn("Warning: " + q(fighter) + " equipment " + q(entry) +
                     " doesn't have a gadget associated.");
        }
    }

    void generator(const std::string& g, const Names& enemies) {
        // The kind of a file follows from the episodes that use it: a SPELLBOOK layout makes it a
        // Witch file, a DECK layout a Jester file. It can be both if episodes of both layouts name
        // it, and then both sets of rules apply.
        bool witch = false, jester = false;
        for (const auto& c : Gamedata::state().charactertemplates)
            for (const auto& e : c->episodes)
                for (const std::string& name : e->generator)
                    if (contains(g, name)) {
                        if (e->layout == EquipmentLayout::SPELLBOOK)
                            witch = true;
                        else if (e->layout == EquipmentLayout::DECK)
                            jester = true;
                    }
        auto text = lumenkit::Data::gettextasset(g);
        for (const std::string& s : Game::getstringsfromscript(text.value_or(""))) {
            // Known non-card words and enemy names are passed over; what remains is taken for a
            // card name, so a new keyword in the scripts must be added to NOTEQUIPMENT or it will
            // be reported as missing equipment.
            if (Safetychecks::isnotequipment(s) ||
                std::find(enemies.begin(), enemies.end(), s) != enemies.end())
                continue;
            // One string may hold several cards: "Axe,Bow" is checked as "Axe" and then "Bow".
            for (const std::string& m : contains(s, ",") ? Cells::split(s, ",") : Names{s})
                generatorname(g, m, witch, jester);
        }
    }

    void generatorname(const std::string& g, const std::string& m, bool witch, bool jester) {
        auto t = Gamedata::getequipmenttemplate(m);
        if (!t) {
            warn("Warning: Generator file " + q(g) + " refers to equipment " + q(m) +
                 ", which doesn't exist.");
            // The rules below read the template, so a missing card ends here with its one warning.
            return;
        }
        if (witch && t->witchspell <= 0)
            warn("Warning: Generator file " + q(g) +
                 " is a Witch type generator, and refers to "
                 "spell " +
                 q(m) + ", which is not marked as a witch spell.");
        // The "_deckupgrade" card is asked for only when the upgrade would make the card smaller.
        if (jester && reducessize(*t, m) && !exists(m + "_deckupgrade"))
            warn("Warning: Generator file " + q(g) +
                 " is a Jester type generator, and refers to "
                 "equipment " +
                 q(m) + ", which reduces size on upgrading, but does not have a " +
                 q(m + "_deckupgrade") + " variation.");
    }

    // An upgrade shrinks a card either directly, by the type "reducesize", or by changing it into
    // its "_upgraded" card when that has size 1 and this one size 2. A missing upgraded card
    // counts as no shrinking here; base() reports it.
    static bool reducessize(const elements::templates::EquipmentTemplate& t, const std::string& m) {
        if (t.upgradetype == "reducesize") return true;
        // rfind() with position 0 can match only at the start, so this tests for a prefix.
        if (t.upgradetype.rfind("change_", 0) != 0) return false;
        auto up = Gamedata::getequipmenttemplate(m + "_upgraded");
        return up && up->size == 1 && t.size == 2;
    }

    void episode(const elements::templates::EpisodeTemplate& e) {
        const std::string& p = e.episodename;
        for (const std::string& s : Game::getstringsfromscript(e.scriptleveluprewards)) {
            // Only strings that offer a single card are checked; a string with a comma is left
            // alone. From "equipment:Axe+" the part after ":" is taken and then the "+" dropped,
            // so "Axe" is looked up.
            if (!contains(s, "equipment:") || contains(s, ",")) continue;
            std::string x = lumenkit::S::getroot(lumenkit::S::getbranch(s, ":"), "+");
            if (!exists(x))
                warn("Warning: In episode " + q(p) + ", cannot find equipment " + q(x) +
                     ", offered as a level up reward.");
        }
        const auto& f = *e.fightertemplate;
        if (f.limit.empty())
            warn("Warning: In episode " + q(p) + ", player character doesn't have a limit break.");
        if (f.alternatelimit.empty())
            warn("Warning: In episode " + q(p) +
                 ", player character doesn't have a weakened limit break.");
        if (!Gamedata::getitemtemplate(f.limit))
            warn("Warning: In episode " + q(p) + ", cannot find limit break " + q(f.limit) +
                 " listed anywhere in items.csv.");
        if (!Gamedata::getitemtemplate(f.alternatelimit))
            warn("Warning: In episode " + q(p) + ", cannot find weakened limit break " +
                 q(f.alternatelimit) + " listed anywhere in items.csv.");
    }
};

} // namespace

Safetychecks::Findings Safetychecks::collect() {
    Checker c;
    // Copied in before the checks run, so the loader's warnings head the list and are the last to
    // be cut by shown().
    c.found.warnings = Gamedata::state().loadwarnings;
    c.equipmentanditems();
    c.equipmententries();
    c.fighters();
    c.generators();
    c.episodes();
    for (std::string& w : ReferenceChecks::collect()) c.found.warnings.push_back(std::move(w));
    return c.found;
}

// Keeps the first SHOWN warnings and adds a line with the number left out, so a cut list has SHOWN
// + 1 lines. With five too many, the last line reads "And 5 more warnings, not listed."
std::vector<std::string> Safetychecks::shown(std::vector<std::string> warnings) {
    if (warnings.size() <= SHOWN) return warnings;
    // Must be worked out before resize(), which changes the size it is taken from.
    const std::size_t more = warnings.size() - SHOWN;
    warnings.resize(SHOWN);
    warnings.push_back("And " + std::to_string(more) + " more warnings, not listed.");
    return warnings;
}

std::vector<std::vector<std::string>>
Safetychecks::warningalerts(std::vector<std::string> warnings) {
    std::vector<std::vector<std::string>> alerts;
    // Full batches are taken from the back, so they run in reverse, and the remainder keeps its
    // order. Of 23 lines, the first alert holds 23 down to 14, the second 13 down to 4, and the
    // third 1 to 3. Exactly ten lines make one alert in their original order.
    while (warnings.size() > 10) {
        std::vector<std::string> batch;
        for (int k = 0; k < 10; ++k) {
            batch.push_back(warnings.back());
            warnings.pop_back();
        }
        alerts.push_back(std::move(batch));
    }
    if (!warnings.empty()) alerts.push_back(std::move(warnings));
    return alerts;
}

std::vector<std::string> Safetychecks::missingsoundlines(const std::vector<std::string>& names) {
    const std::string where = " doesn't have a sound effect in either equipmentsounds.json, in "
                              "the equipment.csv SFX column, or in the script line.\n(If this is "
                              "deliberate, enter \"none\" in the SFX column.)";
    // No names give no lines, one name is put into the sentence itself, and more get a heading and
    // a list of at most eight. Eleven names make ten lines: the heading, eight names and "... and
    // 3 others."
    if (names.empty()) return {};
    if (names.size() == 1) return {"Warning: \"" + names[0] + "\"" + where};
    std::vector<std::string> lines = {"Warning: The following equipment" + where};
    for (std::size_t i = 0; i < names.size() && i < 8; ++i) lines.push_back(names[i]);
    if (names.size() > 8)
        lines.push_back("... and " + std::to_string(names.size() - 8) + " others.");
    return lines;
}

bool Safetychecks::isnotequipment(const std::string& word) {
    return std::find(NOTEQUIPMENT.begin(), NOTEQUIPMENT.end(), word) != NOTEQUIPMENT.end();
}

void Safetychecks::run() {
    // This switch turns off everything below, the sound check and the unused equipment trace
    // included.
    if (BuildConfig::state().launch_disablesafetychecking) return;
    if (BuildConfig::state().launch_warnaboutunusedequipment) Game::traceunusedequipment();
    Findings f = collect();
    if (!f.warnings.empty()) {
        // Moves the warnings out of the findings, which leaves f.missingsounds intact for the
        // second half. The log and the alerts get the same shortened list.
        const std::vector<std::string> lines = shown(std::move(f.warnings));
        lumenkit::Debug::log(lumenkit::S::join(lines, "\n"));
        for (const auto& alert : warningalerts(lines)) Mods::alert("Safety Check Warnings:", alert);
    }
    // The second switch silences missing sounds alone; the warnings above have been shown by then.
    if (f.missingsounds.empty() || BuildConfig::state().launch_disablemissingsfxchecking) return;
    // The limit matches the eight names missingsoundlines() lists, so the full list goes to the
    // log exactly when the alert has to cut it. Change the two together.
    if (f.missingsounds.size() > 8) {
        std::string all;
        for (const std::string& n : f.missingsounds) all += n + "\n";
        lumenkit::Debug::log("Full list of missing sounds:");
        lumenkit::Debug::log(all);
    }
    Mods::alert("Missing SFX Warnings:", missingsoundlines(f.missingsounds));
}
