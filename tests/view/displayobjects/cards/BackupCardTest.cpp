#include "support/game/CardFixture.h"

#include "displayobjects/cards/BackupCard.h"
#include "elements/equipment/Skill.h"
#include "elements/special/Monstermode.h"
#include "utils/Point.h"

namespace {

using displayobjects::BackupCard;

// Party-mode cards of the shipped data prepared from their equipment's name and description.
class BackupCardTest : public CardFixture {
protected:
    void TearDown() override {
        elements::Monstermode::state().currentmonster.clear();
        CardFixture::TearDown();
    }
    static Card named(const std::string& name, const std::string& description) {
        auto e = std::make_shared<elements::Equipment>();
        e->name = name;
        e->fulldescription = description;
        e->height = 1000;
        return e;
    }
};

TEST_F(BackupCardTest, TheNameChoosesTitlePortraitAndOffset) {
    struct Case {
        const char* equipment;
        const char* title;
        const char* image;
        double ox, oy;
    } cases[] = {
        {"Call for Backup Witch?", "Witch?", "characters/witch/overworld_witch1", 196, 176},
        {"Call for Backup Thief_downgraded", "Thief", "characters/thief/overworld_thief1", 196,
         140},
        // Shorter than what is cut off: nothing of it is read past its end.
        {"Call for Backup", "", "characters//overworld_1", 0, 0},
        {"Call for Backup _d", "_d", "characters/_d/overworld__d1", 0, 0},
        {"The Jester", "The Jester", "characters/jester/overworld_jester1", 184, 117},
        {"Nobody", "Nobody", "ui/random", 77, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipment);
        auto e = named(c.equipment, "Zap");
        BackupCard card;
        card.setupbackup(*e, false);
        EXPECT_EQ(card.name, c.title);
        EXPECT_EQ(card.imagename, c.image);
        EXPECT_TRUE(card.cardhasimage);
        EXPECT_EQ(card.imageatlas, nullptr);
        EXPECT_DOUBLE_EQ(card.imageoffset->x, c.ox);
        EXPECT_DOUBLE_EQ(card.imageoffset->y, c.oy);
    }
}

// A party member's card (two cells tall) keeps room under its button for the member's
// health bar; the one-cell switch card only for the party's count in its foot, so its
// button stands low and the member's figure above it has the room.
TEST_F(BackupCardTest, TheDescriptionMakesTheOneSkillAndAMonsterCardSitsHigher) {
    struct Case {
        const char* description;
        bool monster;
        int size;
        double ypos;
        const char* last; // the last line described; empty: none
        const char* skillcard = "";
    } cases[] = {
        {"Zap|Do 3 damage.|Twice.|Ignored.", false, 1, 1000 - 330, "Twice."},
        {"Zap|Do 3 damage.", false, 1, 1000 - 330, "Do 3 damage."},
        {"Zap", false, 1, 1000 - 270, ""},
        {"Zap|Do 3 damage.", true, 2, 1000 - 330 - 70, "Do 3 damage."},
        {"Zap|Do 3 damage.", true, 1, 1000 - 330 - 4, "Do 3 damage."},
        // The switch card standing tall has its count under its title: its button stands in
        // the foot, with room under it for its description broken in two.
        {"Zap|Do 3 damage.", true, 1, 1000 - 330 + 80, "Do 3 damage.", "switchfighter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        auto e = named("Nobody", c.description);
        e->size = c.size;
        e->skillcard = c.skillcard;
        BackupCard card;
        card.setupbackup(*e, c.monster);
        ASSERT_TRUE(card.cardskill);
        EXPECT_EQ(card.cardskill->name, "Zap");
        EXPECT_DOUBLE_EQ(card.cardskill->ypos, c.ypos);
        const std::string said =
            card.cardskill->description.value_or("") + "|" + card.cardskill->extraline;
        EXPECT_EQ(said == "|", !*c.last) << said;
        EXPECT_NE(said.find(c.last), std::string::npos) << said;
        EXPECT_EQ(said.find("Ignored."), std::string::npos) << "at most two lines";
        EXPECT_DOUBLE_EQ(card.imageoffset->y, c.monster ? 96 + 25 : 96);
        ASSERT_EQ(e->skills->size(), 1u);
        EXPECT_EQ(e->skillsavailable, std::vector<bool>{true});
    }
}

TEST_F(BackupCardTest, SwitchFighterTakesThePartysCurrentMember) {
    elements::Monstermode::state().currentmonster = "Witch";
    auto e = named("Switch Fighter", "Switch");
    BackupCard card;
    card.setupbackup(*e, false);
    EXPECT_EQ(e->name, "Witch");
    EXPECT_EQ(card.imagename, "characters/witch/overworld_witch1");
}

} // namespace
