/*
 * Rebuilds the character and episode lists in the Gamedata state from two tables. For each table a
 * list of columns ties a heading to a rule that writes one field of a template; the table loop
 * makes a template per row, applies the rules and hands the result to a callback that stores it.
 * Characters have to be loaded before episodes, because attach() looks up each episode's character
 * by name among the characters already stored.
 */
#include "game/data/EpisodeLoader.h"

#include "game/data/Cells.h"
#include "game/data/FieldRules.h"
#include "game/data/Gamedata.h"
#include "game/data/TableBounds.h"
#include "game/data/TableLoop.h"
#include "lumenkit/FolderSource.h"

using elements::EquipmentLayout;
using elements::templates::CharacterTemplate;
using elements::templates::EpisodeTemplate;
using elements::templates::FighterTemplate;

namespace {

// Names of files under the data folder: one that could lead outside it is refused.
bool safe(const std::string& id) { return id.empty() || lumenkit::FolderSource::safeid(id); }

TableLoop<CharacterTemplate> charactercolumns() {
    using T = CharacterTemplate;
    using R = FieldRules<T>;
    TableLoop<T> loop;
    loop.cell("character", R::raw(&T::name))
        .cell("icon", R::raw(&T::icon))
        .cell("select normal sprite", R::raw(&T::selectnormalsprite))
        .cell("select endgame sprite", R::raw(&T::selectendgamesprite))
        .cell("select normal sprite offset", R::offset(&T::selectnormalspriteoffset))
        .cell("select endgame sprite offset", R::offset(&T::selectendgamespriteoffset))
        .cell("overworld sprite", R::raw(&T::overworldsprite))
        .cell("difficulty", R::number(&T::difficulty, 0, TableBounds::kMaxNumber))
        .cell("initial description", R::trimmed(&T::initialdescription))
        .cell("middle description", R::trimmed(&T::middledescription))
        .cell("endgame description", R::trimmed(&T::endgamedescription))
        .cell("post endgame description", R::trimmed(&T::postendgamedescription));
    return loop;
}

// An empty cell returns early and leaves the layout the template started with; an unknown name
// refuses the row.
void setlayout(EpisodeTemplate& e, const std::string& cell) {
    std::string name = Cells::trimmed(cell);
    if (name.empty()) return;
    auto layout = elements::EquipmentLayouts::fromName(name);
    if (!layout) throw RowRefused("In episodes.csv, I don't know what layout \"" + name + "\" is.");
    e.layout = *layout;
}

// Builds a rule for any list-of-names field of the episode. The rule keeps the pointer what, not a
// copy of its text, so pass a string literal or something else that outlives the column list.
auto safenames(std::vector<std::string> EpisodeTemplate::*f, const char* what) {
    return [f, what](EpisodeTemplate& e, const std::string& c) {
        // The pieces are stored before they are tested, and names() does not trim them, so the
        // test sees exactly the text that is kept.
        e.*f = Cells::names(c);
        for (const std::string& n : e.*f)
            if (!safe(n))
                throw RowRefused(std::string("the ") + what + " \"" + n +
                                 "\" would lead outside the data folder.");
    };
}

// A rule on the episode's own fighter template.
template <class F>
auto fighter(F f) {
    // Adapts a rule written for fighters to episode rows. It dereferences the fighter template, so
    // the episode must have come from newepisode().
    return [f](EpisodeTemplate& e, const std::string& c) { f(*e.fightertemplate, c); };
}

// Some columns fill the episode itself and others, wrapped in fighter(), its fighter template.
// Several headings differ from their fields: "end turn" fills scriptafterturn, "start combat"
// fills scriptbeforecombat and "change floor" fills scriptafterfloor.
TableLoop<EpisodeTemplate> episodecolumns() {
    using T = EpisodeTemplate;
    using R = FieldRules<T>;
    using FR = FieldRules<FighterTemplate>;
    using B = TableBounds;
    TableLoop<T> loop;
    // One cell sets two names: attach() matches e.character against the characters, and the
    // fighter carries the same text as its own name.
    loop.cell("character",
              [](T& e, const std::string& c) { e.character = e.fightertemplate->name = c; })
        .cell("episode name", R::raw(&T::episodename))
        .cell("level", R::number(&T::level, 0, TableBounds::kMaxNumber))
        .cell("super level 2", R::number(&T::superlevel2, 0, TableBounds::kMaxNumber))
        .cell("super level 3", R::number(&T::superlevel3, 0, TableBounds::kMaxNumber))
        .cell("super level 4", R::number(&T::superlevel4, 0, TableBounds::kMaxNumber))
        .cell("super level 5", R::number(&T::superlevel5, 0, TableBounds::kMaxNumber))
        .cell("description", R::trimmed(&T::description))
        .cell("rules description",
              [](T& e, const std::string& c) { e.rulesdescription = Cells::lines(c); })
        .cell("layout", setlayout)
        .cell("cutscene",
              [](T& e, const std::string& c) {
                  // An empty cutscene passes the check, so the cell may be left blank.
                  e.cutscene = Cells::trimmed(c);
                  if (!safe(e.cutscene))
                      throw RowRefused("the cutscene \"" + e.cutscene +
                                       "\" would lead outside the data folder.");
              })
        .cell("generator", safenames(&T::generator, "generator"))
        .cell("equipment", fighter(FR::boundedlist(&FighterTemplate::equipment, B::kMaxCards)))
        .cell("skillcard", fighter(FR::boundedlist(&FighterTemplate::skills, B::kMaxCards)))
        .cell("limit", fighter(FR::trimmed(&FighterTemplate::limit)))
        .cell("weakened limit", fighter(FR::trimmed(&FighterTemplate::alternatelimit)))
        .cell("dice", fighter(FR::number(&FighterTemplate::dice, 0, B::kMaxDice)))
        .cell("health", fighter(FR::number(&FighterTemplate::health, 1, B::kMaxHealth)))
        .cell("super dice", fighter(FR::number(&FighterTemplate::superdice, 0, B::kMaxDice)))
        .cell("super health", fighter(FR::number(&FighterTemplate::superhealth, 0, B::kMaxHealth)))
        .cell("script: define level up rewards", R::script(&T::scriptleveluprewards))
        .cell("script: start game", R::script(&T::scriptstartgame))
        .cell("script: after level up", R::script(&T::scriptafterlevelup))
        .cell("script: before start turn", R::script(&T::scriptbeforestartturn))
        .cell("script: on start turn", R::script(&T::scriptonstartturn))
        .cell("script: end turn", R::script(&T::scriptafterturn))
        .cell("script: start combat", R::script(&T::scriptbeforecombat))
        .cell("script: after combat", R::script(&T::scriptaftercombat))
        .cell("script: change floor", R::script(&T::scriptafterfloor));
    return loop;
}

// The fighter template is made together with the episode because the column rules write into it
// from the first cell on.
std::shared_ptr<EpisodeTemplate> newepisode() {
    auto e = EpisodeTemplate::alloc();
    e->fightertemplate = FighterTemplate::alloc();
    return e;
}

// Copies the five scripts that the fighter shares with its episode. This has to wait until the
// row's cells are read, or the copies would be taken from fields not filled yet. Note the change
// of name: scriptafterturn becomes the fighter's scriptendturn.
void attach(const std::shared_ptr<EpisodeTemplate>& e) {
    FighterTemplate& f = *e->fightertemplate;
    f.scriptbeforecombat = e->scriptbeforecombat;
    f.scriptaftercombat = e->scriptaftercombat;
    f.scriptbeforestartturn = e->scriptbeforestartturn;
    f.scriptonstartturn = e->scriptonstartturn;
    f.scriptendturn = e->scriptafterturn;
    // The names must be equal to the letter, case and spaces included. An episode whose character
    // is not found is added to no character; if two characters share a name, both get it.
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c->name == e->character) c->episodes.push_back(e);
}

} // namespace

void EpisodeLoader::load() {
    // Both tables are read before the lists are cleared, so an exception from either read would
    // leave the earlier lists in place.
    TableReader::Table characters = TableReader::read("characters");
    TableReader::Table episodes = TableReader::read("episodes");
    Gamedata::State& s = Gamedata::state();
    s.charactertemplates.clear();
    s.characterlist.clear();
    // Template and name are pushed together, which keeps charactertemplates and characterlist in
    // the same order, with one entry each per kept row.
    charactercolumns().run(
        characters, &CharacterTemplate::alloc,
        [&s](const std::shared_ptr<CharacterTemplate>& c, const TableReader::Row&) {
            s.charactertemplates.push_back(c);
            s.characterlist.push_back(c->name);
        });
    // Episodes are stored only through their characters, which hold shared pointers to them; there
    // is no separate episode list here.
    episodecolumns().run(
        episodes, newepisode,
        [](const std::shared_ptr<EpisodeTemplate>& e, const TableReader::Row&) { attach(e); });
}
