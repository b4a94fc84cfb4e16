/*
 * Draws challenge cards in their different states into one picture and compares single pixels,
 * then checks the opacity rules as plain numbers. card() builds a button from a made-up template,
 * shoot() runs one complete frame around the drawing and returns it at a third of the logical
 * size, and at() converts logical positions to that size.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <filesystem>

#include "elements/templates/ChallengeTemplate.h"
#include "game/art/Art.h"
#include "states/runsetup/ChallengeButton.h"

namespace {

using states::ChallengeButton;

// Challenge cards drawn from the shipped art, a third of the logical screen.
class ChallengeButtonGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it has to be
        // asked for here before the art is loaded.
        if (HasFatalFailure()) return;
        shots = useshippedart("test/shots/runsetup");
    }
    void TearDown() override {
        // The buttons go first, while the fixture they were made and drawn under still stands.
        cards.clear();
        WidgetFixture::TearDown();
    }
    ChallengeButton& card(bool unlocked, bool accepted) {
        auto t = elements::templates::ChallengeTemplate::alloc();
        t->name = "Barnaby";
        t->iconname = "icon_barnaby";
        t->unlocked = unlocked;
        t->accepted = accepted;
        cards.push_back(std::make_unique<ChallengeButton>(t));
        // The reference stays good when more cards are added: the vector may move its pointers,
        // but not the buttons they own. The drawing test holds five at once.
        return *cards.back();
    }
    kit::gpu::Bitmap shoot(const std::function<void()>& draw) {
        Gui::prepare();
        // An update with nothing in it, so that draw() runs in the render part of the frame,
        // between endupdate() and endrender().
        Screen::startupdate();
        Screen::endupdate();
        draw();
        Screen::endrender();
        Gui::finish();
        return thirdshot();
    }
    static std::uint32_t at(const kit::gpu::Bitmap& shot, double x, double y) {
        // Logical 210 becomes pixel 70; fractions are cut off.
        return shot.pixel(static_cast<int>(x / 3), static_cast<int>(y / 3));
    }
    // Red is the top byte and green the next: 0xFF8040FF gives 0xFF and 0x80.
    static int red(std::uint32_t c) { return static_cast<int>(c >> 24 & 0xFF); }
    static int green(std::uint32_t c) { return static_cast<int>(c >> 16 & 0xFF); }

    std::filesystem::path shots;
    std::vector<std::unique_ptr<ChallengeButton>> cards;
};

TEST_F(ChallengeButtonGlTest, SelectedCardsWearPinkAndAReadyOneIsBrighter) {
    auto& lockedselected = card(false, false);
    auto& readyselected = card(true, false);
    auto& locked = card(false, false);
    auto& ready = card(true, false);
    auto& revealed = card(true, true);
    const auto shot = shoot([&] {
        lockedselected.draw(180, 1680, false, true);
        // Drawn 30 higher than the others, so the shared sample height of 1710 lies 60 below its
        // top edge, not 30, and is still inside the panel.
        readyselected.draw(600, 1650, false, true);
        locked.draw(1020, 1680);
        ready.draw(1440, 1680);
        revealed.draw(1860, 1680, true);
    });
    std::string error;
    // The picture is written before the colours are checked, so it is there to look at when one of
    // them fails.
    EXPECT_TRUE(shot.writePng((shots / "challenges.png").string(), error)) << error;
    // Inside the panel, clear of the picture and the name.
    const auto inside = [&](double x) { return at(shot, x + 30, 1680 + 30); };
    for (double x : {180.0, 600.0})
        EXPECT_GT(red(inside(x)), green(inside(x)) + 40) << x << std::hex << " " << inside(x);
    EXPECT_LE(red(inside(1020)), green(inside(1020)) + 10);
    EXPECT_GT(green(inside(1440)), green(inside(1020))) << "the ready card's white overlay";
    EXPECT_NE(inside(1860), inside(1020)) << "a revealed card's panel is brighter";
}

TEST_F(ChallengeButtonGlTest, SelectionAndHoverSetTheAlphas) {
    struct Case {
        bool revealed, hovered, selected;
        double content, panel;
    };
    // Unselected, content and panel share one value: 0.4, plus 0.3 if revealed and 0.2 if hovered,
    // so both together give 0.9. Selection lifts the content to 1.0, while the panel of a card
    // neither revealed nor hovered stops at 0.8.
    for (const Case& c : {Case{false, false, false, 0.4, 0.4}, Case{false, true, false, 0.6, 0.6},
                          Case{true, false, false, 0.7, 0.7}, Case{true, true, false, 0.9, 0.9},
                          Case{false, false, true, 1.0, 0.8}, Case{true, true, true, 1.0, 1.0}}) {
        EXPECT_DOUBLE_EQ(ChallengeButton::contentalpha(c.revealed, c.hovered, c.selected),
                         c.content);
        EXPECT_DOUBLE_EQ(ChallengeButton::panelalpha(c.revealed, c.hovered, c.selected), c.panel);
    }
}

} // namespace
