/*
 * These tests write small French tables into the fixture's folder, switch the language to French
 * and compare what the lookups return with the cells written. Tables have to be written before the
 * switch, because changing to a language is what loads them. Lookups then read the dictionaries in
 * the shared MyLocale state, which also keeps the raw cell of the last lookup. Other checks count
 * log lines, so they depend on how often a text was asked for before.
 */
#include "LocaleFixture.h"

#include "dyn/Dict.h"
#include "dyn/Error.h"

namespace {

// French with one table of each kind; the switch for missing translations off.
class TranslationTest : public LocaleFixture {
protected:
    // A failed ASSERT in the base SetUp ends only that function, so the check for a fatal failure
    // stops this one from writing into a fixture that was not set up.
    void SetUp() override {
        LocaleFixture::SetUp();
        if (HasFatalFailure()) return;
        languages("en\nfr\n");
        language("fr");
    }
    // Starts from English and then loads the French tables, so a test calls this after its writes.
    // The ASSERT leaves only this helper, and the log is printed to show why a load failed.
    void french() {
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("fr", false)) << log();
    }
    // Builds an object with a single field, the form in which placeholder values are passed.
    static dyn::Value record(const char* field, dyn::Value v) {
        dyn::Value r = dyn::Value::object();
        r.asDict().set(field, v);
        return r;
    }
};

TEST_F(TranslationTest, LookupFallsBackToEnglish) {
    // "***" marks a text that stays as in English: translate gives back the key while
    // translationresult keeps the raw marker. An empty cell is a real translation and gives an
    // empty text, whereas a text without a row comes back unchanged with an empty result.
    write("locale/fr/strings.csv", "String,String_fr\nYes,Oui\nStay,***\nBlank,\nDeal "
                                   "{DAMAGE}_damage,Inflige {damage}_dégâts\n");
    french();
    const auto& s = MyLocale::state();
    EXPECT_EQ(MyLocale::translate("Yes"), "Oui");
    EXPECT_EQ(MyLocale::translate("Stay"), "Stay");
    EXPECT_EQ(s.translationresult, "***");
    EXPECT_EQ(MyLocale::translate("Blank"), "");
    EXPECT_EQ(MyLocale::translate(""), "");
    EXPECT_EQ(s.translationresult, "");
    EXPECT_EQ(MyLocale::translate("Nope"), "Nope");
    EXPECT_EQ(s.translationresult, "");
    // The key is matched with its placeholder as written, {DAMAGE}, and the value is filled into
    // the translated cell afterwards. Underscores become spaces, so "Inflige {damage}_dégâts" with
    // 5 reads "Inflige 5 dégâts".
    EXPECT_EQ(MyLocale::variabletranslate("Deal {DAMAGE}_damage", record("damage", dyn::Value(5))),
              "Inflige 5 dégâts");
    EXPECT_TRUE(MyLocale::translatationexists(""));
    EXPECT_TRUE(MyLocale::translatationexists("Yes"));
    EXPECT_FALSE(MyLocale::translatationexists("Nope"));
    EXPECT_EQ(logged("Missing"), 0);
    // With the switch on, the marker itself is returned, which makes such texts visible on screen.
    BuildConfig::state().debug_tracemissingtranslations = true;
    EXPECT_EQ(MyLocale::translate("Stay"), "***");
}

TEST_F(TranslationTest, MissingTextsAreReportedOnceWithTheSwitchOn) {
    write("locale/fr/strings.csv", "String,String_fr\nYes,Oui\n");
    BuildConfig::state().debug_tracemissingtranslations = true;
    french();
    MyLocale::translate("Nope");
    MyLocale::translate("Nope");
    // An array text is logged under its own wording and as one unsplit text, so it does not add to
    // the count for "Nope".
    MyLocale::translatearray("A|B");
    MyLocale::changeto("en", false);
    // English is the source language, so a text without a row is not reported there.
    MyLocale::translate("Other");
    MyLocale::changeto("fr", false);
    // The third request for "Nope" comes after a change to English and back; the count of one
    // shows that the record of reported texts outlives a language change.
    MyLocale::translate("Nope");
    EXPECT_EQ(logged("Missing: Nope"), 1) << log();
    EXPECT_EQ(logged("Missing (in array translate): A|B"), 1) << log();
    EXPECT_EQ(logged("Other"), 0);
}

TEST_F(TranslationTest, ArraysSplitCacheAndKeepEnglishWhole) {
    write("locale/fr/equipment.csv",
          "Name,Description,Name_fr,Description_fr\nLadle,Hit|Break,Louche,Frappe | Casse\n"
          "Cup,Drink|Up,Tasse,***\n");
    MyLocale::init("en");
    // In English the text is split at each bar and the parts are trimmed. The result is kept under
    // the untrimmed text, so a second request gives an equal value and the entry then exists.
    const auto first = MyLocale::translatearrayvalue(" a | b|c ");
    EXPECT_EQ(MyLocale::translatearray(" a | b|c "), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(MyLocale::translatearrayvalue(" a | b|c "), first);
    EXPECT_TRUE(MyLocale::arraytranslatationexists(" a | b|c "));
    EXPECT_EQ(MyLocale::translatearray(""), std::vector<std::string>{""});

    ASSERT_TRUE(MyLocale::changeto("fr", false));
    // The change of language drops the entries cached for English. In French a text without a row
    // is still split, but not stored, so it goes on counting as untranslated.
    EXPECT_FALSE(MyLocale::arraytranslatationexists(" a | b|c "));
    EXPECT_EQ(MyLocale::translatearray("x|y"), (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(MyLocale::arraytranslatationexists("x|y"));
    EXPECT_EQ(MyLocale::translatearray("Hit|Break"), (std::vector<std::string>{"Frappe", "Casse"}));
    // A marked array is not split: the English text comes back as one element with its bar, unlike
    // "x|y" above, which has no row.
    EXPECT_EQ(MyLocale::translatearray("Drink|Up"), std::vector<std::string>{"Drink|Up"});
    EXPECT_EQ(MyLocale::translate("Ladle"), "Louche");
}

TEST_F(TranslationTest, PlaceholdersPaddingAndTableKeys) {
    write("locale/fr/strings.csv", "String,String_fr\nWell[;] ~hi~,Eh bien[;] ~salut~\nab,xyz\n");
    french();
    const dyn::Value dmg = record("damage", dyn::Value(5));
    struct Case {
        const char* text;
        const char* want;
    };
    // Names match in any letter case, and an unknown or empty name gives "null". A placeholder
    // that is never closed swallows the rest of the text. In "{da{mage}" the second opening brace
    // belongs to the name, so the whole piece becomes one "null".
    for (const Case& c :
         {Case{"Deal {DAMAGE}_damage", "Deal 5 damage"}, Case{"{Damage}{damage}", "55"},
          Case{"a_b {dam_age}", "a b null"}, Case{"Deal {damage", "Deal "}, Case{"{}", "null"},
          Case{"x {da{mage} y", "x null y"}})
        EXPECT_EQ(MyLocale::variablestring(c.text, dmg), c.want) << c.text;
    // The width applies to the translation, not the key: "xyz" gets nine spaces to reach 12, and
    // is not cut when the width is 2. "é" counts as one character although it takes two bytes in
    // UTF-8, so it gets one space.
    EXPECT_EQ(MyLocale::translate_minwidth("ab", 12), "xyz         ");
    EXPECT_EQ(MyLocale::translate_minwidth("ab", 2), "xyz");
    EXPECT_EQ(MyLocale::translate_minwidth("é", 2), "é ");
    // The tables' form of a text is trimmed, with a comma written as [;] and a double quote as ~,
    // because a bare comma would end the cell.
    EXPECT_EQ(MyLocale::reversesanitise("  Well, \"hi\" "), "Well[;] ~hi~");
    EXPECT_EQ(MyLocale::commamatchtranslate(" Well, \"hi\""), "Eh bien[;] ~salut~");
    EXPECT_EQ(logged(" Well, \"hi\" -> Well[;] ~hi~"), 1) << log();
    EXPECT_EQ(MyLocale::commamatchtranslate("ab"), "xyz");
    // The quiet lookup by the tables' form, for texts drawn every frame.
    const struct {
        const char* text;
        const char* want;
    } tabled[] = {{" Well, \"hi\"", "Eh bien[;] ~salut~"}, {"ab", "xyz"}, {"Oh, no", "Oh, no"}};
    // "Oh, no" has no row and comes back as given, not in the tables' form.
    for (const auto& c : tabled) EXPECT_EQ(MyLocale::translatetabled(c.text), c.want) << c.text;
    EXPECT_EQ(logged(" Well, \"hi\" -> Well[;] ~hi~"), 1) << "nothing more logged";
}

TEST_F(TranslationTest, TablePrecedence) {
    write("locale/fr/equipment.csv",
          "Name,Description,Name_fr,Description_fr\nLadle,D,Louche,L1\nLadle,D,Cuillère,L2\n"
          "Toad,E,Crapaud,X\n");
    // Headers match after trimming and without regard to letter case, and the cutscenes table
    // below relies on the same rule.
    write("locale/fr/skills.csv",
          "NAME , description,name_FR,Description_fr\nToad,Hop,Grenouille,Saute\n");
    write("locale/fr/fighters.csv", "Name,Name_fr\nHop,Bond\n");
    write("locale/fr/strings.csv", "String,String_fr\nYes,Oui\nYes,Ouais\nStay,***\n");
    // This table and the next two are split at semicolons, so their texts can hold plain commas.
    write("locale/fr/enemystrings.csv", "String;String_fr\nNo, never;Non, jamais\n");
    write("locale/fr/introductions.csv", "Introduction;Introduction_fr\nA toad;Un crapaud\n");
    write("locale/fr/cutscenes.csv", " string ;STRING_FR\nYes;Oui oui\n");
    french();
    EXPECT_EQ(MyLocale::translate("Ladle"), "Louche"); // the equipment table's first row
    EXPECT_EQ(MyLocale::translatearray("D"), std::vector<std::string>{"L1"});
    EXPECT_EQ(MyLocale::translate("Toad"), "Grenouille"); // a later table replaces it
    EXPECT_EQ(MyLocale::translate("Hop"), "Bond");
    EXPECT_EQ(MyLocale::translate("Yes"), "Oui oui"); // the last row of the last table
    EXPECT_EQ(MyLocale::translate("No, never"), "Non, jamais");
    EXPECT_EQ(MyLocale::translate("A toad"), "Un crapaud");
    EXPECT_EQ(MyLocale::state().dictionary->get("Stay").toString(), "***");
}

TEST_F(TranslationTest, LanguageWithoutTablesMissesEverything) {
    // A language with no table files still loads; its dictionaries are empty and lookups return
    // the text they were given.
    french();
    EXPECT_EQ(MyLocale::state().dictionary->size(), 0u);
    EXPECT_EQ(MyLocale::state().arraydictionary->size(), 0u);
    EXPECT_EQ(MyLocale::translate("Yes"), "Yes");
}

TEST_F(TranslationTest, BadTablesRaiseNamingTheFileAndChangeNothing) {
    write("locale/fr/strings.csv", "String,String_fr\nYes,Oui\n");
    french();
    const auto before = MyLocale::state().dictionary;
    const std::pair<const char*, const char*> bad[] = {
        {"String,String_de\nYes,Ja\n", "cannot find column header \"String_fr\""},
        {"String,String_fr\nYes,Oui,extra\n", "line 2 has 3 cells, the header has 2"},
        {"String,String_fr\n\nYes,Oui\n", "line 2 has 1 cells"}};
    for (const auto& [table, problem] : bad) {
        write("locale/fr/strings.csv", table);
        const std::string file = "data/text/locale/fr/strings.csv";
        // The log grows through the loop, so the count is taken before each load and only a new
        // line counts as naming the file.
        const int lines = logged("missing in " + file);
        try {
            MyLocale::loadstrings("fr");
            ADD_FAILURE() << "no error for " << table;
        } catch (const dyn::Error& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
            // The file is named in the error or, for a missing column, on a line of its own.
            const bool named = std::string(e.what()).find(file) != std::string::npos;
            // Exactly one of the two must hold: the file is named in the error or in a new log
            // line, not in both.
            EXPECT_NE(named, logged("missing in " + file) > lines) << e.what();
        }
        // A failed load must leave the earlier dictionary in place, so lookups keep working with
        // the last good tables.
        EXPECT_EQ(MyLocale::state().dictionary, before);
        EXPECT_EQ(MyLocale::translate("Yes"), "Oui");
    }
}

TEST_F(TranslationTest, ColumnsAndCharacterCount) {
    // A table is a list of columns, each starting with its header, so the index returned is that
    // of the outer list.
    const lumenkit::Data::Table<std::string> t = {{" Name ", "a"}, {"STRING_FR", "b"}};
    EXPECT_EQ(MyLocale::getcolumn(t, "name"), 0);
    EXPECT_EQ(MyLocale::getcolumn(t, "String_fr"), 1);
    try {
        MyLocale::getcolumn(t, "Locale");
        ADD_FAILURE() << "no error";
    } catch (const dyn::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Error: cannot find column header \"Locale\" in localised spreadsheet");
    }
    MyLocale::optimise_checkstring("aba");
    MyLocale::optimise_checkstring("c");
    const auto& s = MyLocale::state();
    // Counts add up over calls: "aba" gives two of a and one of b, then "c" adds a third distinct
    // character.
    EXPECT_EQ(s.charcodemap, (std::map<int, int>{{'a', 2}, {'b', 1}, {'c', 1}}));
    EXPECT_EQ(s.uniquecharacters, 3);
}

} // namespace
