#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class Button;
}

namespace states {

// A message over the current screen: shade, card, headline and lines, up to three buttons.
// A click reports its button's value (null when it has none) to the callback in the same
// frame; the owner decides whether the popup closes, and may destroy it from the callback.
class ModalPopup : public dyn::Reflected {
public:
    static constexpr std::size_t MAXBUTTONS = 3;
    using Callback = std::function<void(const dyn::Value&)>;

    ModalPopup(std::vector<std::string> buttonLabels, std::vector<std::string> buttonValues,
               std::vector<std::string> texts, Callback callback, double shadeAlpha = 0.5);
    ~ModalPopup() override;
    ModalPopup(const ModalPopup&) = delete;
    ModalPopup& operator=(const ModalPopup&) = delete;
    // "states.ModalPopup".
    static const dyn::Class& reflection();

    void update();
    void destroy();
    void onClick(const dyn::Value& value);

    // The button row's top and the left edge of each of n buttons on the card.
    static double buttonrowy();
    static std::vector<double> buttonxs(std::size_t n);

    std::vector<std::shared_ptr<displayobjects::Button>> button;
    double shadeAlpha = 0.5;
    std::vector<std::string> buttonLabels;
    std::vector<std::string> buttonValues;
    std::vector<std::string> texts;
    Callback callback;

private:
    void drawtexts();
};

} // namespace states
