/*
 * Turns a shop into a run save record and puts saved cards back into a shop that already exists.
 * Each card goes through reward and toreward, which must agree on the key names. The node id is
 * written but not read back by apply, so finding the right shop for a record is up to the caller.
 */
#include "game/saves/ShopState.h"

#include "dyn/Dict.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "game/saves/NodeState.h"
#include "game/saves/RecordFields.h"

namespace utils {

dyn::Value ShopState::reward(const elements::LevelUpReward& card) {
    return RecordFields::make({{"rewardname", card.rewardname},
                               {"type", card.type},
                               {"musttake", card.musttake},
                               {"level", card.level}});
}

std::shared_ptr<elements::LevelUpReward> ShopState::toreward(const dyn::Value& record) {
    // The constructor takes type and level before the name, unlike the order of the record above.
    return std::make_shared<elements::LevelUpReward>(
        RecordFields::text(record, "type"), RecordFields::integer(record, "level"),
        RecordFields::text(record, "rewardname"), RecordFields::flag(record, "musttake"));
}

dyn::Value ShopState::from(const elements::Shop& shop) {
    dyn::Value contents = dyn::Value::array();
    if (shop.contents)
        for (const auto& card : *shop.contents)
            if (card) contents.asArray().push_back(reward(*card));
    const auto node = shop.node.lock();
    return RecordFields::make(
        {{"id", node ? NodeState::nodeid(*node) : dyn::Value()}, {"contents", contents}});
}

void ShopState::apply(const dyn::Value& record, elements::Shop& shop) {
    std::vector<elements::Shop::RewardPtr> cards;
    for (const dyn::Value& entry : RecordFields::list(record, "contents"))
        cards.push_back(toreward(entry));
    // Contents are set even when the list is empty, and the earlier cards are dropped.
    shop.contents = std::move(cards);
}

} // namespace utils
