// rewardcheck: builds an episode's dungeon headless and prints every floor's shop shelves
// (type, argument, price) and trades. Each trade is then made by every character from its
// starting cards; the grids (or the jester's deck) are printed after it, and the check fails
// when a trade loses or duplicates a card, or on a script or data error. --trade adds one
// trade of its own (wanted patterns, ">", offered names; lists split at ",") after the
// floors' own, for episodes whose floors hold none.
//
//   rewardcheck --episode NAME --seed N [--trade WANTED>OFFERED] [--data FOLDER]

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/sim/EpisodeDungeon.h"
#include "elements/dungeon/Floor.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Trade.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "game/script/Script.h"
#include "game/sim/FightSimulator.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RunEpisode.h"
#include "kit/log/Log.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/frontend/Errorstate.h"

namespace {

// A trading post's terms: name patterns wanted, names offered, price.
struct Offer {
    std::vector<std::string> wanted, offered;
    std::int32_t price = 0;
};

// What the command line asks for. Only the episode has no default, and parse refuses a command
// without it; extra stays empty unless --trade is given.
struct Options {
    std::string episode;
    std::int32_t seed = 1;
    std::string install = kit::sys::BaseFolder::folder();
    std::optional<Offer> extra;
};

constexpr std::string_view usage =
    "usage: rewardcheck --episode NAME --seed N [--trade WANTED>OFFERED] [--data INSTALLFOLDER]";

// "any,Sword>Dagger+,Pie": the patterns before ">", the names after it.
bool parsetrade(std::string_view text, Options& o) {
    // The first ">" parts the two lists, so the example above gives the patterns "any" and "Sword"
    // and the names "Dagger+" and "Pie".
    const auto cut = text.find('>');
    if (cut == std::string_view::npos) return false;
    Offer t;
    t.wanted = lumenkit::S::split(std::string(text.substr(0, cut)), ",");
    t.offered = lumenkit::S::split(std::string(text.substr(cut + 1)), ",");
    o.extra = t;
    return true;
}

bool parse(int argc, char** argv, Options& o) {
    // Options are read in pairs, and the bound keeps argv[i + 1] valid. A last option without its
    // value is not looked at here but is refused by the count below.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view key = argv[i], value = argv[i + 1];
        if (key == "--episode") {
            o.episode = value;
        } else if (key == "--data") {
            o.install = value;
        } else if (key == "--trade") {
            if (!parsetrade(value, o)) return false;
        } else if (key == "--seed") {
            auto [at, ec] = std::from_chars(value.data(), value.data() + value.size(), o.seed);
            // The whole value must be a number: for "12x" the parse stops at the "x", short of the
            // end, and the option is refused.
            if (ec != std::errc() || at != value.data() + value.size()) return false;
        } else {
            return false;
        }
    }
    // With the program's name, complete pairs make argc odd: two options with their values give 5.
    return argc % 2 == 1 && !o.episode.empty();
}

// The report, written once the game's own log lines (paths and traces) are silenced.
std::vector<std::string>& report() {
    static std::vector<std::string> lines;
    return lines;
}

void say(const std::string& line) { report().push_back(line); }

void printreport() {
    // Main's callback, which swallows every line, must be gone before the report is written. Each
    // way out of main after the silencing therefore passes through here.
    kit::log::Log::setCallback(nullptr);
    for (const auto& line : report()) kit::log::Log::write(line);
}

std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& s : list) out += (out.empty() ? "" : ", ") + s;
    return "[" + out + "]";
}

void printshelves() {
    for (const auto& floor : states::Dungeon::state().floor) {
        const std::string where = "floor " + std::to_string(floor->depth);
        for (const auto& shop : floor->shops) {
            std::vector<std::string> shelf;
            // A shop without contents is still reported, with an empty shelf "[]".
            if (shop->contents)
                for (const auto& card : *shop->contents)
                    shelf.push_back(card->type + ":" + card->rewardname + " @" +
                                    std::to_string(card->level));
            say(where + " shop " + joined(shelf));
        }
        for (const auto& t : floor->trades)
            say(where + " trade wants " + joined(t->wantedlist) + " offers " +
                joined(t->offeredlist) + " price " + std::to_string(t->price));
    }
}

// Makes the character the game's current player, on the first of its episodes. This sets shared
// state (the active episode, the player, the inventory), so the caller must dispose of the
// inventory and clear the player before the next character. Null when no template of that name has
// an episode.
std::shared_ptr<elements::Fighter> startingplayer(const std::string& character) {
    for (const auto& c : Gamedata::state().charactertemplates) {
        if (c->name != character || c->episodes.empty()) continue;
        RunEpisode::state().activeepisode = c->episodes.front();
        auto p = elements::Fighter::make(character, false, c->episodes.front()->fightertemplate);
        if (!p->isplayer) p->createplayer(nullptr);
        Game::set_player(p);
        Inventory::prepare();
        Inventory::reset();
        return p;
    }
    return nullptr;
}

// What the player holds, sorted: the deck's cards, or both grids.
std::vector<std::string> holdings(const elements::Fighter& p) {
    // Names carry their modifier, so an upgraded card and a plain one count as different cards.
    std::vector<std::string> out;
    if (p.layout == elements::EquipmentLayout::DECK) {
        for (const auto& card : elements::Deck::allcards())
            if (card && card->equipment)
                out.push_back(card->equipment->name + card->equipment->namemodifier);
    } else {
        const auto& inv = Inventory::state();
        for (const auto& grid : {inv.equipmentslots, inv.backpack})
            for (const auto& e : grid->getlist()) out.push_back(e->name + e->namemodifier);
    }
    // Sorting makes two holdings comparable with ==: a card that only changed its place makes no
    // difference, while a missing or doubled one does.
    std::sort(out.begin(), out.end());
    return out;
}

void printholdings(const elements::Fighter& p) {
    if (p.layout == elements::EquipmentLayout::DECK) return say("  deck " + joined(holdings(p)));
    const auto& inv = Inventory::state();
    for (const auto& line : inv.equipmentslots->debuglines()) say("  equipped " + line);
    for (const auto& line : inv.backpack->debuglines()) say("  backpack " + line);
}

// What the holdings must be after a trade that was made: one card of the wanted name gone, the
// offered one added. From "Dagger, Shield, Shield", giving a Shield for a Pie leaves "Dagger, Pie,
// Shield". The list is taken by value, so the caller's copy stays as it was.
std::vector<std::string> expected(std::vector<std::string> before, const elements::Trade& t) {
    const auto at = std::find(before.begin(), before.end(), t.wanted);
    if (at != before.end()) before.erase(at);
    before.push_back(t.offered);
    std::sort(before.begin(), before.end());
    return before;
}

// One trade made from the character's starting cards; false when a card went missing or
// appeared twice.
bool trade(const std::string& character, const Offer& record) {
    const auto player = startingplayer(character);
    if (!player) return false;
    // Taken before the trade is generated, so that a card changed by generate alone would show up
    // as well.
    const auto before = holdings(*player);
    elements::Trade t;
    t.create(record.wanted, record.offered, record.price);
    // The record may hold patterns such as "any"; the single names in t.wanted and t.offered are
    // read only after this call.
    t.generate(*player);
    // A trade that was not agreed is never executed. It counts as "no trade", which is no failure
    // in itself.
    const bool done = t.agreed && t.executetrade(*player);
    const auto after = holdings(*player);
    // Without a trade the holdings must be exactly what they were; with one, they must differ by
    // the swapped pair alone.
    const bool sound = after == (done ? expected(before, t) : before);
    say(" " + character + ": " +
        (done ? "gave " + t.wanted + " for " + t.offered : std::string("no trade")) +
        (sound ? "" : " LOST OR DUPLICATED CARDS"));
    printholdings(*player);
    // Clears what startingplayer set up, so the next character does not begin with this one's
    // cards. The local pointer keeps the fighter alive until the end of the function.
    Inventory::dispose();
    Game::set_player(nullptr);
    return sound;
}

// Every character's grids as a run starts, the ground each trade starts from.
void printstartinggrids() {
    for (const auto& character : FightSimulator::characters()) {
        const auto player = startingplayer(character);
        // A character that cannot be set up is only left out here; trade counts the same case as a
        // failure.
        if (!player) continue;
        say(character + " starts with");
        printholdings(*player);
        Inventory::dispose();
        Game::set_player(nullptr);
    }
}

bool tradewitheveryone(const std::string& where, const Offer& record) {
    say(where + " trade " + joined(record.wanted));
    bool ok = true;
    // The trade stands before "&& ok" so that it is made even after an earlier failure. The other
    // way round, the first bad character would keep the rest out of the report.
    for (const auto& character : FightSimulator::characters()) ok = trade(character, record) && ok;
    return ok;
}

// Plays every floor's trades with every character, then the one from --trade. The floors' trades
// are only read: their terms go into an Offer, and each character gets a new Trade made from it,
// so one character's trade cannot use up another's.
bool tradeall(const std::optional<Offer>& extra) {
    bool ok = true;
    for (const auto& floor : states::Dungeon::state().floor)
        for (const auto& t : floor->trades)
            ok = tradewitheveryone("floor " + std::to_string(floor->depth),
                                   Offer{t->wantedlist, t->offeredlist, t->price}) &&
                 ok;
    if (extra) ok = tradewitheveryone("extra", *extra) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        kit::log::Log::write(std::string(usage));
        return 2;
    }
    // From here on log lines are dropped, so results and failures have to go through say and
    // printreport to be seen.
    kit::log::Log::setCallback([](std::string_view) {});
    FightSimulator::loaddata(o.install);
    const auto episode = elements::EpisodeDungeon::find(o.episode);
    if (!episode) {
        say("rewardcheck: no episode \"" + o.episode + "\" in " + o.install + "data/");
        printreport();
        return 1;
    }
    // A failed build does not end the program: the shelves and trades that exist are still
    // reported, and ok carries the failure to the exit code.
    bool ok = elements::EpisodeDungeon::build(*episode, o.seed);
    printshelves();
    printstartinggrids();
    // Seeds the generator anew, so that the trades' draws do not depend on how many numbers the
    // build and the starting grids used up.
    lumenkit::Random::set_seed(o.seed);
    ok = tradeall(o.extra) && ok;
    const auto& errors = states::Errorstate::state();
    // Read after the last trade, so that errors raised by the trades are listed with those from
    // loading and building.
    for (const std::string& line : errors.errortext) say("error: " + line);
    printreport();
    // Zero needs all three: a sound build and sound trades, no script error, and no error report.
    // A script error thus fails the check even when every card is accounted for.
    return ok && !Script::state().error && errors.reports == 0 ? 0 : 1;
}
