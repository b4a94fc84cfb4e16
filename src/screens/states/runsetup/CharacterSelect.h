#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"

namespace displayobjects {
class AnimatedAESprite;
class ISprite;
class LumenkitSprite;
} // namespace displayobjects
namespace dyn {
class Class;
}
namespace elements {
class ExtendedTextureAtlas;
}
namespace elements::templates {
class CharacterTemplate;
}

namespace states {

// The hub between runs: one character on stage at a time, the strip of icons and arrows to
// change it, and "Start", which begins its run directly or through the episode screen.
class CharacterSelect : public GameScreen<CharacterSelect> {
public:
    using CharacterPtr = std::shared_ptr<elements::templates::CharacterTemplate>;
    using SpritePtr = std::shared_ptr<displayobjects::LumenkitSprite>;
    using AnimatedPtr = std::shared_ptr<displayobjects::AnimatedAESprite>;
    using FigurePtr = std::shared_ptr<displayobjects::ISprite>;
    // The portraits' row stands whole above the two boards' tops.
    static constexpr double ICONSTEP = 180, ICONY = 222;
    // The icons' share of their step, so that a gap parts each from the next.
    static constexpr double ICONSHRINK = 0.84;
    // The room the row's steps share between the two signs' inner ropes, less the cursor's
    // frame round an end portrait: a longer row (the finale's door the seventh) steps closer,
    // where its last frame and tag ran into the right sign's rope.
    static constexpr double ICONROWROOM = 1190;
    // The step from one portrait to the next for a row of n.
    static double iconstep(std::size_t n);
    // Where the signs fly to while the character changes.
    static constexpr double SIGNAWAY = -2000;
    // The figures stand lowered from the screen's middle onto the stage's boards, their feet
    // on the line their shadow lies on.
    // Their feet stand left of their middle: each holds its sword, staff or wand out on its
    // right.
    static constexpr double FIGUREDROP = 225, FEETY = 1748, FEETX = -165;

    // A still look and a one-shot animation of the same element: the animation is drawn
    // while it plays.
    struct SelectElement {
        AnimatedPtr animated, base;
        bool animating = false;
    };

    struct Point {
        double x = 0, y = 0;
    };
    struct Rect {
        double x = 0, y = 0, width = 0, height = 0;
    };
    struct State {
        // Kept between visits.
        std::int32_t selectedcharacter = 0;
        double camerapanpercent = 0;
        bool drawcharselectmouse = false;
        // The figure and name sign on stage are the finale door's: they stand on its backdrop.
        bool atfinaledoor = false;
        // Rebuilt on every entry.
        std::vector<CharacterPtr> availablecharactertemplates;
        std::vector<bool> charavailable, charnew, charatendgame, charpostendgame;
        std::vector<std::int32_t> numepisodes;
        // Parallel to the list; a character whose figure is missing has null.
        std::vector<FigurePtr> currentcharacters;
        FigurePtr currentcharacter;
        std::vector<SpritePtr> charselect;
        std::vector<Point> charselectpositions;
        Rect charselectrect;
        // The frames around the chosen icon and the one under the pointer.
        Point charselectcursor, charselectcursormouse;
        std::shared_ptr<elements::ExtendedTextureAtlas> textureatlas;
        AnimatedPtr background;
        SpritePtr finalebackground;
        SelectElement sign, tempsign, leftarrow, rightarrow;
        bool showchallengebutton = false, showfinaledoor = false, playfinaledoor = false;
        bool episodesavailable = false, tooltipsset = false;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.CharacterSelect": the scene operations by name.
    static const dyn::Class& reflection();

    static void reset();
    static void screeninit();
    static void update();
    static void play();
    static void gotochallengescreen();
    static void decompose();
    static std::int32_t getnextcharacter(std::int32_t side);
    // --- the change of character and the camera (CharacterSelectAnimation.cpp) ---
    static void startanimation(std::int32_t side, std::int32_t target = -1);
    static void changecurrentcharacter(std::int32_t index);
    static void camerapan(double p);
    // The stage's left edge as the camera has panned it.
    static double stagex();
    static void camerapanleft();
    static void camerapanright(double delay = 0);
    // A figure's size: __scale for an animated one, scale for a still one.
    static double figurescale(displayobjects::ISprite& figure);
    static void setfigurescale(displayobjects::ISprite& figure, double scale);
    static double fullscale(displayobjects::ISprite& figure);
    // --- the episodes sign (CharacterSelectSign.cpp) ---
    // A hero's episodes, one a level.
    static constexpr std::int32_t EPISODES = 6;
    static void drawepisodessign();
    // Episodes 4 to 6 of a character are locked until it has won 2, 3 and 4.
    static bool episodelocked(std::int32_t level, std::int32_t won);
    // The icon under the pointer, -1 outside the strip or in its margins.
    static std::int32_t hoveredicon(double x, double y);
    // "Start" can begin a run: the character is playable and has an episode.
    static bool startable();

private:
    static void buildlist();
    static void clicks();
    static void drawsign();
    static void drawbuttons();
    static void makestage();
    static void makefigures();
    static FigurePtr stillfigure(const std::string& image, double dx, double dy);
    static FigurePtr animatedfigure(const std::string& character, const std::string& file,
                                    double dx, double dy);
    static void drawelement(SelectElement& e);
    static void drawarrows();
    static void drawcursors();
    static void drawshadow();
    static void signsout(std::int32_t old, const std::function<void()>& then);
    static void signsin(std::int32_t target);
};

} // namespace states
