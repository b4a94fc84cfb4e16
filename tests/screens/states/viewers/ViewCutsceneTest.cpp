/*
 * Drives the cutscene stage and its message builder through their static state and checks what
 * comes out. Stage tests add sprites and backgrounds through View, draw some frames, then read
 * either the counters of a counted sprite or the order of images on screen. Message tests draw
 * nothing: they push introductions into Cutscene's list and read the dictionaries that
 * CutsceneMessages returns. SetUp resets both the stage and the dungeon, because layers,
 * backgrounds and floors would otherwise carry over from one test to the next.
 */
#include "screens/game/cutscene/CutsceneFixture.h"

#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/FillRect.h"
#include "dyn/Error.h"
#include "elements/dungeon/Floor.h"
#include "game/cutscene/Introduction.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "kit/app/EventPump.h"
#include "kit/display/Image.h"
#include "kit/display/Quad.h"
#include "lumenkit/Scene.h"
#include "states/frontend/CutsceneMessages.h"
#include "states/dungeon/Dungeon.h"
#include "states/options/TranslatorState.h"
#include "states/viewers/ViewCutscene.h"
#include "game/state/StageSize.h"

namespace {

using View = states::ViewCutscene;
using Messages = std::vector<std::pair<std::string, std::string>>;

// A picture sprite that counts what the screen does to it.
class ViewCutsceneCountedSprite : public displayobjects::LumenkitSprite {
public:
    // Counts without calling the base update, while the three overrides below also run the base
    // version: the on-screen checks need the real drawing and the real taking off.
    void update() override { ++updates; }
    void draw() override {
        ++draws;
        LumenkitSprite::draw();
    }
    void remove() override {
        ++removes;
        LumenkitSprite::remove();
    }
    void dispose() override {
        ++disposes;
        LumenkitSprite::dispose();
    }
    // Totals since construction; nothing sets them back, so an expectation covers the frames drawn
    // so far in the test and not just the last one.
    int updates = 0, draws = 0, removes = 0, disposes = 0;
};

class ViewCutsceneTest : public CutsceneFixture {
protected:
    void SetUp() override {
        CutsceneFixture::SetUp();
        // A fatal failure in the base set-up only leaves that function, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        picture("art/dot", 8, 8, 0xFF0000FF);
        View::reset();
        // The introduction's background depends on the dungeon's first floor, so a floor left over
        // from another test would change the expected name.
        states::Dungeon::state().reset();
    }
    void TearDown() override {
        // The stage goes first, while the fixture it was drawn through still stands.
        View::decompose();
        CutsceneFixture::TearDown();
    }
    static std::shared_ptr<ViewCutsceneCountedSprite> counted() {
        auto s = std::make_shared<ViewCutsceneCountedSprite>();
        s->addimageframe("art/dot");
        return s;
    }
    // A character whose one state is a counted sprite.
    static std::shared_ptr<displayobjects::CutsceneSprite>
    character(const std::shared_ptr<ViewCutsceneCountedSprite>& look) {
        auto c = std::make_shared<displayobjects::CutsceneSprite>();
        c->sprites["idle"] = look;
        // Names the entry of sprites to show, so it has to match the key used in the line above.
        c->currentstate = "idle";
        c->visible = true;
        return c;
    }
    void frame() {
        oneframe([] { View::drawstage(); });
    }
    // Appends to the list in call order, which is the order the test modes play it in. The
    // character may hold several names parted by a single bar: "nobody|other" is found when asked
    // for "nobody".
    static void introduce(const char* character, const char* text, int intensity = 1,
                          const char* state = "normal") {
        auto intro = std::make_shared<Introduction>();
        intro->character = character;
        intro->text = text;
        intro->intensity = intensity;
        intro->state = state;
        Cutscene::state().introductions.push_back(intro);
    }
    // Flattens the message list under the key into pairs of text and state, so that a whole list
    // compares in one expectation. The key has to be present, with an empty list meaning no
    // messages, because the result of find is used directly.
    static Messages messages(const dyn::Value& vars, const char* key) {
        Messages out;
        for (const dyn::Value& m : vars.asDict().find(key)->asArray())
            out.emplace_back(m.asDict().find("text")->asString(),
                             m.asDict().find("state")->asString());
        return out;
    }
};

TEST_F(ViewCutsceneTest, ASpriteOnLayerThreeLeavesNullLayersBelowAndIsDrawn) {
    auto look = counted();
    View::addsprite(3, "ann", character(look));
    const auto& layers = View::state().sprites;
    // The layer number is the index into the vector, so layer 3 needs 3 + 1 = 4 entries. Layers 0
    // to 2 hold null pointers, which the drawing has to pass over.
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_FALSE(layers[0] || layers[1] || layers[2]);
    frame();
    EXPECT_EQ(look->draws, 1);
    EXPECT_TRUE(onscreen(look->image.get()));
}

TEST_F(ViewCutsceneTest, HigherLayersDrawInFrontOfLowerOnes) {
    auto back = counted(), front = counted();
    // The front sprite is added first, so the order on screen can only come from the layer numbers
    // and not from the order of the calls.
    View::addsprite(2, "front", character(front));
    View::addsprite(0, "back", character(back));
    frame();
    EXPECT_LT(indexonscreen(back->image.get()), indexonscreen(front->image.get()));
}

TEST_F(ViewCutsceneTest, ALayerOutsideZeroToNinetyNineIsTheScriptsErrorNamingTheSprite) {
    // One below the range, one above it, and a number so large that sizing the vector before
    // checking the layer would ask for two billion entries.
    for (int layer : {-1, 100, 2000000000}) {
        try {
            View::addsprite(layer, "ghost", character(counted()));
            ADD_FAILURE() << layer << " was taken";
        } catch (const dyn::Error& e) {
            EXPECT_NE(std::string(e.what()).find("ghost"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::to_string(layer)), std::string::npos);
        }
    }
    // A refused layer must not have grown the vector. The last permitted one, 99, then grows it to
    // 100 entries.
    EXPECT_TRUE(View::state().sprites.empty());
    View::addsprite(99, "top", character(counted()));
    EXPECT_EQ(View::state().sprites.size(), 100u);
}

TEST_F(ViewCutsceneTest, AScriptUsingAnUnusableLayerFailsWithTheErrorScreen) {
    cutscenefile("layers.txt", "addsprite(\"ghost\", -4, null);\n");
    Cutscene::run("layers");
    // The error is raised while the script runs, and the count is read after several steps:
    // exactly 1 means that the failure is shown and that later steps do not report it again.
    steps(3);
    EXPECT_EQ(reports(), 1);
    EXPECT_NE(captured.text().find("ghost"), std::string::npos);
}

TEST_F(ViewCutsceneTest, ASpriteGivenAgainUnderItsNameFreesTheOldOneUnlessItIsTheSame) {
    auto first = counted(), second = counted();
    const auto ann = character(first);
    View::addsprite(1, "ann", ann);
    frame();
    // Handing in the same pointer must not dispose it, or the stage would go on drawing a sprite
    // it had just freed.
    View::addsprite(1, "ann", ann);
    EXPECT_EQ(first->disposes, 0) << "the same character stays";
    View::addsprite(1, "ann", character(second));
    EXPECT_EQ(first->disposes, 1);
    // Checked before the next frame: the old picture leaves the screen with the replacement itself
    // and does not wait for a redraw.
    EXPECT_FALSE(onscreen(first->image.get()));
    frame();
    EXPECT_EQ(second->draws, 1);
    EXPECT_EQ(first->draws, 1);
}

TEST_F(ViewCutsceneTest, OnlyTheCurrentBackgroundIsDrawnAndTheOthersAreTakenOff) {
    auto one = counted(), two = counted();
    View::addbackground("one", {one, nullptr, nullptr});
    View::addbackground("two", {two, nullptr, nullptr});
    View::state().currentbackground = "one";
    // Over the three frames, "one" is drawn in the first and taken off in the second and third,
    // while "two" is updated and drawn in the last two. Taking off is repeated each frame, hence 2
    // and not 1.
    frame();
    View::state().currentbackground = "two";
    frame();
    frame();
    EXPECT_EQ(one->draws, 1);
    EXPECT_EQ(one->removes, 2) << "every frame it is not current";
    EXPECT_EQ(two->updates, 2);
    EXPECT_EQ(two->draws, 2);
    EXPECT_TRUE(onscreen(two->image.get()));
    EXPECT_FALSE(onscreen(one->image.get()));
}

TEST_F(ViewCutsceneTest, ABackgroundGivenAgainFreesTheOldOneUnlessItIsTheSame) {
    auto old = counted(), fresh = counted();
    // Passing this value twice brings the same sprite pointer both times, so nothing is freed;
    // only the different sprite in the third call disposes the old one.
    const states::CutsceneBackground first{old, nullptr, nullptr};
    View::addbackground("bg", first);
    View::addbackground("bg", first);
    EXPECT_EQ(old->disposes, 0);
    View::addbackground("bg", {fresh, nullptr, nullptr});
    EXPECT_EQ(old->disposes, 1);
    EXPECT_EQ(View::state().backgrounds.at("bg").sprite, fresh);
}

TEST_F(ViewCutsceneTest, TheDimmingLiesBetweenTheBackgroundAndTheSprites) {
    auto bg = counted(), look = counted();
    View::addbackground("bg", {bg, nullptr, nullptr});
    View::state().currentbackground = "bg";
    View::addsprite(0, "ann", character(look));
    frame();
    // At full scene alpha the box is not even made, so its quad may be read only after a frame
    // that needs dimming.
    EXPECT_FALSE(View::state().alphabox->created) << "no dimming at 1.0";
    View::state().scenealpha = 0.25;
    frame();
    const auto& box = View::state().alphabox->quad;
    ASSERT_TRUE(box);
    // The box is as opaque as the scene is dim: 1 - 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(box->alpha, 0.75);
    // A higher index is further in front, so the two checks below give the order background, box,
    // sprite.
    const int dim = indexonscreen(box->quad.get());
    EXPECT_LT(indexonscreen(bg->image.get()), dim);
    EXPECT_LT(dim, indexonscreen(look->image.get()));
}

TEST_F(ViewCutsceneTest, LeavingFreesTheStageAndTheNextVisitStartsEmpty) {
    auto bg = counted(), look = counted();
    View::addbackground("bg", {bg, nullptr, nullptr});
    View::addsprite(5, "ann", character(look));
    // Leaving frees the sprites and backgrounds by itself, before decompose is called in TearDown.
    // The target is checked only as a recorded name.
    View::changescene("states.Nowhere");
    EXPECT_EQ(bg->disposes, 1);
    EXPECT_EQ(look->disposes, 1);
    EXPECT_TRUE(View::state().sprites.empty());
    EXPECT_TRUE(View::state().backgrounds.empty());
    EXPECT_EQ(View::state().scenechanges, std::vector<std::string>{"states.Nowhere"});
    View::reset();
    EXPECT_TRUE(View::state().selectcutscene) << "a visit starts on the test page";
    EXPECT_TRUE(View::state().backgrounds.empty());
}

// With true the game show background wins whatever the floor. With false the style of the first
// floor decides, and an empty floor list falls back to the plain dungeon.
TEST_F(ViewCutsceneTest, TheIntroductionsBackgroundFollowsTheFirstFloor) {
    EXPECT_EQ(states::CutsceneMessages::introductionbackground(false), "equipment_dungeon")
        << "before any floor";
    EXPECT_EQ(states::CutsceneMessages::introductionbackground(true), "equipment_gameshow");
    auto floor = std::make_shared<elements::Floor>();
    floor->style = elements::FloorStyle::DARKFOREST;
    states::Dungeon::state().floor.push_back(floor);
    EXPECT_EQ(states::CutsceneMessages::introductionbackground(false), "equipment_darkforest");
    EXPECT_EQ(states::CutsceneMessages::introductionbackground(true), "equipment_gameshow");
}

TEST_F(ViewCutsceneTest, AnIntroductionSplitsIntoLinesAndAnEmptyOneIntoNone) {
    struct Case {
        const char* text;
        Messages shown;
    };
    // A double bar parts the lines and blanks around each are trimmed, so "  Hello || there  "
    // becomes "Hello" and "there", both with the introduction's state. Blanks alone give an empty
    // list, not one empty message.
    const Case cases[] = {
        {"  Hello || there  ", {{"Hello", "sly"}, {"there", "sly"}}},
        {"One line", {{"One line", "sly"}}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        Cutscene::state().introductions.clear();
        introduce("nobody|other", c.text, 1, "sly");
        const dyn::Value vars = states::CutsceneMessages::introduction(false, "nobody");
        EXPECT_EQ(messages(vars, "messages"), c.shown) << c.text;
        EXPECT_EQ(vars.asDict().find("background")->asString(), "equipment_dungeon");
    }
    // With nothing to match, the result has the same shape as for a blank text: the key is there
    // and its list is empty.
    Cutscene::state().introductions.clear();
    EXPECT_TRUE(
        messages(states::CutsceneMessages::introduction(false, "nobody"), "messages").empty())
        << "no introduction fits";
}

TEST_F(ViewCutsceneTest, TheIntroductionTestPlaysEveryIntroductionButTheEndings) {
    introduce("Warrior", "A||B");
    introduce("JesterEpisodeWin", "ending");
    introduce("Witch", "C", 2, "angry");
    // In test mode the character is not used for choosing, so an empty name will do. Each
    // introduction kept is followed by a "-" in its own state, and the ending between the two
    // leaves no trace, not even a "-".
    const dyn::Value vars = states::CutsceneMessages::introduction(true, "");
    const Messages expected = {
        {"A", "normal"}, {"B", "normal"}, {"-", "normal"}, {"C", "angry"}, {"-", "angry"}};
    EXPECT_EQ(messages(vars, "messages"), expected);
    EXPECT_TRUE(vars.asDict().find("test")->asBool());
}

TEST_F(ViewCutsceneTest, AnEndingSplitsAtTheWheelSpinPlainAndInTestMode) {
    // The hash marks the wheel spin: "A" and "B" come before it and "C" after it.
    introduce("JesterEpisodeWin", " A || B # C ");
    // Test mode leaves this entry out although one of its two names is the character asked for.
    introduce("JesterEpisodeWin|Other", "never in the test");
    introduce("JesterEpisodeWin", "D");
    const std::string who = states::CutsceneMessages::endingcharacter("episodecomplete_jester");
    ASSERT_EQ(who, "JesterEpisodeWin");
    const dyn::Value test = states::CutsceneMessages::ending(who, true);
    // Test mode puts everything into the part before the spin and writes the spin and the end of
    // each ending as messages. "D" has no hash, so no spin message precedes its "(next)".
    const Messages before = {{"A", "normal"},     {"B", "normal"},      {"(wheel spins)", "normal"},
                             {"C", "normal"},     {"(next)", "normal"}, {"D", "normal"},
                             {"(next)", "normal"}};
    EXPECT_EQ(messages(test, "messages_beforespin"), before);
    EXPECT_EQ(messages(test, "messages_afterspin"), (Messages{{"(finished)", "normal"}}));
    // Keeps just the first ending, so plain mode has a single candidate and its result is fixed.
    Cutscene::state().introductions.resize(1);
    const dyn::Value plain = states::CutsceneMessages::ending(who, false);
    EXPECT_EQ(messages(plain, "messages_beforespin"), (Messages{{"A", "normal"}, {"B", "normal"}}));
    EXPECT_EQ(messages(plain, "messages_afterspin"), (Messages{{"C", "normal"}}));
    // A script without an ending character gives an empty name, not an error.
    EXPECT_EQ(states::CutsceneMessages::endingcharacter("episodecomplete_special1"), "");
}

TEST_F(ViewCutsceneTest, TheTestPagesBackLeadsToTheTranslatorScreen) {
    Screen::State& sc = Screen::state();
    // Window, stage and canvas share one size, so the stage position computed below can be sent as
    // a mouse event without scaling.
    sc.flashwidth = sc.windowwidth = sc.canvaswidth;
    sc.flashheight = sc.windowheight = sc.canvasheight;
    lumenkit::Scene::change(View::reflection());
    ASSERT_TRUE(View::state().selectcutscene);
    const auto& gui = ExtendedGui::state();
    // The button's top is 1.5 button heights above the bottom edge; half a height further down is
    // its middle, one height above the edge.
    const double x = StageSize::current().widthmid,
                 y = StageSize::current().height - 1.5 * gui.buttonheight + gui.buttonheight / 2;
    // Ninety frames at 60 a second make 1.5 seconds, which leaves time for the fade between the
    // click and the change of scene.
    for (int i = 0; i < 90; ++i) {
        kit::app::Event e;
        e.type = kit::app::EventType::MouseMove;
        e.x = x;
        e.y = y;
        kit::app::EventPump::shared().dispatch(e);
        clock.advanceFrames(1);
        Game::state().deltatime = 1.0 / 60;
        lumenkit::Core::state().delta = 1.0 / 60;
        kit::tween::Tweens::shared().update();
        // The press is reported in the third frame only, after the pointer has already been over
        // the button for two, so the page sees one click.
        lumenkit::Mouse::state().left.current = i == 2 ? 2 : 0;
        Gui::prepare();
        View::update();
        FadeControl::update();
        Gui::finish();
    }
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::TranslatorState::reflection());
}

TEST_F(ViewCutsceneTest, PlayingHidesTheTestPageAndRunsTheScript) {
    // Both scripts exist before they are played by name, and the wait keeps each from finishing
    // before its name is checked.
    cutscenefile("basicintro.txt", "wait(10);\n");
    cutscenefile("episodecomplete_special1.txt", "wait(10);\n");
    View::playintroduction();
    EXPECT_FALSE(View::state().selectcutscene);
    EXPECT_EQ(Cutscene::state().currentscriptname, "basicintro");
    // Shows the test page again, so the second check cannot pass on what the first call left
    // behind.
    View::reset();
    View::playepisodeending("episodecomplete_special1");
    EXPECT_FALSE(View::state().selectcutscene);
    EXPECT_EQ(Cutscene::state().currentscriptname, "episodecomplete_special1");
}

} // namespace
