#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "states/frontend/GameScreen.h"

namespace displayobjects {
class AnimatedAESprite;
class CutsceneSprite;
class FillRect;
class LumenkitSprite;
} // namespace displayobjects
namespace dyn {
class Class;
}
class LocaleFont;
namespace elements::templates {
class EpisodeTemplate;
}

namespace states {

// The screen that closes a run: the rewards of the end-game report one after another (the
// scorecard of a won episode, each new character, the challenges completed), then the way
// on to character select or the challenge screen.
class GameComplete : public GameScreen<GameComplete> {
public:
    using EpisodePtr = std::shared_ptr<elements::templates::EpisodeTemplate>;
    using SpritePtr = std::shared_ptr<displayobjects::LumenkitSprite>;
    using AnimatedPtr = std::shared_ptr<displayobjects::AnimatedAESprite>;
    static constexpr std::size_t ROWS = 6, EPISODES = 6;
    static const std::array<const char*, ROWS> CHARACTERS;

    // One line of the plate beside the unlocked hero: its text, ink, face and the gap above it.
    struct NewcomerRow {
        std::string text;
        int colour;
        std::shared_ptr<LocaleFont> font;
        double before;
    };

    struct State {
        // "endgame", "unlockedcharacter", "unlockedchallenges" or "completedepisode".
        std::string state;
        std::vector<std::string> endtext;
        std::int32_t winanimationstate = 0;
        std::string unlockedcharacter;
        std::vector<std::string> challengelist;
        bool scorecard_created = false;
        SpritePtr background;
        std::shared_ptr<displayobjects::FillRect> alphabox;
        AnimatedPtr winanimation_intro, winanimation_loop, redstarbacking;
        std::shared_ptr<displayobjects::CutsceneSprite> playersprite;
        // The plates either side of the unlocked hero that tell who it is (left) and what it
        // starts with (right), and their lines, wrapped once when the hero comes on.
        std::array<SpritePtr, 2> newcomerplates;
        std::array<std::vector<NewcomerRow>, 2> newcomerrows;
        std::vector<SpritePtr> challengebacking, scorecard_backing, scorecard_charicons;
        // The pink inside the framed plate of the row just played, null on the others.
        std::vector<SpritePtr> scorecard_tint;
        // Row x 6 + episode index; null past a character's list of episodes.
        std::vector<EpisodePtr> scorecard_episode;
        std::vector<bool> scorecard_unlocked;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.GameComplete": the entry and scene operations by name.
    static const dyn::Class& reflection();

    static void openfromloss();
    static void newopengamecomplete();
    static void oldopengamecomplete();
    // A new visit makes the scorecard anew.
    static void reset() { state().scorecard_created = false; }
    static void screeninit();
    static void update();
    static void decompose();
    static void getnextreward(bool immediate = false);
    static void showcompletedepisodes();
    static void showunlockedcharacter(const std::string& name);
    static void showunlockedchallenges();
    static void showchallenge(std::int32_t index, std::int32_t layout);
    static void showscorecard();
    static void showscorerow(std::size_t row);
    static void showlockedrow(std::size_t row);
    // How a locked row's hero opens, translated; the last hero's stays a secret.
    static std::string unlockhint(std::size_t row);
    // The alpha of a scorecard die: full for the active or a won episode, faint on an
    // unlocked row, fainter on a locked one; a missing episode counts as not won.
    static double diealpha(const EpisodePtr& episode, bool unlocked);
    static bool episodewon(const EpisodePtr& episode);
    // The y of the challenge panel index in a layout of 1, 2 or 3 panels.
    static double challengey(std::int32_t index, std::int32_t layout);

private:
    static void buildscorecard();
    static void dropplayersprite();
    static void drawstate(double& buttons);
    static void drawnewcomer();
    static void button(double y);
};

} // namespace states
