#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace displayobjects {
class ISprite;
class LumenkitSprite;
} // namespace displayobjects
namespace dyn {
class Class;
}
namespace elements::templates {
class CharacterTemplate;
}

namespace states {

// The hub between runs: one character on stage at a time, the strip of icons and arrows to
// change it, and "Start", which begins its run directly or through the episode screen.
class CharacterSelect {
public:
    using CharacterPtr = std::shared_ptr<elements::templates::CharacterTemplate>;
    using SpritePtr = std::shared_ptr<displayobjects::LumenkitSprite>;
    static constexpr double ICONSTEP = 180, ICONY = 261;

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
        // Rebuilt on every entry.
        std::vector<CharacterPtr> availablecharactertemplates;
        std::vector<bool> charavailable, charnew, charatendgame, charpostendgame;
        std::vector<std::int32_t> numepisodes;
        std::vector<SpritePtr> currentcharacters, charselect;
        std::vector<Point> charselectpositions;
        Rect charselectrect;
        SpritePtr charselectcursor, charselectcursormouse;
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
    static void changescene(const dyn::Class& next);
    static void decompose();
    static std::int32_t getnextcharacter(std::int32_t side);
    static void startanimation(std::int32_t side, std::int32_t target = -1);
    // The icon under the pointer, -1 outside the strip or in its margins.
    static std::int32_t hoveredicon(double x, double y);
    // "Start" can begin a run: the character is playable and has an episode.
    static bool startable();

private:
    static void buildlist();
    static void clicks();
    static void drawsign();
    static void drawbuttons();
};

} // namespace states
