#pragma once

#include <memory>
#include <string>

namespace displayobjects {
class DrawImage;
class LumenkitSprite;
class Print;
} // namespace displayobjects
namespace elements::templates {
class ChallengeTemplate;
}

namespace states {

// One card of the challenge screen's strip: the emblem of what the challenge asks while it is
// locked or waits to be collected (pulsing then, with "New!"), the enemy's icon and name once
// revealed.
class ChallengeButton {
public:
    using TemplatePtr = std::shared_ptr<elements::templates::ChallengeTemplate>;
    static constexpr double WIDTH = 360, HEIGHT = 420;
    // The "New!" tab inside a ready card's top row: its height, and its top's drop below the
    // card's top at the middle of its bob (5 either way).
    static constexpr double NEWH = 66, NEWTOP = 26;
    // How far the selected card stands raised above the strip.
    static constexpr double RAISE = 30;

    struct Rect {
        double x = 0, y = 0, width = 0, height = 0;
    };

    // number: the card's place in the strip, 1 first, printed in its corner.
    explicit ChallengeButton(TemplatePtr challenge, int number = 0);
    ~ChallengeButton();
    ChallengeButton(const ChallengeButton&) = delete;
    ChallengeButton& operator=(const ChallengeButton&) = delete;

    // Top-left corner at (x, y).
    void draw(double x, double y, bool hovered = false, bool selected = false);
    void updatehotspot(double x, double y, double width, double height);
    void dispose();

    // The alpha of the picture and name: brighter when selected or hovered, revealed cards
    // brighter still.
    static double contentalpha(bool revealed, bool hovered, bool selected);
    static double panelalpha(bool revealed, bool hovered, bool selected);
    // The face under a hidden card's panel: its own hue by its number, a lit one when ready.
    static int face(int number, bool ready);
    // The hidden card's picture: its challenge's emblem, the question mark without one.
    static std::string hiddenpicture(const elements::templates::ChallengeTemplate& challenge);

    TemplatePtr challenge;
    Rect hotspot;
    int number = 0;

private:
    displayobjects::LumenkitSprite& panel(bool selected);
    void drawreadypanel(double x, double y, bool ready, double pulse);
    // The card's number, its state's mark in the corner and the word under its name (white on
    // the selected card's pink, where the lilac faded; its number dark there).
    void drawmarks(double x, double y, bool revealed, bool ready, bool selected);
    void drawnew(double x, double y, bool ready, double pulse);
    void drawselection(double x, double y, bool selected);

    std::unique_ptr<displayobjects::LumenkitSprite> backingpanel, highlightedpanel, readypanel;
    std::unique_ptr<displayobjects::DrawImage> charactericon;
    std::unique_ptr<displayobjects::Print> cardname, newtext;
};

} // namespace states
