/*
 * Follows a language from the system's code to the loaded folder, and checks what a switch changes
 * and what a failure leaves alone. A test usually sets the language list, files and system locale
 * first, then calls MyLocale::init, then perhaps changeto. Both work on the one shared
 * MyLocale::state(), so the order of calls counts and a second init builds on what the first left.
 * A language that cannot be loaded must leave a usable one current, with its reason in the log.
 */
#include "LocaleFixture.h"

#include <set>

#include "game/locale/LocaleData.h"
#include "game/locale/LocaleFont.h"
#include "kit/sys/PreferredLocale.h"
#include "states/frontend/Title.h"

namespace {

using LanguagesTest = LocaleFixture;

TEST_F(LanguagesTest, SystemLanguageBecomesCurrentWithoutSaving) {
    languages("en\nfr\nja\n");
    language("fr");
    language("ja");
    // No folder is called fr-CA; the country is dropped and "fr" remains.
    systemlocale = "fr-CA";
    MyLocale::init("en");
    EXPECT_EQ(MyLocale::getSystemLocaleLanguage(), "fr");
    EXPECT_EQ(MyLocale::state().currentlanguage, "fr");
    EXPECT_EQ(MyLocale::state().originallanguage, "fr");
    EXPECT_EQ(Savedata::state().writes, 0);
    // The trailing line feed leaves an empty line, which loads nothing.
    EXPECT_EQ(MyLocale::state().supportedlanguages,
              (std::vector<std::string>{"en", "fr", "ja", ""}));
    EXPECT_EQ(MyLocale::state().locales.size(), 3u);
    EXPECT_EQ(MyLocale::state().testlanguages, std::vector<std::string>{"en"});

    // The framework's markup names are lower-cased by the current language's rules.
    EXPECT_EQ(starling::text::TextLocale::lowercase("\u00C0B\u0130"), "\u00E0bi");

    // The second init starts with French current and has to end at English, because "xx" is not in
    // the list.
    systemlocale = "xx";
    MyLocale::init("en");
    EXPECT_EQ(MyLocale::state().currentlanguage, "en");
    // An empty system code reads as English. The answer follows the system locale at once, without
    // another init.
    systemlocale = "";
    EXPECT_EQ(MyLocale::getSystemLocaleLanguage(), "en");
}

TEST_F(LanguagesTest, SystemCodesMapToFolders) {
    // Codes with a hyphen are cut down to the language unless the country matters: zh alone gives
    // sc, zh-TW gives tc. Known languages match in any case, but an unknown one keeps its own, so
    // Xx-YY gives Xx. An underscore is no separator here, which is why zh_TW comes back whole.
    // Finnish and Norwegian go to English.
    const std::pair<const char*, const char*> cases[] = {
        {"PT-BR", "br"}, {"pt", "pt"},    {"zh", "sc"},    {"zh-Hant-TW", "sc"}, {"EN-GB", "en"},
        {"fi-FI", "en"}, {"xx-YY", "xx"}, {"Xx-YY", "Xx"}, {"zh_TW", "zh_TW"},   {"", "en"},
        {"zh-TW", "tc"}, {"hant", "tc"},  {"es-MX", "es"}, {"ga", "ie"},         {"ru-UA", "ru"},
        {"tr-CY", "tr"}, {"de-CH", "de"}, {"fr-QC", "fr"}, {"nb-NO", "en"},      {"tw-x", "tc"}};
    for (const auto& [code, folder] : cases)
        EXPECT_EQ(MyLocale::convertsystemtorollmirelangstring(code), folder) << code;
    // Some folders go by another code in asset names; one without such a code, like de, keeps its
    // own.
    EXPECT_EQ(MyLocale::converttoassetstring("tc"), "tw");
    EXPECT_EQ(MyLocale::converttoassetstring("br"), "pt");
    EXPECT_EQ(MyLocale::converttoassetstring("sc"), "zh");
    EXPECT_EQ(MyLocale::converttoassetstring("de"), "de");
}

// A first start picks the folder of the player's LANG, its country counted.
TEST_F(LanguagesTest, EachSystemLocalePicksItsFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr_FR.UTF-8", "fr"}, {"es_ES.UTF-8", "es"}, {"it_IT.UTF-8", "it"},
        {"pt_BR.UTF-8", "br"}, {"pt_PT.UTF-8", "pt"}, {"pl_PL.UTF-8", "pl"}, {"ga_IE.UTF-8", "ie"},
        {"ja_JP.UTF-8", "ja"}, {"ko_KR.UTF-8", "ko"}, {"zh_CN.UTF-8", "sc"}, {"zh_TW.UTF-8", "tc"},
        {"zh_HK.UTF-8", "tc"}, {"tr_TR.UTF-8", "tr"}, {"ru_RU.UTF-8", "ru"}, {"en_GB.UTF-8", "en"},
        {"C.UTF-8", "en"},     {"sv_SE.UTF-8", "en"}, {"el_GR.UTF-8", "en"}};
    // Several locales share a folder: the nineteen cases come down to fifteen folders, with tc
    // used twice and en four times.
    std::set<std::string> folders;
    for (const auto& [posix, folder] : cases) folders.insert(folder);
    std::string list;
    for (const std::string& folder : folders) {
        list += folder + "\n";
        if (folder != "en") language(folder);
    }
    // The list must be in place before the first init below.
    languages(list);
    for (const auto& [posix, folder] : cases) {
        // Two conversions are tested in a row: fromposix turns the LANG form into a system code,
        // and init finds the folder for it. Each round also has to replace the language chosen by
        // the round before.
        systemlocale = kit::sys::PreferredLocale::fromposix(posix);
        MyLocale::init("en");
        EXPECT_EQ(MyLocale::state().currentlanguage, folder) << posix;
    }
}

TEST_F(LanguagesTest, ChangeSetsLayoutValuesFontsAndSave) {
    languages("sc\nja\nfr\n en \n");
    for (const char* id : {"sc", "ja", "fr"}) language(id);
    std::vector<std::string> saved;
    MyLocale::init("en");
    // A reference to the live state, so the checks below see the effect of each later changeto.
    const auto& s = MyLocale::state();
    // " en " is not "en" as written, and loads nothing of its own.
    EXPECT_FALSE(MyLocale::haslanguage(" en "));
    struct Case {
        const char* lang;
        int minwidth;
        double ticker;
    };
    // The two values vary independently: sc and ja share the ticker speed, ja and fr the minimum
    // width.
    for (const Case& c : {Case{"sc", 4, 5.0}, Case{"ja", 12, 5.0}, Case{"fr", 12, 3.0}}) {
        ASSERT_TRUE(MyLocale::changeto(c.lang));
        EXPECT_EQ(s.minwidth, c.minwidth) << c.lang;
        EXPECT_EQ(s.tickertextspeed, c.ticker) << c.lang;
        EXPECT_EQ(s.folder, std::string("locale/") + c.lang + "/");
        // The title keeps the new language's logo ready.
        EXPECT_EQ(states::Title::state().currentlogoname, s.logoname) << c.lang;
        // Read back inside the loop, because the next switch overwrites the saved language.
        saved.push_back(Savedata::readsave("rollmirelanguage")["language"]);
    }
    EXPECT_EQ(saved, (std::vector<std::string>{"sc", "ja", "fr"}));
    // Makes Japanese current again, so that the font changed below is a copy of the record it is
    // compared with. The false leaves out the save.
    MyLocale::changeto("ja", false);
    EXPECT_EQ(saved.size(), 3u);
    // The current fonts are copies: changing one leaves the record alone.
    s.gamefont->size = 99;
    EXPECT_NE(s.locales.at("ja")->gamefont->size, 99);
    // Both names refer to the same font object, so a change through one shows in the other.
    EXPECT_EQ(s.currentfont, s.gamefont);
    // A refused switch returns false and leaves Japanese current.
    EXPECT_FALSE(MyLocale::changeto("xx"));
    EXPECT_EQ(s.currentlanguage, "ja");
}

// A language without its own logo picture shows its picture language's (the Portugueses
// share pt), else the English one; with none of them the asked name stands.
TEST_F(LanguagesTest, LogoFallsBackToAPictureThatExists) {
    languages("br\nde\nja\nxx\n");
    // Every language asks for a logo of its own; "de", for example, asks for logo_de.
    for (const char* id : {"br", "de", "ja", "xx"})
        language(id, std::string("{\"logoname\": \"logo_") + id + "\"}");
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "logo_ja"}, {"br", "logo_pt"}, {"de", "logo_en"}};
    // There is no picture for br or de, so br has to fall back to logo_pt and de to logo_en.
    for (const char* picture : {"logo_en", "logo_pt", "logo_ja"}) {
        const auto file = folder_ / "data" / "graphics" / (std::string(picture) + ".png");
        std::filesystem::create_directories(file.parent_path());
        // The content is no real picture; the test only needs the file to exist.
        std::ofstream(file, std::ios::binary) << "png";
    }
    usefolder(folder_.string());
    MyLocale::init("en");
    for (const auto& [lang, shown] : cases) {
        ASSERT_TRUE(MyLocale::changeto(lang, false)) << lang;
        EXPECT_EQ(states::Title::state().currentlogoname, shown) << lang;
    }
    // With the English picture gone, "xx" has nothing left to fall back on. The folder is set anew
    // afterwards, just as it was after the pictures were written.
    std::filesystem::remove(folder_ / "data" / "graphics" / "logo_en.png");
    usefolder(folder_.string());
    ASSERT_TRUE(MyLocale::changeto("xx", false));
    EXPECT_EQ(states::Title::state().currentlogoname, "logo_xx");
}

TEST_F(LanguagesTest, LanguageNamesAndEnglishAlternates) {
    languages("en\nfr\nja\n");
    // French is written by hand because the test needs particular rows. The code de occurs twice,
    // once with blanks around it, and the exact "de" row gives the expected name.
    write("locale/fr/meta.json", "{\"name\": \"Français\"}");
    write("locale/fr/name.csv",
          "Locale,Name_de,Name_fr\n de ,Deutsch,allemand\nen,English,anglais\n"
          "de,x,l'allemand\n");
    // One font names an existing language as its alternate for English, the other an unknown one,
    // which must leave the alternate null.
    language("ja", R"({"gamefont": {"fontname": "j", "usealternatelocaleforenglish": "en"},
                       "headerfont": {"usealternatelocaleforenglish": "zz"}})");
    MyLocale::init("en");
    EXPECT_EQ(MyLocale::languagename("de", "fr"), "l'allemand");
    EXPECT_EQ(MyLocale::languagename("en", "fr"), "anglais");
    // An unknown target language and a code without a row both give an empty name instead of an
    // error.
    EXPECT_EQ(MyLocale::languagename("de", "xx"), "");
    EXPECT_EQ(MyLocale::languagename("it", "fr"), "");
    const auto& ja = *MyLocale::state().locales.at("ja");
    ASSERT_TRUE(ja.gamefont->alternate);
    EXPECT_EQ(ja.gamefont->alternate->cachename, "a");
    EXPECT_EQ(ja.headerfont->alternate, nullptr);
    MyLocale::changeto("ja", false);
    // The current font is a copy of the record's font, but both point to the same alternate.
    EXPECT_EQ(MyLocale::state().gamefont->alternate, ja.gamefont->alternate);
}

TEST_F(LanguagesTest, BrokenLanguagesAreLeftOutAndNamed) {
    languages("en\nde\nfr\nit\n");
    write("locale/de/name.csv", "Locale,Name_de\n"); // no meta file
    language("fr");
    // Written after the helper call, so this content is what init finds.
    write("locale/fr/name.csv", "Locale,Name_en\nen,English\n"); // no Name_fr column
    language("it");
    // The system asks for a language that is about to be left out, so init has to settle on
    // English.
    systemlocale = "fr";
    MyLocale::init("en");
    EXPECT_FALSE(MyLocale::haslanguage("de"));
    EXPECT_FALSE(MyLocale::haslanguage("fr"));
    // Italian comes after both broken languages in the list and must still load.
    EXPECT_TRUE(MyLocale::haslanguage("it"));
    EXPECT_EQ(MyLocale::state().currentlanguage, "en");
    EXPECT_EQ(logged("cannot read the language file data/text/locale/de/meta.json"), 1) << log();
    EXPECT_EQ(loggedline("The language \"de\" is left out"), 1) << log();
    // The error reads as worded; the file is named on a line of its own.
    EXPECT_EQ(loggedline("Error: cannot find column header \"Name_fr\" in localised spreadsheet"),
              1)
        << log();
    EXPECT_EQ(loggedline("The column \"Name_fr\" is missing in data/text/locale/fr/name.csv"), 1)
        << log();
}

TEST_F(LanguagesTest, EnglishWithoutFilesStillRuns) {
    MyLocale::init("en");
    // With no list given, the supported languages hold a single empty entry.
    EXPECT_EQ(MyLocale::state().supportedlanguages, std::vector<std::string>{""});
    EXPECT_EQ(MyLocale::state().currentlanguage, "en");
    ASSERT_TRUE(MyLocale::state().gamefont);
    // A font exists even without files, with a size of 1. Translating without a table returns the
    // text itself.
    EXPECT_EQ(MyLocale::state().gamefont->size, 1.0);
    EXPECT_EQ(MyLocale::translate("Hello"), "Hello");
}

TEST_F(LanguagesTest, FailedSwitchKeepsThePreviousLanguageWhole) {
    languages("en\nfr\nde\n");
    language("fr");
    write("locale/fr/strings.csv", "String,String_fr\nYes,Oui\n");
    language("de");
    // German has one good table beside a bad one, so a switch that stopped halfway could leave
    // traces of it.
    write("locale/de/fighters.csv", "Name,Name_de\nToad,Kröte\n");
    write("locale/de/strings.csv", "String,String_fr\nYes,Oui\n"); // no String_de
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("fr", false));
    // Kept from before the failed switch, to prove that font and dictionary are still the French
    // ones and not merely similar.
    const auto fontbefore = MyLocale::state().gamefont;
    const auto dictbefore = MyLocale::state().dictionary;
    EXPECT_FALSE(MyLocale::changeto("de"));
    const auto& s = MyLocale::state();
    EXPECT_EQ(s.currentlanguage, "fr");
    EXPECT_EQ(s.folder, "locale/fr/");
    EXPECT_EQ(s.gamefont, fontbefore);
    EXPECT_EQ(s.dictionary, dictbefore);
    // The French table must still answer, not just the language name.
    EXPECT_EQ(MyLocale::translate("Yes"), "Oui");
    EXPECT_EQ(loggedline("Error: cannot find column header \"String_de\" in localised spreadsheet"),
              1)
        << log();
    EXPECT_EQ(loggedline("The column \"String_de\" is missing in data/text/locale/de/strings.csv"),
              1)
        << log();
    // At start-up the same failure falls back to English.
    systemlocale = "de";
    MyLocale::init("en");
    // s refers to the live state, so it shows the result of the new init.
    EXPECT_EQ(s.currentlanguage, "en");
}

} // namespace
