/*
 * Fills a loaded template's open slots with enemies, items and other stuff, then trims and centres
 * the map. templategenerate runs the whole course, and each step can also be called by itself as
 * long as a template was loaded before it. The steps share the floor's slot lists: loading fills
 * them and placing drains them, so the order of the steps decides who gets a scarce slot. Content
 * that finds no slot is logged and left out, and the floor is still built.
 */
#include <algorithm>
#include <cmath>

#include "elements/dungeon/Floor.h"
#include "game/data/Rules.h"
#include "game/script/GeneratorFunctions.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Random.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;

std::string joined(const Floor::Names& names) {
    std::string out = "[";
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + names[i];
    return out + "]";
}

// A null entry is written as "null" rather than skipped, so the logged list keeps its length and
// order.
std::string joined(const Floor::Contents& contents) {
    std::string out = "[";
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (i) out += ",";
        out += contents[i] ? contents[i]->toString() : "null";
    }
    return out + "]";
}

void shuffle(std::initializer_list<Floor::Nodes*> lists) {
    for (Floor::Nodes* list : lists) lumenkit::Random::shuffle(*list);
}

void log(const std::string& line) { lumenkit::Debug::log(line); }

} // namespace

// The slot comes off the back of the first list that still has one, so the order of the lists is
// the order of preference. Taking it out of the list keeps the same node from being handed out
// twice. Null means that all the lists given are empty.
Floor::NodePtr Floor::takeslot(std::initializer_list<Nodes*> lists) {
    for (Nodes* list : lists)
        if (!list->empty()) {
            NodePtr node = list->back();
            list->pop_back();
            return node;
        }
    return nullptr;
}

// Changes the names in place and looks each one up once per call. templategenerate calls this
// before addnames does so again, so a replacement that is itself a key is replaced a second time
// on that route.
Floor::Names& Floor::applysubstitutes(Names& names) {
    for (std::string& name : names)
        if (const dyn::Value* to = Rules::substitution(name)) {
            log("Substituting \"" + name + "\" for \"" + to->toString() + "\"");
            name = to->toString();
        }
    return names;
}

// Only the four kinds with a key here can be replaced; null entries and other kinds stay as they
// are. The entry is pointed at newly made data, and the data it held before is not altered.
Floor::Contents& Floor::applynodesubstitutes(Contents& contents) {
    for (auto& content : contents) {
        if (!content) continue;
        const char* key = content->type == Kind::TRADE      ? "trade"
                          : content->type == Kind::UPGRADE  ? "upgrade"
                          : content->type == Kind::COPYSHOP ? "copyshop"
                          : content->type == Kind::HEALTH   ? "health"
                                                            : nullptr;
        const dyn::Value* to = key ? Rules::substitution(key) : nullptr;
        if (!to) continue;
        log("Substituting \"" + content->toString() + "\" for \"" + to->toString() + "\"");
        content = GraphNodeData::createfromstring(to->toString());
    }
    return contents;
}

Floor& Floor::templategenerate(const std::string& name, Names easy, Names hard, Names basic,
                               Names good, Contents other, Contents goodother, bool removeleaves) {
    // Loading comes first because it fills the slot lists that the placing steps draw on. With the
    // standard enemies switched on it also places those, so the names given here get only the
    // slots left after them.
    loadtemplate(name);
    if (Rules::state().substitutions.isDict()) {
        for (Names* list : {&easy, &hard, &basic, &good}) applysubstitutes(*list);
        applynodesubstitutes(other);
        applynodesubstitutes(goodother);
    }
    addenemies(std::move(easy), std::move(hard));
    additems(std::move(basic), std::move(good));
    addotherstuff(std::move(other), std::move(goodother));
    return generate(removeleaves);
}

// With no slot left even among the other-stuff slots the name is logged and not placed.
bool Floor::placeenemyoritem(const std::string& name, bool enemy,
                             std::initializer_list<Nodes*> lists) {
    NodePtr slot = takeslot(lists);
    // The other-stuff slots are the last resort for enemies and items alike. Each one used here is
    // missing later, when addotherstuff runs.
    if (!slot) slot = takeslot({&otherstufflist});
    if (!slot) {
        log("warning: template \"" + templatename + "\" has no slot left for \"" + name +
            "\"; it is not placed.");
        return false;
    }
    auto content = enemy ? GraphNodeData::createenemy(name) : GraphNodeData::createitem(name);
    updatenodedata(*slot, *content);
    return true;
}

void Floor::placenames(const Names& names, const PlaceWords& words, Nodes& required, Nodes& first,
                       Nodes& second) {
    for (const std::string& name : names) {
        // The check leaves out the other-stuff slots, so the warning can appear for a name that
        // placeenemyoritem still manages to place. It is repeated for each name that meets the
        // three lists empty.
        if (required.empty() && first.empty() && second.empty()) {
            log("warning: this template \"" + templatename + "\" doesn't have enough " +
                words.room + " for all the " + words.which + " you're trying to place.");
            log(words.remaining);
        }
        placeenemyoritem(name, words.enemy, {&required, &first, &second});
    }
}

// The twins addenemies and additems: substitutions, the three slot shuffles, then the
// first list's names and the second's, each preferring the required slots, then its own.
Floor& Floor::addnames(const NameKinds& kinds, Names first, Names second) {
    if (Rules::state().substitutions.isDict()) {
        applysubstitutes(first);
        applysubstitutes(second);
    }
    // The member pointers in kinds pick the three lists, so one body serves enemies and items
    // without copying a list.
    Nodes& required = this->*kinds.required;
    Nodes& own = this->*kinds.first;
    Nodes& other = this->*kinds.second;
    // takeslot works from the back of a list, so this shuffle is what makes the choice of node
    // random.
    shuffle({&required, &own, &other});
    // Built before anything is placed, so the text shows both complete lists and not just the
    // names still waiting.
    const std::string remaining = "remaining content: " + std::string(kinds.firstword) + ": " +
                                  joined(first) + ", " + kinds.secondword + ": " + joined(second);
    // The first list's names go before the second's and can use up the required slots. With two
    // required, one easy and two hard slots, easy {a} and hard {b, c}: a and b take the required
    // slots, c takes a hard one and the easy slot stays open.
    placenames(first, {kinds.enemy, kinds.firstroom, kinds.firstword, remaining}, required, own,
               other);
    placenames(second, {kinds.enemy, "room", kinds.secondword, remaining}, required, other, own);
    return *this;
}

Floor& Floor::addenemies(Names easy, Names hard) {
    static const NameKinds enemies = {true,
                                      &Floor::requiredenemylist,
                                      &Floor::easyenemylist,
                                      &Floor::hardenemylist,
                                      "easyenemies",
                                      "hardenemies",
                                      "space"};
    return addnames(enemies, std::move(easy), std::move(hard));
}

Floor& Floor::additems(Names basic, Names good) {
    static const NameKinds items = {false,
                                    &Floor::requireditemlist,
                                    &Floor::basicitemlist,
                                    &Floor::gooditemlist,
                                    "basicitems",
                                    "gooditems",
                                    "room"};
    return addnames(items, std::move(basic), std::move(good));
}

Floor& Floor::addotherstuff(Contents other, Contents goodother) {
    // Only these two lists are shuffled here. The item lists that serve as reserves below keep the
    // order they already have.
    shuffle({&otherstufflist, &goodotherstufflist});
    if (Rules::state().substitutions.isDict()) {
        applynodesubstitutes(other);
        applynodesubstitutes(goodother);
    }
    shops.clear();
    anvils.clear();
    const std::string remaining =
        "remaining content: otherstuff: " + joined(other) + ", goodotherstuff:" + joined(goodother);
    // The slot rule is passed as a plain function, so both calls share the loop and its warning. A
    // null content takes no slot but is logged in the same way as a lack of room.
    auto place = [&](const Contents& contents, const char* which, NodePtr (*slotfor)(Floor&)) {
        for (const auto& content : contents) {
            NodePtr slot = content ? slotfor(*this) : nullptr;
            if (!slot) {
                log("warning: template \"" + templatename + "\" is out of room processing " +
                    which + ". Not everything has been placed.");
                log(remaining);
                continue;
            }
            updatenodedata(*slot, *content);
        }
    };
    // The better content is placed first and so has first pick. The script flag moves the required
    // and good item slots ahead of the ordinary other-stuff slots; basic item slots come last
    // either way.
    place(goodother, "goodotherstuff", [](Floor& f) {
        if (GeneratorFunctions::state()._useitempositionsforother)
            return takeslot({&f.goodotherstufflist, &f.requireditemlist, &f.gooditemlist,
                             &f.otherstufflist, &f.basicitemlist});
        return takeslot({&f.goodotherstufflist, &f.otherstufflist, &f.requireditemlist,
                         &f.gooditemlist, &f.basicitemlist});
    });
    place(other, "otherstuff", [](Floor& f) {
        return takeslot({&f.otherstufflist, &f.goodotherstufflist, &f.requireditemlist,
                         &f.gooditemlist, &f.basicitemlist});
    });
    return *this;
}

Floor& Floor::generate(bool removeleaves) {
    // Trimming has to come before centring: centergrid passes over nodes without connections, so
    // trimmed dead ends no longer pull the view to their side.
    if (removeleaves) removeleafnodes();
    centergrid();
    return *this;
}

// Hides empty dead ends, sparing the start node and nodes with content. Cutting one leaf can turn
// its neighbour into the next, so the passes repeat until one changes nothing. With an enemy
// linked to empty a, and a to empty b, b goes first, then a, and the enemy stays. Each cut uses up
// an EMPTY node, so the loop ends.
void Floor::removeleafnodes() {
    bool changed = true;
    while (changed) {
        changed = false;
        for (const NodePtr& node : nodes) {
            if (node->type != Kind::EMPTY || node == playerstartposition ||
                node->connections.size() != 1)
                continue;
            // The neighbour's side is undone first, while this node's list still names that
            // neighbour.
            node->connections.front()->unlink(node.get());
            node->connections.clear();
            node->type = Kind::INVISIBLE;
            changed = true;
        }
    }
}

void Floor::centergrid() {
    // The bounds start inside out, the minimums at the stage's size and the maximums at zero, so
    // that the connected nodes draw them in.
    double minx = StageSize::current().width, miny = StageSize::current().height, maxx = 0,
           maxy = 0;
    for (const NodePtr& node : nodes) {
        if (node->connections.empty()) continue;
        minx = std::min(minx, node->x);
        miny = std::min(miny, node->y);
        maxx = std::max(maxx, node->x);
        maxy = std::max(maxy, node->y);
    }
    // Half the difference of the two margins is the shift that brings the middle of the map onto
    // the centre. With c = 1000, minx = 400 and maxx = 1200, far is 200 and near is 600, so the
    // shift is 200 and the middle moves from 800 to 1000.
    auto offset = [](double far, double near) {
        return static_cast<std::int32_t>(std::trunc((near - far) * 0.5));
    };
    const double c = StageSize::current().widthmid;
    camerax = offset(maxx - c, c - minx);
    cameray = 0;
    // Either a wide or a tall span is enough to end here with cameray at 0. The centred camerax
    // worked out above stays in force unless the fixed shift replaces it.
    if ((minx <= 720 && maxx >= 3600) || (miny <= 480 && maxy >= 1680)) {
        // A map spanning the lattice keeps its fixed shift left where its nodes, the start
        // among them, stay whole on the screen so; one reaching the first column would lose
        // that column's nodes past the edge, and stays centred across.
        if (staysonscreen(minx, maxx, SPANSHIFT)) camerax = SPANSHIFT;
        return;
    }
    // Taking 240 off before halving puts the vertical centre 120 short of half the stage's height.
    const double m = std::trunc((StageSize::current().height - 240) * 0.5);
    cameray = offset(maxy - m, m - miny);
}

bool Floor::staysonscreen(double minx, double maxx, double shift) const {
    // The start is added to the bounds because centergrid counts only connected nodes and would
    // miss a start that has no links.
    if (playerstartposition) {
        minx = std::min(minx, playerstartposition->x);
        maxx = std::max(maxx, playerstartposition->x);
    }
    // Coordinates are taken as node centres, so half a cell is kept free on both sides.
    const double half = GraphNode::CELL / 2;
    return minx + shift - half >= 0 && maxx + shift + half <= StageSize::current().width;
}

} // namespace elements
