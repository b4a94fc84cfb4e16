#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/dungeon/GraphNodeData.h"
#include "elements/dungeon/FloorStyle.h"
#include "kit/tween/Tweens.h"

namespace dyn {
class Class;
}

namespace elements {

// One floor of the dungeon: a graph of nodes on a fixed lattice of 28 places, its look, its
// camera offset, the free slots its template offers and the records of its shops, trading
// posts and anvils. Generator scripts drive it by name.
class Floor : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<Floor>;
    using NodePtr = std::shared_ptr<GraphNode>;
    using Nodes = std::vector<NodePtr>;
    using Names = std::vector<std::string>;
    using Contents = std::vector<GraphNodeData::Ptr>;
    static constexpr std::int32_t LATTICESIZE = 28;

    static Ptr make();

    bool reducedpath = false;
    std::string theme;
    std::optional<FloorStyle> style;
    std::int32_t tileoffset = 0;
    std::int32_t bgcolor = 0, uicolor = 0;
    std::int32_t camerax = 0, cameray = 0;
    std::int32_t depth = -1;
    std::vector<std::shared_ptr<Shop>> shops;
    std::vector<std::shared_ptr<Trade>> trades;
    std::vector<std::shared_ptr<Smith>> anvils;
    Nodes nodes;
    NodePtr playerstartposition;
    std::string templatename;
    Nodes requiredenemylist, easyenemylist, hardenemylist;
    Nodes requireditemlist, basicitemlist, gooditemlist;
    Nodes otherstufflist, goodotherstufflist;

    // --- the graph (Floor.cpp) ---
    NodePtr addnode(double x, double y, DungeonBlockType kind);
    static void connect(GraphNode& a, GraphNode& b);
    void connectbyindex(std::int32_t i, std::int32_t j);
    NodePtr findnode(DungeonBlockType kind) const;
    NodePtr nodeptr(const GraphNode* node) const;
    std::shared_ptr<Shop> getshop(const GraphNode* node) const;
    std::shared_ptr<Smith> getsmith(const GraphNode* node) const;
    std::shared_ptr<Trade> gettrade(const GraphNode* node) const;
    void changestyle(std::optional<FloorStyle> newstyle);
    Floor& setlocation(const std::string& name);
    // Copies a content record onto the node; jester and super names become their fighters.
    void updatenodedata(GraphNode& node, GraphNodeData& data);
    void clearnode(GraphNode& node) { node.type = DungeonBlockType::EMPTY; }

    // --- templates (FloorTemplate.cpp) ---
    // Lays the floor out from a template whose file name holds name, and places the
    // standard enemies when the generator asked for them.
    Floor& loadtemplate(const std::string& name);
    // Rebuilds the lattice from data/text/<file>.txt, markers left as written. False when
    // the template is broken: its faults are logged with file and entry.
    bool parsetemplate(const std::string& file);
    // The template files, sorted: the random pick depends on their order.
    static Names templatefiles();

    // --- generation (FloorGeneration.cpp) ---
    Floor& templategenerate(const std::string& name, Names easy, Names hard, Names basic,
                            Names good, Contents other, Contents goodother,
                            bool removeleaves = true);
    static Names& applysubstitutes(Names& names);
    static Contents& applynodesubstitutes(Contents& contents);
    Floor& addenemies(Names easy, Names hard);
    Floor& additems(Names basic, Names good);
    Floor& addotherstuff(Contents other, Contents goodother);
    Floor& generate(bool removeleaves = true);
    void removeleafnodes();
    // Centres the map on the screen; a floor spanning the lattice shifts left by the fixed
    // amount instead, unless a node of it, the start among them, would leave the screen.
    void centergrid();
    static constexpr std::int32_t SPANSHIFT = -246;
    // Whether nodes from minx to maxx across, and the start node, stay whole on the screen
    // when the map is shifted by shift.
    bool staysonscreen(double minx, double maxx, double shift) const;

    // --- standard enemies by floor (FloorEnemies.cpp) ---
    void autoaddenemies();

    // --- walking (FloorPath.cpp, FloorWalk.cpp) ---
    void updateheatmap(GraphNode& start);
    void heatmapfill(GraphNode& node, std::int32_t value);
    // The nodes to step onto, first first, without from.
    std::vector<GraphNode*> pathfind(GraphNode& from, GraphNode& to);
    // Each frame: the node under the pointer, a click's walk, and the next queued step.
    void update();
    void playerstep(GraphNode& node);
    // Moves the player's figure and the node's content apart sideways (back together for a
    // negative distance), not scaled by the game speed.
    void separateanimation(GraphNode& node, double distance, double time,
                           kit::tween::Tweens::Curve ease, std::function<void()> oncomplete);
    // The node's fighter becomes Game.monster unless it is that fighter already.
    static void preloadfighter(const GraphNode& node);

    // --- drawing (FloorDrawing.cpp) ---
    // The pre-layer spots; then every spot, every content graphic and every hover text,
    // each pass in node order, the node under the pointer hovered.
    void precompose();
    void compose();
    void decompose();
    // A new connector grid for the dungeon screen.
    void regenerategrid();
    // Raises the node debug drawing's error on a floor with nodes.
    void debugrender();

    // --- stepping onto a node (FloorActivation.cpp) ---
    // Starts what the node holds; oncomplete runs when the map may take clicks again.
    void activatenode(const NodePtr& node, std::function<void()> oncomplete);

    std::string toString() const override;
    static const dyn::Class& reflection();

private:
    // Takes the last slot of the first non-empty list; null when all are empty.
    static NodePtr takeslot(std::initializer_list<Nodes*> lists);
    struct PlaceWords {
        bool enemy;
        const char* room;
        const char* which;
        const std::string& remaining;
    };
    struct NameKinds {
        bool enemy;
        Nodes Floor::*required;
        Nodes Floor::*first;
        Nodes Floor::*second;
        const char* firstword;
        const char* secondword;
        const char* firstroom;
    };
    Floor& addnames(const NameKinds& kinds, Names first, Names second);
    void placenames(const Names& names, const PlaceWords& words, Nodes& required, Nodes& first,
                    Nodes& second);
    std::weak_ptr<Floor> weakself();
    void click(const NodePtr& clicked);
    void teleport(const NodePtr& to);
    void walkto(GraphNode& clicked);
    void stepend(const NodePtr& node, bool last);
    void fightentrance(const NodePtr& node, const std::function<void()>& finish);
    void zizaravaentrance(const NodePtr& node, const std::function<void()>& finish);
    void openchest(const NodePtr& node, const std::function<void()>& finish);
    void openanvil(const NodePtr& node, const std::function<void()>& finish);
    void openstall(const NodePtr& node, const std::function<void()>& finish);
    void heal(GraphNode& node, const std::function<void()>& finish);
    void takestairs(GraphNode& node, const std::function<void()>& finish);
    bool placeenemyoritem(const std::string& name, bool enemy, std::initializer_list<Nodes*> lists);
    void convertmarkers();
};

} // namespace elements
