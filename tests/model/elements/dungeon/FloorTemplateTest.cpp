/*
 * Feeds short level texts to the floor loader and checks the nodes, links, slot lists and log
 * lines that come out. A test stores a text under a name with level(), then either builds a
 * finished floor with load() or calls parsetemplate() on a bare floor to see its success flag. The
 * later tests also load the templates found on disk, so a change to those data files can fail here
 * too. A level text is a row of entries parted by "|", each with an index, a kind and optional
 * link targets.
 */
#include "FloorFixture.h"
#include "lumenkit/Random.h"

namespace {

class FloorTemplate : public FloorFixture {};

// Three rows of eight columns and a last row with the four even columns make 3 * 8 + 4 = 28. Index
// 9 is row 1, column 1: x = 240 + 480 = 720, y = 240 + 480 + 240 for the odd column = 960. Index
// 27 is column 6 of the last row, so x = 240 + 6 * 480 = 3120.
TEST_F(FloorTemplate, TheLatticeHasTwentyEightPlacesOddColumnsHalfACellLower) {
    level("t_two", "0,EDITOR_PLAYER,1|1,EMPTY");
    auto f = load("t_two");
    ASSERT_EQ(f->nodes.size(), 28u);
    struct Case {
        std::size_t index;
        double x, y;
    };
    for (const Case& c :
         {Case{0, 240, 240}, Case{1, 720, 480}, Case{7, 3600, 480}, Case{9, 720, 960},
          Case{23, 3600, 1440}, Case{24, 240, 1680}, Case{27, 3120, 1680}}) {
        EXPECT_EQ(at(*f, c.index).x, c.x) << c.index;
        EXPECT_EQ(at(*f, c.index).y, c.y) << c.index;
    }
    EXPECT_EQ(f->playerstartposition, f->nodes[0]);
    EXPECT_EQ(at(*f, 0).type, Kind::EMPTY);
    EXPECT_EQ(at(*f, 1).type, Kind::EMPTY);
    EXPECT_TRUE(at(*f, 0).linkedto(&at(*f, 1)) && at(*f, 1).linkedto(&at(*f, 0)));
    // Places the text does not name still exist as nodes, but stay INVISIBLE.
    for (std::size_t i = 2; i < 28; ++i) EXPECT_EQ(at(*f, i).type, Kind::INVISIBLE) << i;
}

TEST_F(FloorTemplate, LineBreaksVanishAndSpacesAroundAKindDoNot) {
    const std::string same = "0,EDITOR_PLAYER,1|1,EMPTY";
    for (const std::string& text : {std::string("0,EDITOR_PLAYER,1|\n1,EMPTY\n"),
                                    std::string("0,EDITOR_PLAYER,1|1,  EMPTY  ")}) {
        level("t_a", same);
        // The expected kinds must be taken before the next level() call replaces the text of t_a.
        const auto want = kinds(*load("t_a"));
        level("t_a", text);
        EXPECT_EQ(kinds(*load("t_a")), want) << text;
    }
    // A tab, unlike the spaces above, keeps the kind from being recognised, and the log quotes the
    // entry with its tab.
    level("t_tab", "0,EDITOR_PLAYER,1|1,\tSTAIRS");
    auto f = load("t_tab");
    EXPECT_NE(at(*f, 1).type, Kind::STAIRS);
    EXPECT_TRUE(logged("entry \"1,\tSTAIRS\""));
}

TEST_F(FloorTemplate, MarkersBecomeKindsAndSlotsInIndexOrder) {
    // A marker shows up in two places: the node gets a plain kind, and the enemy, item and other
    // markers also enter the node into a slot list. EDITOR_EMPTY turns into INVISIBLE, not EMPTY.
    level("t_marks", "0,EDITOR_PLAYER,1|1,EDITOR_POSSIBLE_ENEMY_EASY,2|2,EDITOR_STAIRS|"
                     "3,EDITOR_POSSIBLE_ENEMY_EASY|9,EDITOR_POSSIBLE_ENEMY_EASY,1|"
                     "4,EDITOR_OTHERSTUFF|5,EDITOR_EMPTY|6,EDITOR_STAIRS|7,SHOP|"
                     "8,EDITOR_REQUIRED_ITEM,0|10,EDITOR_POSSIBLE_ITEM_GREAT");
    auto f = load("t_marks");
    EXPECT_EQ(f->templatename, "t_marks");
    const auto k = kinds(*f);
    const std::vector<Kind> head = {Kind::EMPTY, Kind::EMPTY,     Kind::STAIRS, Kind::EMPTY,
                                    Kind::EMPTY, Kind::INVISIBLE, Kind::STAIRS, Kind::SHOP,
                                    Kind::EMPTY, Kind::EMPTY,     Kind::EMPTY};
    EXPECT_EQ(std::vector<Kind>(k.begin(), k.begin() + 11), head);
    EXPECT_EQ(f->easyenemylist, (Floor::Nodes{f->nodes[1], f->nodes[3], f->nodes[9]}));
    EXPECT_EQ(f->otherstufflist, Floor::Nodes{f->nodes[4]});
    EXPECT_EQ(f->requireditemlist, Floor::Nodes{f->nodes[8]});
    EXPECT_EQ(f->gooditemlist, Floor::Nodes{f->nodes[10]});
    EXPECT_TRUE(f->hardenemylist.empty());
}

TEST_F(FloorTemplate, LinksAreTwoWayAndNeverDoubled) {
    // Nodes 5 and 6 name each other, yet each keeps one link. Node 3 names node 10 twice, since
    // 0x0A is read as hexadecimal 10, and that also gives one link on either side.
    level("t_links", "0,EDITOR_PLAYER|5,EMPTY,6|6,EMPTY,5|3,EMPTY,10,0x0A");
    auto f = load("t_links");
    EXPECT_EQ(at(*f, 5).connections.size(), 1u);
    EXPECT_EQ(at(*f, 6).connections.size(), 1u);
    EXPECT_EQ(at(*f, 3).connections, std::vector<Node*>{&at(*f, 10)});
    EXPECT_EQ(at(*f, 10).connections, std::vector<Node*>{&at(*f, 3)});
    // Linking a node to itself goes through both directions of connect() and must still leave a
    // single entry.
    Floor::connect(at(*f, 0), at(*f, 0));
    EXPECT_EQ(at(*f, 0).connections, std::vector<Node*>{&at(*f, 0)});
}

TEST_F(FloorTemplate, ANameInSeveralFilesPicksOneWithOneDrawAndNoneMakesNone) {
    level("t_pick_a", "0,EDITOR_PLAYER,1|1,EMPTY");
    level("t_pick_b", "0,EDITOR_PLAYER,8|8,EMPTY");
    // The next number after loading tells how many draws the load made.
    auto nextafter = [](int draws) {
        // Replays the seed with a known number of draws. Equal following numbers mean that the
        // load took just as many, so an extra draw in the loader would shift the random numbers of
        // the code after it.
        lumenkit::Random::set_seed(5);
        for (int i = 0; i < draws; ++i) lumenkit::Random::int_(0, 1);
        return lumenkit::Random::int_(0, 1000000);
    };
    lumenkit::Random::set_seed(5);
    // "_pick" is only a part of both stored names, which is enough to match them.
    auto f = load("_pick");
    const std::int32_t afterpick = lumenkit::Random::int_(0, 1000000);
    EXPECT_EQ(afterpick, nextafter(1));
    EXPECT_TRUE(f->templatename == "t_pick_a" || f->templatename == "t_pick_b");
    lumenkit::Random::set_seed(5);
    auto none = load("nothing_like_it");
    const std::int32_t afternone = lumenkit::Random::int_(0, 1000000);
    EXPECT_EQ(afternone, nextafter(0));
    EXPECT_EQ(none->templatename, "nothing_like_it");
}

TEST_F(FloorTemplate, TheListingIsSortedAndHoldsTheShippedTemplates) {
    const auto files = Floor::templatefiles();
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    for (const char* name : {"normal_corridor", "boss", "graph_tutorial1", "graph_tutorial2"})
        EXPECT_NE(
            std::find(files.begin(), files.end(), "data/text/levels/" + std::string(name) + ".txt"),
            files.end())
            << name;
}

// Every shipped template has a start, stairs (on the finale's stage the host) reachable from
// it, and no fault.
TEST_F(FloorTemplate, EveryShippedTemplateIsSoundAndItsStairsReachable) {
    for (const std::string& file : Floor::templatefiles()) {
        // The folder "data/text/levels/" has 17 characters and ".txt" has 4, so 21 are dropped: a
        // path ending in "boss.txt" gives "boss".
        const std::string name = file.substr(17, file.size() - 21);
        SCOPED_TRACE(name);
        auto f = Floor::make();
        EXPECT_TRUE(f->parsetemplate("levels/" + name));
        f->loadtemplate(name);
        ASSERT_TRUE(f->playerstartposition);
        // findnode() gives null when the kind is absent, and the assertion then ends the whole
        // test, leaving later templates unchecked.
        auto stairs = f->findnode(name == "finale" ? Kind::ZIZARAVA : Kind::STAIRS);
        ASSERT_TRUE(stairs);
        f->updateheatmap(*f->playerstartposition);
        bool reached = false;
        // A heat of 0 or more marks a node as reached from the start. The neighbours of the target
        // are asked, not the target itself.
        for (Node* n : stairs->connections) reached = reached || n->heatmap >= 0;
        EXPECT_TRUE(reached);
    }
}

TEST_F(FloorTemplate, BrokenEntriesAreReportedWithFileAndEntryAndSkipped) {
    // The faults in turn: index 28 is past the last place 27, x is no number, WALL is no kind, and
    // link 40 points outside the lattice. Node 2 is named EMPTY only in the entry with the bad
    // link, so that entry's kind still counts.
    level("t_broken", "0,EDITOR_PLAYER,1|1,EMPTY,2|28,EMPTY,1|x,EMPTY|2,WALL,1|2,EMPTY,1,40|");
    auto f = Floor::make();
    EXPECT_FALSE(f->parsetemplate("levels/t_broken"));
    for (const char* entry : {"entry \"28,EMPTY,1\"", "entry \"x,EMPTY\"", "entry \"2,WALL,1\"",
                              "entry \"2,EMPTY,1,40\""}) {
        EXPECT_TRUE(logged(entry)) << entry;
        EXPECT_TRUE(logged("data/text/levels/t_broken.txt")) << entry;
    }
    // What was sound is kept.
    EXPECT_TRUE(at(*f, 1).linkedto(&at(*f, 2)));
    EXPECT_EQ(at(*f, 2).type, Kind::EMPTY);
}

TEST_F(FloorTemplate, AMissingFileOrAFloorWithoutStartIsReported) {
    auto f = Floor::make();
    EXPECT_FALSE(f->parsetemplate("levels/not_there"));
    EXPECT_TRUE(logged("\"data/text/levels/not_there.txt\" not found"));
    // A floor without a start is still returned, so callers have to test playerstartposition
    // before using it.
    level("t_nostart", "0,EMPTY,1|1,EDITOR_STAIRS");
    auto g = load("t_nostart");
    EXPECT_FALSE(g->playerstartposition);
    EXPECT_TRUE(logged("\"t_nostart\" has no start node"));
}

} // namespace
