/*
 * Gathers texts from cutscene scripts, game templates, tables, a list of code literals and script
 * sources, and writes those without a translation in the current language to a CSV file. run()
 * starts with a fresh report and exception list, then calls one collecting function after another.
 * They hand their texts to report(), which drops what excluded() rejects; sources() filters with
 * detailedexcluded() instead. The exception list and the report live in the shared State, and
 * sources() adds to both, so it comes last. MyLocale must already hold the language to be checked.
 */
#include "game/locale/MissingTranslations.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string_view>

#include "elements/templates/ChallengeTemplate.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/templates/ItemTemplate.h"
#include "elements/templates/RemixTemplate.h"
#include "elements/templates/ShopkeeperTemplate.h"
#include "elements/templates/StatusTemplate.h"
#include "game/data/CharacterFact.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "kit/log/Log.h"
#include "kit/sys/StringFalsePositive.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Data.h"
#include "lumenkit/S.h"

namespace utils {

namespace {

// Case-sensitive, and true for a match anywhere in the text, not just at its start or end.
bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Texts that are file names, keys or numbers, or already translated.
bool named(const std::string& text) {
    // Read from the state at each call, because sources() appends to this list while a run is
    // going on.
    const auto& list = MissingTranslations::state().exceptionlist;
    if (lumenkit::S::isnumber(text)) return true;
    if (std::find(list.begin(), list.end(), text) != list.end()) return true;
    // One fragment anywhere is enough: "chat_happy" is dropped as a key and "a/b" as a path.
    for (const char* part : {".pck", ".json", "charicon_", ".png", "chat_", "music_", "/"})
        if (has(text, part)) return true;
    return false;
}

// An entry in either dictionary counts, since a text may be looked up whole or as an array of
// lines. In English the array dictionary also holds the texts MyLocale::translatearrayvalue() has
// split and stored, so those count too.
bool translated(const std::string& text) {
    return MyLocale::translatationexists(text) || MyLocale::arraytranslatationexists(text);
}

// The filter sees the text exactly as given, untrimmed, so callers must bring it into the form the
// dictionaries use as keys. where names the origin for the reader of the report.
void report(const std::string& text, const std::string& where, const std::string& divider = ";") {
    if (!MissingTranslations::excluded(text))
        MissingTranslations::state().report.add(where, text, divider);
}

// Changes A to Z alone (the lower-case letter is 32 higher), so the bytes of multi-byte UTF-8
// characters pass through untouched.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return s;
}

// The search goes on behind the inserted text, so a replacement that contains the searched part is
// not replaced again. from must not be empty: an empty part is found at each position and the loop
// would not end.
std::string replaceall(std::string s, std::string_view from, std::string_view to) {
    KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    KIT_STRING_FALSE_POSITIVE_END
    return s;
}

// Starts from an empty string, so a load that writes nothing gives an empty text, from which the
// callers take no pieces.
std::string assettext(const std::string& path) {
    std::string text;
    lumenkit::Assets::text(path, text);
    return text;
}

// A table that a build may not carry is skipped rather than logged as missing.
lumenkit::Data::Table<std::string> table(const std::string& name, std::string_view delimiter) {
    // The empty table has height 0, so the row loops of the callers do not run.
    if (!lumenkit::Data::assetexists("data/text/" + name + ".csv")) return {};
    return lumenkit::Data::load2dcsv(name, delimiter);
}

// Tables are indexed column first, t[x][y], so the row count is the length of a column. The first
// column stands for all of them, and a table without columns has no rows.
std::size_t height(const lumenkit::Data::Table<std::string>& t) {
    return t.empty() ? 0 : t.front().size();
}

// Each quoted piece of a cutscene script is reported under the path of its script.
void cutscenes() {
    for (const std::string& path : MissingTranslations::getfilesmatching("data/text/cutscenes/"))
        for (const std::string& piece : MissingTranslations::getstringsfromscript(assettext(path)))
            report(piece, path);
}

void fighters() {
    const auto& list = Gamedata::state().fightertemplates;
    for (const auto& f : list) {
        report(f->lastwords1, "enemy last words 1: " + f->name);
        report(f->lastwords2, "enemy last words 2: " + f->name);
        report(f->lastwords3, "enemy last words 3: " + f->name);
        report(f->lastwords_endgame, "enemy last words (endgame): " + f->name);
        report(f->lastwords_iftheywin, "enemy last words (iftheywin): " + f->name);
        report(f->firstwords, "enemy first words: " + f->name);
    }
    // A second loop, so that the names are added after the words of all fighters instead of
    // between them.
    for (const auto& f : list) report(f->name, "enemy name: " + f->name);
}

void characters() {
    for (const auto& c : Gamedata::state().charactertemplates) {
        // Pointers avoid copying the four descriptions, and they stay valid because the template
        // outlives the loop.
        for (const std::string* d : {&c->initialdescription, &c->middledescription,
                                     &c->endgamedescription, &c->postendgamedescription})
            report(*d, "characters.csv", "#");
        // Episodes are reached through their characters, so an episode that belongs to no
        // character is not looked at.
        for (const auto& e : c->episodes) {
            report(e->episodename, "episodes.csv", "#");
            report(e->description, "episodes.csv", "#");
            // The doors show the rules line by line, each looked up alone.
            for (const std::string& line : e->rulesdescription) report(line, "episodes.csv", "#");
        }
    }
}

void encounters() {
    const auto t = table("cutscenes/specialenemyencounters", ",");
    // The loop below reads columns 0, 2 and 3, so at least four are needed. A table that does not
    // exist has none and ends here too.
    if (t.size() < 4) return;
    // Row 0 holds the headers.
    for (std::size_t y = 1; y < height(t); ++y)
        for (std::size_t x : {2u, 3u}) {
            // Undoes the spelling the table uses for commas and quotes, the reverse of
            // MyLocale::reversesanitise(): "Wait[;] ~you~" becomes Wait, "you". The lookup and the
            // report then both work on the plain text.
            std::string cell = replaceall(t[x][y], "[;]", ",");
            cell = replaceall(cell, "~", "\"");
            report(cell, "cutscenes/specialenemyencounters: " + t[0][y]);
        }
}

// The marker may stand anywhere in the name, so a name with more than one marker is recognised as
// well.
bool variant(const std::string& name) {
    for (const char* v : {"_downgraded", "_weakened", "_upgraded", "_deckupgrade"})
        if (has(name, v)) return true;
    return false;
}

void cards() {
    for (const auto& e : Gamedata::state().equipmenttemplates) {
        // A variant is skipped whole, its name as well as its description.
        if (variant(e->name)) continue;
        report(e->name, "equipment name: " + e->name);
        report(e->fulldescription, "equipment description: " + e->name);
    }
    for (const auto& i : Gamedata::state().itemtemplates) {
        report(i->name, "gadget name: " + i->name);
        report(i->description, "gadget description: " + i->name);
    }
}

void factsandstatuses() {
    for (const auto& c : Gamedata::state().challengetemplates)
        for (const auto& f : c->facts) {
            // Facts have no key of their own, so the origin repeats the text itself.
            report(f->header, "bestiary fact title: " + f->header);
            report(f->text, "bestiary fact: " + f->text);
        }
    for (const auto& s : Gamedata::state().statustemplates) {
        // Neither the name nor the description of an invisible status is reported.
        if (s->invisible) continue;
        report(s->displayname, "status effect: " + s->name);
        report(s->description, "status effect: " + s->name);
    }
}

void shopsandintroductions() {
    for (const auto& s : Gamedata::state().shopkeepertemplates) report(s->chat, "shopkeepers.csv");
    const auto t = table("cutscenes/introductions", ";");
    // Row 0 is the header row, which the inner loop uses to pick the column by name instead of by
    // position. column[y] relies on each column being as long as the first, whose length height()
    // returns.
    for (std::size_t y = 1; y < height(t); ++y)
        for (const auto& column : t)
            if (lower(column[0]) == "introduction")
                report(lumenkit::S::trimspaces(column[y]), "introductions.csv");
}

void remixes() {
    for (const auto& r : Gamedata::state().remixtemplates) {
        report(r->name, "remix.csv: " + r->name);
        report(r->fulldescription, "remix.csv: " + r->name);
    }
}

// The texts the code asks for by a literal, as the build lists them.
void code() {
    // One text per line. Blank lines need no check here, since excluded() drops empty texts.
    std::istringstream lines(assettext("data/text/codetexts.txt"));
    for (std::string line; std::getline(lines, line);) report(line, "code");
}

// Sources whose quoted texts are code, not words a player reads.
const std::initializer_list<const char*> kSkippedSources = {
    "data/text/sourcecode/src/utils/EquipmentSoundsJsonGenerator.scx",
    "data/text/sourcecode/src/utils/NatCmp.scx",
    "data/text/sourcecode/src/rmscript/Printer.scx",
    "data/text/sourcecode/src/Gamedata.scx",
    "data/text/sourcecode/src/utils/BodymovinParser.scx",
    "data/text/sourcecode/src/Savedata.scx",
    "data/text/sourcecode/src/audio/AudioControl.scx",
    "data/text/sourcecode/src/elements/Equipment.scx",
    "data/text/sourcecode/src/states/DebugSettings.scx",
    "data/text/sourcecode/src/rmscript/Parser.scx",
    "data/text/sourcecode/src/Locale.scx",
    "data/text/sourcecode/src/Symbol.scx",
    "data/text/sourcecode/src/System.scx",
    "data/text/sourcecode/src/Mods.scx",
    "data/text/sourcecode/src/lumenkitaddons/Texteditor.scx",
};

void sources() {
    auto& s = MissingTranslations::state();
    for (const std::string& path : MissingTranslations::getfilesmatching("data/text/sourcecode/")) {
        // Compares whole paths by content, so a source that is moved or renamed must be changed in
        // the list above too.
        if (std::find(kSkippedSources.begin(), kSkippedSources.end(), path) !=
            kSkippedSources.end())
            continue;
        // The script's text is a temporary that is gone before the loop body runs; the pieces are
        // strings of their own and do not point into it.
        for (const std::string& piece :
             MissingTranslations::getstringsfromscript(assettext(path))) {
            // report() is bypassed, because texts out of sources need the stricter filter.
            if (MissingTranslations::detailedexcluded(piece)) continue;
            s.report.add(path, piece);
            // From now on named() finds this piece, so a literal that occurs in several sources,
            // or twice in one, is reported once, under the first path that has it.
            s.exceptionlist.push_back(piece);
        }
    }
}

} // namespace

// The empty text is tested first, then the names, then the dictionaries.
bool MissingTranslations::excluded(const std::string& text) {
    return text.empty() || named(text) || translated(text);
}

// Trimming serves the test for blank texts alone; the other tests see the text with its spaces, as
// "Super " in the fixed list needs.
bool MissingTranslations::detailedexcluded(const std::string& text) {
    if (lumenkit::S::trimspaces(text).empty() || named(text)) return true;
    // Pieces with these fragments are taken for code, not for words.
    return has(text, "strnat") || has(text, "string.") || translated(text);
}

// The pattern may stand anywhere in the asset's id. The result keeps the order of the asset list,
// and is empty when nothing matches.
std::vector<std::string> MissingTranslations::getfilesmatching(const std::string& pattern) {
    std::vector<std::string> found;
    for (const std::string& id : lumenkit::Assets::list())
        if (has(id, pattern)) found.push_back(id);
    return found;
}

// Takes what stands between the first and second quote, the third and fourth, and so on: a "b" c
// "d" gives b and d. Two quotes side by side give an empty piece, which the filters drop later.
std::vector<std::string> MissingTranslations::getstringsfromscript(const std::string& text) {
    std::vector<std::string> pieces;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto open = rest.find('"');
        if (open == std::string_view::npos) break;
        rest.remove_prefix(open + 1);
        const auto close = rest.find('"');
        // Without a closing quote, close is npos and substr() takes all that is left, so the
        // unclosed text becomes the last piece. The piece is copied, because rest is a view into
        // the caller's string.
        pieces.emplace_back(rest.substr(0, close));
        if (close == std::string_view::npos) break;
        rest.remove_prefix(close + 1);
    }
    return pieces;
}

bool MissingTranslations::run() {
    State& s = state();
    // A copy, so the pieces sources() adds stay out of the fixed list, and a second run does not
    // start with those of the first.
    s.exceptionlist = fixedexceptions();
    s.report = Reportclass();
    cutscenes();
    fighters();
    characters();
    encounters();
    cards();
    factsandstatuses();
    shopsandintroductions();
    remixes();
    code();
    // Must stay behind the other passes: the pieces it puts on the exception list would be dropped
    // from them.
    sources();
    std::string error;
    if (s.report.exportfile("missingtranslations.csv", error)) return true;
    kit::log::Log::error("Error saving file in MissingTranslations.scx: " + error);
    return false;
}

const std::vector<std::string>& MissingTranslations::fixedexceptions() {
    // Built at the first call and shared from then on. An entry matches a whole text, with its
    // case and spaces: "idle-" covers just that piece, not "idle-happy". Repeated entries change
    // nothing.
    static const std::vector<std::string> list = {
        "turn",
        "loop",
        "spinthewheel",
        "zizarava_big",
        "spin1",
        "intro_sign",
        "idle",
        "talking",
        "enter",
        "leave",
        "player",
        "talking-happy",
        "warrior",
        "thief",
        "robot",
        "inventor",
        "witch",
        "jester",
        "cutscene_audience",
        "intro_transform",
        "transform",
        "dice",
        "transformintodice",
        "human",
        "personality",
        "thinking",
        "intro_stage",
        "sly",
        "talking-sly",
        "idle-sly",
        "worried",
        "normal",
        "worriedtalking",
        "worriedidle",
        "determined",
        "talking-thinking",
        "idle-thinking",
        "angry",
        "confused",
        "scary",
        "idle-",
        "talking-",
        "talking-scary",
        "idle-scary",
        "sign",
        "babysquid",
        "wheel",
        "worried_idle",
        "talking-confused",
        "equipment_mountain",
        "equipment_darkforest",
        "equipment_boss",
        "Ahem. Testing! 1, 2, 3! Here we go!",
        "-",
        "cardappear",
        "intro",
        "zizarava",
        "action",
        "default",
        "idlescary",
        "talkingscary",
        "stopallmusic",
        "zizarava_sign",
        "title",
        "jesterhuman",
        "Audience",
        "excited",
        "idle-confused",
        "Underground prison",
        "characters",
        "confetti",
        "pose_three",
        "appear",
        "smug",
        "pose_two",
        "stopallmusic",
        "equipment_gameshow",
        "zizarava_sign",
        "talking-angry",
        "idle-angry",
        "(special)",
        "Inventor Gadgets",
        "Robot Calculate",
        "Robot Request",
        "Thief Stolen Card",
        "Witch Spellbook",
        "Witch Deck",
        "Jester Deck",
        "Dark Shadow@versuszizarava",
        "Fuse",
        "Absorbs an error when|playing You Choose[;] You Lose",
        "episodedesc",
        "episodedetails",
        "remix",
        "eliminationround",
        "episoderadio",
        "\n",
        "\t",
        "\r",
        "[120%]",
        "[260%]",
        "???",
        "paralleluniverse",
        "lockeddetails",
        "|",
        "episoderulesdesc",
        "selectcharacter",
        "cutscene_",
        "jesterquest",
        "numberofgames",
        "Jester Run variable is: ",
        "The ",
        "assert",
        "Invalid code ",
        "AS IS",
        "delete",
        "texture",
        "sprite",
        "notexture",
        "render",
        "v",
        "skill",
        "blindskill",
        "Picking up an item, but we don't have an item compatible skillcard",
        "editor",
        "levelup",
        "selected",
        "reveal",
        "flashandshake",
        "complete",
        "b",
        "(controlled by script)",
        "(blank because script contains givedice)",
        "_damage",
        "_takedamage",
        "startgame",
        "Super ",
        "imagebutton",
    };
    return list;
}

} // namespace utils
