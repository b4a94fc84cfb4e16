/*
 * Checks the heat map, which counts links outwards from a node, and pathfind, which gives the
 * nodes to step on from one node to another. The tests share a small corridor with a loop and a
 * separate piece, and vary the type of its last node to see how blocking nodes change the result.
 * Paths are compared as node indices.
 */
#include "FloorFixture.h"

namespace {

class FloorPath : public FloorFixture {
protected:
    // A corridor 0-1-2-3 along row 0, with 1 also linked to 9 and 9 to 10, 10 to 2.
    Floor::Ptr corridor(const std::string& kinds3 = "EMPTY") {
        // The order of links in the text matters: node 10 is linked from 2 before 9, and the test
        // on ties depends on it.
        level("t_path", "0,EDITOR_PLAYER,1|1,EMPTY,2,9|2,EMPTY,3,10|3," + kinds3 +
                            "|9,EMPTY,10|10,EMPTY|16,EMPTY,17|17,EMPTY");
        return load("t_path");
    }
    // Turns node pointers back into template numbers, in path order.
    std::vector<std::size_t> indices(const Floor& f, const std::vector<Node*>& path) {
        std::vector<std::size_t> out;
        for (Node* n : path)
            for (std::size_t i = 0; i < f.nodes.size(); ++i)
                if (f.nodes[i].get() == n) out.push_back(i);
        return out;
    }
};

TEST_F(FloorPath, TheHeatMapCountsLinksAroundBlockingNodes) {
    auto f = corridor("ENEMY");
    at(*f, 2).type = Kind::STAIRS;
    f->updateheatmap(at(*f, 0));
    EXPECT_EQ(at(*f, 0).heatmap, 0);
    EXPECT_EQ(at(*f, 1).heatmap, 1);
    // Blocking nodes read -1, even 3, which lies behind another one; open nodes that aren't
    // reached read -2. The count goes round by 9 and 10.
    EXPECT_EQ(at(*f, 2).heatmap, -1);
    EXPECT_EQ(at(*f, 3).heatmap, -1);
    EXPECT_EQ(at(*f, 9).heatmap, 2);
    EXPECT_EQ(at(*f, 10).heatmap, 3);
    EXPECT_EQ(at(*f, 16).heatmap, -2);
    // A blocking start fills nothing.
    f->updateheatmap(at(*f, 2));
    // The old value 1 is gone as well: the map is reset before the start is looked at.
    EXPECT_EQ(at(*f, 1).heatmap, -2);
}

TEST_F(FloorPath, PathsGoStepByStepAndEndBesideABlockingTarget) {
    struct Case {
        const char* what;
        std::size_t from, to;
        const char* kind3;
        std::vector<std::size_t> path;
        bool reduced;
    };
    // A path leaves out the node it starts from and includes the target. For the enemy at 3 it
    // stops at 2 and sets reducedpath, unless the player is already beside it; then the enemy
    // itself is the one step. An empty path means either being there already or having no way.
    const Case cases[] = {
        {"a neighbour", 0, 1, "EMPTY", {1}, false},
        {"along the corridor", 0, 3, "EMPTY", {1, 2, 3}, false},
        {"to where the player stands", 2, 2, "EMPTY", {}, false},
        {"an enemy two links away: to its coolest neighbour", 0, 3, "ENEMY", {1, 2}, true},
        {"an enemy next to the player", 2, 3, "ENEMY", {3}, false},
        {"another part of the map", 0, 17, "EMPTY", {}, false},
        {"a node without links", 0, 5, "EMPTY", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = corridor(c.kind3);
        f->reducedpath = false;
        EXPECT_EQ(indices(*f, f->pathfind(at(*f, c.from), at(*f, c.to))), c.path);
        EXPECT_EQ(f->reducedpath, c.reduced);
    }
}

TEST_F(FloorPath, TiesGoToTheEarlierLink) {
    // 0 reaches 10 through 1-2 or 1-9 in three links either way: 2 comes first in 10's links.
    auto f = corridor();
    auto path = f->pathfind(at(*f, 0), at(*f, 10));
    EXPECT_EQ(indices(*f, path), (std::vector<std::size_t>{1, 2, 10}));
    // Both neighbours of 10 are two links from the start, so turning its links round changes
    // nothing but the order, and the path now goes by 9.
    std::reverse(at(*f, 10).connections.begin(), at(*f, 10).connections.end());
    EXPECT_EQ(indices(*f, f->pathfind(at(*f, 0), at(*f, 10))),
              (std::vector<std::size_t>{1, 9, 10}));
}

TEST_F(FloorPath, AnEnemyWithNoReachableNeighbourCannotBeReached) {
    level("t_walled", "0,EDITOR_PLAYER,1|1,EMPTY|8,ENEMY,9|9,ENEMY");
    auto f = load("t_walled");
    EXPECT_TRUE(f->pathfind(at(*f, 0), at(*f, 8)).empty());
    // The flag is set only when a shortened path was found, so it stays false here.
    EXPECT_FALSE(f->reducedpath);
}

} // namespace
