/*
 * Gives dungeon generator scripts the calls they build a dungeon with. One call appends a floor to
 * the run's shared floor list; the others build node data and return it wrapped as a script value,
 * leaving the run's floors alone. Adding a floor depends on how many floors are already there and
 * uses up the run's style list, so the order of the calls decides depth, music and style. The
 * class description at the end makes the calls and both switches reachable by name.
 */
#include "game/script/GeneratorFunctions.h"

#include <vector>

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/dungeon/DungeonRun.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "elements/dungeon/Floor.h"

namespace {

const char* const kShopError = "Error creating shop: Generator expects ";

} // namespace

std::shared_ptr<elements::Floor> GeneratorFunctions::addfloor(const std::string& templatename) {
    auto& floors = elements::DungeonRun::state().floor;
    auto floor = elements::Floor::make();
    floors.push_back(floor);
    // Depth counts from 1 because it is read after the push. It must be set before the song list
    // is asked for and before the even-floor test below.
    floor->depth = static_cast<std::int32_t>(floors.size());
    floor->theme = lumenkit::Random::pick(Game::getsonglist(floor->depth)).value_or("");
    // Floors come in pairs of one style: an even floor keeps the one before it.
    std::optional<elements::FloorStyle> style;
    // For the second floor the size is 2, so index 0 is the first floor; the new floor itself sits
    // at size - 1. An even floor takes nothing from the style list.
    if (floor->depth % 2 == 0 && floors.size() >= 2) {
        style = floors[floors.size() - 2]->style;
    } else if (auto& styles = elements::DungeonRun::state().stylelist; !styles.empty()) {
        // Styles are used from the back of the list, one for each pair. Once the list is empty,
        // style stays unset and changestyle receives an empty optional.
        style = static_cast<elements::FloorStyle>(styles.back());
        styles.pop_back();
    }
    floor->changestyle(style);
    if (!templatename.empty()) floor->loadtemplate(templatename);
    return floor;
}

namespace {

dyn::Value content(const elements::GraphNodeData::Ptr& data) { return dyn::Value::instance(data); }

} // namespace

dyn::Value GeneratorFunctions::health() { return content(elements::GraphNodeData::createhealth()); }
dyn::Value GeneratorFunctions::copyshop() {
    return content(elements::GraphNodeData::createcopyshop());
}
dyn::Value GeneratorFunctions::upgrade() {
    return content(elements::GraphNodeData::createupgrade());
}
dyn::Value GeneratorFunctions::teammate(const std::string& name) {
    return content(elements::GraphNodeData::createteammate(name));
}

dyn::Value GeneratorFunctions::shop(const dyn::Value& items, const dyn::Value& prices) {
    // Null passes both checks; only a value that is neither null nor an array raises the error.
    if (!items.isNull() && !items.isArray())
        throw dyn::Error(std::string(kShopError) +
                         "item list to be an array of strings, but it isn't.");
    if (!prices.isNull() && !prices.isArray())
        throw dyn::Error(std::string(kShopError) +
                         "price list to be an array of ints, but it isn't.");
    // Stays unset when prices is null, which keeps "no price list" distinct from an empty one.
    std::optional<std::vector<std::int32_t>> pricelist;
    if (prices.isArray()) pricelist = dyn::Convert<std::vector<std::int32_t>>::from(prices);
    return content(elements::GraphNodeData::createshop(
        dyn::Convert<std::vector<std::string>>::from(items), pricelist));
}

dyn::Value GeneratorFunctions::trade(const dyn::Value& wanted, const dyn::Value& offered,
                                     std::int32_t price) {
    using Names = dyn::Convert<std::vector<std::string>>;
    return content(
        elements::GraphNodeData::createtrade(Names::from(wanted), Names::from(offered), price));
}

void GeneratorFunctions::usestandardenemies(bool on) { state()._usestandardenemies = on; }
void GeneratorFunctions::useitempositionsforother(bool on) {
    state()._useitempositionsforother = on;
}

const dyn::Class& GeneratorFunctions::reflection() {
    using G = GeneratorFunctions;
    // Built on the first call and then reused. The switches are bound by address, so state() has
    // to keep returning the same object; State::reset fits that because it assigns in place. The
    // defaults repeat those in the header, since a function pointer carries no default arguments.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<G> b("GeneratorFunctions");
        b.staticField("_usestandardenemies", &state()._usestandardenemies)
            .staticField("_useitempositionsforother", &state()._useitempositionsforother)
            .staticMethod("addfloor", [](const std::string& t) { return G::addfloor(t); })
            .staticMethod("health", &G::health)
            .staticMethod("copyshop", &G::copyshop)
            .staticMethod("upgrade", &G::upgrade)
            .staticMethod("teammate", &G::teammate)
            .staticMethod("shop", &G::shop)
            .staticMethod("trade", &G::trade)
            .staticMethod("usestandardenemies", &G::usestandardenemies)
            .defaults({dyn::Value(true)})
            .staticMethod("useitempositionsforother", &G::useitempositionsforother)
            .defaults({dyn::Value(true)});
        return b.build();
    }();
    return cls;
}
