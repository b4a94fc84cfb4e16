#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace elements {
class Equipment;
class LevelUpReward;
namespace templates {
class RemixTemplate;
}
} // namespace elements

// The careful player's judgement of what it is offered, by CardValue and what the player
// holds: a reward's worth, the good a shop sells it, the reward it takes, a trade it makes
// and a rule change it picks. Only what the screens show is read.
class RewardJudge {
public:
    using Card = std::shared_ptr<elements::Equipment>;
    using Reward = std::shared_ptr<elements::LevelUpReward>;
    using Cards = std::vector<Card>;

    explicit RewardJudge(Cards equipped) : equipped_(std::move(equipped)) {}

    // A card its CardValue; an upgrade the most it adds to an equipped card; a copy the
    // worth of the best equipped card; an extra die two dice; health, gold and experience
    // half their number; removing a card nothing; anything else one effect.
    double worth(const elements::LevelUpReward& reward) const;
    // What upgrading the card adds to its worth (nothing for a card without an upgrade).
    static double upgradegain(const Card& card);
    // The equipped card whose upgrade adds the most, or whose copy is worth the most;
    // null when none adds anything.
    Card toupgrade() const;
    Card tocopy() const;

    // The good of the most worth the gold pays for, the dearest of equal worth and the
    // first of equal price; none when nothing it can pay for is worth anything.
    std::optional<std::size_t> chosengood(const std::vector<Reward>& goods,
                                          std::int32_t gold) const;
    // The reward of the most worth, the first of equal worth.
    std::size_t chosenreward(const std::vector<Reward>& rewards) const;
    // A trade is made when the card given is worth more than the card taken.
    static bool trades(const elements::Equipment& yours, const elements::Equipment& theirs);
    // What a rule change does to the player against the enemy, read from its rule: a
    // status given the player at each fight's start its amount (one given the enemy the
    // same against); burning dice that cost more that cost; every card made big a cell's
    // price for each small equipped card; rare enemies kept home one effect; a card swapped
    // for another the difference on each equipped copy; a rule for both sides nothing.
    double remixscore(const elements::templates::RemixTemplate& remix) const;
    // Of the rule changes offered by name, the one of the best score, the first of equal.
    std::size_t chosenremix(const std::vector<std::string>& offered) const;

private:
    // The equipped card of the highest score above nothing, or null.
    Card mostby(double (*score)(const Card&)) const;
    static double cardworth(const Card& card);
    Cards equipped_;
};
