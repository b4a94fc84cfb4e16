#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/SourceLocation.h"

namespace dyn {
class Class;
}

namespace elements {

// How locked content is explained: the condition texts of challenges, unlocks and the
// special episode kinds, and the framed boxes the run set-up screens draw over locked
// things. Drawing is immediate: a screen calls these in every frame the box is seen.
class Locked {
public:
    // What one call draws, in order; the drawing and the tests share it.
    struct Piece {
        // PLATE: the game's framed backing plate over x, y, w, h.
        enum Kind { RECT, TEXT, PLATE } kind = RECT;
        std::string id;
        double x = 0, y = 0, w = 0, h = 0;
        std::int32_t colour = 0;
        double alpha = 1;
        std::string text; // TEXT: printed centred on x
        std::string font; // TEXT: "gamefont", "gamefontsmall" or "headerfont"
    };

    static std::vector<std::string> getchallengetext(const std::string& key);
    static std::vector<std::string> getconditiontext(const std::string& kind);
    // The translated line that tells how a box's thing opens ("Play a game as Warrior" for
    // "unlockthief"), empty for a key without one.
    static std::string unlockhint(const std::string& key);

    static void quickbox(double x, double y, double width, double height, std::int32_t thickness,
                         std::int32_t colour, bool background, double alpha = 1.0,
                         const std::string& idprefix = "",
                         kit::SourceLocation site = kit::SourceLocation::current());
    static void showchallengecondition(double x, double y, double width, double height,
                                       const std::string& key, bool completed = false,
                                       const std::string& idprefix = "",
                                       kit::SourceLocation site = kit::SourceLocation::current());
    static void showcondition(double x, double y, const std::string& key,
                              kit::SourceLocation site = kit::SourceLocation::current());
    // As showcondition, for one of several boxes drawn from one place in a frame: each place
    // (0 and up) owns its own frame and text.
    static void showconditionat(double x, double y, const std::string& key, std::int32_t place);

    // The pieces the three drawing operations show.
    static std::vector<Piece> quickboxpieces(double x, double y, double width, double height,
                                             std::int32_t thickness, std::int32_t colour,
                                             bool background, double alpha,
                                             const std::string& idprefix, std::int32_t line);
    static std::vector<Piece> challengepieces(double x, double y, double width, double height,
                                              const std::string& key, bool completed,
                                              const std::string& idprefix, std::int32_t line);
    static std::vector<Piece> conditionpieces(double x, double y, const std::string& key,
                                              std::int32_t line);

    // "elements.Locked".
    static const dyn::Class& reflection();

private:
    static void draw(const std::vector<Piece>& pieces);
};

} // namespace elements
