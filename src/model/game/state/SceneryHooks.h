#pragma once

#include <functional>
#include <string>

namespace elements {
class Equipment;
class Fighter;
} // namespace elements

// What the run's rules ask of the scenery they cannot draw themselves: a shake, a fighter's
// new picture, the fight's backdrop. The screens install the handlers; an unset one does
// nothing, so the rules run the same without a screen.
struct SceneryHooks {
    // Shakes the screen for that many seconds.
    std::function<void(double seconds)> shake;
    // The fighter's picture follows its new sprite number.
    std::function<void(elements::Fighter&)> changeplayerpicture, changemonsterpicture;
    // The fight's backdrop turns by that much, or shows or hides one of its layers.
    std::function<void(double amount)> panbackdrop;
    std::function<void(const std::string& layer, bool shown)> showbackdroplayer;
    // The card's panel leaves the screen (it is made again when drawn).
    std::function<void(elements::Equipment&)> removecardpanel;

    static SceneryHooks& current();

    static void shakefor(double seconds);
    static void changeplayer(elements::Fighter& fighter);
    static void changemonster(elements::Fighter& fighter);
    static void pan(double amount);
    static void showlayer(const std::string& layer, bool shown);
    static void removepanel(elements::Equipment& card);
};
