/*
 * Pins how the achievement table is built from the definitions file, how ids are looked up, and
 * how the plain-text local file is written and read back. Tests that need a table first plant a
 * definitions file and then call Achievements::create(), because the table is filled from that
 * file during creation. Marks read from the local file go into the next rewrite of that file,
 * while the achieved flags in the table stay as they were. The same operations are also reached by
 * name through the reflection class, where arguments and results are dyn::Value.
 */
#include "game/saves/Achievements.h"

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "game/data/Mods.h"
#include "kit/sys/Storage.h"
#include "support/game/SavesFixture.h"
#include "BuildPaths.h"

namespace {

using AchievementsTest = SavesFixture;

// One input covers several rules: b has a sort with a leading space, a plus sign and a trailing
// letter, a is defined twice, z has no sort, and the note element is no achievement. Five child
// elements therefore give three entries.
constexpr const char* DEFINITIONS = R"(<?xml version="1.0"?>
<list>
  <achievement id="b" title="Bee" desc="d" sort=" +7x" />
  <note id="ignored" />
  <achievement id="a" title="First" sort="3" />
  <achievement id="a" title="Second" sort="2" />
  <achievement id="z" title="No sort" />
</list>)";

TEST_F(AchievementsTest, DefinitionsBuildTheTableLaterOnesWinning) {
    file("data/text/achievements.xml", DEFINITIONS);
    auto a = Achievements::create();
    ASSERT_EQ(a->achievements().size(), 3u);
    EXPECT_EQ(a->getAchievement("a")->title, "Second");
    // The sort is read from its leading number, so " +7x" gives 7, and an absent sort gives 0.
    EXPECT_EQ(a->getAchievement("b")->sort, 7);
    EXPECT_EQ(a->getAchievement("z")->sort, 0);
    EXPECT_EQ(a->getAchievement("A"), nullptr) << "ids are exact";
    // Rows are written by ascending sort, not in file or id order: z has 0, a has 2 and b has 7.
    // The first definition of a, with sort 3, would give the same order, so only the title check
    // above shows which one won.
    EXPECT_EQ(a->saveAchievementsToXMLStr(), "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                                             "<data>\n"
                                             "\t<achievement id=\"z\" achieved=\"false\" />\n"
                                             "\t<achievement id=\"a\" achieved=\"false\" />\n"
                                             "\t<achievement id=\"b\" achieved=\"false\" />\n"
                                             "</data>\n");
}

// By name the table is made from the definitions, its elements read as XML text.
TEST_F(AchievementsTest, ByNameTheTableAndItsXmlReadsAnswer) {
    file("data/text/achievements.xml", DEFINITIONS);
    const dyn::Class& cls = Achievements::reflection();
    const dyn::Value a = cls.create();
    EXPECT_EQ(cls.get(a, "achievements").asDict().keys().size(), 3u);
    EXPECT_TRUE(cls.get(a, "data").toString().starts_with("<list>"));
    using V = dyn::Value;
    const V e("<achievement name=\"X\" id=\"y\" achieved=\"1\" sort=\"2.5\"/>");
    // The text 1 reads as true. The third argument on the next call is what comes back when the
    // attribute is absent.
    EXPECT_TRUE(cls.callStatic("xml_bool", std::vector<V>{e, V("achieved")}).asBool());
    EXPECT_TRUE(cls.callStatic("xml_bool", std::vector<V>{e, V("none"), V(true)}).asBool());
    // The element has both a name X and an id y. The answer x shows that the name goes before the
    // id and is lowercased.
    EXPECT_EQ(cls.callStatic("xml_name", std::vector<V>{e}).toString(), "x");
    EXPECT_EQ(cls.callStatic("xml_f", std::vector<V>{e, V("sort")}).toFloat(), 2.5);
    EXPECT_TRUE(cls.callStatic("strToXml", std::vector<V>{V("")}).isNull());
    EXPECT_EQ(cls.callStatic("strToXml", std::vector<V>{V("<a><b/></a>")}).toString(),
              "<a><b/></a>");
    // The bare name stands for data/text/achievements.xml, and a name with no such file gives
    // null.
    EXPECT_TRUE(
        cls.callStatic("xml", std::vector<V>{V("achievements")}).toString().starts_with("<list>"));
    EXPECT_TRUE(cls.callStatic("xml", std::vector<V>{V("missing")}).isNull());
    // The object answers them too, as Game.achievements is reached.
    EXPECT_EQ(cls.call(a, "strToXml", std::vector<V>{V("<a><b/></a>")}).toString(), "<a><b/></a>");
    EXPECT_TRUE(cls.call(a, "strToXml", std::vector<V>{V("")}).isNull());
    EXPECT_TRUE(
        cls.call(a, "xml", std::vector<V>{V("achievements")}).toString().starts_with("<list>"));
    EXPECT_TRUE(cls.call(a, "xml", std::vector<V>{V("missing")}).isNull());
    // The flag sits in shared state, so it is turned off again once modActive has read it.
    Mods::state().usingMods = true;
    EXPECT_TRUE(cls.callStatic("modActive", {}).asBool());
    Mods::state().usingMods = false;
}

TEST_F(AchievementsTest, AMissingOrMalformedDefinitionsFileGivesAnEmptyTable) {
    // The empty string stands for a missing file, since nothing is written for it. It has to come
    // first: the later rounds leave a file behind.
    for (const char* text : {"", "<list><achievement id=\"a\"", "not xml at all <"}) {
        SCOPED_TRACE(text);
        // Emptied each round, or the message from the round before would satisfy the log check.
        lines.clear();
        if (*text) file("data/text/achievements.xml", text);
        auto a = Achievements::create();
        EXPECT_TRUE(a->achievements().empty());
        EXPECT_TRUE(logged("data/text/achievements.xml")) << "the problem is logged";
        a->loadAchievements();
    }
}

TEST_F(AchievementsTest, TheLocalFileIsReadButChangesNoMarkHere) {
    // The id comes from name, or from id when name is absent or empty, and is lowercased, so an
    // empty name with id Two gives two. TRUE and 1 count as achieved, while yes and a missing
    // attribute do not.
    const auto list = Achievements::readlocal(R"(<data>
        <achievement name="First" achieved="TRUE" />
        <achievement id="Two" name="" achieved="1" />
        <achievement id="three" achieved="yes" />
        <achievement id="four" />
    </data>)");
    ASSERT_TRUE(list);
    std::vector<std::pair<std::string, bool>> got;
    for (const auto& e : *list) got.emplace_back(e.id, e.achieved);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{
                       {"first", true}, {"two", true}, {"three", false}, {"four", false}}));
    // Text that cannot be parsed gives a result that tests false, which is not the same as a list
    // without entries.
    EXPECT_FALSE(Achievements::readlocal(""));
    EXPECT_FALSE(Achievements::readlocal("<data"));
    file("data/text/achievements.xml", DEFINITIONS);
    auto a = Achievements::create();
    Achievements::savePlainText(Achievements::LOCALFILE,
                                R"(<data><achievement id="a" achieved="true"/></data>)");
    a->loadAchievements();
    // The file says a is achieved, yet the table still says no after loading it. Setting, clearing
    // and syncing all answer false as well, so callers cannot use them to change a mark.
    EXPECT_FALSE(a->getAchievement("a")->achieved);
    EXPECT_FALSE(a->setAchievement("a"));
    EXPECT_FALSE(a->clearAchievement("a", true, true));
    EXPECT_FALSE(a->syncAchievements({{"a", true}}));
}

TEST_F(AchievementsTest, UnlockingAKnownIdRewritesTheLocalFileKeepingItsMarks) {
    file("data/text/achievements.xml", DEFINITIONS);
    auto a = Achievements::create();
    const std::string path = kit::sys::Storage::path(Achievements::LOCALFILE);
    // The id is looked up before anything is written, so an unknown one must not even create the
    // file.
    a->unlockAchievement("unknown");
    EXPECT_FALSE(std::filesystem::exists(path));
    a->unlockAchievement("b");
    EXPECT_EQ(bytes(path), a->saveAchievementsToXMLStr());
    EXPECT_FALSE(a->getAchievement("b")->achieved);
    // Marks won before stay in the file: the rewrite loses none of them.
    Achievements::savePlainText(Achievements::LOCALFILE,
                                R"(<data><achievement id="A" achieved="true"/>)"
                                R"(<achievement name="z" achieved="1"/></data>)");
    // The marks are loaded before the unlock so that the rewrite knows them. The uppercase A and
    // the z given only by name both find their table ids and are written as true, while b, the one
    // just unlocked, is still written as false.
    auto fresh = Achievements::create();
    fresh->loadAchievements();
    fresh->unlockAchievement("b");
    EXPECT_EQ(bytes(path), "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                           "<data>\n"
                           "\t<achievement id=\"z\" achieved=\"true\" />\n"
                           "\t<achievement id=\"a\" achieved=\"true\" />\n"
                           "\t<achievement id=\"b\" achieved=\"false\" />\n"
                           "</data>\n");
}

TEST_F(AchievementsTest, PlainFilesStayInsideTheStorageFolder) {
    // A name that climbs out, names a subfolder, is the parent folder or is empty is refused both
    // ways: saving answers false and loading gives empty text.
    for (const char* name : {"../escape.xml", "sub/file.xml", "..", ""}) {
        EXPECT_FALSE(Achievements::savePlainText(name, "x")) << name;
        EXPECT_EQ(Achievements::loadPlainText(name), "") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(install / "escape.xml"));
    EXPECT_TRUE(Achievements::savePlainText("inside.xml", "x"));
    EXPECT_EQ(Achievements::loadPlainText("inside.xml"), "x");
}

TEST_F(AchievementsTest, TheShippedDefinitionsLoad) {
    // The order matters: old state goes first, then the source is set, then the assets are
    // initialised from it. The source is the parent of the data folder because asset paths
    // themselves begin with data/.
    lumenkit::Data::state().reset();
    lumenkit::Data::setinstallsource(
        std::make_shared<lumenkit::FolderSource>(std::string(ROLLMIRE_DATA) + "/.."));
    lumenkit::Data::initassets();
    auto a = Achievements::create();
    EXPECT_GE(a->achievements().size(), 5u);
    for (const auto& [id, r] : a->achievements()) {
        EXPECT_FALSE(r.title.empty()) << id;
        // A missing sort reads as 0, so this catches a shipped entry without one.
        EXPECT_GT(r.sort, 0) << id;
    }
}

} // namespace
