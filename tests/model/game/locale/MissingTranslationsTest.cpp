/*
 * Checks how untranslated texts are found, filtered and written out as a report. The first tests
 * call the text-picking and exclusion functions directly, while the later ones fill the game's
 * tables by hand, run the whole report and read the resulting file back. The fixture turns the
 * desktop folder into a temporary one and collects log lines, so a run can be judged by its return
 * value, its file and its messages. Because tables, log callback and folder are shared state, the
 * teardown has to put them back after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/templates/StatusTemplate.h"
#include "game/data/Gamedata.h"
#include "kit/log/Log.h"
#include "support/kit/TempFolder.h"
#include "utils/DesktopFile.h"
#include "game/locale/MissingTranslations.h"
#include "support/game/FreshContexts.h"

namespace {

using utils::MissingTranslations;
using Strings = std::vector<std::string>;

class TranslationReport : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    Strings logged;
    void SetUp() override {
        // The callback captures this fixture, so it must be gone before the fixture is destroyed;
        // TearDown resets the log for that reason.
        kit::log::Log::setCallback([this](std::string_view l) { logged.emplace_back(l); });
        utils::DesktopFile::setfolder(folder.path().string());
        MissingTranslations::state().exceptionlist = MissingTranslations::fixedexceptions();
    }
    void TearDown() override {
        utils::DesktopFile::setfolder("");
        freshgamecontexts();
        kit::log::Log::reset();
    }
    std::string written() const {
        // A report that was never written reads as an empty string, so a comparison with expected
        // text fails instead of crashing.
        std::ifstream in(folder / "missingtranslations.csv");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(TranslationReport, QuotedPiecesOfAText) {
    // A quote left open still yields the rest of the text as a piece, and an empty pair of quotes
    // yields an empty piece.
    EXPECT_EQ(MissingTranslations::getstringsfromscript("say(\"Hi\", \"\"); x = \"open"),
              (Strings{"Hi", "", "open"}));
    // A backslash does not escape a quote here: the input reads a \"b\" c, so the piece runs from
    // the first quote to the second and keeps the backslash before it.
    EXPECT_EQ(MissingTranslations::getstringsfromscript("a \\\"b\\\" c"), (Strings{"b\\"}));
    EXPECT_TRUE(MissingTranslations::getstringsfromscript("no quotes").empty());
}

TEST_F(TranslationReport, TextsThatNeedNoTranslation) {
    EXPECT_EQ(MissingTranslations::fixedexceptions().size(), 138u);
    for (const char* text :
         {"", "3 damage", "idle-scary", "enter", "ui/panel.png", "a/b", "chat_x", "\n"})
        EXPECT_TRUE(MissingTranslations::excluded(text)) << text;
    // A single space is kept by this check, though the empty text and a lone line feed are
    // excluded; two spaces are caught by detailedexcluded below.
    for (const char* text : {"Hello there", " ", "strnat"})
        EXPECT_FALSE(MissingTranslations::excluded(text)) << text;
    EXPECT_TRUE(MissingTranslations::detailedexcluded("  "));
    EXPECT_TRUE(MissingTranslations::detailedexcluded("use string.split"));
    EXPECT_FALSE(MissingTranslations::detailedexcluded("Hello there"));
}

TEST_F(TranslationReport, ARunListsTheTablesTexts) {
    auto& data = Gamedata::state();
    auto f = std::make_shared<elements::templates::FighterTemplate>();
    f->name = "Toad";
    f->lastwords1 = "Croak...";
    data.fightertemplates.push_back(f);
    auto c = std::make_shared<elements::templates::CharacterTemplate>();
    c->initialdescription = "A hero";
    auto e = std::make_shared<elements::templates::EpisodeTemplate>();
    e->episodename = "First steps";
    c->episodes.push_back(e);
    data.charactertemplates.push_back(c);
    // Both cards carry the same description, and the expected report has rows for "Club" alone, so
    // the upgraded card must add none.
    for (const char* name : {"Club", "Club_upgraded"}) {
        auto card = std::make_shared<elements::templates::EquipmentTemplate>();
        card->name = name;
        card->fulldescription = "Do 2 damage.";
        data.equipmenttemplates.push_back(card);
    }
    // An invisible status must leave no trace: "Secret" does not appear in the expected file.
    auto hidden = std::make_shared<elements::templates::StatusTemplate>();
    hidden->invisible = true;
    hidden->displayname = "Secret";
    data.statustemplates.push_back(hidden);

    ASSERT_TRUE(MissingTranslations::run());
    // The comparison is exact, so it also fixes the order of the rows: last words come before the
    // name, and fighters before characters, episodes and equipment.
    EXPECT_EQ(written(), "enemy last words 1: Toad;Croak...\n"
                         "enemy name: Toad;Toad\n"
                         "characters.csv#A hero\n"
                         "episodes.csv#First steps\n"
                         "equipment name: Club;Club\n"
                         "equipment description: Club;Do 2 damage.\n");
    EXPECT_NE(
        std::find(logged.begin(), logged.end(), "File saved to desktop: missingtranslations.csv"),
        logged.end());
}

TEST_F(TranslationReport, AReportThatCannotBeWrittenIsLogged) {
    // A plain file stands where the folder should be, so no report can be created beneath it. The
    // temporary stream closes at the end of this statement, before the run starts.
    std::ofstream(folder / "taken") << "x";
    utils::DesktopFile::setfolder((folder / "taken").string());
    EXPECT_FALSE(MissingTranslations::run());
    ASSERT_FALSE(logged.empty());
    EXPECT_TRUE(logged.back().starts_with("Error saving file in MissingTranslations"));
}

} // namespace
