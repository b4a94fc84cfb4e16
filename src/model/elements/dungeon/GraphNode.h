#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "elements/dungeon/DungeonBlockType.h"
#include "elements/dungeon/FloorStyle.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class DrawImage;
class Print;
} // namespace displayobjects
namespace elements::templates {
class FighterTemplate;
}

namespace elements {

// One place on a floor's lattice: its cell, its kind, its links and what it holds. The
// floor owns its nodes; links and every other reference compare nodes by identity.
class GraphNode : public dyn::Reflected {
public:
    static constexpr double CELL = 480;
    using TemplatePtr = std::shared_ptr<templates::FighterTemplate>;

    // The node's lattice cell, where the pointer test looks.
    double left = 0, top = 0;
    bool visited = false;
    double x = 0, y = 0;
    // Where the content graphic's top-left corner sits, back from the centre.
    double xoff = 120.0, yoff = 180.0;
    DungeonBlockType type = DungeonBlockType::EMPTY;
    // In the order the links were made; the path search breaks ties by it.
    std::vector<GraphNode*> connections;
    std::int32_t xradius = 180, yradius = 120;
    std::int32_t heatmap = 0;
    TemplatePtr enemytemplate;
    bool enemyissuper = false;
    // 67 marks the fighter as a mimic.
    std::int32_t enemysprite = 20;
    std::string enemyanimation;
    bool enemyanimationexists = false;
    bool enemyanimationexists_checked = false;
    double animationoffsetx = 0, animationoffsety = 0;
    // A chest's item, or a booster pack's items joined by ",".
    std::string item;
    bool playedsound = false;
    bool separated = false;
    // The display objects, made when the node is first drawn.
    struct Parts {
        std::shared_ptr<displayobjects::DrawImage> ellipse, extraellipse, highlightellipse,
            featuregraphic;
        std::shared_ptr<displayobjects::Print> nodedetails;
    };
    std::shared_ptr<Parts> parts;

    // Places the node and its cell; odd lattice columns sit half a cell lower.
    void moveto(double nx, double ny);
    // Whether the point, less the offset, lies in the cell (left and top edges inside).
    bool overlap(double px, double py, double xoffset = 0, double yoffset = 0) const;
    bool linkedto(const GraphNode* other) const;
    // Takes the first link to other away.
    void unlink(const GraphNode* other);
    // Each frame: the content graphic's animation.
    void update();

    // The floor style a node is drawn in (elements/display/GraphNodeView draws it).
    using Style = std::optional<FloorStyle>;
    // Raises its error: the debug drawing does not exist.
    [[noreturn]] static void drawdebug();

    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements
