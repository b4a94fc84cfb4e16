#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"
#include "dyn/Value.h"
#include "states/fight/Positionoffsets.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AmbientMotes;
class AnimatedBackground;
class Button;
class DrawImage;
class FillRect;
class LumenkitSprite;
class Print;
class Statusbar;
} // namespace displayobjects
namespace elements {
class LevelUpReward;
class WinCombatAnimation;
} // namespace elements

namespace states {

class ExperienceGauge;
class RewardChest;

// The screen after a won fight: the banner, the experience counted point by point with a
// level-up each time the bar fills, then the new level's rewards and the way back.
class LevelUpScreen : public GameScreen<LevelUpScreen> {
public:
    using Reward = std::shared_ptr<elements::LevelUpReward>;

    struct State {
        std::string state = "gainxp";
        double statedelay = 0.5;
        std::int32_t giveexp = 0;
        std::vector<std::int32_t> levelupcost = {2, 4, 7, 14, 18};
        bool leveledup = false;
        bool celebratelevelup = false;
        double celebrateleveluptimer = 0;
        bool afterlevelupscripthasrun = false;
        bool showfinderskeepers = false, showinventorgadgets = false;
        bool startingequipmentchoosen = false;
        std::int32_t lastbattleexpreward = 0;
        std::vector<Reward> requiredrewards;
        std::vector<bool> requiredrewardstaken;
        std::vector<Reward> eligiblerewards;
        std::string levelupcutscene;
        // "before", "during", "looping", "removing", "complete".
        std::string winanimationstate = "before";
        // Where the screen went: "dungeon" once left, else the next screen's class name.
        std::string scene;
        // Set by changescene: the rest of the frame is skipped.
        bool forcescenechange = false;

        // What screeninit builds for a visit and decompose frees.
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        std::shared_ptr<displayobjects::AmbientMotes> motes; // over the backdrop, drifting
        bool requiresrecomposition = false;
        // The dark backdrop under the banner, and how dark it is so far.
        std::shared_ptr<displayobjects::FillRect> alphabackground;
        double backdropalpha = 0;
        std::shared_ptr<displayobjects::Statusbar> statusbar;
        std::shared_ptr<elements::WinCombatAnimation> winanimation;
        // Button 0 is "Ok", button i + 1 the "Take" under reward i.
        std::vector<std::shared_ptr<displayobjects::Button>> button;
        std::vector<std::shared_ptr<displayobjects::Print>> textfield;
        std::vector<std::shared_ptr<displayobjects::DrawImage>> yellowstars, graystars;
        std::vector<std::shared_ptr<displayobjects::DrawImage>> redstars, whitestars;
        // The sections as the player sees them, rounded on a rounded track.
        std::shared_ptr<ExperienceGauge> gauge;
        // The framed panel the headline, the lines and the bar stand on.
        std::shared_ptr<displayobjects::LumenkitSprite> panel;
        // The plate a lone card to take lies on, with its name above it.
        std::shared_ptr<displayobjects::LumenkitSprite> rewardplate;
        std::shared_ptr<RewardChest> rewardchest;
        // Its buttonpos slides "Ok" away.
        std::shared_ptr<Positionoffsets> positions = std::make_shared<Positionoffsets>();
        void reset() { *this = State(); }
    };
    static constexpr std::size_t BUTTONS = 5, TEXTS = 10, STARS = 20, BIGSTARS = 6;
    static State& state();
    // "states.LevelUpScreen": the scene operations by name.
    static const dyn::Class& reflection();

    // Closes a won fight: scripts after the fight, experience to count, and the fight
    // screen hands over to this one.
    static void endfight();
    // The values each visit starts from; the experience figures and the run's lists stay.
    static void reset();
    // One frame of the screen's logic.
    static void update();
    // The banner is on show: counting starts.
    static void bannershown();
    // The player's "Ok" once every point is counted; false while points are still counting
    // or once it was pressed. A looping banner slides out first; any other goes at once.
    static bool ok();
    // The banner is gone: the steal or scrap screen, or the next state.
    static void bannerhidden();
    // One level-up: the next bar, health, and the new level's rewards.
    static void ding();
    // Where to go once the banner and any side screen are done.
    static void findnextstate(const std::string& leaving = "");
    static void runafterlevelupscript();

    // The run's first choice: two shuffled starting offers and the challenge card, or
    // three with the middle one hard, once the episode's hard mode is open.
    static void showinitialoptions();
    // "Take" under required reward i, or offered reward i (starting choices included).
    static void takerequired(std::size_t i);
    static void takeoffered(std::size_t i);
    // Once every required reward is taken: the offers, or the way back; false before.
    static bool requiredalltaken();
    // Back from a find opened here: the required stage goes on, that reward taken.
    static void resumefrompickup();
    static void changescene(const dyn::Class& next);
    static void screeninit();
    // Back to the map.
    static void leave();
    // Where the cards of n required or offered rewards stand; empty for other counts.
    static std::vector<double> requiredx(std::size_t n);
    static std::vector<double> offeredx(std::size_t n);

    // One section of the experience bar, b being the banner's intro offset.
    struct Section {
        double x, y, width, height;
        int col;
    };
    static constexpr int EARNED = 0xFDF532, MISSING = 0x2E0D14;
    // An earned section's tone as the gauge's art draws it: the banner's warm gold, toned
    // from the bar's flat yellow to the panel's palette.
    static constexpr int EARNEDTONE = 0xF0BE3C;
    static constexpr std::size_t MAXSECTIONS = 20;
    static std::vector<Section> experiencebar(double b);
    // The experience panel's headline ("Level Up", "At max level" or "Next Level:"), and the
    // lines under it.
    static std::string headline();
    // The panel's box on the stage, b being the banner's intro offset: under the banner's
    // ribbon, between the coin and the star, above "Ok".
    struct Box {
        double x, y, width, height;
    };
    static Box panelbox(double b);
    // The bar shows while points are counted toward a level not yet reached.
    static bool showsbar();
    struct Line {
        std::string text;
        double y;
    };
    static std::vector<Line> experiencetexts();
    // The height the panel's offsets are from, below the banner's ribbon.
    static double panely();
    // Leaving the starting choice without a Take forgets the run just begun.
    static void decompose();

private:
    static void gainxp();
    static void countpoint();
    static void okbutton();
    static void showbanner();
    // The banner is in, looping or going out.
    static bool banneron();
    static void sidescreen();
    static void leaveside(const std::string& screen);
    // False once a take ends the frame.
    static bool chooserequired();
    static bool chooseoffered();
    static void drawbackdrop();
    static void drawstate();
    static void drawexperience();
    static void drawpanel(double b);
    // A lone card to take on its plate, its name under the heading; false for other rewards
    // and none, whose plate leaves the screen.
    static bool platereward(const Reward& reward);
    static void drawbar(double b);
    static void drawbarfigures(double b);
    static void removebar();
    // The panel is shown only while the banner loops: its widgets leave the stage with it.
    static void removeexperience();
    static void drawstars(double y, double badge);
    // The level reached, in a badge whose middle stands at y; off while the bar shows.
    static void drawbadge(double y);
    static void removebadge();
};

} // namespace states
