#pragma once

#include <functional>
#include <string>

namespace elements {

// The floor screen's fades, texts and backdrop that a node's activation asks for on its
// way to what the node holds. The screens install the handlers once; no reset clears them.
// Unset, nothing is drawn and a step waiting for the screen to be covered runs at once.
struct NodeTransitions {
    using Step = std::function<void()>;

    std::function<bool()> onfading;
    std::function<void(Step covered)> onfadeout;
    std::function<void(double x, double y, Step covered)> oncirclefadeout;
    std::function<void()> onfadein;
    std::function<void(bool super, Step covered)> oncombatfadeout;
    std::function<void()> oncombatfadein;
    std::function<void(double x, double y, const std::string& text)> onfloattext;
    // Ziza Rava's entrance: the floor's backdrop leaves its idle layer.
    std::function<void()> onbackdropentrance;

    static NodeTransitions& current();
    static bool fading();
    static void fadeout(Step covered);
    static void circlefadeout(double x, double y, Step covered);
    static void fadein();
    static void combatfadeout(bool super, Step covered);
    static void combatfadein();
    static void floattext(double x, double y, const std::string& text);
    static void backdropentrance();
};

} // namespace elements
