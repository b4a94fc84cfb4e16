/*
 * Pins the spelling and the numbers of the map's enums, so that a renamed, inserted or moved entry
 * fails here. Names are parsed to ordinals and, for block types, turned back into names. Parsing
 * wants the exact string, and anything else throws dyn::Error.
 */
#include <gtest/gtest.h>

#include <string>

#include "dyn/Error.h"
#include "elements/dungeon/DungeonBlockType.h"
#include "elements/dungeon/DungeonPlace.h"
#include "elements/dungeon/FloorStyle.h"

namespace {

using namespace elements;

TEST(MapVocabularies, NamesReadBackToTheirOrdinals) {
    struct Case {
        int ordinal;
        std::string name;
    };
    // EDITOR_STAIRS at 23 is the last of the 24 block types, so an entry inserted anywhere before
    // it shifts at least this ordinal.
    for (const Case& c : {Case{0, "EMPTY"}, Case{5, "STAIRS"}, Case{12, "INVISIBLE"},
                          Case{14, "EDITOR_PLAYER"}, Case{23, "EDITOR_STAIRS"}}) {
        EXPECT_EQ(static_cast<int>(DungeonBlockTypes::parse(c.name)), c.ordinal) << c.name;
        EXPECT_EQ(DungeonBlockTypes::name(static_cast<DungeonBlockType>(c.ordinal)), c.name);
    }
    EXPECT_EQ(static_cast<int>(FloorStyles::parse("GAMESHOW")), 7);
    EXPECT_EQ(static_cast<int>(FloorStyles::parse("EMPTY")), 12);
    // The count is one more than the last ordinal: EMPTY is 12, so there are 13.
    EXPECT_EQ(FloorStyles::count, 13u);
    EXPECT_EQ(DungeonBlockTypes::count, 24u);
}

TEST(MapVocabularies, ThePlacesComeInTheirOwnOrderWithOtherLast) {
    EXPECT_EQ(static_cast<int>(DungeonPlaces::parse("OVERWORLD")), 0);
    EXPECT_EQ(static_cast<int>(DungeonPlaces::parse("COMBAT")), 1);
    EXPECT_EQ(static_cast<int>(DungeonPlaces::parse("EQUIPMENT")), 2);
    EXPECT_EQ(static_cast<int>(DungeonPlaces::parse("OTHER")), 3);
}

TEST(MapVocabularies, AnUnknownNameIsAnErrorNamingTheVocabularyAndTheName) {
    // Near misses: wrong case, a missing prefix, an argument in brackets and a leading space.
    for (const char* bad : {"editor_player", "PLAYER", "ENEMY(1)", " STAIRS"}) {
        try {
            DungeonBlockTypes::parse(bad);
            ADD_FAILURE() << bad << " was read";
        } catch (const dyn::Error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("elements.DungeonBlockType"), std::string::npos) << what;
            EXPECT_NE(what.find(bad), std::string::npos) << what;
        }
    }
    EXPECT_THROW(FloorStyles::parse("castle"), dyn::Error);
    EXPECT_THROW(DungeonPlaces::parse("Other"), dyn::Error);
}

} // namespace
