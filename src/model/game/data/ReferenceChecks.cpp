/*
 * Looks up the names that data tables and scripts use for things held elsewhere, and gathers a
 * warning line for those that find nothing. collect() makes one References object, runs its checks
 * in a fixed order and returns the list they filled through warn(), so the warnings come out
 * grouped by check. The checks read the shared state of Gamedata, lumenkit::Data and AudioControl,
 * which must therefore be loaded first.
 */
#include "game/data/ReferenceChecks.h"

#include <algorithm>

#include "audio/AudioControl.h"
#include "audio/AudioEvent.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/FinalePartyLoader.h"
#include "game/data/Gamedata.h"
#include "game/script/Script.h"
#include "lumenkit/Data.h"
#include "lumenkit/S.h"

namespace {

using Names = std::vector<std::string>;
using elements::templates::FighterTemplate;

std::string q(const std::string& s) { return "\"" + s + "\""; }

// Turns the bare name an episode gives into an asset path: "x" becomes
// "data/text/generators/x.scx".
std::string generatorfile(const std::string& name) {
    return "data/text/generators/" + name + ".scx";
}

class References {
public:
    Names found;

    void episodes() {
        for (const auto& c : Gamedata::state().charactertemplates)
            for (const auto& e : c->episodes) {
                const std::string where = "Warning: In episode " + q(e->episodename) + ", ";
                for (const std::string& g : e->generator)
                    if (!lumenkit::Data::gettextasset(generatorfile(g)))
                        warn(where + "the generator script " + q(generatorfile(g)) +
                             " does not exist.");
                // Without a fighter template there are no cards or skills to look up; the
                // episode's generator scripts have been checked by now.
                if (!e->fightertemplate) continue;
                playercards(where, *e->fightertemplate);
            }
    }

    void generatorscripts() {
        // Walks the embedded files and not the episodes' names, so a script that no episode uses
        // is parsed too. A file that yields no text is parsed as an empty script.
        for (const std::string& g : lumenkit::Data::state().embeddedassets_original) {
            if (g.find("data/text/generators/") == std::string::npos) continue;
            const std::string error =
                Script::syntaxerror(lumenkit::Data::gettextasset(g).value_or(""));
            if (!error.empty())
                warn("Warning: Generator file " + q(g) + " does not parse, at " + error + ".");
        }
    }

    void credits() {
        const Names& fighters = Gamedata::state().fighterlist;
        // A credit with an empty enemy names none and is passed over. The comparison is exact,
        // letter case included.
        for (const auto& c : Gamedata::state().credits)
            if (!c->enemy.empty() &&
                std::find(fighters.begin(), fighters.end(), c->enemy) == fighters.end())
                warn("Warning: The credit " + q(c->name + ", " + c->category) +
                     " names the enemy " + q(c->enemy) + ", which is no fighter.");
    }

    // A playable hero the finale's table leaves out plays there as a stand-in.
    void finaleparty() {
        for (const std::string& hero : FinalePartyLoader::heroes()) {
            // A hero with no character template is not playable here, so a missing row does not
            // matter.
            if (!Gamedata::getchar(hero)) continue;
            if (FinalePartyLoader::row(hero)) continue;
            const auto standin = FinalePartyLoader::standin(hero);
            warn("Warning: The finale's hero " + q(hero) +
                 " has no row in finaleparty.csv; it plays there with health " +
                 std::to_string(standin->health) + ", dice " + std::to_string(standin->dice) +
                 " and no cards.");
        }
    }

    // Only with the sound tables read: a build without sounds has no events to look in.
    void sounds() {
        const auto& s = audio::AudioControl::state();
        if (s.eventmap.empty()) return;
        // A card can name its events in two places: the sfxoverride of its template, and the two
        // sound keys of the JSON table. Both go through event().
        for (const std::string& name : Gamedata::state().completeequipmentlist)
            if (auto t = Gamedata::getequipmenttemplate(name)) event(name, t->sfxoverride);
        const auto& table = s.equipmentjson;
        // The shape is tested at every level, so a missing key or a value of another type is
        // passed over; get<std::string>() would throw on a value that is not a string.
        if (table.is_object() && table.contains("equipment") && table["equipment"].is_object())
            for (const auto& [name, sounds] : table["equipment"].items())
                for (const char* key : {"player_sound", "enemy_sound"})
                    if (sounds.is_object() && sounds.contains(key) && sounds[key].is_string())
                        event(name, sounds[key].get<std::string>());
        // With no list of sound files, every asset would look missing, so this last part is
        // skipped on its own.
        if (s.soundpaths.empty()) return;
        for (const auto& [name, event] : s.eventmap)
            for (const std::string& file : event->getassets())
                if (!s.soundpaths.contains(file))
                    warn("Warning: The sound event " + q(name) + " plays the sound file " +
                         q(file) + ", which does not exist.");
    }

private:
    void warn(std::string text) { found.push_back(std::move(text)); }

    // The cards, the skill card (the first of the skills: a card, or one of the two words
    // that make none) and its skills (items). The finale's list names party members.
    void playercards(const std::string& where, const FighterTemplate& f) {
        // When "Monstermode" leads the skills, the equipment list holds party members, which are
        // no cards, so an empty list is walked instead.
        const bool party = !f.skills.empty() && f.skills.front() == "Monstermode";
        for (const std::string& card : party ? Names{} : f.equipment)
            if (!Gamedata::getequipmenttemplate(lumenkit::S::getroot(card, "+")))
                warn(where + "the player's card " + q(card) + " does not exist.");
        for (std::size_t i = 0; i < f.skills.size(); ++i) {
            const std::string name = lumenkit::S::trimspaces(f.skills[i]);
            // Position 0 is looked up among the equipment, later positions among the items. With
            // the skills "Nothing" and "X", the first is passed over and "X" must be an item.
            const bool card = i == 0;
            if (card && (name.empty() || name == "Nothing" || name == "Monstermode")) continue;
            if (card ? !Gamedata::getequipmenttemplate(name) : !Gamedata::getitemtemplate(name))
                warn(where + (card ? "the skill card " : "the skill ") + q(name) +
                     " does not exist.");
        }
    }

    void event(const std::string& card, const std::string& name) {
        const auto& events = audio::AudioControl::state().eventmap;
        // An empty name or "none" asks for no event. Otherwise the name is tried as written and
        // then in lower case, so "Hit" passes if the map holds "hit".
        if (name.empty() || name == "none" || events.contains(name) ||
            events.contains(lumenkit::S::lowercase(name)))
            return;
        warn("Warning: " + q(card) + " plays the sound event " + q(name) +
             ", which does not exist.");
    }
};

} // namespace

std::vector<std::string> ReferenceChecks::collect() {
    References r;
    r.episodes();
    r.generatorscripts();
    r.credits();
    r.finaleparty();
    r.sounds();
    return r.found;
}
