// The developer report of equipment that nothing in the data names.
#include <algorithm>

#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Cells.h"
#include "game/data/EquipmentCatalogue.h"
#include "game/data/Gamedata.h"
#include "game/data/Safetychecks.h"
#include "game/state/Game.h"
#include "kit/log/Log.h"
#include "lumenkit/Data.h"
#include "lumenkit/S.h"

namespace {

using Names = std::vector<std::string>;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Text without a plus comes back as it is, so getroot only sees text that has one to cut at.
std::string beforeplus(const std::string& s) {
    return contains(s, "+") ? lumenkit::S::getroot(s, "+") : s;
}

Names pieces(const std::string& s) { return contains(s, ",") ? Cells::split(s, ",") : Names{s}; }

// The names not yet accounted for. Removing a name that is absent does nothing, so callers may
// pass any script string without checking it first.
class Candidates {
public:
    Names list;
    // Takes the first entry equal to the text off the list.
    void remove(const std::string& text) {
        // One call takes off one copy: a name listed twice needs two calls to vanish.
        auto at = std::find(list.begin(), list.end(), text);
        if (at != list.end()) list.erase(at);
    }
    // Every entry that holds the part, neighbours of a removed one included.
    void removecontaining(const std::string& part) {
        std::erase_if(list, [&](const std::string& n) { return contains(n, part); });
    }
};

// Collects each name once across all generator scripts. That matters because every remove call
// takes one copy off the list, so a name repeated in the result could strike a second copy.
Names generatornames(const Names& enemies) {
    Names used;
    for (const std::string& g : lumenkit::Data::state().embeddedassets_original) {
        if (!contains(g, "data/text/generators/")) continue;
        auto text = lumenkit::Data::gettextasset(g);
        for (const std::string& s : Game::getstringsfromscript(text.value_or(""))) {
            // The enemy test sees the whole string, before it is split at commas.
            if (Safetychecks::isnotequipment(s) ||
                std::find(enemies.begin(), enemies.end(), s) != enemies.end())
                continue;
            for (const std::string& p : pieces(s))
                if (std::find(used.begin(), used.end(), p) == used.end()) used.push_back(p);
        }
    }
    return used;
}

// Strikes what an episode hands out, reading two scripts with different conventions: level-up
// rewards carry a prefix that says what they are, while the strings of the second script are tried
// as plain names.
void removerewards(Candidates& c, const elements::templates::EpisodeTemplate& e) {
    for (const std::string& s : Game::getstringsfromscript(e.scriptleveluprewards)) {
        // "equipment:Sword+" is cut after the first colon to "Sword+", then at the plus. Only a
        // booster pack is also split at commas, so "boosterpack:A,B" strikes A and B; strings with
        // other prefixes are passed over.
        if (contains(s, "equipment:") || contains(s, "spell:"))
            c.remove(beforeplus(s.substr(s.find(':') + 1)));
        else if (contains(s, "boosterpack:"))
            for (const std::string& p : Cells::split(s.substr(s.find(':') + 1), ","))
                c.remove(beforeplus(p));
    }
    for (const std::string& s : Game::getstringsfromscript(e.scriptafterlevelup))
        for (const std::string& p : pieces(s)) c.remove(beforeplus(p));
}

} // namespace

// Works by elimination: starts from the catalogue, strikes every name found in generators,
// enemies, templates, rewards and scripts, and logs what is left.
void Game::traceunusedequipment() {
    const auto& data = Gamedata::state();
    const Names enemies = Gamedata::completeenemylist(-1);
    Candidates c;
    // What the editor's catalogue offers, specials too: variants are never unused.
    c.list = EquipmentCatalogue::getequipmentbycategory(std::nullopt, true, true);

    for (const std::string& n : generatornames(enemies)) c.remove(n);
    for (const std::string& n : enemies) c.remove(n);
    for (const auto& f : data.fightertemplates) {
        for (const std::string& n : f->equipment) c.remove(n);
        for (const std::string& n : f->superequipment) c.remove(n);
    }
    for (const auto& ch : data.charactertemplates)
        for (const auto& e : ch->episodes) {
            // An episode without a fighter template has no starting equipment or skills to strike,
            // but its rewards are still handled by the loop below.
            if (!e->fightertemplate) continue;
            for (const std::string& n : e->fightertemplate->equipment) c.remove(n);
            for (const std::string& n : e->fightertemplate->skills) c.remove(n);
        }
    for (const auto& ch : data.charactertemplates)
        for (const auto& e : ch->episodes) removerewards(c, *e);
    // These three match anywhere in a name and take all matches, unlike the exact, single removals
    // around them.
    c.removecontaining("?");
    c.removecontaining("@");
    c.removecontaining("crystal");
    // A script that gives equipment names it in its strings. All its strings are tried, since
    // those that are not equipment match nothing.
    for (const auto& t : data.equipmenttemplates)
        if (contains(t->script, "giveequipment"))
            for (const std::string& s : getstringsfromscript(t->script)) c.remove(beforeplus(s));

    kit::log::Log::trace("A list of equipment that doesn't appear in the game:");
    for (const std::string& n : c.list) kit::log::Log::trace(n);
}
