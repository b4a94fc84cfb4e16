#include "view/displayobjects/WidgetFixture.h"

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "dyn/Dict.h"
#include "game/ui/Pal.h"
#include "game/ui/ShownButtons.h"
#include "game/state/StageSize.h"

using displayobjects::Button;

namespace {

class ButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        for (int col : {0, 3}) {
            const auto base = Pal::getbuttontileset(col);
            for (const char* look : {"_normal", "_hot", "_active"})
                picture(base + look, 628, 152, 0x808080FF);
        }
        for (int i = 1; i <= 6; ++i) picture("ui/dice/dice" + std::to_string(i), 247, 247, ~0u);
        picture("ui/dice/locked", 247, 247, ~0u);
    }
    // One frame of 1/60 s with the pointer at (x, y); the button sits at (1000, 500).
    bool frame(Button& b, double x, double y, int left, const std::string& label = "Go",
               int col = 0, const std::string& reason = "") {
        pointer(x, y, left);
        lumenkit::Core::state().delta = 1.0 / 60;
        Gui::prepare();
        Gui::moveto(1000, 500);
        const bool clicked = b.show(label, col, reason);
        b.draw();
        Gui::finish();
        return clicked;
    }
};

TEST_F(ButtonTest, LooksClickFrameAndCooldown) {
    Button b;
    EXPECT_FALSE(frame(b, 0, 0, 0));
    EXPECT_EQ(b.buttonimage->get_frame(), 0);
    EXPECT_EQ(b.x, 1000);
    EXPECT_EQ(b.textfield->x, 1314) << "label centred on the button";
    EXPECT_FALSE(frame(b, 1100, 550, 0));
    EXPECT_EQ(b.buttonimage->get_frame(), 1) << "hot";
    EXPECT_TRUE(frame(b, 1100, 550, 2)) << "the click is the press";
    EXPECT_EQ(b.buttonimage->get_frame(), 2);
    EXPECT_FALSE(frame(b, 1100, 550, 1)) << "held: no repeat";
    frame(b, 1100, 550, 0);
    // Less than 0.3 s of frames later: ignored, the look frozen.
    for (int i = 0; i < 8; ++i) frame(b, 0, 0, 0);
    EXPECT_FALSE(frame(b, 1100, 550, 2));
    EXPECT_EQ(b.buttonimage->get_frame(), 2);
    for (int i = 0; i < 20; ++i) frame(b, 1100, 550, 0);
    EXPECT_TRUE(frame(b, 1100, 550, 2));
}

TEST_F(ButtonTest, GatesSwallowClicks) {
    Button b;
    Game::ui().active_dice = 1;
    EXPECT_FALSE(frame(b, 1100, 550, 2)) << "a die is dragged";
    EXPECT_EQ(b.buttonimage->get_frame(), 0);
    Game::ui().active_dice = 0;
    FadeControl::state().fademode = 1;
    EXPECT_FALSE(frame(b, 1100, 550, 2)) << "during a transition";
    EXPECT_EQ(b.spamdelay, 0) << "the cooldown still starts";
    FadeControl::state().fademode = 0;
    b.active = false;
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(frame(b, 1100, 550, i % 2 ? 2 : 0));
    EXPECT_GE(b.spamdelay, 0.3) << "the cooldown advances while inactive";
}

TEST_F(ButtonTest, RebuildsOnLabelColourOrLanguageOnly) {
    Button b;
    frame(b, 0, 0, 0, "Go", 0, "Costs 1");
    // Held, so a rebuilt picture cannot take the old one's address.
    auto first = b.buttonimage;
    EXPECT_TRUE(b.showreason);
    frame(b, 0, 0, 0, "Go", 0, "Costs 2");
    EXPECT_EQ(b.buttonimage, first) << "a reason alone keeps the button";
    EXPECT_EQ(b.reason->get_text(), "Costs 1");
    frame(b, 0, 0, 0, "Go", 3);
    EXPECT_NE(b.buttonimage, first);
    EXPECT_FALSE(b.showreason) << "rebuilt without a reason";
    first = b.buttonimage;
    MyLocale::state().currentlanguage = "ru";
    frame(b, 0, 0, 0, "Go", 3);
    EXPECT_NE(b.buttonimage, first);
    b.remove();
    EXPECT_TRUE(stage->children().empty());
    b.remove();
}

TEST_F(ButtonTest, DiceFacesLockedAndHidden) {
    Button b;
    auto dice = [&](int value, double x, int left) {
        pointer(x, 600, left);
        lumenkit::Core::state().delta = 1.0;
        Gui::prepare();
        Gui::moveto(1000, 500);
        const bool clicked = b.dicebutton(value);
        Gui::finish();
        return clicked;
    };
    EXPECT_FALSE(dice(3, 0, 0));
    EXPECT_EQ(b.buttonimage->get_frame(), 2);
    EXPECT_NEAR(b.buttonimage->get_alpha(), 0.75, 1e-9);
    EXPECT_TRUE(dice(7, 1100, 2)) << "the locked face clicks";
    EXPECT_EQ(b.buttonimage->get_frame(), 6);
    EXPECT_FALSE(dice(8, 1100, 2));
    EXPECT_TRUE(b.buttonimage->blankframe) << "value 8 shows nothing";
}

// A scripted player finds a button by the label it shows (translated) or by its untranslated
// key, the shown label first, where it is drawn, and only while a press would reach it; the
// next frame starts a new list.
TEST_F(ButtonTest, ShownButtonsAreListedByLabelWhileClickable) {
    MyLocale::state().dictionary = std::make_shared<dyn::Dict>();
    MyLocale::state().dictionary->set("Go", dyn::Value("Los"));
    MyLocale::state().dictionary->set("Halt", dyn::Value("Go"));
    Button go, stop, halt;
    stop.active = false;
    auto both = [&] {
        Gui::prepare();
        Gui::moveto(1000, 500);
        go.show("Go");
        Gui::moveto(100, 200);
        stop.show("Stop");
        Gui::moveto(100, 800);
        halt.show("Halt");
        Gui::finish();
    };
    both();
    both();
    const ShownButtons::Entry* e = ShownButtons::find("Los");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ((std::vector<double>{e->x, e->y, e->w, e->h}),
              (std::vector<double>{1000, 500, 628, 152}));
    // "Halt" shows "Go": the shown label wins over the other button's key.
    ASSERT_NE(ShownButtons::find("Go"), nullptr);
    EXPECT_EQ(ShownButtons::find("Go")->y, 800);
    ASSERT_NE(ShownButtons::find("Halt"), nullptr) << "by its key";
    EXPECT_EQ(ShownButtons::find("Halt")->y, 800);
    EXPECT_EQ(ShownButtons::find("Stop"), nullptr) << "inactive";
    EXPECT_EQ(ShownButtons::describe(), "\"Los\" [Go], \"Stop\" (not clickable), \"Go\" [Halt]");
    FadeControl::state().fademode = 1;
    both();
    EXPECT_EQ(ShownButtons::find("Los"), nullptr) << "a fade swallows presses";
    FadeControl::state().fademode = 0;
    Gui::prepare();
    EXPECT_TRUE(ShownButtons::shown().empty());
}

// A button waiting off the screen (a card parked before it slides in) takes a press at its
// place, but no pointer gets there: a scripted player waits until its middle is on the screen.
TEST_F(ButtonTest, AScriptedPlayerOnlyFindsButtonsWithTheirMiddleOnTheScreen) {
    struct Case {
        double x, y;
        bool found;
    };
    const double w = StageSize::current().width, h = StageSize::current().height;
    const std::vector<Case> cases = {
        {-704, 986, false}, {-314, 986, true}, {w - 314, 986, false}, {w - 315, 986, true},
        {1000, -77, false}, {1000, -76, true}, {1000, h - 76, false}, {1000, h - 77, true},
    };
    for (const Case& c : cases) {
        Button go;
        for (int frame = 0; frame < 2; ++frame) {
            Gui::prepare();
            Gui::moveto(c.x, c.y);
            go.show("Go");
            Gui::finish();
        }
        EXPECT_EQ(ShownButtons::find("Go") != nullptr, c.found) << c.x << ", " << c.y;
        EXPECT_EQ(ShownButtons::describe(),
                  c.found ? "\"Go\"" : "\"Go\" (off the screen or moving)");
    }
}

// A button sliding in is found once it stands where it stood the frame before.
TEST_F(ButtonTest, AScriptedPlayerWaitsForAButtonToComeToRest) {
    Button go;
    const std::vector<std::pair<double, bool>> frames = {
        {400, false}, {900, false}, {1000, false}, {1000, true}, {1000, true}};
    for (const auto& [x, found] : frames) {
        Gui::prepare();
        Gui::moveto(x, 500);
        go.show("Go");
        Gui::finish();
        EXPECT_EQ(ShownButtons::find("Go") != nullptr, found) << x;
    }
}

} // namespace
