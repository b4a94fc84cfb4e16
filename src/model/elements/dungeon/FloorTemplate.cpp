/*
 * Reads floor templates from text assets and turns them into a graph of nodes with lists of open
 * slots. loadtemplate picks a file by name and has parsetemplate lay out the fixed lattice and
 * apply the file's kinds and links. convertmarkers then replaces the editor markers by playable
 * kinds and collects the marked nodes for the placing steps. Links must be in place before the
 * markers are converted, because an empty node without links is hidden.
 */
#include <algorithm>
#include <cctype>

#include "elements/dungeon/Floor.h"
#include "game/script/GeneratorFunctions.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;
const std::string kFolder = "data/text/levels/";

// A whole number as the template files write them (decimal, or hexadecimal after 0x);
// nothing when the field does not begin with one.
std::optional<std::int32_t> readindex(const std::string& field) {
    const std::string t = lumenkit::S::trimspaces(field);
    std::size_t i = 0;
    // The increment steps over either sign, but only a minus makes the result true.
    const bool negative = i < t.size() && (t[i] == '-' || t[i] == '+') && t[i++] == '-';
    int base = 10;
    if (t.compare(i, 2, "0x") == 0 || t.compare(i, 2, "0X") == 0) {
        base = 16;
        i += 2;
    }
    long long value = 0;
    const std::size_t start = i;
    for (; i < t.size() && std::isxdigit(static_cast<unsigned char>(t[i])); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(t[i])));
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10;
        // Reading stops at the first character that is no digit of the base, so "12a" gives 12
        // while "0x1F" gives 31.
        if (digit >= base) break;
        // The cap keeps a long run of digits from overflowing. A capped value turns negative in
        // the cast below, with or without a minus, so it fails the lattice test.
        value = std::min<long long>(value * base + digit, 1LL << 31);
    }
    // A bare sign or a lone "0x" has no digits and gives nothing, which differs from a written 0.
    if (i == start) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Only space characters count around a kind: a tab is part of the name.
std::string trimspacesonly(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool onlattice(const std::optional<std::int32_t>& index) {
    return index && *index >= 0 && *index < Floor::LATTICESIZE;
}

void report(const std::string& file, const std::string& entry, const std::string& fault) {
    lumenkit::Debug::log("Error: floor template \"" + file + "\", entry \"" + entry +
                         "\": " + fault + "; the entry is skipped.");
}

} // namespace

Floor::Names Floor::templatefiles() {
    Names files;
    for (const std::string& id : lumenkit::Assets::list())
        if (lumenkit::S::isinstring(id, kFolder) && id.ends_with(".txt")) files.push_back(id);
    // Sorting makes the list independent of the order in which the assets are listed, and unique
    // needs equal names side by side.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

bool Floor::parsetemplate(const std::string& file) {
    // The lattice is rebuilt before the file is looked for, so a missing file leaves 28 unlinked
    // empty nodes and not the previous floor.
    nodes.clear();
    for (std::int32_t row = 0; row < 4; ++row)
        for (std::int32_t column = 0; column < 8; ++column) {
            const bool odd = column % 2 == 1;
            // Odd columns sit lower and have three rows, even ones four. Nodes are numbered row by
            // row: 0 to 7, 8 to 15, 16 to 23, then 24 to 27 for the even columns of the last row,
            // so index 25 is column 2. The files' indices rely on this order.
            if (odd && row == 3) continue;
            addnode(column * GraphNode::CELL + 240, row * GraphNode::CELL + (odd ? 480 : 240),
                    Kind::EMPTY);
        }
    const std::string path = "data/text/" + file + ".txt";
    if (!lumenkit::Data::gettextasset(path)) {
        lumenkit::Debug::log("Error: floor template \"" + path + "\" not found.");
        return false;
    }
    std::string joined;
    // Lines are joined with nothing between them, so only "|" ends an entry and one entry may run
    // over several lines.
    for (const std::string& line : lumenkit::Data::loadtext(file)) joined += line;
    bool sound = true;
    for (const std::string& entry : lumenkit::S::split(joined, "|")) {
        if (lumenkit::S::trimspaces(entry).empty()) continue;
        // An entry holds an index, a kind and then any number of links: "3,EDITOR_PLAYER,4,0x0B"
        // makes node 3 the start and links it to nodes 4 and 11.
        const auto fields = lumenkit::S::split(entry, ",");
        const auto index = readindex(fields[0]);
        const auto kind = fields.size() > 1 ? DungeonBlockTypes::fromName(trimspacesonly(fields[1]))
                                            : std::nullopt;
        if (!onlattice(index) || !kind) {
            report(path, entry, !onlattice(index) ? "no node index 0 to 27" : "no node kind");
            sound = false;
            continue;
        }
        GraphNode& node = *nodes[static_cast<std::size_t>(*index)];
        node.type = *kind;
        for (std::size_t j = 2; j < fields.size(); ++j) {
            // A link off the lattice is reported and passed over; the entry's kind and other links
            // still count, and the return value is unchanged.
            const auto link = readindex(fields[j]);
            if (onlattice(link))
                connectbyindex(*index, *link);
            else
                report(path, entry, "link \"" + fields[j] + "\" is no node index 0 to 27");
        }
    }
    return sound;
}

void Floor::convertmarkers() {
    struct Slot {
        Kind marker;
        Nodes Floor::*list;
    };
    static const Slot slots[] = {{Kind::EDITOR_REQUIRED_ENEMY, &Floor::requiredenemylist},
                                 {Kind::EDITOR_POSSIBLE_ENEMY_EASY, &Floor::easyenemylist},
                                 {Kind::EDITOR_POSSIBLE_ENEMY_HARD, &Floor::hardenemylist},
                                 {Kind::EDITOR_REQUIRED_ITEM, &Floor::requireditemlist},
                                 {Kind::EDITOR_POSSIBLE_ITEM_OK, &Floor::basicitemlist},
                                 {Kind::EDITOR_POSSIBLE_ITEM_GREAT, &Floor::gooditemlist},
                                 {Kind::EDITOR_OTHERSTUFF, &Floor::otherstufflist},
                                 {Kind::EDITOR_OTHERSTUFF_GREAT, &Floor::goodotherstufflist}};
    // The lists may still hold nodes of the floor loaded before, so they are emptied before the
    // new nodes go in.
    for (const Slot& s : slots) (this->*s.list).clear();
    for (const NodePtr& node : nodes) {
        // The kind is copied because the branches overwrite the node's type, and the loop over the
        // slots goes on comparing after a match.
        const Kind kind = node->type;
        if (kind == Kind::EDITOR_PLAYER) {
            // With several start markers the last one in index order becomes the start, and the
            // others turn into plain empty nodes.
            playerstartposition = node;
            node->type = Kind::EMPTY;
        } else if (kind == Kind::EDITOR_STAIRS) {
            node->type = Kind::STAIRS;
        } else if (kind == Kind::EDITOR_EMPTY || kind == Kind::EMPTY) {
            node->type = node->connections.empty() ? Kind::INVISIBLE : Kind::EMPTY;
        } else {
            // A kind that matches no marker, such as a shop written straight into the template, is
            // left as it is.
            for (const Slot& s : slots)
                if (kind == s.marker) {
                    (this->*s.list).push_back(node);
                    node->type = Kind::EMPTY;
                }
        }
    }
}

Floor& Floor::loadtemplate(const std::string& name) {
    Names matching;
    for (const std::string& file : templatefiles())
        if (lumenkit::S::isinstring(file, name)) matching.push_back(file);
    // Kept when no file matches, so parsetemplate then logs the name that was asked for.
    templatename = name;
    // No match makes no draw.
    if (!matching.empty()) {
        const std::string picked = *lumenkit::Random::pick(matching);
        // Cuts off the folder and the four characters of ".txt", so "data/text/levels/cave2.txt"
        // becomes "cave2".
        templatename = picked.substr(kFolder.size(), picked.size() - kFolder.size() - 4);
    }
    // Cleared so that the test below sees only a start set by this template and not one left from
    // an earlier load.
    playerstartposition = nullptr;
    parsetemplate("levels/" + templatename);
    convertmarkers();
    if (!playerstartposition)
        lumenkit::Debug::log("Error: floor template \"" + templatename +
                             "\" has no start node (EDITOR_PLAYER); the floor cannot be entered.");
    // The standard enemies can be placed only now, once convertmarkers has filled the slot lists.
    if (GeneratorFunctions::state()._usestandardenemies) autoaddenemies();
    return *this;
}

} // namespace elements
