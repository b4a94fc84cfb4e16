#include "view/displayobjects/WidgetFixture.h"

#include <memory>
#include <vector>

#include "displayobjects/widgets/TitledPanel.h"

using displayobjects::TitledPanel;

namespace {

// A panel drawn frame after frame keeps its wrapped lines only while it is asked the same:
// new lines, another width or another face show at once.
class TitledPanelTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // The notices' face, as the game grows it from the small one.
        MyLocale::state().readablefont = MyLocale::state().gamefontsmall;
        panel = std::make_unique<TitledPanel>();
    }
    void TearDown() override {
        panel.reset();
        WidgetFixture::TearDown();
    }
    // The texts on the stage below the header's two, top to bottom.
    std::vector<std::string> shown(double width, const std::vector<std::string>& lines) {
        oneframe([&] {
            panel->draw(0, 0, width, 1200, "Heading");
            panel->notice(lines);
        });
        std::vector<std::string> out;
        for (const auto& c : stage->children())
            if (const auto* t = dynamic_cast<const kit::display::TextField*>(c.get()))
                if (t->text() != "Heading" && !t->text().empty()) out.push_back(t->text());
        return out;
    }
    std::unique_ptr<TitledPanel> panel;
};

TEST_F(TitledPanelTest, ItsLinesFollowWhatEachFrameAsks) {
    const std::vector<std::string> one = {"Nothing here yet"}, two = {"Something else"};
    const std::string longline = "A line long enough to need two rows on a narrow panel";
    struct Case {
        const char* name;
        double width;
        std::vector<std::string> lines;
        bool wrapped;
    };
    const Case cases[] = {
        {"first ask", 3000, one, false},
        {"the same again", 3000, one, false},
        {"other lines", 3000, two, false},
        {"a long line, wide", 3000, {longline}, false},
        {"the same line, narrow", 300, {longline}, true},
        {"back to wide", 3000, {longline}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = shown(c.width, c.lines);
        ASSERT_FALSE(got.empty());
        if (c.wrapped) {
            EXPECT_GT(got.size(), 1u);
        } else {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0], c.lines[0]);
        }
    }
}

} // namespace
