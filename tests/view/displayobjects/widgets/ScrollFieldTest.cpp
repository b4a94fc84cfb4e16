/*
 * Drives ScrollField one frame at a time with a set wheel and pointer, then reads the control's
 * position and selection and the widgets it drew. Those widgets live in shared Art maps under
 * names made of the list's id, a part and a row number, such as "listlist2" for row 2 of "list".
 * The control keeps the state between frames, while TearDown clears the widgets.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/ScrollField.h"
#include "game/art/Art.h"
#include "lumenkit/Input.h"

using displayobjects::ScrollField;
using displayobjects::ScrollFieldControl;

namespace {

class ScrollFieldTest : public WidgetFixture {
protected:
    void update(ScrollFieldControl& c, const std::string& id = "list", double y = 0) {
        Gui::prepare();
        ScrollField::update(c, id, 0, y);
        Gui::finish();
        // The wheel value is shared and stays as set, so without this reset the next update would
        // scroll again.
        lumenkit::Mouse::mousewheel() = 0;
    }
    static ScrollFieldControl control(int n, int maxitems, double position = 0) {
        ScrollFieldControl c;
        // Items are named by index, so row r at position p shows item p + r.
        for (int i = 0; i < n; ++i) c.list.push_back("item" + std::to_string(i));
        c.maxitems = maxitems;
        c.scrollbar = position;
        return c;
    }
    void TearDown() override {
        Art::clearupdisplayobjects();
        WidgetFixture::TearDown();
    }
};

TEST_F(ScrollFieldTest, ShortListShowsItsRowsWithoutABar) {
    auto c = control(3, 10);
    // Three items fit in ten rows, so the wheel has nothing to scroll and no bar enters the gui
    // map.
    lumenkit::Mouse::mousewheel() = -1;
    update(c);
    EXPECT_EQ(c.scrollbar, 0);
    EXPECT_EQ(Art::state().guimap.size(), 0u);
    EXPECT_EQ(Art::gettextfield("listlist2").textfield->get_text(), "item2");
}

TEST_F(ScrollFieldTest, WheelStopsAtBothEnds) {
    struct Case {
        double from;
        int wheel;
        // The last position is 30 - 10 = 20. A wheel of -1 moves down one item and 1 moves up one,
        // held within 0 to 20.
        double want;
    } cases[] = {{20, -1, 20}, {20, 1, 19}, {0, 1, 0}, {5, -1, 6}};
    for (const auto& k : cases) {
        auto c = control(30, 10, k.from);
        lumenkit::Mouse::mousewheel() = k.wheel;
        update(c);
        EXPECT_EQ(c.scrollbar, k.want) << k.from << " " << k.wheel;
    }
}

TEST_F(ScrollFieldTest, OneWheelMovesEveryLongList) {
    auto a = control(30, 10, 5), b = control(30, 10, 5);
    lumenkit::Mouse::mousewheel() = -1;
    // Written out instead of calling the helper twice, because the helper resets the wheel after
    // its one list and the second would not move.
    Gui::prepare();
    ScrollField::update(a, "a");
    ScrollField::update(b, "b", 960);
    Gui::finish();
    EXPECT_EQ(a.scrollbar, 6);
    EXPECT_EQ(b.scrollbar, 6);
}

TEST_F(ScrollFieldTest, AClickSelectsForOneFrame) {
    auto c = control(30, 10, 5);
    // Rows are 72 high, so y 154 falls in row 2, which spans 144 to 216. From position 5 that is
    // item 5 + 2 = 7.
    pointer(100, 72 * 2 + 10, 2);
    update(c);
    EXPECT_EQ(c.selected, "item7");
    EXPECT_EQ(Art::gettextfield("listlist2").textfield->get_text(), "item7");
    pointer(100, 72 * 2 + 10, 0);
    // An update without a click empties the selection, so a caller has to read it in the frame of
    // the click.
    update(c);
    EXPECT_EQ(c.selected, "");
}

TEST_F(ScrollFieldTest, SuppressedInputNeitherLightsNorSelects) {
    auto c = control(3, 10);
    lumenkit::Input::suppress() = true;
    pointer(100, 10, 2);
    update(c);
    EXPECT_EQ(c.selected, "");
    // The flag is shared, so it is put back here. EXPECT does not leave the test early, so this
    // line is reached even when the check fails.
    lumenkit::Input::suppress() = false;
}

// A framed list names a labelled item by its label with the item small under it, tags the
// marked rows in words rather than tinting them, and edges only the chosen row in gold.
TEST_F(ScrollFieldTest, AFramedRowShowsItsLabelItsTagAndWhetherItIsChosen) {
    ScrollFieldControl c;
    c.framed = true;
    c.list = {"amod", "bmod"};
    c.labels = {{"amod", "First mod"}};
    c.marked = {"bmod"};
    c.marktag = "Added";
    // Asked once the other settings are in place, since the row height depends on the control:
    // labels make its rows taller.
    c.maxitems = ScrollField::rowsfitting(c, 1000);
    const auto text = [](const std::string& name) {
        return Art::gettextfield(name).textfield->get_text();
    };
    // A rectangle may have no quad, or one that is off the stage; both count as not shown.
    const auto shown = [](const std::string& name) {
        const auto& rect = Art::getfillrect(name);
        return rect.quad && rect.quad->attached;
    };
    struct Case {
        std::string chosen;
        bool edge0, edge1;
    } cases[] = {{"amod", true, false}, {"bmod", false, true}, {"", false, false}};
    // The same control and widgets serve all three cases, so an edge from the case before has to
    // be taken away again.
    for (const Case& k : cases) {
        c.chosen = k.chosen;
        update(c);
        EXPECT_EQ(text("listlist0"), "First mod");
        EXPECT_EQ(text("listitem0"), "amod");
        EXPECT_EQ(text("listlist1"), "bmod") << "an item without a label shows as it is";
        EXPECT_EQ(text("listtagword1"), "Added");
        EXPECT_TRUE(Art::getplate("listtag1").shown());
        EXPECT_FALSE(Art::getplate("listtag0").shown()) << "only the marked rows carry the tag";
        EXPECT_EQ(shown("listedge0"), k.edge0) << k.chosen;
        EXPECT_EQ(shown("listedge1"), k.edge1) << k.chosen;
    }
    EXPECT_GT(ScrollField::rowheight(c), ScrollField::FRAMEDROWHEIGHT)
        << "two lines need a taller row";
}

TEST_F(ScrollFieldTest, PanelReachesTheBottomWithoutAHeight) {
    auto c = control(3, 10);
    update(c, "list", 400);
    // The screen is 2160 high, so a panel starting at 400 is 2160 - 400 = 1760 high.
    EXPECT_DOUBLE_EQ(Art::getfillrect("list").quad->get_height(), 1760);
}

} // namespace
