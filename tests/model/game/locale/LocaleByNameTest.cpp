/*
 * Drives the localisation classes through the dyn registry, by class, method and field name, and
 * checks that the typed C++ side sees the same results. Set-up registers the classes, since each
 * lookup goes through the global registry; the helpers then wrap lookup and static calls. The
 * tests write small language folders first, initialise MyLocale where they need it, and pass
 * values across in both directions.
 */
#include "LocaleFixture.h"

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"
#include "game/locale/LocaleFont.h"

namespace {

using V = dyn::Value;

class LocaleByNameTest : public LocaleFixture {
protected:
    void SetUp() override {
        LocaleFixture::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        MyLocale::registerclasses();
    }
    static const dyn::Class& cls(const char* name) {
        const dyn::Class* c = dyn::Registry::global().find(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // Arguments travel as dyn values, and trailing ones may be left out, in which case the
    // method's defaults apply.
    static V call(const char* c, const char* op, std::vector<V> args = {}) {
        return cls(c).callStatic(op, args);
    }
};

TEST_F(LocaleByNameTest, ScriptsReachTheLocalisation) {
    languages("en\nfr\n");
    language("fr");
    write("locale/fr/strings.csv", "String,String_fr\nYes,Oui\n");
    call("MyLocale", "init", {V("en")});
    // The save flag left out means true.
    call("MyLocale", "changeto", {V("fr")});
    // The change is read back from the save, which shows that the omitted flag did store the
    // language.
    EXPECT_EQ(Savedata::readsave("rollmirelanguage")["language"], "fr");
    EXPECT_EQ(call("MyLocale", "translate", {V("Yes")}).toString(), "Oui");
    EXPECT_EQ(cls("MyLocale").getStatic("currentlanguage").toString(), "fr");
    EXPECT_EQ(cls("MyLocale").getStatic("minwidth").toInt(), 12);
    // Turkish upper-cases i to a dotted capital, while the next call without a language gives a
    // plain I.
    EXPECT_EQ(call("MyLocale", "uppercase", {V("istanbul"), V("tr")}).toString(), "\u0130STANBUL");
    EXPECT_EQ(call("MyLocale", "uppercase", {V("i")}).toString(), "I");
    const V en = call("MyLocale", "translatearray", {V("a|b")});
    ASSERT_TRUE(en.isArray());
    EXPECT_EQ(en.asArray().size(), 2u);
    EXPECT_TRUE(cls("MyLocale").getStatic("dictionary").asDict().has("Yes"));
    EXPECT_TRUE(cls("MyLocale").getStatic("locales").asDict().has("fr"));
    V record = V::object();
    record.asDict().set("n", V(3));
    // The placeholder {N} finds the key n despite its case, and the underscore comes out as a
    // space.
    EXPECT_EQ(call("MyLocale", "variablestring", {V("{N}_x"), record}).toString(), "3 x");

    const V font = cls("MyLocale").getStatic("gamefont");
    ASSERT_TRUE(font.isInstance());
    EXPECT_EQ(dyn::Reflect::get(font, "cachename").toString(), "a");
    // Property access goes through the getter; neither font name is set here, so the full name is
    // empty.
    EXPECT_EQ(dyn::Reflect::get(font, "fullname", dyn::Access::Property).toString(), "");
    const V lang = cls("MyLocale").getStatic("locales").asDict().get("fr");
    EXPECT_EQ(dyn::Reflect::get(lang, "folder").toString(), "locale/fr/");
}

TEST_F(LocaleByNameTest, MapFieldsAreWrittenByName) {
    languages("en\nfr\n");
    language("fr");
    MyLocale::init("en");
    const dyn::Class& c = cls("MyLocale");
    V counts = V::map();
    counts.asDict().set("97", V(2));
    // Dict keys are strings, so "97" has to arrive as the integer key 97 in the typed map.
    c.setStatic("charcodemap", counts);
    EXPECT_EQ(MyLocale::state().charcodemap, (std::map<int, int>{{97, 2}}));
    V missing = V::map();
    missing.asDict().set("Hello", V(true));
    c.setStatic("reportedmissing", missing);
    EXPECT_EQ(MyLocale::state().reportedmissing, (std::map<std::string, bool>{{"Hello", true}}));
    // A record moved under another name is the same record.
    const V fr = c.getStatic("locales").asDict().get("fr");
    V records = V::map();
    records.asDict().set("xx", fr);
    c.setStatic("locales", records);
    ASSERT_TRUE(MyLocale::haslanguage("xx"));
    // Assigning the dict replaces the whole map, so the old key is gone rather than merged with
    // the new one.
    EXPECT_FALSE(MyLocale::haslanguage("fr"));
    V names = V::map();
    names.asDict().set("de", V("allemand"));
    // Written through the handle taken earlier and read back under "xx", which holds only if both
    // are one record. The new table also replaces the one loaded from file, so "en" now yields an
    // empty name.
    dyn::Reflect::set(fr, "languagenames", names);
    EXPECT_EQ(MyLocale::languagename("de", "xx"), "allemand");
    EXPECT_EQ(MyLocale::languagename("en", "xx"), "");
}

TEST_F(LocaleByNameTest, FontsRecordsSymbolsAndCaseMapsByName) {
    const V f = dyn::Reflect::create(
        "LocaleFont", std::vector<V>{V("Base"), V("Extra"), V(20.0), V("a"), V(45.9)});
    // The pixel size is an integer: 45.9 is cut to 45, not rounded to 46.
    EXPECT_EQ(dyn::Reflect::get(f, "pixelsize").toInt(), 45);
    EXPECT_EQ(dyn::Reflect::get(f, "kerning").toFloat(), 1.0);
    EXPECT_EQ(dyn::Reflect::get(f, "_height").toInt(), -1);
    EXPECT_EQ(dyn::Reflect::callMethod(f, "get_fullname", {}).toString(), "Base_Extra");
    // With a null record the size falls back to 1 times the scale, here 2.0.
    const V built = call("LocaleFont", "fromjson", {V(), V(2.0), V(1.0), V("c")});
    EXPECT_EQ(dyn::Reflect::get(built, "size").toFloat(), 2.0);
    EXPECT_TRUE(dyn::Reflect::create("LocaleData").isInstance());

    call("Symbol", "init");
    EXPECT_EQ(cls("Symbol").getStatic("symboltile").asDict().get("heart").toInt(), 18);
    call("Symbol", "definecolour", {V("Teal"), V(0x008080)});
    // Defined as "Teal" but found as "teal": colour names are stored in lower case.
    EXPECT_EQ(cls("Symbol").getStatic("symbolcolmap").asDict().get("teal").toInt(), 0x008080);
    EXPECT_TRUE(call("Symbol", "isnumber", {V()}).isBool());
    EXPECT_FALSE(call("Symbol", "isnumber", {V()}).asBool());
    const V size = call("Symbol", "bounds", {V("x")});
    EXPECT_EQ(size.asDict().get("width").toInt(), 0); // no current font yet

    V map = V::map();
    // The dict is filled in place, so the caller's handle shows the entries, such as 97 (a) to 65
    // (A).
    call("_Locale.Utf8Ext", "fillLowerToUpperMap", {map});
    EXPECT_EQ(map.asDict().size(), 742u);
    EXPECT_EQ(map.asDict().get("97").toInt(), 65);
}

} // namespace
