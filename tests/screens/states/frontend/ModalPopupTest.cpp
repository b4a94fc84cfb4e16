/*
 * Drives a ModalPopup frame by frame and checks its button layout, the values it reports and what
 * it draws. A popup is built with a callback that appends to a list in the fixture, frames are run
 * with the pointer over a chosen button, and the list is then compared. The tests run a frame with
 * the mouse button up before the one with it down, so that the press is a fresh one. Popup, list
 * and drop switch all belong to the fixture, because the callback works on them through it.
 */
#include "support/game/UiFixture.h"

#include "game/art/Art.h"
#include "states/frontend/ModalPopup.h"

namespace {

using states::ModalPopup;

class ModalPopupTest : public UiFixture {
protected:
    void TearDown() override {
        popup.reset();
        UiFixture::TearDown();
    }
    void open(std::vector<std::string> labels, std::vector<std::string> values,
              std::vector<std::string> texts, bool withcallback = true) {
        // Left empty when no callback is wanted, so the popup has to cope with a press that has
        // nobody to tell.
        ModalPopup::Callback cb;
        if (withcallback)
            cb = [this](const dyn::Value& v) {
                reported.push_back(v.isNull() ? "null" : v.asString());
                // This destroys the popup while its own update() is still on the call stack, so
                // update() must not touch its members once the callback has returned.
                if (dropinside) popup.reset();
            };
        popup = std::make_unique<ModalPopup>(labels, values, texts, cb);
    }
    // One frame with the pointer on button i of n, pressed or not.
    void frameon(std::size_t i, std::size_t n, bool press) {
        // The window is half the logical screen.
        pointer((ModalPopup::buttonxs(n)[i] + 100) / 2, (ModalPopup::buttonrowy() + 50) / 2);
        // 2 is the frame of the press and 0 is a released button.
        lumenkit::Mouse::state().left.current = press ? 2 : 0;
        frame([this] {
            if (popup) popup->update();
        });
    }
    std::unique_ptr<ModalPopup> popup;
    std::vector<std::string> reported;
    bool dropinside = false;
};

TEST_F(ModalPopupTest, ButtonsShareTheCardsWidthEquallyAboveItsBottom) {
    // The n buttons stand 2526 / (n + 1) apart, counted from 354: two give 354 + 842 = 1196 and
    // 2038, three are 631.5 apart.
    EXPECT_EQ(ModalPopup::buttonxs(1), std::vector<double>{1617});
    EXPECT_EQ(ModalPopup::buttonxs(2), (std::vector<double>{1196, 2038}));
    EXPECT_EQ(ModalPopup::buttonxs(3), (std::vector<double>{985.5, 1617, 2248.5}));
    EXPECT_EQ(ModalPopup::buttonrowy(), 1566 - ExtendedGui::state().buttonheight);
}

TEST_F(ModalPopupTest, AClickReportsItsValueOnceAndTheCallbackMayDropThePopup) {
    open({"Okay", "Cancel"}, {"okay"}, {"Sure?"});
    frameon(1, 2, false);
    frameon(1, 2, true);
    frameon(1, 2, false);
    EXPECT_EQ(reported, std::vector<std::string>{"null"}) << "Cancel has no value";
    // Idle frames with the button up separate the two clicks, so that the second counts as a new
    // one.
    for (int i = 0; i < 30; ++i) frameon(0, 2, false);
    dropinside = true;
    frameon(0, 2, true);
    EXPECT_EQ(reported, (std::vector<std::string>{"null", "okay"}));
    EXPECT_EQ(popup, nullptr);
}

TEST_F(ModalPopupTest, WithoutACallbackOrButtonsNothingIsReported) {
    open({"Okay"}, {"okay"}, {"Note"}, false);
    frameon(0, 1, false);
    frameon(0, 1, true);
    // Now there is a callback but no button; the pointer goes where a single button would stand.
    open({}, {}, {"Note"});
    frameon(0, 1, false);
    frameon(0, 1, true);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(Art::getfillrect("popup_bkg").get_visible()) << "the card still draws";
}

TEST_F(ModalPopupTest, ExtraLabelsAndAMissingHeadlineAreLoggedNotRead) {
    open({"a", "b", "c", "d"}, {"1", "2", "3", "4"}, {});
    EXPECT_EQ(popup->buttonLabels.size(), 3u);
    frameon(2, 3, false);
    frameon(2, 3, true);
    // The third button is the last one kept, and it still reports the value at its own index.
    EXPECT_EQ(reported, std::vector<std::string>{"3"});
    const auto has = [&](const std::string& text) {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("A popup shows at most three buttons; 4 were given"));
    EXPECT_TRUE(has("A popup without a headline shows none"));
}

TEST_F(ModalPopupTest, FurtherLinesAreCentredAsABlockBetweenHeadlineAndButtons) {
    open({"Okay"}, {"okay"}, {"Head", "one", "two"});
    frameon(0, 1, false);
    const double h0 = Art::gettextfield("popup").get_height();
    // The band is what remains of 1080 after the headline, the button row and a margin of 0.05 *
    // 1080 = 54. Two lines of height h0 leave band - 2 * h0 spare, half of it above them.
    const double band = 1080 - (0.05 * 1080 + ExtendedGui::state().buttonheight + h0);
    EXPECT_DOUBLE_EQ(Art::gettextfield("popup").get_y(), 540);
    EXPECT_DOUBLE_EQ(Art::gettextfield("popup_0").get_y(), 540 + h0 + (band - 2 * h0) / 2);
}

} // namespace
