/*
 * Checks the shipped translations against the texts the game asks for and the fonts that must draw
 * them. The fixture reads the built data, and its helpers reduce tables, fonts and cells to sets
 * and pairs that the tests compare. Some tests switch the current language and look at what the
 * translation calls return; others read the tables directly, without switching. The last group
 * pulls literals out of the program's own sources with patterns and looks for a row for each, so
 * those patterns depend on how the sources are written.
 */
#include "LocaleFixture.h"

#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include <map>
#include <sstream>
#include <set>

#include "game/locale/LocaleData.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/LocaleTable.h"
#include "kit/display/Utf8.h"
#include "lumenkit/S.h"
#include "BuildPaths.h"
#include "support/game/TextPattern.h"

namespace {

// The languages whose tables the build ships, English and the pseudo-language among them.
constexpr const char* TRANSLATED[] = {"en", "qps", "tr", "ru", "pl", "ie", "ja", "ko", "sc", "tc"};

// The languages under data/text/locale/ as the build ships them.
class ShippedLanguagesTest : public LocaleFixture {
protected:
    void SetUp() override {
        LocaleFixture::SetUp();
        if (HasFatalFailure()) return;
        usebuiltdata();
        MyLocale::init("en");
    }
    // A missing asset gives an empty string, not a failure, so callers notice it only through what
    // they then fail to find in the text.
    static std::string data(const std::string& path) {
        return lumenkit::Data::gettextasset("data/text/" + path).value_or("");
    }
    // Every (English, translated) cell pair of every table of a language.
    static std::vector<std::pair<std::string, std::string>> cells(const std::string& lang) {
        std::vector<std::pair<std::string, std::string>> out;
        // Each table is paired with its delimiter: the tables of longer spoken lines use a
        // semicolon, the rest a comma.
        const std::pair<const char*, const char*> tables[] = {
            {"equipment", ","},    {"skills", ","},        {"fighters", ","}, {"strings", ","},
            {"enemystrings", ";"}, {"introductions", ";"}, {"cutscenes", ";"}};
        for (const auto& [name, delimiter] : tables) {
            const std::string path = "locale/" + lang + "/" + name;
            // A table that a language lacks is skipped silently here; keys() is the helper that
            // reports one as a failure.
            if (!lumenkit::Data::assetexists(LocaleTable::filename(path))) continue;
            const auto t = LocaleTable::load(path, delimiter, true);
            // Tables are indexed column first, and columns go in pairs: with six columns c takes
            // 0, 2 and 4, and an unpaired last column is passed over. Row 0 holds the headers, so
            // the texts start at row 1.
            for (std::size_t c = 0; c + 1 < t.size(); c += 2)
                for (std::size_t r = 1; r < t[0].size(); ++r)
                    out.emplace_back(t[c][r], t[c + 1][r]);
        }
        return out;
    }
    // Every language folder the build ships, offered yet or not.
    static std::vector<std::string> folders() {
        std::vector<std::string> out;
        // A folder counts as a language when it has a meta.json. Directory order is unspecified,
        // so the names are sorted afterwards to keep runs comparable.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(ROLLMIRE_DATA) + "/text/locale"))
            if (std::filesystem::exists(entry.path() / "meta.json"))
                out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::set<std::string> keys(const std::string& lang, const char* table,
                                      const char* delimiter = ",") {
        std::set<std::string> out;
        const std::string path = "locale/" + lang + "/" + table;
        if (!lumenkit::Data::assetexists(LocaleTable::filename(path))) {
            // ADD_FAILURE records the problem and lets the function go on to return a value; a
            // fatal ASSERT would not compile in a function that returns a set.
            ADD_FAILURE() << lang << " has no " << table << " table";
            return out;
        }
        const auto t = LocaleTable::load(path, delimiter, true);
        // Only the first column is collected, without its header. Being a set, the result hides
        // duplicate rows and their order.
        for (std::size_t r = 1; r < t[0].size(); ++r) out.insert(t[0][r]);
        return out;
    }
    // The character codes a baked bitmap font holds.
    static std::set<char32_t> glyphs(const std::string& font) {
        std::set<char32_t> out;
        // The font description is read as text and its char entries are picked out by pattern. A
        // font file that is missing gives an empty set, so each character looked up in it would
        // count as lacking.
        const std::string fnt =
            lumenkit::Data::gettextasset("data/fonts/" + font + ".fnt").value_or("");
        static const TextPattern id("<char id=\"([0-9]+)\"");
        for (const auto& m : id.matches(fnt)) out.insert(static_cast<char32_t>(std::stoul(m[1])));
        return out;
    }
    // The shown characters of a cell: markup names and placeholders are not drawn as such.
    static std::vector<char32_t> shown(const std::string& text) {
        // Square-bracket markup, brace placeholders and the line separator '|' are erased before
        // decoding: "[heart] {hp} health" leaves two spaces and "health" to be looked up.
        static const TextPattern hidden("\\[[^\\]]*\\]|\\{[^}]*\\}|\\|");
        return kit::display::Utf8::decode(hidden.erased(text));
    }
};

TEST_F(ShippedLanguagesTest, EveryListedLanguageLoadsCleanly) {
    const auto& s = MyLocale::state();
    // English first; the list ends in a line feed, which leaves one empty line.
    const auto languages = shippedlanguages();
    // This has to be fatal, since front() on an empty list would be undefined.
    ASSERT_GE(languages.size(), 4u);
    EXPECT_EQ(languages.front(), "en");
    EXPECT_EQ(s.supportedlanguages.back(), "");
    // Equal sizes of the set and the list prove that no language is listed twice.
    EXPECT_EQ(std::set<std::string>(languages.begin(), languages.end()).size(), languages.size());
    for (const std::string& lang : languages) {
        ASSERT_TRUE(MyLocale::changeto(lang, false)) << lang << "\n" << log();
        EXPECT_FALSE(s.logoname.empty());
        // Each language must name all the others as well as itself, so a newly listed language
        // needs a name in the existing ones too.
        for (const std::string& other : languages)
            EXPECT_FALSE(MyLocale::languagename(other, lang).empty()) << other << " in " << lang;
    }
    // The log is checked after the loop so that it covers the loading of all languages at once.
    EXPECT_EQ(logged("Error"), 0) << log();
    EXPECT_EQ(logged("ERROR"), 0) << log();
    EXPECT_EQ(s.locales.at("tr")->gamefont->font, "latin"); // from its template
    EXPECT_TRUE(s.locales.at("ru")->gamefont->alternate);
}

TEST_F(ShippedLanguagesTest, TranslateServesEachLanguage) {
    struct Case {
        const char* lang;
        const char* key;
        const char* want;
    };
    // The pseudo-language wraps a text in « » and accents its letters, which makes it easy to tell
    // a translated text from one that fell through to English. The cases also draw on different
    // kinds of text: interface, cards, enemies and spoken lines.
    const Case cases[] = {{"en", "Choose your language", "Choose your language"},
                          {"tr", "Choose your language", "Dilini seç"},
                          {"ru", "Choose your language", "Выберите язык"},
                          {"qps", "Choose your language", "«Çĥööšé ýöüŕ ļåñğüåğé»"},
                          {"en", "Rusty Sword", "Rusty Sword"},
                          {"qps", "BOSS", "«BÖŠŠ»"},
                          {"qps", "Rusty Sword", "«Ŕüšţý Šŵöŕď»"},
                          {"qps", "Last Stand", "«Ļåšţ Šţåñď»"},
                          {"qps", "Frog", "«Fŕöğ»"},
                          {"qps", "Who's there? Not me.", "«Ŵĥö'š ţĥéŕé? Ñöţ mé.»"},
                          {"tr", "Frog", "Kurbağa"},
                          {"ru", "Dire Wolf", "Лютоволк"},
                          {"ru", "Gnaw", "Укус"},
                          {"ru", "The lamp is mine, contestant.", "Лампа моя, участник."},
                          {"tr", "Lose <value> health each turn; poison drops by 1.",
                           "Her tur <value> can kaybet; zehir 1 azalır."},
                          {"tr", "Three metres, standing.", "Üç metre, durduğu yerden."}};
    for (const Case& c : cases) {
        ASSERT_TRUE(MyLocale::changeto(c.lang, false));
        EXPECT_EQ(MyLocale::translate(c.key), c.want) << c.lang << ": " << c.key;
    }
    // The '|' separates lines, and each piece is looked up on its own: this text gives two
    // results, in English as in the pseudo-language.
    const std::string remix = "All fire is alternate fire.|Burns last longer.";
    MyLocale::changeto("en", false);
    EXPECT_EQ(MyLocale::translatearray(remix),
              (std::vector<std::string>{"All fire is alternate fire.", "Burns last longer."}));
    MyLocale::changeto("qps", false);
    EXPECT_EQ(MyLocale::translatearray(remix),
              (std::vector<std::string>{"«Åļļ fîŕé îš åļţéŕñåţé fîŕé.»", "«Büŕñš ļåšţ ļöñğéŕ.»"}));
    // The symbol, the [;] and the <double> and <d6> placeholders must come through unaltered,
    // since the composing step still has to recognise them. Without a '|' the result is a single
    // line.
    EXPECT_EQ(MyLocale::translatearray(
                  "Do [sword]<double> damage[;] take <d6> yourself as it flies back."),
              std::vector<std::string>{
                  "«Ďö [sword]<double> ďåmåğé[;] ţåķé <d6> ýöüŕšéļf åš îţ fļîéš båçķ.»"});
    // The text is given with a plain comma, yet the result carries the tables' [;] form. The
    // pseudo-language set above is still current here.
    EXPECT_EQ(MyLocale::commamatchtranslate("Welcome back, traveller"),
              "«Ŵéļçömé båçķ[;] ţŕåvéļļéŕ»");
    // Double quotes come back as '~' in the translated text.
    EXPECT_EQ(MyLocale::commamatchtranslate("The sign reads \"Keep out\""),
              "«Ţĥé šîğñ ŕéåďš ~Ķéép öüţ~»");
    MyLocale::changeto("ru", false);
    // Counted phrases put the number after a label, so no count needs another noun form.
    struct Counted {
        const char* key;
        const char* name;
        int value;
        const char* want;
    };
    const Counted counted[] = {{"[heart] {hp} health", "hp", 7, "[heart] здоровье: 7"},
                               {"{dice} dice", "dice", 4, "кубики: 4"},
                               {"({n} uses this turn)", "n", 3, "(Применений за ход: 3)"}};
    for (const Counted& c : counted) {
        // The values are passed as a dictionary keyed by the name inside the braces: with hp set
        // to 7, {hp} in the translated text becomes 7.
        dyn::Value vars = dyn::Value::object();
        vars.asDict().set(c.name, dyn::Value(c.value));
        EXPECT_EQ(MyLocale::variabletranslate(c.key, vars), c.want) << c.key;
    }
    EXPECT_EQ(MyLocale::translatearray("Switch Fighter|Bring in another fighter."),
              (std::vector<std::string>{"Смена бойца", "Выставьте другого бойца."}));
}

// The interface speaks to the player with the formal "вы" only; the host's and the enemies'
// lines keep their own voice, and quoted names stay as they are.
TEST_F(ShippedLanguagesTest, RussianInterfaceTextsUseOneRegister) {
    // The match is lazy, so in a cell with two quoted names each one is erased separately and the
    // words between them are still checked.
    static const TextPattern quoted("\\[quote\\].*?\\[quote\\]");
    // The class leaves out ASCII spaces, digits and punctuation, so a cell is split there: "Ты,
    // 2x" gives the words "Ты" and "x". Cyrillic letters lie outside the excluded ranges and stay
    // together.
    static const TextPattern word("[^ -@\\[-`{-~]+");
    const std::set<std::string> informal = {"ты",   "Ты",   "тебя", "тебе", "тобой", "твой",
                                            "твоя", "твоё", "твои", "твою", "твоей", "Положи"};
    // The word must be longer than the ending, so a word that is nothing but the ending does not
    // match. Comparing bytes is enough, because a UTF-8 ending matches only the same letters.
    const auto ends = [](const std::string& w, const std::string& tail) {
        return w.size() > tail.size() && w.compare(w.size() - tail.size(), tail.size(), tail) == 0;
    };
    // Tables of spoken lines are left out on purpose, as the informal address is allowed there.
    for (const char* table : {"strings", "skills", "equipment"}) {
        const auto t = LocaleTable::load(std::string("locale/ru/") + table, ",", true);
        for (const auto& column : t)
            for (const std::string& cell : column)
                for (const auto& m : word.matches(quoted.erased(cell))) {
                    const std::string& w = m[0];
                    EXPECT_FALSE(informal.count(w) || ends(w, "ешь") || ends(w, "ёшь"))
                        << table << ": " << cell;
                }
    }
}

TEST_F(ShippedLanguagesTest, EveryLanguageTranslatesEveryText) {
    // English serves as the reference for the interface texts, and the comparison works both ways:
    // a missing row fails, and so does a row that English no longer has.
    const auto english = keys("en", "strings");
    for (const std::string& lang : shippedlanguages()) {
        if (lang == "en") continue;
        EXPECT_EQ(keys(lang, "strings"), english) << lang;
        // For these tables the reference is the pseudo-language, so a new card, skill or fighter
        // needs its row there as well as in the other languages.
        for (const char* table : {"equipment", "skills", "fighters"})
            EXPECT_EQ(keys(lang, table), keys("qps", table)) << lang << " " << table;
        for (const auto& [key, value] : cells(lang)) {
            EXPECT_FALSE(value.empty()) << lang << ": " << key;
            // Placeholders survive translation.
            static const TextPattern placeholder("\\{[^}]*\\}");
            // Sets make the order and repetition of placeholders irrelevant, so a translation may
            // move them. For "({n} uses this turn)" the set a is {n}, and the value must hold {n}
            // and no other placeholder. A value of "***" is exempt, as it stands for showing the
            // key itself.
            std::set<std::string> a, b;
            for (const auto& m : placeholder.matches(key)) a.insert(m[0]);
            for (const auto& m : placeholder.matches(value)) b.insert(m[0]);
            if (value != "***") {
                EXPECT_EQ(a, b) << lang << ": " << key;
            }
        }
    }
}

TEST_F(ShippedLanguagesTest, FontsHoldEveryCharacterTheirLanguageShows) {
    // The folders are used instead of the offered languages, so a language still in preparation
    // has its fonts checked too.
    for (const std::string& lang : folders()) {
        SCOPED_TRACE(lang);
        // The record is used through a reference below, so this pointer has to stay alive for the
        // whole pass.
        const auto held = LocaleData::fromfiles(lang);
        const LocaleData& record = *held;
        for (const auto& r : LocaleData::ROLES) {
            // Each role holds a pointer to a member of the record, so a font role added to the
            // list is checked here without further change.
            const LocaleFont& f = *(record.*r.field);
            const bool truetype = lumenkit::Data::assetexists("data/fonts/" + f.font + ".ttf");
            ASSERT_TRUE(truetype || lumenkit::Data::assetexists("data/fonts/" + f.font + ".fnt"))
                << lang << " " << r.key << " " << f.font;
            // Only bitmap fonts have a baked list of characters to compare with; for a TrueType
            // font the check ends with the file being present.
            if (truetype) continue;
            std::set<char32_t> have = glyphs(f.font);
            // A character may come from either font, so the fallback's characters are added to the
            // main font's before anything is looked up.
            if (!f.fallback.empty()) {
                auto more = glyphs(f.fallback);
                have.insert(more.begin(), more.end());
            }
            std::vector<std::string> texts;
            // A cell of "***" shows its English key, so the font must hold the key's characters
            // instead of asterisks.
            for (const auto& [key, value] : cells(lang))
                texts.push_back(value == "***" ? key : value);
            for (const auto& [id, name] : record.languagenames) texts.push_back(name);
            for (const std::string& t : texts) {
                // Text is raised to upper case before the lookup when the font is used that way,
                // because the capitals are what gets drawn. The language is passed along since
                // case rules can differ between languages.
                const std::string shownas = f.uppercaseonly ? MyLocale::uppercase(t, lang) : t;
                for (char32_t c : shown(shownas))
                    EXPECT_TRUE(have.count(c)) << lang << " " << r.key << " lacks U+" << std::hex
                                               << static_cast<unsigned>(c) << " of " << t;
            }
        }
    }
}

TEST_F(ShippedLanguagesTest, MetaFilesUseEveryRoleAndOption) {
    // All the metadata is joined into one text, so an option has to occur in at least one
    // language, not in each.
    std::string all;
    for (const std::string& lang : shippedlanguages()) all += data("locale/" + lang + "/meta.json");
    // The quotes belong to the search: without the closing one, "gamefont" would also be found
    // inside "gamefontdouble".
    for (const char* key : {"\"name\"",
                            "\"logoname\"",
                            "\"template\"",
                            "\"fontscale\"",
                            "\"kerning\"",
                            "\"gamefont\"",
                            "\"gamefontdouble\"",
                            "\"gamefontsmall\"",
                            "\"headerfontsmall\"",
                            "\"headerfont\"",
                            "\"captionfont\"",
                            "\"fontname\"",
                            "\"fallback\"",
                            "\"fontsize\"",
                            "\"_pixelsize\"",
                            "\"_heightoffset\"",
                            "\"_xoffset\"",
                            "\"_yoffset\"",
                            "\"_kerning\"",
                            "\"uppercaseonly\"",
                            "\"highres\"",
                            "\"usealternatelocaleforenglish\""})
        EXPECT_NE(all.find(key), std::string::npos) << key;
}

// Every text the program's code asks for by a literal has a row in every shipped language.
TEST_F(ShippedLanguagesTest, TextsTheCodeAsksForHaveRowsInEveryLanguage) {
    std::map<std::string, std::set<std::string>> rows;
    for (const std::string& lang : shippedlanguages()) {
        for (const auto& [key, value] : cells(lang)) rows[lang].insert(key);
        // The card, gadget and enemy names are the pseudo-language's tables' to list.
        for (const auto& [key, value] : cells("qps")) rows[lang].insert(key);
    }
    // The build lists them (tools/codetexts); the dice slots' refusals are worked out.
    std::set<std::string> asked;
    // If the list were missing, data() would give an empty text and nothing would be asked for;
    // the known texts checked below make that case fail.
    std::istringstream listed(data("codetexts.txt"));
    for (std::string line; std::getline(listed, line);) asked.insert(line);
    for (const char* known : {"Back to Title", "I understand!", "Random enemy", "Inventory",
                              "Here you set up any fight: pick a hero and an enemy[;] give them "
                              "cards[;] items and levels[;] then play it."})
        EXPECT_TRUE(asked.count(known)) << "not listed: " << known;
    EXPECT_FALSE(asked.count("Translator Mode")) << "a developer's label is listed";
    // Going through the indices of the type names covers a newly added slot type by itself. The
    // refusal for no type at all is asked for separately after the loop.
    for (int k = 0; k < static_cast<int>(elements::DiceSlotTypeTraits::names.size()); ++k)
        asked.insert(elements::Equipment::refusaltext(static_cast<elements::DiceSlotType>(k)));
    asked.insert(elements::Equipment::refusaltext(std::nullopt));
    for (const std::string& text : asked) {
        // The languages without the text are gathered first, so one missing text gives one message
        // that names them all.
        std::string lacking;
        for (const auto& [lang, have] : rows)
            if (!have.count(text)) lacking += " " + lang;
        EXPECT_TRUE(lacking.empty()) << "no row for \"" << text << "\" in" << lacking;
    }
    SUCCEED() << asked.size() << " texts asked for by name";
}

// The unlock texts are looked up whole, line breaks included.
TEST_F(ShippedLanguagesTest, UnlockTextsHaveRowsInEveryLanguage) {
    // The source is found relative to the fixtures folder. If it could not be opened, the code
    // would be empty and the minimum count further down would fail.
    std::ifstream in(std::string(ROLLMIRE_FIXTURES) +
                     "/../../src/model/elements/unlocks/Locked.cpp");
    const std::string code((std::istreambuf_iterator<char>(in)), {});
    // Three forms are recognised, each with its own group: the second string of a {"key", "text"}
    // pair, a literal that starts with [lock], and a few fixed phrases. Only one group takes part
    // in a given match, which is why matched() is asked before a group is used.
    static const TextPattern entry("\\{\"[a-z_0-9]+\", \"([^\"]+)\"\\}|\"(\\[lock\\] [^\"]+)\"|"
                                   "\"(Play a game[^\"]*|Complete all 6 bonus rounds\\.)\"");
    std::set<std::string> texts;
    for (const auto& m : entry.matches(code))
        for (int g = 1; g <= 3; ++g)
            if (m.matched(g)) texts.insert(m[g]);
    EXPECT_GT(texts.size(), 50u);
    for (const std::string& lang : shippedlanguages()) {
        const auto have = keys(lang, "strings");
        for (const std::string& t : texts) EXPECT_TRUE(have.count(t)) << lang << ": " << t;
    }
}

// The tutorial's boxes are looked up whole, a comma in the tables' "[;]" form: every shipped
// language has a row for each.
TEST_F(ShippedLanguagesTest, TutorialTextsHaveRowsInEveryLanguage) {
    // For the listed calls the first quoted argument that follows is taken, provided it has a
    // letter, so a box of mere punctuation is not asked for. The call enemyon is different: its
    // second string is the spoken one. Assignments to firstwords form the third case.
    static const TextPattern said(
        "\\b(?:say|besidecard|pointat|damagepointer|firstdie|afterreroll|axebox|pointup)\\("
        "[^;\"{]*\"([^\"]*[A-Za-z][^\"]*)\"|\\benemyon\\([^;\"{]*\"[^\"]*\", \"([^\"]+)\"|"
        "firstwords = \"([^\"]+)\"");
    // The literals the compiler joins.
    static const TextPattern adjacent("\"\\s+\"");
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::string(ROLLMIRE_FIXTURES) + "/../../src/screens/game/cutscene")) {
        // rfind with position 0 tests for a prefix, so files whose names merely contain the word
        // later on are skipped.
        if (entry.path().filename().string().rfind("Tutorial", 0) != 0) continue;
        std::ifstream in(entry.path());
        // A closing quote, white space and an opening quote are erased together, so "Roll "
        // followed by "again" on the next line becomes "Roll again", the text that is looked up at
        // run time.
        const std::string code =
            adjacent.erased(std::string(std::istreambuf_iterator<char>(in), {}));
        for (const auto& m : said.matches(code))
            for (std::size_t g = 1; g < m.size(); ++g)
                if (m.matched(g)) texts.insert(MyLocale::reversesanitise(m[g]));
    }
    // A floor on the count guards against the pattern no longer fitting the sources, in which case
    // the loop below would have nothing to check.
    EXPECT_GT(texts.size(), 30u);
    for (const char* lang : TRANSLATED) {
        const auto have = keys(lang, "strings");
        for (const std::string& t : texts) EXPECT_TRUE(have.count(t)) << lang << ": " << t;
    }
}

// The finale contestants' first and last words are looked up whole in the enemies' table.
TEST_F(ShippedLanguagesTest, ContestantWordsHaveRowsInEveryLanguage) {
    std::ifstream in(std::string(ROLLMIRE_FIXTURES) +
                     "/../../src/model/elements/special/MonstermodeContestants.cpp");
    const std::string code((std::istreambuf_iterator<char>(in)), {});
    // An entry is three strings in braces, a lower-case name and two texts; the white space before
    // the last one may include a line break.
    static const TextPattern words("\\{\"[a-z]+\", \"([^\"]+)\",\\s*\"([^\"]+)\"\\}");
    std::set<std::string> texts;
    for (const auto& m : words.matches(code)) texts.insert({m[1], m[2]});
    // The exact count fails if an entry stops matching the pattern, and also if two of the texts
    // become identical, since the set would merge them. Adding a contestant means raising it.
    EXPECT_EQ(texts.size(), 12u);
    for (const char* lang : TRANSLATED) {
        const auto have = keys(lang, "enemystrings", ";");
        for (const std::string& t : texts) EXPECT_TRUE(have.count(t)) << lang << ": " << t;
    }
}

} // namespace
