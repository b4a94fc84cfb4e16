/*
 * Drives form controls through whole Gui frames and checks what they return, what they draw and
 * who has the keyboard focus. A control is handed its value and returns the one to use next, while
 * focus, the changed flag and the text being edited live in shared state between frames. The tests
 * therefore depend on the order of their frames: a press (pointer state 2), then frames held (1)
 * or released (0). Here frame() runs one control per frame, and the TAB test builds its own frames
 * to hold two.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/widgets/GuiComponent.h"
#include "game/ui/GuiSettings.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/EventPump.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Quad.h"

using displayobjects::GuiComponent;

namespace {

// Form controls through the GUI: one frame is prepare, the control at a cursor, finish.
class GuiComponentTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so this one has to
        // stop by itself before it uses the settings.
        if (HasFatalFailure()) return;
        // Metrics of a readable size (the built-in font's are a few units).
        auto& s = *Gui::state().guisettings;
        s.scrollbarwidth = 60;
        s.inputboxsize = 100;
    }
    template <class F>
    auto frame(double cx, double cy, F control) {
        // The control must run between prepare and finish, with the cursor already moved. Its
        // result is kept so that finish runs before the caller checks anything.
        Gui::prepare();
        Gui::moveto(cx, cy);
        auto result = control();
        Gui::finish();
        return result;
    }
    void TearDown() override {
        // The parts go while the fixture they were drawn in is still up.
        c.dispose();
        WidgetFixture::TearDown();
    }
    GuiComponent c;
};

TEST_F(GuiComponentTest, ToggleClickedWhilePressedTurnsOn) {
    auto toggle = [&](bool v) { return c.radio("Sound", v); };
    pointer(105, 105, 2);
    EXPECT_TRUE(frame(100, 100, [&] { return toggle(false); }));
    EXPECT_TRUE(Gui::changed());
    EXPECT_TRUE(Gui::state().value.truth());
    ASSERT_EQ(c.boxes.size(), 6u);
    // The tick's two strokes show the value passed in.
    const auto ticked = [&] { return c.boxes[4]->quad->visible() && c.boxes[5]->quad->visible(); };
    // The click already returned true, but this frame was drawn from false, so the tick stays
    // hidden until the caller passes the new value back in.
    EXPECT_FALSE(c.boxes[4]->quad->visible() || c.boxes[5]->quad->visible());
    pointer(105, 105, 1);
    EXPECT_TRUE(frame(100, 100, [&] { return toggle(true); })) << "held: no click";
    EXPECT_FALSE(Gui::changed());
    EXPECT_TRUE(ticked());
}

TEST_F(GuiComponentTest, ToggleKeepsItsBoxWhereItWasBuilt) {
    frame(100, 100, [&] { return c.radio("Sound", false); });
    const float boxx = c.boxes[0]->quad->x();
    const double labelx = c.radioxoffset;
    EXPECT_GT(labelx, 100 + c.height) << "the label past its box";
    // The second cursor differs in both directions, so a part that follows it can be told from one
    // that stays. A label y over 250 can't come from the first row at 100.
    frame(400, 300, [&] { return c.radio("Sound", false); });
    EXPECT_EQ(c.boxes[0]->quad->x(), boxx);
    EXPECT_DOUBLE_EQ(c.radioxoffset, labelx) << "label x stays";
    EXPECT_GT(c.print->get_y(), 250) << "label y follows the cursor";
}

TEST_F(GuiComponentTest, AnotherKindRebuildsTheParts) {
    frame(100, 100, [&] { return c.radio("Sound", false); });
    // Held here, so the rebuilt parts cannot take its place in memory and pass for it.
    const auto mark = c.boxes[5]->quad;
    ASSERT_TRUE(onscreen(mark.get()));
    frame(100, 100, [&] { return c.input("name"); });
    EXPECT_FALSE(onscreen(mark.get()));
    EXPECT_TRUE(c.boxes.empty());
    EXPECT_EQ(c.guitype, GuiComponent::TEXTBOX);
    EXPECT_TRUE(c.fillrect && c.fillrect_cursor && c.fillrect_filled && c.print);
}

TEST_F(GuiComponentTest, PasswordModeShowsStars) {
    Gui::state().passwordmode = true;
    frame(100, 100, [&] { return c.input("abc"); });
    EXPECT_EQ(c.print->textfield->get_text(), "***");
}

TEST_F(GuiComponentTest, TextBoxEditsAndCommitsOnceOnAClickElsewhere) {
    // One call site, so one widget id in every frame.
    auto box = [&] { return c.input("old"); };
    pointer(110, 110, 2);
    EXPECT_EQ(frame(100, 100, box), "old");
    EXPECT_EQ(Gui::state().haskeyboardfocus, Gui::state().id);
    // Filling the buffer takes the place of typing. The box goes on returning the value passed in
    // until a press outside commits the buffer.
    lumenkit::Text::inputbuffer() = "new";
    pointer(110, 110, 2);
    EXPECT_EQ(frame(100, 100, box), "old") << "a click inside edits on";
    pointer(3000, 2000, 2);
    EXPECT_EQ(frame(100, 100, box), "new");
    EXPECT_TRUE(Gui::changed());
    pointer(3000, 2000, 0);
    // The commit is handed over in one frame. A caller that drops it gets its own old value back,
    // as here.
    EXPECT_EQ(frame(100, 100, box), "old");
}

// The caret blinks on the platform timer: shown when it stands past 200 of each 400 ms.
TEST_F(GuiComponentTest, CaretBlinksWhileTheBoxHasTheFocus) {
    kit::app::FakeClock clock;
    // The guard refers to the clock and is declared after it, so it is destroyed first.
    kit::app::ClockGuard guard{clock};
    auto box = [&] { return c.input("name"); };
    pointer(110, 110, 2);
    frame(100, 100, box);
    pointer(110, 110, 0);
    // Times count from the start of the test and the loop advances by the difference, 101 ms from
    // 100 to 201. At 600 the caret is 200 into its second cycle, not yet past 200, so it is
    // hidden.
    struct Case {
        std::int64_t ms;
        bool shown;
    } cases[] = {{100, false}, {201, true}, {399, true}, {400, false}, {600, false}};
    std::int64_t now = 0;
    for (const auto& k : cases) {
        clock.advanceMs(k.ms - now);
        now = k.ms;
        frame(100, 100, box);
        const auto& caret = c.fillrect_cursor->quad;
        // A caret with no quad and one taken off the screen both count as hidden.
        EXPECT_EQ(caret && onscreen(caret->quad.get()), k.shown) << k.ms;
    }
}

// The plain slider and the viewers' gripped one take the pointer alike.
TEST_F(GuiComponentTest, SliderFollowsThePointerWithinItsRange) {
    // The track is 1000 units long for values 0 to 10, so a pointer at 250 gives 2.5. Positions of
    // -50 and 1500 lie off the track and are held to 0 and 10.
    struct Case {
        double pointerx, want;
    } cases[] = {{250, 2.5}, {-50, 0}, {1500, 10}};
    for (const bool grip : {false, true}) {
        auto slide = [&] { return grip ? c.gripslider(1000, 0, 10, 5) : c.slider(1000, 0, 10, 5); };
        for (const auto& k : cases) {
            // The drag has to begin with a press on the track. After that the held pointer may
            // leave it and still set the value.
            pointer(0, 10, 2);
            frame(0, 0, slide);
            pointer(k.pointerx, 10, 1);
            EXPECT_DOUBLE_EQ(frame(0, 0, slide), k.want) << grip;
            EXPECT_TRUE(Gui::changed()) << "every held frame";
            // Letting go ends the drag, so the next case begins with a fresh press.
            pointer(0, 10, 0);
            frame(0, 0, slide);
        }
    }
}

TEST_F(GuiComponentTest, ScrollBarWithoutRangeKeepsItsKnobAtTheStart) {
    // Both ends of the range and the value are 3, so the value's share of the range would be 0 /
    // 0. The knob still has to get a finite place.
    frame(0, 0, [&] { return c.scrollbar(500, 3, 3, 3); });
    ASSERT_TRUE(c.fillrect_cursor->quad);
    EXPECT_DOUBLE_EQ(c.fillrect_cursor->quad->y, 1);
}

// TAB hands the focus on in drawing order: the first box drawn takes it, and the focused box
// commits so the next one drawn takes it.
TEST_F(GuiComponentTest, TabMovesTheFocusToTheNextBox) {
    kit::app::EventPump pump;
    lumenkit::Input::init(nullptr, &pump);
    GuiComponent other;
    auto tab = [&](kit::app::EventType type) {
        kit::app::Event e;
        e.type = type;
        e.keyCode = 9;
        pump.dispatch(e);
    };
    std::string first, second;
    auto frames = [&] {
        Gui::prepare();
        Gui::moveto(100, 100);
        first = c.input("a");
        Gui::moveto(100, 400);
        // Read between the two boxes, this is the focus as the first one left it. Comparing it
        // with the focus after the frame shows whether the second box took it as well.
        const std::string id = Gui::state().haskeyboardfocus;
        second = other.input("b");
        Gui::finish();
        lumenkit::Input::update();
        return id;
    };
    tab(kit::app::EventType::KeyDown);
    const std::string focusedfirst = frames();
    EXPECT_FALSE(focusedfirst.empty()) << "the first box drawn took it";
    const std::string afterfirst = Gui::state().haskeyboardfocus;
    EXPECT_EQ(afterfirst, focusedfirst) << "the second box did not see the same press";
    // The release gets a frame of its own, so the next key down is a new press.
    tab(kit::app::EventType::KeyUp);
    frames();
    tab(kit::app::EventType::KeyDown);
    frames();
    EXPECT_EQ(first, "a") << "the first box committed its text";
    EXPECT_FALSE(Gui::state().haskeyboardfocus.empty());
    EXPECT_NE(Gui::state().haskeyboardfocus, afterfirst) << "the second box has it now";
    // The fixture disposes of c alone, and the input was given the address of this local pump.
    // Both must be let go before the test returns, which an ASSERT failing above would skip.
    other.dispose();
    lumenkit::Input::teardown();
}

} // namespace
