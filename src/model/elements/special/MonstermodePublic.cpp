/*
 * Answers which fighters belong to a judgement category, from a fixed table that scripts reach
 * through reflection. The table holds names only; the categories that depend on health have no row
 * in it.
 */
#include "elements/special/MonstermodePublic.h"

#include <map>

#include "dyn/ClassBuilder.h"

namespace elements {

namespace {

using Names = std::vector<std::string>;

// Names are compared exactly, so each playable character stands in a row twice, as "Witch" and
// "The Witch", and is found under either spelling. Keep both when adding one. A fighter may stand
// in several rows: Buster is in five, from "animals" to "wings".
const std::map<std::string, Names>& judgementtable() {
    // Built on the first call and constant from then on, so the reference returned stays valid for
    // later calls.
    static const std::map<std::string, Names> table = {
        {"animals",
         {"Frog", "Gardener", "Wolf Puppy", "Baby Squid", "Sneezy", "Yeti", "Dire Wolf", "Kraken",
          "Loud Bird", "Rat King", "Buster", "Queen Bee", "Cowboy"}},
        {"bosses", {"Tamsin", "Buster", "Gym Leader", "Drake", "Brisa", "Morwenna", "Queen Bee"}},
        {"dicepeople",
         {"Witch", "The Witch", "Robot", "The Robot", "Jester", "The Jester", "Warrior",
          "The Warrior", "Thief", "The Thief", "Inventor", "The Inventor"}},
        {"eyewear",
         {"Thief", "The Thief", "Inventor", "The Inventor", "Wicker Man", "Sorceress", "Keymaster",
          "Magician", "Singer"}},
        {"floating",
         {"Jester", "The Jester", "Wizard", "Sorceress", "Loud Bird", "Banshee", "Barnaby",
          "Warlock", "Buster", "Queen Bee", "Drake"}},
        {"green",
         {"Thief", "The Thief", "Frog", "Robobot", "Rose", "Slime", "Dryad", "Sticky Hands",
          "Bully", "Cactus", "Handyman", "Paper Knight", "Singer", "Buster", "Gym Leader",
          "Bounty Hunter"}},
        {"hats", {"The Jester",   "Jester",   "The Witch",    "Witch",  "Snowman", "Paper Knight",
                  "Rat King",     "Tamsin",   "Morwenna",     "Drake",  "Warlock", "Keymaster",
                  "Sorceress",    "Handyman", "Copycat",      "Cactus", "Yeti",    "Sneezy",
                  "Sticky Hands", "Wizard",   "Space Marine", "Cowboy", "Gardener"}},
        {"level1",
         {"Magician", "Space Marine", "Vacuum", "Gardener", "Hothead", "RoboBot", "Slime", "Frog",
          "Wolf Puppy", "Rose"}},
        {"limbs", {"Kraken", "Baby Squid", "Handyman"}},
        {"machines", {"Robot", "The Robot", "Stereohead", "Robobot", "Vacuum"}},
        {"magic", {"Witch", "The Witch", "Magician", "Wizard", "Sorceress"}},
        {"onfire", {"Hothead", "Fireman", "Marshmallow"}},
        {"plants", {"Rose", "Cactus", "Dryad"}},
        {"poison",
         {"Thief", "The Thief", "Slime", "Dryad", "Haunted Jar", "Dire Wolf", "Alchemist",
          "Drain Monster"}},
        {"shields", {"Warrior", "The Warrior", "Frog", "Brisa", "Cactus", "Rose"}},
        {"spears", {"Cactus", "Rose", "Morwenna"}},
        {"swords", {"Warrior", "The Warrior", "Frog", "Paper Knight", "Skeleton", "Brisa"}},
        {"wings", {"Gargoyle", "Loud Bird", "Buster", "Queen Bee"}},
    };
    return table;
}

} // namespace

// Returns a copy, which the caller may change without touching the table.
std::vector<std::string> MonstermodePublic::getjudgementlist(const std::string& category) {
    const auto& table = judgementtable();
    const auto at = table.find(category);
    // An unknown category gives an empty list, not an error. That covers "fullhp" and "lowhp",
    // which JudgementCategoryMatches judges by the card's health without looking at a list, and
    // also a key in the wrong case such as "Animals".
    return at == table.end() ? Names{} : at->second;
}

const dyn::Class& MonstermodePublic::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<MonstermodePublic>("elements.MonstermodePublic")
            .staticMethod("getjudgementlist", &getjudgementlist)
            .build();
    return cls;
}

} // namespace elements
