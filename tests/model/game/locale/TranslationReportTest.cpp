#include "LocaleFixture.h"

#include <set>

#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/templates/ItemTemplate.h"
#include "elements/templates/RemixTemplate.h"
#include "audio/AudioControl.h"
#include "game/data/Gamedata.h"
#include "game/data/Mods.h"
#include "game/data/Rules.h"
#include "game/locale/LocaleTable.h"
#include "game/state/Game.h"
#include "utils/DesktopFile.h"
#include "game/locale/MissingTranslations.h"

namespace {

using utils::MissingTranslations;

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
    for (const char* lang : {"en", "qps", "tr", "ru"}) {
        ASSERT_TRUE(MyLocale::changeto(lang, false)) << lang;
        ASSERT_TRUE(MissingTranslations::run()) << lang;
        const auto& report = MissingTranslations::state().report;
        EXPECT_EQ(report.str.size(), 0u) << lang << " lacks:\n" << report.text();
    }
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
    for (const char* lang : {"en", "qps", "tr", "ru"})
        for (const auto& [table, texts] : tables) {
            const auto t =
                LocaleTable::load("locale/" + std::string(lang) + "/" + table, ",", true);
            for (std::size_t c = 0; c < t.size(); ++c) {
                if (t[c][0].find('_') != std::string::npos) continue; // a translated column
                for (std::size_t r = 1; r < t[c].size(); ++r)
                    EXPECT_TRUE(texts->count(t[c][r])) << lang << " " << table << ": " << t[c][r];
            }
        }
}

} // namespace
