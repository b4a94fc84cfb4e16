/*
 * Parses the animation documents below the graphics and animations folders, prints the player
 * features found in each, and fails when a listed feature is used by none. The parsed layers
 * supply the feature names, while the glow is joined in by path from the fighters table. Both meet
 * in one map keyed by the path relative to the data folder, which the test then searches for a
 * fixed list of documents that must move. Features are plain strings, so the collecting code and
 * the expected list must spell them alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/data/Cells.h"
#include "game/data/TableReader.h"
#include "utils/animation/BodymovinParser.h"
#include "BuildPaths.h"

using utils::AEAnimationManager;
using utils::AnimationLayer;
using utils::BodymovinParser;

namespace {

using PlayerFeatures = std::set<std::string>;

// Adds to out without clearing it, so the features of a nested composition count for the document
// that holds it, however deep it lies.
void collectfeatures(const AEAnimationManager& m, PlayerFeatures& out) {
    for (const AnimationLayer::Ptr& l : m.layers) {
        // Index 0 is a parent too; only a negative value means none.
        if (l->parent >= 0) out.insert("parenting");
        if (l->transform->rotation->animated) out.insert("rotation");
        if (l->transform->scale->animated) out.insert("scale");
        if (l->transform->position->animated) out.insert("position");
        if (l->time_remap) out.insert("time remap");
        if (l->hasMask && l->mask) out.insert("mask");
        if (l->bezierWarpEffect) out.insert("warp mesh");
        if (l->secondTransformEffect) out.insert("second transform");
        if (l->remap_keyframes) out.insert("image sequence");
        if (l->subanimation) {
            out.insert("nested precomp");
            collectfeatures(*l->subanimation, out);
        }
    }
}

// The glow is no part of a document: the fight lays it over a super variant's body and
// motions. The documents of every fighter the table gives a super variant, by their paths.
std::set<std::string> glowingdocuments(const std::filesystem::path& data) {
    std::ifstream in(data / "text" / "fighters.csv");
    std::stringstream text;
    text << in.rdbuf();
    const auto table = TableReader::parse(text.str(), "fighters.csv");
    // A column that isn't found keeps the header count as its index, which makes the length check
    // below skip rows no longer than the header.
    std::size_t super = table.headers.size(), folder = super;
    for (std::size_t i = 0; i < table.headers.size(); ++i) {
        if (table.headers[i] == "super?") super = i;
        if (table.headers[i] == "combatanimation") folder = i;
    }
    std::set<std::string> out;
    for (const auto& row : table.rows) {
        const auto& cells = row.cells;
        // The larger index decides: with the columns at 3 and 5, a row needs at least six cells
        // before either is read.
        if (std::max(super, folder) >= cells.size() || !Cells::flag(cells[super])) continue;
        // A folder cell of "frog" gives animations/frog/data.json and its two siblings. The
        // spelling must match the map's keys exactly, or the glow is not credited.
        for (const char* doc : {"data.json", "attack.json", "hurt.json"})
            out.insert("animations/" + Cells::trimmed(cells[folder]) + "/" + doc);
    }
    return out;
}

// Every animation document the build ships, by its path below the data folder.
std::map<std::string, PlayerFeatures> shippeddocuments() {
    namespace fs = std::filesystem;
    std::map<std::string, PlayerFeatures> out;
    const fs::path data(ROLLMIRE_DATA);
    const auto glowing = glowingdocuments(data);
    for (const char* folder : {"graphics", "animations"}) {
        // The directory iterator throws on a folder that doesn't exist, so a missing one is passed
        // over.
        if (!fs::exists(data / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(data / folder)) {
            if (e.path().extension() != ".json" || e.path().filename() == "offsets.json") continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            // With exceptions off, malformed text yields a discarded value, which is no object and
            // so is skipped by the next check.
            const auto json = nlohmann::json::parse(text.str(), nullptr, false);
            if (!json.is_object() || !json.contains("layers")) continue;
            PlayerFeatures f;
            collectfeatures(*BodymovinParser::loadFromJSON(json), f);
            const std::string path = fs::relative(e.path(), data).string();
            if (glowing.count(path)) f.insert("glow");
            out[path] = f;
        }
    }
    return out;
}

// Lists which of the player's features each shipped document uses: together they use every
// one, and the scenery a player watches moves.
TEST(ShippedAnimationFeatures, TheShippedDocumentsUseEveryFeatureOfThePlayer) {
    const auto documents = shippeddocuments();
    ASSERT_FALSE(documents.empty());
    PlayerFeatures all;
    for (const auto& [path, features] : documents) {
        std::string line;
        for (const auto& f : features) line += (line.empty() ? "" : ", ") + f;
        std::printf("%s: %s\n", path.c_str(), line.empty() ? "still" : line.c_str());
        all.insert(features.begin(), features.end());
    }
    for (const char* feature : {"parenting", "rotation", "scale", "position", "time remap",
                                "nested precomp", "mask", "warp mesh", "second transform", "glow"})
        EXPECT_TRUE(all.count(feature)) << "no shipped document uses " << feature;
    // What a player watches at rest: the title's figures, a fighter, a cutscene figure idle
    // and talking, the finale's stage.
    for (const char* moving :
         {"graphics/titlescreen/new/ziza_rava.json", "graphics/titlescreen/new/dice.json",
          "graphics/characters/warrior/data.json", "animations/frog/data.json",
          "graphics/cutscenes/warrior/warrior_idle.json",
          "graphics/cutscenes/warrior/warrior_talking.json",
          "graphics/backgrounds/combat/finale/zizarava.json"}) {
        // The fatal check has to come before the iterator is read, since end() can't be
        // dereferenced.
        const auto it = documents.find(moving);
        ASSERT_NE(it, documents.end()) << moving;
        // Position alone doesn't pass: something must turn, scale or use a second transform, in
        // the document itself or in a nested composition.
        EXPECT_TRUE(it->second.count("rotation") || it->second.count("scale") ||
                    it->second.count("second transform"))
            << moving << " stands still";
    }
}

} // namespace
