/*
 * Puts a number on what a player is offered and picks by the largest, with CardValue as the common
 * scale. worth rates rewards and shop goods, remixscore reads rule changes out of their script
 * text, and both compare against the equipped cards given at construction. The choosers differ
 * when nothing suits: chosengood returns no index, while chosenreward and chosenremix still return
 * one, which is 0 for an empty list.
 */
#include "ai/RewardJudge.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "ai/CardValue.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/templates/RemixTemplate.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"

namespace {

bool iscard(const std::string& type) {
    return type == "equipment" || type == "spell" || type == "lockedequipment";
}

// Prefers the card the reward already carries and otherwise makes one from the reward's name; a
// name that makes no card counts as one effect.
double offeredworth(const elements::LevelUpReward& r) {
    if (r.equipment) return CardValue::of(*r.equipment);
    const auto card = elements::Equipment::makeorreport(r.rewardname);
    return card ? CardValue::of(*card) : CardValue::EFFECT;
}

// The figures of a call's arguments past its first ("SHIELD,3" reads 3), or of what follows
// an assignment; 0 when the script has neither.
double argument(const std::string& script, std::string_view call) {
    // In "addplayerinnatestatus(SHIELD,3);" the search starts behind the call's name, stops at the
    // comma and takes the text up to the bracket, "3". Without a closing mark the rest of the
    // script is taken.
    const auto at = script.find(call);
    if (at == std::string::npos) return 0;
    const auto from = script.find_first_of(",|=", at + call.size());
    if (from == std::string::npos) return 0;
    return CardValue::figures(
        script.substr(from + 1, script.find_first_of(",|);", from + 1) - from - 1));
}

// The two names of a substitution, quoted or between tildes.
std::pair<std::string, std::string> swapped(const std::string& script) {
    // Four marks delimit two names, counted from the start of the script. With fewer, both names
    // come back empty, which remixscore takes as no swap.
    std::vector<std::size_t> marks;
    for (std::size_t i = 0; i < script.size() && marks.size() < 4; ++i)
        if (script[i] == '"' || script[i] == '~') marks.push_back(i);
    if (marks.size() < 4) return {};
    return {script.substr(marks[0] + 1, marks[1] - marks[0] - 1),
            script.substr(marks[2] + 1, marks[3] - marks[2] - 1)};
}

bool has(const std::string& script, std::string_view word) {
    return script.find(word) != std::string::npos;
}

} // namespace

// Can be negative when the upgraded card is valued lower; mostby then passes it over.
double RewardJudge::upgradegain(const Card& card) {
    if (!card || card->upgradetype.empty() || card->upgraded) return 0;
    const auto up = std::dynamic_pointer_cast<elements::Equipment>(Game::upgrade(card));
    return up ? CardValue::of(*up) - CardValue::of(*card) : 0;
}

RewardJudge::Card RewardJudge::mostby(double (*score)(const Card&)) const {
    Card best;
    // Starting at 0 with a strict comparison leaves out cards that score nothing or less, and
    // keeps the first of equals.
    double most = 0;
    for (const auto& c : equipped_)
        if (const double v = c ? score(c) : 0; v > most) most = v, best = c;
    return best;
}

// Needs a card: mostby and worth both test for null before calling it.
double RewardJudge::cardworth(const Card& card) { return CardValue::of(*card); }

RewardJudge::Card RewardJudge::toupgrade() const { return mostby(&upgradegain); }

RewardJudge::Card RewardJudge::tocopy() const { return mostby(&cardworth); }

double RewardJudge::worth(const elements::LevelUpReward& r) const {
    const std::string& type = r.type;
    if (iscard(type)) return offeredworth(r);
    // With no card worth upgrading, toupgrade gives null, and upgradegain turns that into 0.
    if (type == "upgrade") return upgradegain(toupgrade());
    if (type == "copy") return tocopy() ? cardworth(tocopy()) : 0;
    if (type == "delete") return 0;
    if (type == "dice") return 2 * CardValue::DIE;
    if (type == "health" || type == "gold" || type == "experience")
        return CardValue::figures(r.rewardname) / 2;
    return CardValue::EFFECT;
}

std::optional<std::size_t> RewardJudge::chosengood(const std::vector<Reward>& goods,
                                                   std::int32_t gold) const {
    std::optional<std::size_t> best;
    double most = 0;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // level is the price here. With 3 gold and goods of price 2, 3 and 4 worth 5, 5 and 9, the
        // last is skipped and the second replaces the first as the dearer of equals.
        if (!goods[i] || goods[i]->level > gold) continue;
        const double w = worth(*goods[i]);
        const bool dearer = best && w == most && goods[i]->level > goods[*best]->level;
        if (w > 0 && (!best || w > most || dearer)) best = i, most = w;
    }
    return best;
}

std::size_t RewardJudge::chosenreward(const std::vector<Reward>& rewards) const {
    std::size_t best = 0;
    double most = 0;
    // Index 0 is taken whatever its worth, so later rewards have to beat it strictly. A null
    // reward counts as 0.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (const double w = rewards[i] ? worth(*rewards[i]) : 0; i == 0 || w > most)
            best = i, most = w;
    return best;
}

bool RewardJudge::trades(const elements::Equipment& yours, const elements::Equipment& theirs) {
    return CardValue::of(theirs) > CardValue::of(yours);
}

double RewardJudge::remixscore(const elements::templates::RemixTemplate& remix) const {
    const std::string& rule = remix.rulechange;
    // The first rule found among these returns at once, whereas the big-card and substitution
    // rules below add up in one score.
    if (has(rule, "addplayerinnatestatus")) return argument(rule, "addplayerinnatestatus");
    if (has(rule, "addenemyinnatestatus")) return -argument(rule, "addenemyinnatestatus");
    if (has(rule, "burningdicecost")) return -argument(rule, "burningdicecost");
    if (has(rule, "includerareenemies = false")) return CardValue::EFFECT;
    double score = 0;
    if (has(rule, "makeallequipmentbig"))
        for (const auto& c : equipped_) score -= c && c->size == 1 ? CardValue::CELL : 0;
    if (has(rule, "substitute")) {
        const auto [from, to] = swapped(rule);
        const auto made = to.empty() ? nullptr : elements::Equipment::makeorreport(to);
        // Each equipped copy counts: two copies replaced by a card worth 2 more give 4.
        for (const auto& c : equipped_)
            if (made && c && c->rawname == from) score += CardValue::of(*made) - CardValue::of(*c);
    }
    return score;
}

std::size_t RewardJudge::chosenremix(const std::vector<std::string>& offered) const {
    std::size_t best = 0;
    double most = 0;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const auto t = Gamedata::getremixtemplate(offered[i]);
        // An unknown name scores 0 and so wins over changes that score below that.
        if (const double s = t ? remixscore(*t) : 0; i == 0 || s > most) best = i, most = s;
    }
    return best;
}
