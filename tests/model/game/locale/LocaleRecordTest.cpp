/*
 * Checks how a language record is built from its meta.json and name.csv, and how the font roles in
 * it scale, copy, grow, pick an alternate and become current. Most tests write small files to the
 * scratch folder or parse JSON inline, so the expected numbers can be worked out by hand. The last
 * one switches to the build's own data, because it selects and measures real fonts.
 */
#include "LocaleFixture.h"

#include "dyn/Error.h"
#include "dyn/Json.h"
#include "game/locale/LocaleData.h"
#include "game/locale/LocaleFont.h"

namespace {

using LocaleRecordTest = LocaleFixture;

// Malformed text throws from the parser before any conversion, so a typo in a test's JSON stops
// that test.
dyn::Value json(const std::string& text) {
    return dyn::Json::toValue(nlohmann::ordered_json::parse(text));
}

TEST_F(LocaleRecordTest, MetaWithOnlyANameTakesEveryDefault) {
    language("de");
    const auto d = LocaleData::fromfiles("de");
    EXPECT_EQ(d->id, "de");
    EXPECT_EQ(d->name, "N");
    EXPECT_EQ(d->folder, "locale/de/");
    EXPECT_EQ(d->logoname, "");
    EXPECT_EQ(d->fontscale, 1.0);
    EXPECT_EQ(d->kerning, 1.0);
    // The roles take the cache names a to f in the order of ROLES, so reordering that table
    // changes which role gets which letter.
    const char* caches = "abcdef";
    int i = 0;
    for (const auto& r : LocaleData::ROLES) {
        // Each ROLES entry holds a pointer to member, which picks that role's font pointer out of
        // the record.
        const LocaleFont& f = *((*d).*r.field);
        EXPECT_EQ(f.cachename, std::string(1, caches[i++]));
        EXPECT_EQ(f.font, "");
        EXPECT_EQ(f.size, 1.0);
        EXPECT_EQ(f.pixelsize, 1);
        EXPECT_EQ(f.kerning, 1.0);
        EXPECT_FALSE(f.usealternate);
    }
    EXPECT_EQ(d->languagenames, (std::map<std::string, std::string>{{"en", "English-de"}}));
}

// The template supplies the scale, kerning and fonts, while the name, logo and name table stay the
// language's own. German asks for scale 3 and font "Own" but gets 2 and "Base" from English, hence
// size 10 * 2 = 20. English names a template "zz" that has no folder, and loading still works
// because a template's own template is not followed.
TEST_F(LocaleRecordTest, TemplatesLendFontsOneLevelDeep) {
    language("en", R"({"fontscale": 2, "kerning": 1.5, "template": "zz",
                       "gamefont": {"fontname": "Base", "fontsize": 10}})");
    language("de", R"({"name": "Deutsch", "logoname": "logo_de", "template": "en",
                       "fontscale": 3, "gamefont": {"fontname": "Own"}})");
    // An empty template counts as none. The scale is accepted as a numeric string, while a kerning
    // that is no number falls back to 1.0.
    language("fr", R"({"template": "", "fontscale": "1.25", "kerning": "large"})");
    const auto de = LocaleData::fromfiles("de");
    EXPECT_EQ(de->name, "Deutsch");
    EXPECT_EQ(de->logoname, "logo_de");
    EXPECT_EQ(de->fontscale, 2.0);
    EXPECT_EQ(de->kerning, 1.5);
    EXPECT_EQ(de->gamefont->font, "Base");
    EXPECT_EQ(de->gamefont->size, 20.0);
    EXPECT_EQ(de->gamefont->kerning, 1.5);
    EXPECT_EQ(de->languagenames.at("en"), "English-de");
    const auto fr = LocaleData::fromfiles("fr");
    EXPECT_EQ(fr->fontscale, 1.25);
    EXPECT_EQ(fr->kerning, 1.0);
}

TEST_F(LocaleRecordTest, NameTables) {
    language("de");
    // Headers match without regard to case or surrounding spaces, cells are trimmed, and the extra
    // column is ignored. The code de occurs twice and the later row wins.
    write("locale/de/name.csv",
          " locale ,x, NAME_DE \n de ,a,Deutsch\nfr,b,Französisch\nde,c,Deutsch2\n");
    EXPECT_EQ(LocaleData::fromfiles("de")->languagenames,
              (std::map<std::string, std::string>{{"de", "Deutsch2"}, {"fr", "Französisch"}}));
    write("locale/de/name.csv", "Locale,Name_de\n");
    EXPECT_TRUE(LocaleData::fromfiles("de")->languagenames.empty());
    const std::pair<const char*, const char*> bad[] = {
        {"Name_de\nDeutsch\n",
         "Error: cannot find column header \"Locale\" in localised spreadsheet"},
        {"Locale,Name_de\nde\n",
         "Error: data/text/locale/de/name.csv line 2 has 1 cells, the header has 2"}};
    for (const auto& [table, problem] : bad) {
        write("locale/de/name.csv", table);
        try {
            LocaleData::fromfiles("de");
            ADD_FAILURE() << "no error for " << table;
        } catch (const dyn::Error& e) {
            EXPECT_EQ(std::string(e.what()), problem);
        }
    }
    std::filesystem::remove(folder_ / "data/text/locale/de/name.csv");
    // The asset list has to be rebuilt after a file is removed by hand; write() does this itself.
    lumenkit::Data::initassets();
    EXPECT_THROW(LocaleData::fromfiles("de"), dyn::Error);
    // A valid table is put back first, so that the broken meta file is the only reason left for
    // the error.
    write("locale/de/name.csv", "Locale,Name_de\n");
    write("locale/de/meta.json", "{ not json");
    EXPECT_THROW(LocaleData::fromfiles("de"), dyn::Error);
}

TEST_F(LocaleRecordTest, FontRoleReadsScaleAndTruncate) {
    // Sizes are multiplied by the scale 1.5: 40 gives 60 and 45 gives 67.5. Offsets are not
    // scaled, only cut toward zero, so -3.7 becomes -3 and "1.9" becomes 1. Kerning is 2 * 0.5 =
    // 1. The flag "TRUE" counts as true in capitals, but "yes" does not.
    const auto f = LocaleFont::fromjson(
        json(R"({"fontname": "Base", "fallback": "Extra", "fontsize": 40, "_pixelsize": 45,
                 "_yoffset": -3.7, "_xoffset": 2.9, "_heightoffset": "1.9", "_kerning": 2,
                 "highres": "TRUE", "uppercaseonly": "yes", "usealternatelocaleforenglish": "en"})"),
        1.5, 0.5, "e");
    EXPECT_EQ(f->size, 60.0);
    EXPECT_EQ(f->pixelsize, 67); // 67.5 truncated
    EXPECT_EQ(f->yoffset, -3);
    EXPECT_EQ(f->xoffset, 2);
    EXPECT_EQ(f->heightoffset, 1);
    EXPECT_EQ(f->kerning, 1.0);
    EXPECT_TRUE(f->highres);
    EXPECT_FALSE(f->uppercaseonly);
    EXPECT_TRUE(f->usealternate);
    // Parsing only notes that an alternate is wanted; the font itself has to be attached
    // afterwards.
    EXPECT_EQ(f->alternate, nullptr);
    EXPECT_EQ(f->get_fullname(), "Base_Extra");
    // 45 * 1.1 is 49.5, cut to 49.
    EXPECT_EQ(LocaleFont::fromjson(json(R"({"_pixelsize": 45})"), 1.1, 1, "a")->pixelsize, 49);
    const auto absent = LocaleFont::fromjson(dyn::Value(), 2.5, 0.75, "b");
    EXPECT_EQ(absent->size, 2.5);
    EXPECT_EQ(absent->pixelsize, 2);
    EXPECT_EQ(absent->kerning, 0.75);
    EXPECT_EQ(absent->get_fullname(), "");
    // Copies share the alternate but not the parent, and measure again.
    f->alternate = absent;
    f->parentfont = absent;
    f->_height = 7;
    const auto c = f->copy();
    EXPECT_EQ(c->alternate, absent);
    EXPECT_EQ(c->parentfont, nullptr);
    EXPECT_EQ(c->_height, -1);
    EXPECT_EQ(c->usealternatelocaleforenglish, "en");
    EXPECT_TRUE(c->highres);
}

// Only a text all in Latin letters, markup and digits included, goes to the English
// alternate: Cyrillic, alone or beside Latin words and tags, stays in the role's own face.
TEST_F(LocaleRecordTest, AlternateTakesOnlyLatinText) {
    const auto own =
        LocaleFont::fromjson(json(R"({"usealternatelocaleforenglish": "en"})"), 1, 1, "own");
    own->alternate = LocaleFont::fromjson(dyn::Value(), 1, 1, "english");
    const struct {
        const char* text;
        bool english;
    } cases[] = {
        {"[sword] 12 Rusty Sword", true},
        {"Çà et là, Łódź, İstanbul", true},
        {"", true},
        {"Немецкий", false},
        {"Deutsch [gray](Немецкий)", false},
        {"[260%]Эпизод", false},
        {"錆びた剣 12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Addresses are compared because fortext returns a reference to one of the two existing
        // fonts, not a copy.
        EXPECT_EQ(&own->fortext(c.text), c.english ? own->alternate.get() : own.get());
    }
    // With the flag off the alternate is ignored even though it is still attached.
    own->usealternate = false;
    EXPECT_EQ(&own->fortext("Rusty Sword"), own.get());
}

// A role grown to a readable size grows its symbols and its English alternate too; a role
// already that large keeps its numbers, and so does an alternate already that large.
TEST_F(LocaleRecordTest, AtLeastGrowsTheRoleAndItsAlternate) {
    const auto own = LocaleFont::fromjson(
        json(R"({"fontsize": 21, "_pixelsize": 20, "_yoffset": 3, "_heightoffset": 2})"), 1, 1,
        "own");
    own->alternate =
        LocaleFont::fromjson(json(R"({"fontsize": 30, "_pixelsize": 28})"), 1, 1, "english");
    // The role grows by 42 / 21 = 2, which doubles its pixel size and both offsets. The alternate
    // grows by its own factor, 42 / 30 = 1.4, and 39.2 is cut to 39. Each grown font gets the new
    // size in its cache name, keeping it apart from the original.
    const auto grown = own->atleast(42);
    EXPECT_EQ(grown->size, 42);
    EXPECT_EQ(grown->pixelsize, 40);
    EXPECT_EQ(grown->yoffset, 6);
    EXPECT_EQ(grown->heightoffset, 4);
    EXPECT_EQ(grown->cachename, "own_42");
    ASSERT_TRUE(grown->alternate);
    EXPECT_EQ(grown->alternate->size, 42);
    EXPECT_EQ(grown->alternate->pixelsize, 39); // 28 * 1.4
    EXPECT_EQ(grown->alternate->cachename, "english_42");
    // Growing works on copies, so the original alternate keeps its size.
    EXPECT_EQ(own->alternate->size, 30);
    // At 25 the role of size 21 still grows, but the alternate of size 30 is large enough and
    // keeps its cache name without a suffix.
    const auto kept = own->atleast(25);
    EXPECT_EQ(kept->size, 25);
    EXPECT_EQ(kept->alternate->size, 30);
    EXPECT_EQ(kept->alternate->cachename, "english");
}

TEST_F(LocaleRecordTest, ChangeAndChangeBack) {
    usebuiltdata();
    auto first = std::make_shared<LocaleFont>("latin", "", 32, "a", 30, 0, 0, 0, 1.25);
    auto second = std::make_shared<LocaleFont>("latin_bold", "", 44, "e", 40, 0, 0, 0, 0.5);
    first->change();
    EXPECT_EQ(MyLocale::state().currentfont, first);
    EXPECT_EQ(MyLocale::state().currentkerning, 1.25);
    EXPECT_EQ(lumenkit::Text::get_font(), "latin");
    // change() is tested with the parent set by hand; changeback() then restores that parent's
    // font and kerning together.
    second->parentfont = first;
    second->change();
    EXPECT_EQ(MyLocale::state().currentkerning, 0.5);
    second->changeback();
    EXPECT_EQ(MyLocale::state().currentfont, first);
    EXPECT_EQ(MyLocale::state().currentkerning, 1.25);
    // No parent: the current font stays, and the log says why.
    first->changeback();
    EXPECT_EQ(MyLocale::state().currentfont, first);
    EXPECT_EQ(logged("has no parent font"), 1);
    // Height is measured once per font and leaves MyLocale's current font alone.
    const int h = second->get_height();
    EXPECT_GT(h, 30);
    EXPECT_EQ(MyLocale::state().currentfont, first);
    // The cached height survives the change of size, while a copy starts unmeasured and so reports
    // the smaller height of size 4.
    second->size = 4;
    EXPECT_EQ(second->get_height(), h);
    EXPECT_LT(second->copy()->get_height(), h);
}

} // namespace
