/*
 * Draws a modal card over the current screen, centred and sized from the stage, and reports a
 * button click through a callback. Each update paints shade, card, texts and buttons from back to
 * front, and calls the callback last because it may destroy the popup. Labels, values and buttons
 * are matched by index, and destroy empties all three together with the callback.
 */
#include "states/frontend/ModalPopup.h"

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "dyn/ClassBuilder.h"
#include "game/art/Art.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "kit/log/Log.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

struct Card {
    int x, y, w, h;
};

// Half the stage each way, centred, cut to whole pixels: a 1920 by 1080 stage gives x 480, y 270,
// 960 wide and 540 high. It is worked out anew on each call, so the layout follows a resize.
Card card() {
    return {static_cast<int>(StageSize::current().width * 0.25), static_cast<int>(StageSize::current().height * 0.25),
            static_cast<int>(StageSize::current().width * 0.5), static_cast<int>(StageSize::current().height * 0.5)};
}

} // namespace

ModalPopup::ModalPopup(std::vector<std::string> labels, std::vector<std::string> values,
                       std::vector<std::string> lines, Callback cb, double alpha)
    : shadeAlpha(alpha), buttonLabels(std::move(labels)), buttonValues(std::move(values)),
      texts(std::move(lines)), callback(std::move(cb)) {
    // All three buttons are made however many labels there are; update shows only those with a
    // label.
    for (std::size_t i = 0; i < MAXBUTTONS; ++i)
        button.push_back(std::make_shared<displayobjects::Button>());
    // The popup owns three buttons: more labels cannot be shown.
    if (buttonLabels.size() > MAXBUTTONS) {
        kit::log::Log::warning("A popup shows at most three buttons; " +
                               std::to_string(buttonLabels.size()) + " were given");
        buttonLabels.resize(MAXBUTTONS);
    }
    if (texts.empty()) kit::log::Log::warning("A popup without a headline shows none");
}

// Also correct after an explicit destroy, since the second pass finds empty lists.
ModalPopup::~ModalPopup() { destroy(); }

double ModalPopup::buttonrowy() {
    const Card c = card();
    return c.y + 0.95 * c.h - ExtendedGui::state().buttonheight;
}

// Shares the free width into n + 1 equal gaps. With a card at x 480, 960 wide, and three buttons
// of 200, the gap is (960 - 600) / 4 = 90 and the left edges are 570, 860 and 1150.
std::vector<double> ModalPopup::buttonxs(std::size_t n) {
    const Card c = card();
    const int bw = ExtendedGui::state().buttonwidth;
    const double gap = static_cast<double>(c.w - static_cast<int>(n) * bw) / (n + 1);
    std::vector<double> xs;
    for (std::size_t i = 0; i < n; ++i) xs.push_back(c.x + gap + i * (bw + gap));
    return xs;
}

void ModalPopup::update() {
    auto& shade = Art::getfillrect("popup_shade");
    shade.show(0, 0, StageSize::current().width, StageSize::current().height, 0x00000A, shadeAlpha);
    shade.draw();
    const Card c = card();
    auto& back = Art::getfillrect("popup_bkg");
    back.show(c.x, c.y, c.w, c.h, lumenkit::Col::DARKGREEN, 1.0);
    back.draw();
    drawtexts();
    // The click is only noted inside the loop, so the remaining buttons are still drawn before it
    // is reported.
    bool clicked = false;
    dyn::Value value;
    const auto xs = buttonxs(buttonLabels.size());
    for (std::size_t i = 0; i < buttonLabels.size() && i < button.size(); ++i) {
        auto& b = *button[i];
        b.active = true;
        Gui::moveto(xs[i], buttonrowy());
        if (b.show(buttonLabels[i], 3)) {
            clicked = true;
            value = i < buttonValues.size() ? dyn::Value(buttonValues[i]) : dyn::Value();
        }
        b.draw();
    }
    // The callback may destroy this popup: nothing of it is touched afterwards.
    if (clicked && callback) {
        // Calling through a local copy keeps the function alive while it runs, even if it calls
        // destroy, which clears the member.
        const Callback report = callback;
        report(value);
    }
}

void ModalPopup::drawtexts() {
    const Card c = card();
    const double x = static_cast<int>(c.x + c.w * 0.5);
    const std::string headline = texts.empty() ? "" : texts[0];
    auto& head = Art::gettextfield("popup");
    head.drawtranslate(x, c.y, headline, 0xFFFFFF, 1.0, nullptr, lumenkit::Text::CENTER);
    const double h0 = head.get_height();
    const std::size_t n = texts.empty() ? 0 : texts.size() - 1;
    const double band = c.h - (0.05 * c.h + ExtendedGui::state().buttonheight + h0);
    // Centres the lines between headline and button row, taking each to be as tall as the
    // headline. With a band of 353, two lines and a headline of 60, they start (353 - 120) / 2 =
    // 116.5 below the headline.
    double y = c.y + h0 + (band - n * h0) * 0.5;
    for (std::size_t i = 0; i < n; ++i) {
        auto& line = Art::gettextfield("popup_" + std::to_string(i));
        line.drawtranslate(x, y, texts[i + 1], 0xFFFFFF, 1.0, nullptr, lumenkit::Text::CENTER);
        y += line.get_height();
    }
}

// May be called repeatedly. The texts stay, so a later update would still draw the card and its
// headline, but no buttons.
void ModalPopup::destroy() {
    for (auto& b : button)
        if (b) b->remove();
    button.clear();
    buttonLabels.clear();
    buttonValues.clear();
    callback = nullptr;
}

void ModalPopup::onClick(const dyn::Value& value) {
    if (callback) callback(value);
}

const dyn::Class& ModalPopup::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<ModalPopup>("states.ModalPopup")
                                       .method("update", &ModalPopup::update)
                                       .method("destroy", &ModalPopup::destroy)
                                       .field("shadeAlpha", &ModalPopup::shadeAlpha)
                                       .build();
    return cls;
}

} // namespace states
