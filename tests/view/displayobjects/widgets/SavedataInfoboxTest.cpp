/*
 * Builds save records by hand and checks what SavedataInfobox takes from them: the portrait id,
 * the episode name, the floor and the lines of text. The save helper makes the nested record and
 * the character helper adds a matching template to the shared Gamedata list. That template must be
 * there before the box is built, because the episode name is looked up at construction. TearDown
 * empties the shared display objects and the template list.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/widgets/SavedataInfobox.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"

using displayobjects::SavedataInfobox;

namespace {

class SavedataInfoboxTest : public WidgetFixture {
protected:
    void TearDown() override {
        Art::clearupdisplayobjects();
        Gamedata::state().charactertemplates.clear();
        WidgetFixture::TearDown();
    }
    static dyn::Value record(std::initializer_list<std::pair<const char*, dyn::Value>> entries) {
        dyn::Value r = dyn::Value::object();
        for (const auto& [k, v] : entries) r.asDict().set(k, v);
        return r;
    }
    // The floor is stored counting from zero, so 0 is shown as "Floor: 1". The episode is fixed at
    // 2, the level that the character helper gives its template.
    static dyn::Value save(const std::string& character, bool bear, int floor) {
        return record({{"playerstate", record({{"character", dyn::Value(character)},
                                               {"isbear", dyn::Value(bear)},
                                               {"episode", dyn::Value(2)},
                                               {"stats", record({{"hp", dyn::Value(12)},
                                                                 {"maxhp", dyn::Value(30)},
                                                                 {"level", dyn::Value(4)}})}})},
                       {"floorstate", record({{"floor", dyn::Value(floor)}})}});
    }
    static void character(const std::string& name, const std::string& episode) {
        auto c = std::make_shared<elements::templates::CharacterTemplate>();
        c->name = name;
        auto e = std::make_shared<elements::templates::EpisodeTemplate>();
        // Has to agree with the episode number written by save, or the two helpers no longer
        // describe the same run.
        e->level = 2;
        e->episodename = episode;
        c->episodes.push_back(e);
        Gamedata::state().charactertemplates.push_back(c);
    }
};

TEST_F(SavedataInfoboxTest, CopiesTheRunWhenBuilt) {
    character("Warrior", "Curse of the Dice");
    SavedataInfobox box(save("Warrior", false, 0));
    EXPECT_EQ(box.character, "warrior") << "portrait by the lower-cased id";
    EXPECT_EQ(box.episodename, "Curse of the Dice") << "episode by the id as stored";
    EXPECT_EQ(box.floor, 1);
    box.draw(100, 200);
    // The numbers come from the nested stats record, with hp before maxhp.
    EXPECT_EQ(box.textfields[1]->textfield->get_text(), "HP: 12/30");
    EXPECT_EQ(box.textfields[2]->textfield->get_text(), "Level: 4");
    EXPECT_EQ(box.textfields[3]->textfield->get_text(), "Floor: 1");
    EXPECT_DOUBLE_EQ(box.backingpanel->get_width(), 1560);
    EXPECT_DOUBLE_EQ(box.backingpanel->get_height(), 300);
}

TEST_F(SavedataInfoboxTest, BearAndUnknownCharacters) {
    // The bear flag wins over the stored "witch". No template is registered in this test, so the
    // episode name stays empty as well.
    SavedataInfobox bear(save("witch", true, 3));
    EXPECT_EQ(bear.character, "bear");
    EXPECT_FALSE(bear.episodename);
    SavedataInfobox stranger(save("pirate", false, 3));
    // Drawing an unknown character has to work without a portrait; the shared image map staying
    // empty shows that none was requested.
    stranger.draw(0, 0);
    EXPECT_EQ(Art::state().drawimagemap.size(), 0u) << "no portrait";
    stranger.dispose();
    EXPECT_TRUE(stranger.textfields.empty());
}

} // namespace
