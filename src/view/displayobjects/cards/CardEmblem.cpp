/*
 * Picks the emblem picture for a card from its own data, trying four sources in order: the name,
 * the sound, the description's symbols and last the category. CardEmblem::of asks thing for the
 * picture's bare name and turns it into an asset path. The three word tables are built on first
 * use and not changed afterwards. An empty result means no match at every step, from a single
 * lookup to the finished path, and it is what moves the choice on to the next source.
 */
#include "displayobjects/cards/CardEmblem.h"

#include <cctype>
#include <map>
#include <string_view>

#include "elements/equipment/Equipment.h"

namespace displayobjects {

namespace {

using Table = std::map<std::string_view, std::string_view>;

// The words of a name that say what a thing is, by the picture that shows it.
const Table& namewords() {
    // Keys must be lowercase and hold letters only, as lastword lowers the text and splits it at
    // everything else; a key with a hyphen or digit would never be found. Whole words are
    // compared, so a plural needs a row of its own, as "gloves" has. Each value ends up as a name
    // under ui/emblems.
    static const Table t = {
        {"sword", "sword"},
        {"blade", "sword"},
        {"broadsword", "sword"},
        {"greatsword", "sword"},
        {"rapier", "sword"},
        {"scythe", "sword"},
        {"axe", "axe"},
        {"halberd", "axe"},
        {"cleaver", "axe"},
        {"hacksaw", "axe"},
        {"dagger", "dagger"},
        {"knife", "dagger"},
        {"shiv", "dagger"},
        {"stake", "dagger"},
        {"bow", "bow"},
        {"crossbow", "bow"},
        {"arrow", "bow"},
        {"blowpipe", "bow"},
        {"hammer", "hammer"},
        {"club", "hammer"},
        {"maul", "hammer"},
        {"wrench", "hammer"},
        {"spanner", "hammer"},
        {"shovel", "hammer"},
        {"spear", "spear"},
        {"lance", "spear"},
        {"fist", "fist"},
        {"glove", "fist"},
        {"gloves", "fist"},
        {"punch", "fist"},
        {"fang", "fang"},
        {"bite", "fang"},
        {"claw", "fang"},
        {"gnaw", "fang"},
        {"nibble", "fang"},
        {"cannon", "cannon"},
        {"laser", "laser"},
        {"pointer", "laser"},
        {"blaster", "cannon"},
        {"beam", "cannon"},
        {"gun", "cannon"},
        {"bomb", "bomb"},
        {"meteor", "bomb"},
        {"shield", "shield"},
        {"buckler", "shield"},
        {"aegis", "shield"},
        {"bulwark", "shield"},
        {"armor", "armour"},
        {"armour", "armour"},
        {"mail", "armour"},
        {"thornmail", "armour"},
        {"skin", "armour"},
        {"cloak", "armour"},
        {"wing", "wing"},
        {"flight", "wing"},
        {"feather", "wing"},
        {"crow", "wing"},
        {"book", "book"},
        {"spellbook", "book"},
        {"scroll", "book"},
        {"hex", "hex"},
        {"curse", "hex"},
        {"jinx", "hex"},
        {"missile", "missile"},
        {"star", "star"},
        {"starfall", "star"},
        {"moonbeam", "star"},
        {"fire", "flame"},
        {"flame", "flame"},
        {"fireball", "flame"},
        {"flamethrower", "flame"},
        {"firewall", "flame"},
        {"matchstick", "flame"},
        {"spark", "flame"},
        {"magma", "flame"},
        {"frost", "snowflake"},
        {"ice", "snowflake"},
        {"icicle", "snowflake"},
        {"snow", "snowflake"},
        {"snowflake", "snowflake"},
        {"snowball", "snowflake"},
        {"glacier", "snowflake"},
        {"hailstorm", "snowflake"},
        {"chill", "snowflake"},
        {"lightning", "bolt"},
        {"thunder", "bolt"},
        {"storm", "bolt"},
        {"tesla", "bolt"},
        {"tazer", "bolt"},
        {"battery", "bolt"},
        {"dynamo", "bolt"},
        {"capacitor", "bolt"},
        {"static", "bolt"},
        {"poison", "poison"},
        {"venom", "poison"},
        {"nightshade", "poison"},
        {"spore", "poison"},
        {"slime", "poison"},
        {"ooze", "poison"},
        {"skull", "skull"},
        {"bone", "skull"},
        {"grave", "skull"},
        {"soul", "skull"},
        {"doom", "skull"},
        {"horn", "horn"},
        {"drum", "horn"},
        {"megaphone", "horn"},
        {"cry", "horn"},
        {"roar", "horn"},
        {"smoke", "cloud"},
        {"cloud", "cloud"},
        {"puff", "cloud"},
        {"web", "web"},
        {"leaf", "leaf"},
        {"herb", "leaf"},
        {"bramble", "leaf"},
        {"flower", "leaf"},
        {"nettle", "leaf"},
        {"potion", "potion"},
        {"brew", "potion"},
        {"cauldron", "potion"},
        {"pot", "potion"},
        {"bottle", "potion"},
        {"honey", "potion"},
        {"coin", "coin"},
        {"gold", "coin"},
        {"pickpocket", "coin"},
        {"pilfer", "coin"},
        {"heart", "heart"},
        {"healing", "heart"},
        {"basket", "heart"},
        {"gear", "gear"},
        {"clockwork", "gear"},
        {"servo", "gear"},
        {"drill", "gear"},
        {"device", "gear"},
        {"magnet", "gear"},
        {"gadget", "gear"},
        {"dice", "dice"},
        {"fortune", "dice"},
        {"juggle", "dice"},
        {"juggling", "dice"},
        {"pie", "pie"},
        {"custard", "pie"},
        {"cream", "pie"},
        {"wind", "wind"},
        {"whirlwind", "wind"},
        {"zero", "snowflake"},
        {"marmalade", "potion"},
        {"roll", "dice"},
    };
    return t;
}

// What a card's sound says it is: the sfx column.
const Table& sounds() {
    // The whole sfxoverride is compared with these keys, case and underscores included, so
    // "sword_light" works here though it couldn't in namewords.
    static const Table t = {
        {"sword_light", "sword"}, {"sword_heavy", "sword"}, {"dagger", "dagger"},
        {"arrow", "bow"},         {"smash", "hammer"},      {"clang", "hammer"},
        {"stake", "spear"},       {"punch", "fist"},        {"bite", "fang"},
        {"slurp", "fang"},        {"laser", "laser"},       {"cannon", "cannon"},
        {"boom", "bomb"},         {"shield_up", "shield"},  {"flap", "wing"},
        {"spell", "book"},        {"fire", "flame"},        {"ice", "snowflake"},
        {"zap", "bolt"},          {"thunder", "bolt"},      {"needle", "poison"},
        {"squelch", "poison"},    {"rattle", "skull"},      {"wail", "horn"},
        {"roar", "horn"},         {"poof", "cloud"},        {"web", "web"},
        {"rustle", "leaf"},       {"bubble", "potion"},     {"coins", "coin"},
        {"beep", "gear"},         {"click", "gear"},        {"spin", "dice"},
        {"cards", "dice"},        {"splat", "pie"},         {"squeak", "pie"},
        {"whoosh", "wind"},
    };
    return t;
}

// The text's symbols, by the picture of the same meaning.
const Table& symbols() {
    // Keys are the exact text between the brackets, so digits are allowed, as in "d6".
    static const Table t = {
        {"sword", "sword"},   {"shield", "shield"}, {"heal", "heart"},       {"health", "heart"},
        {"poison", "poison"}, {"burn", "flame"},    {"freeze", "snowflake"}, {"shock", "bolt"},
        {"gold", "coin"},     {"dice", "dice"},     {"d6", "dice"},          {"curse", "hex"},
        {"cog", "gear"},      {"potion", "potion"}, {"star", "star"},        {"vampire", "fang"},
    };
    return t;
}

std::string_view lookup(const Table& t, std::string_view key) {
    const auto it = t.find(key);
    // No row has an empty value, so an empty view can only mean a miss. The result views the
    // table's literal, not the key, and stays valid when the key's string is gone.
    return it == t.end() ? std::string_view{} : it->second;
}

// The last word of the text (letters only, lowered) the table knows: a name's last word is
// the thing ("Bone Arrow" a bow, "Wind up Fist" a fist).
std::string_view lastword(const Table& t, const std::string& text) {
    std::string_view last;
    std::string word;
    // Runs one step past the end, where a space stands in, so that a word the text ends on is
    // looked up too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        // The cast is needed because isalpha and tolower are undefined for negative values, which
        // the bytes of accented letters can be in a plain char.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        // An unknown word leaves the earlier find alone: "Snow Globe" keeps snowflake from "snow",
        // while "Bone Arrow" goes from skull to bow. Two separators in a row look up an empty
        // word, which no table holds.
        if (const auto found = lookup(t, word); !found.empty()) last = found;
        word.clear();
    }
    return last;
}

// The first "[symbol]" of the description the table knows.
std::string_view firstsymbol(const std::string& text) {
    // The search resumes just past the last "[", not past its "]", so in "[x[heal]" the unknown
    // "x[heal" is passed over and "heal" still gives heart.
    for (std::size_t open = text.find('['); open != std::string::npos;
         open = text.find('[', open + 1)) {
        const std::size_t close = text.find(']', open);
        // With no "]" after this point, no later "[" can be closed either.
        if (close == std::string::npos) break;
        // For "[burn]" at 0 the close is at 5, so 5 - 0 - 1 = 4 characters are looked up.
        const auto found =
            lookup(symbols(), std::string_view(text).substr(open + 1, close - open - 1));
        if (!found.empty()) return found;
    }
    return {};
}

// The name without a variant's mark ("Broadsword_upgraded", "Judgement@plants").
std::string basename(const std::string& name) { return name.substr(0, name.find_first_of("_@")); }

std::string_view bycategory(elements::ItemCategory c) {
    using elements::ItemCategory;
    switch (c) {
    case ItemCategory::WEAPON: return "sword";
    case ItemCategory::SHIELD: return "shield";
    case ItemCategory::MAGIC: return "book";
    case ItemCategory::ITEM: return "potion";
    case ItemCategory::FINAL: return "star";
    // Other categories give nothing, which leaves a card that got this far without an emblem.
    default: return {};
    }
}

} // namespace

std::string CardEmblem::thing(const elements::Equipment& card) {
    using elements::ItemCategory;
    // Tested before the lookups, so such a card gets no emblem even when its name holds a word
    // like "sword".
    if (!card.skillcard.empty() || card.category == ItemCategory::SKILLCARD ||
        card.category == ItemCategory::BACKUP || card.category == ItemCategory::MONSTERCARD)
        return "";
    // The order is the priority, though all four are worked out before the first is tested. A card
    // named "Judgement" with the sound "zap" gets bolt, whatever its text or category. The name
    // goes through basename because lastword would read a variant's mark as the last word:
    // "Fist_ice" would give snowflake instead of fist.
    for (const auto found :
         {lastword(namewords(), basename(card.name)), lookup(sounds(), card.sfxoverride),
          firstsymbol(card.fulldescription), bycategory(card.category)})
        if (!found.empty()) return std::string(found);
    return "";
}

std::string CardEmblem::of(const elements::Equipment& card) {
    const std::string t = thing(card);
    // An empty name stays empty instead of becoming the bare folder "ui/emblems/"; "bow" gives
    // "ui/emblems/bow".
    return t.empty() ? "" : "ui/emblems/" + t;
}

} // namespace displayobjects
