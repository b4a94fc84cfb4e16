#pragma once

#include <string>
#include <vector>

// The game's buttons shown in the last frame with their labels as read, in screen
// coordinates, so that a scripted player can press one by its label.
class ShownButtons {
public:
    struct Entry {
        std::string label;
        // The label as the code names it, before translation: the same in every language.
        std::string key;
        double x = 0, y = 0, w = 0, h = 0;
        // Whether a press would reach it now (no die dragged, input on, no fade).
        bool clickable = false;
    };
    struct State {
        std::vector<Entry> shown;
        // The frame before's, to tell a button at rest from one on its way.
        std::vector<Entry> previous;
        void reset() { *this = State(); }
    };
    static State& state();
    // A new frame's buttons replace the last one's.
    static void startframe();
    static void add(Entry entry);
    static const std::vector<Entry>& shown();
    // Clickable, with its middle on the screen, where it stood the frame before: a hand can
    // press it there. A card's button waiting off the screen takes a press at its place, and
    // one sliding in has left the place by the time the press arrives.
    static bool reachable(const Entry& entry);
    // The first reachable button labelled label, as shown or by its untranslated key, or null.
    static const Entry* find(const std::string& label);
    // The labels shown, quoted, comma-separated, each translated one with its key in brackets;
    // unclickable, off-screen and moving ones marked.
    static std::string describe();
};
