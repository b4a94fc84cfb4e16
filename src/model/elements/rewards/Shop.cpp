/*
 * Stocks a shop's shelf and changes its cards while the run goes on. Stock comes either as
 * finished cards or as item names, which are cut to three, renamed by the rules, priced and turned
 * into cards. The later changes all pass through replaceequipment, each with its own rename
 * function, so price and place survive them. After dispose contents is an empty optional, and
 * those changes do nothing until new stock arrives.
 */
#include "elements/rewards/Shop.h"

#include "dyn/ClassBuilder.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/data/Rules.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

// 1 and 4 one time in eight, 2 twice, 3 four times.
const std::vector<std::int32_t> PRICES{1, 2, 2, 3, 3, 3, 3, 4};

template <class T>
void keepthree(std::vector<T>& list) {
    // Three or fewer stay in their order; only a longer list is shuffled, so which three remain is
    // random.
    if (list.size() <= Shop::SHELFSIZE) return;
    lumenkit::Random::shuffle(list);
    list.resize(Shop::SHELFSIZE);
}

void substitutenames(std::vector<std::string>& items) {
    for (auto& item : items) {
        const dyn::Value* to = Rules::substitution(item);
        if (!to || !to->isString()) continue;
        kit::log::Log::trace("Substituting shop item \"" + item + "\" for \"" + to->asString() +
                             "\"");
        item = to->asString();
    }
}

Shop::RewardPtr shelfcard(const std::string& item, std::int32_t price) {
    const std::string kind = lumenkit::S::lowercase(item);
    // The shop's "health" becomes an apple, which heals up to 10 hp; it is not the reward type
    // health, which raises maxhp. Any word not listed is taken as an equipment name.
    const char* type = kind == "delete"     ? "delete"
                       : kind == "health"   ? "apple"
                       : kind == "upgrade"  ? "upgrade"
                       : kind == "copyshop" ? "copy"
                                            : nullptr;
    if (type) return std::make_shared<LevelUpReward>(type, price, "");
    return std::make_shared<LevelUpReward>("equipment", price, lumenkit::S::getroot(item, "|"));
}

} // namespace

void Shop::create(std::vector<RewardPtr> rewards) {
    keepthree(rewards);
    contents = std::move(rewards);
}

void Shop::createfromstrings(std::vector<std::string>& items,
                             const std::optional<std::vector<std::int32_t>>& prices) {
    // Both steps change the caller's list, and trimming comes first, so only the names that stay
    // are substituted.
    keepthree(items);
    substitutenames(items);
    std::vector<std::int32_t> cost;
    // Without given prices three are drawn even for a shorter shelf. Given ones go by position
    // after the shuffle, and a card without one costs 0: prices {2, 3} for three items make 2, 3
    // and 0.
    if (prices)
        cost = *prices;
    else
        for (std::size_t i = 0; i < SHELFSIZE; ++i) cost.push_back(*lumenkit::Random::pick(PRICES));
    contents = std::vector<RewardPtr>();
    for (std::size_t i = 0; i < items.size(); ++i)
        contents->push_back(shelfcard(items[i], i < cost.size() ? cost[i] : 0));
}

void Shop::dispose() {
    if (contents)
        for (const auto& card : *contents) card->dispose();
    contents.reset();
}

void Shop::replaceequipment(const Rename& rename) {
    if (!contents) return;
    for (auto& card : *contents) {
        if (!card || card->type != "equipment") continue;
        const auto name = rename(*card);
        if (!name) continue;
        const std::int32_t price = card->level;
        card->dispose();
        card = std::make_shared<LevelUpReward>("equipment", price, *name);
    }
}

void Shop::upgradeequipment() {
    replaceequipment([](const LevelUpReward& r) { return r.rewardname + "+"; });
}

void Shop::substitute(const std::string& from, const std::string& to) {
    replaceequipment([&](const LevelUpReward& r) -> std::optional<std::string> {
        if (r.rewardname != from) return std::nullopt;
        return to;
    });
}

// A list that runs out leaves the rest of the shelf as it was.
void Shop::mixup(std::vector<std::string>& names) {
    // Names are used from the back: {"Sword", "Shield"} gives Shield to the first equipment card
    // and Sword to the second, and leaves names empty.
    replaceequipment([&](const LevelUpReward&) -> std::optional<std::string> {
        if (names.empty()) return std::nullopt;
        std::string name = names.back();
        names.pop_back();
        return name;
    });
}

const dyn::Class& Shop::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using C = Shop;
        return dyn::ClassBuilder<C>("elements.Shop")
            .constructor<>()
            .field(
                "contents",
                [](C& s) {
                    // Scripts see null after dispose; writing a list, even an empty one, makes the
                    // shelf present again.
                    return s.contents ? dyn::Convert<std::vector<RewardPtr>>::to(*s.contents)
                                      : dyn::Value();
                },
                [](C& s, std::vector<RewardPtr> v) { s.contents = std::move(v); })
            .field(
                "node", [](C& s) { return std::shared_ptr<GraphNode>(s.node.lock()); },
                [](C& s, std::shared_ptr<GraphNode> n) { s.node = n; })
            .field("chattyshopkeeper", &C::chattyshopkeeper)
            .method("create", [](C& s, std::vector<RewardPtr> r) { s.create(std::move(r)); })
            .method("createfromstrings",
                    [](C& s, dyn::Value items, dyn::Value prices) {
                        auto names = dyn::Convert<std::vector<std::string>>::from(items);
                        std::optional<std::vector<std::int32_t>> cost;
                        // Any prices value but an array counts as none given, so prices are drawn.
                        if (prices.isArray())
                            cost = dyn::Convert<std::vector<std::int32_t>>::from(prices);
                        s.createfromstrings(names, cost);
                        // The caller's list holds what the shelf was made of.
                        if (items.isArray()) {
                            // Cleared and refilled in place rather than replaced, so the caller's
                            // own array shows the change.
                            items.asArray().clear();
                            for (const auto& n : names) items.asArray().push_back(dyn::Value(n));
                        }
                    })
            .method("setnode", [](C& s, std::shared_ptr<GraphNode> n) { s.setnode(n); })
            .method("dispose", &C::dispose)
            .build();
    }();
    return cls;
}

} // namespace elements
