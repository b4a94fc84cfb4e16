#include "LocaleFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/templates/ItemTemplate.h"
#include "elements/templates/RemixTemplate.h"
#include "audio/AudioControl.h"
#include "game/data/Gamedata.h"
#include "game/data/Mods.h"
#include "game/data/Rules.h"
#include "dyn/Dict.h"
#include "game/locale/LocaleTable.h"
#include "game/state/Game.h"
#include "utils/DesktopFile.h"
#include "game/locale/MissingTranslations.h"
#include "BuildPaths.h"

namespace {

using utils::MissingTranslations;

// The texts a language writes as English does (a name, a noise), one a line in
// tests/fixtures/locale/kept/<lang>.txt; no file keeps none.
std::set<std::string> keptasenglish(const std::string& lang) {
    std::set<std::string> kept;
    std::ifstream in(std::string(ROLLMIRE_FIXTURES) + "/locale/kept/" + lang + ".txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) kept.insert(line);
    return kept;
}

// The developer's missing-translation report over the shipped data: every language
// covers every text of the tables.
class TranslationReportTest : public LocaleFixture {
protected:
    void SetUp() override {
        LocaleFixture::SetUp();
        if (HasFatalFailure()) return;
        usebuiltdata();
        Gamedata::registerclasses();
        Gamedata::loadall();
        MyLocale::init("en");
        utils::DesktopFile::setfolder((folder_ / "desktop").string());
    }
    void TearDown() override {
        utils::DesktopFile::setfolder("");
        audio::AudioControl::state().equipmentjson = nullptr;
        LocaleFixture::TearDown();
    }
};

TEST_F(TranslationReportTest, EveryLanguageCoversTheData) {
    ASSERT_GT(Gamedata::state().equipmenttemplates.size(), 50u);
    // English lists every text too, as shown unchanged.
    const auto languages = shippedlanguages();
    ASSERT_GE(languages.size(), 4u);
    for (const std::string& lang : languages) {
        ASSERT_TRUE(MyLocale::changeto(lang, false)) << lang;
        ASSERT_TRUE(MissingTranslations::run()) << lang;
        const auto& report = MissingTranslations::state().report;
        EXPECT_EQ(report.str.size(), 0u) << lang << " lacks:\n" << report.text();
    }
}

// The report reads the texts the code asks for too, as the build lists them: a language
// without a row for an editor's button or a title's has it listed.
TEST_F(TranslationReportTest, TheCodesTextsWithoutARowAreListed) {
    ASSERT_TRUE(MyLocale::changeto("de", false));
    for (const char* text : {"I understand!", "Back to Title"})
        ASSERT_TRUE(MyLocale::state().dictionary->remove(text)) << text;
    ASSERT_TRUE(MissingTranslations::run());
    EXPECT_EQ(MissingTranslations::state().report.text(),
              "code;Back to Title\ncode;I understand!\n");
}

// The name tables translate only what the data has: no card, gadget or enemy of a table
// that is gone.
TEST_F(TranslationReportTest, NameTablesHoldOnlyTheDatasTexts) {
    std::set<std::string> cards, gadgets, fighters;
    const auto& d = Gamedata::state();
    for (const auto& e : d.equipmenttemplates) {
        cards.insert(e->name.substr(0, e->name.find('_')));
        cards.insert(e->fulldescription);
    }
    for (const auto& r : d.remixtemplates) cards.insert({r->name, r->fulldescription});
    for (const auto& i : d.itemtemplates) gadgets.insert({i->name, i->description});
    for (const auto& f : d.fightertemplates) fighters.insert(f->name);
    const std::pair<const char*, const std::set<std::string>*> tables[] = {
        {"equipment", &cards}, {"skills", &gadgets}, {"fighters", &fighters}};
    for (const std::string& lang : shippedlanguages())
        for (const auto& [table, texts] : tables) {
            const auto t = LocaleTable::load("locale/" + lang + "/" + table, ",", true);
            for (std::size_t c = 0; c < t.size(); ++c) {
                if (t[c][0].find('_') != std::string::npos) continue; // a translated column
                for (std::size_t r = 1; r < t[c].size(); ++r)
                    EXPECT_TRUE(texts->count(t[c][r])) << lang << " " << table << ": " << t[c][r];
            }
        }
}

// The English texts of a translated table that it shows unchanged ("***" shows the
// English source too).
std::vector<std::string> leftinenglish(const std::string& lang, const char* table,
                                       const char* delimiter) {
    std::vector<std::string> left;
    const auto t = LocaleTable::load("locale/" + lang + "/" + table, delimiter, true);
    const std::string suffix = "_" + lang;
    for (std::size_t c = 0; c < t.size(); ++c) {
        const std::string& header = t[c][0];
        if (header.size() <= suffix.size() || !header.ends_with(suffix)) continue;
        const std::size_t source =
            LocaleTable::column(t, header.substr(0, header.size() - suffix.size()), table);
        for (std::size_t r = 1; r < t[c].size(); ++r)
            if (t[c][r] == "***" || t[c][r] == t[source][r]) left.push_back(t[source][r]);
    }
    return left;
}

bool wordless(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

// A player of a translated language reads no English: texts without a letter need no
// word, and a few stay as written in a language on purpose (Turkish writes most of the
// heroes' and bosses' names in the same letters, has the word "Robot" too, and hears the
// creatures' noises alike).
TEST_F(TranslationReportTest, NoShippedTextIsLeftInEnglish) {
    const std::pair<const char*, const char*> tables[] = {
        {"equipment", ","},    {"skills", ","},        {"fighters", ","}, {"strings", ","},
        {"enemystrings", ";"}, {"introductions", ";"}, {"cutscenes", ";"}};
    for (const std::string& lang : shippedlanguages()) {
        if (lang == "en" || MyLocale::ispseudolanguage(lang)) continue;
        const std::set<std::string> kept = keptasenglish(lang);
        for (const auto& [table, delimiter] : tables)
            for (const std::string& text : leftinenglish(lang, table, delimiter))
                EXPECT_TRUE(wordless(text) || kept.count(text))
                    << lang << " " << table << " leaves in English: " << text;
    }
}

} // namespace
