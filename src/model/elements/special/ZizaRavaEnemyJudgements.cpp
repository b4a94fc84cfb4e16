/*
 * Chooses the six cards of the three judgement turns by matching the party against the judged
 * categories. sortedmembers groups the party by how many categories each member fits, and
 * getjudgementcards tries the richest plan first, falling back to plainer ones and at last to
 * fixed cards. The helpers prune and shuffle the same three lists in place, so a fallback works on
 * what the earlier attempt left. Each plan is written in playing order, one card, then two, then
 * three, and reversed at the end.
 */
#include "elements/special/ZizaRavaEnemy.h"

#include <algorithm>
#include <array>

#include "dyn/Convert.h"
#include "elements/special/Monstermode.h"
#include "elements/special/MonstermodePublic.h"
#include "elements/special/StringIntPair.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Random.h"

namespace elements {

namespace {

using ZR = ZizaRavaEnemy;
using Members = ZR::Members;
using Cards = std::vector<std::string>;

// The size has to keep step with the names: with fewer than 16 the array would end in null
// pointers, which judgements() would pass on.
constexpr std::array<const char*, 16> kJudged = {
    "plants", "hats",   "green",  "swords", "shields", "spears",   "animals", "floating",
    "eyes",   "bosses", "level1", "onfire", "poison",  "machines", "magic",   "wings"};

std::string J(const std::string& category) { return "Judgement@" + category; }

std::string text(const Members& members) {
    std::string out = "[";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i) out += ",";
        out += members[i]->toString();
    }
    return out + "]";
}

std::vector<ZizaRavaJudgements::Ptr> judgements() {
    std::vector<ZizaRavaJudgements::Ptr> out;
    for (const char* c : kJudged)
        out.push_back(ZizaRavaJudgements::make(c, MonstermodePublic::getjudgementlist(c)));
    return out;
}

// Threes (more than two categories), twos and ones, each in party order.
std::array<Members, 3> sortedmembers(const std::vector<ZizaRavaJudgements::Ptr>& all) {
    std::array<Members, 3> out;
    for (const auto& card : Monstermode::state().cardlist) {
        auto m = JudgementCategoryMatches::make(card->name);
        for (const auto& j : all) m->check(*card, *j);
        // Members that fit no category land in no list.
        const std::size_t n = m->matches.size();
        if (n > 2)
            out[0].push_back(m);
        else if (n == 2)
            out[1].push_back(m);
        else if (n == 1)
            out[2].push_back(m);
    }
    return out;
}

void removefirst(Members& list, const JudgementCategoryMatches::Ptr& m) {
    const auto at = std::find(list.begin(), list.end(), m);
    if (at != list.end()) list.erase(at);
}

// Members of one name in both lists leave both; a walk moves on past a removed place.
void removeshared(Members& a, Members& b) {
    // Members are matched by name but erased by identity. x and y are copies of the pointers, so
    // they stay valid after the erase; references into the lists would not.
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = a[i];
        for (std::size_t k = 0; k < b.size(); ++k) {
            const auto y = b[k];
            if (y->name != x->name) continue;
            removefirst(a, x);
            removefirst(b, y);
        }
    }
}

Members firstofeach(Members& a, Members& b, Members& c) {
    // An empty list gives an empty result and skips the shuffles. Otherwise the caller's lists
    // stay shuffled.
    if (a.empty() || b.empty() || c.empty()) return {};
    lumenkit::Random::shuffle(a);
    lumenkit::Random::shuffle(b);
    lumenkit::Random::shuffle(c);
    return {a[0], b[0], c[0]};
}

// The ideal, runner-up and third-place choices: three members of two or three names.
bool uniquechoice(std::array<Members, 3>& m, Cards& cards) {
    auto& [threes, twos, ones] = m;
    // All three groups are needed; if one is missing the lists are left untouched for the
    // fallbacks.
    if (threes.empty() || twos.empty() || ones.empty()) return false;
    lumenkit::Random::shuffle(threes);
    lumenkit::Random::shuffle(twos);
    lumenkit::Random::shuffle(ones);
    bool done = false;
    const Members unique = ZR::getuniquelist(threes, twos, ones);
    if (!unique.empty()) {
        lumenkit::Debug::log("Success! Ideal case: " + text(unique) + " is a totally unique list.");
        // The groups guarantee the indexes: one match in ones, two in twos, at least three in
        // threes. If they fit hats, then green and swords, then plants, eyes and wings, the turns
        // judge hats, then green and swords, then the last three.
        cards = {J(unique[2]->matches[0]), J(unique[1]->matches[0]), J(unique[1]->matches[1]),
                 J(unique[0]->matches[0]), J(unique[0]->matches[1]), J(unique[0]->matches[2])};
        done = true;
    }
    const Members second = ZR::getsecondelementuniquelist(threes, twos, ones);
    if (second.empty() || done) return done;
    const auto& top = second[0]->matches;
    if (top.size() > 3) {
        lumenkit::Debug::log("Success! Runner up case: " + text(second) +
                             " has two different enemies with unique categories.");
        cards = {J(top[3])};
    } else {
        lumenkit::Debug::log("Success! Third place: " + text(second) +
                             " has two different enemies, though categories repeat.");
        cards = {J(second[2]->matches[0])};
    }
    cards.insert(cards.end(), {J(second[1]->matches[0]), J(second[1]->matches[1]), J(top[0]),
                               J(top[1]), J(top[2])});
    return true;
}

} // namespace

ZR::Members ZizaRavaEnemy::getuniquelist(Members& a, Members& b, Members& c) {
    removeshared(a, b);
    removeshared(a, c);
    return firstofeach(a, b, c);
}

// Only a and b are pruned against each other here; c is left as it is.
ZR::Members ZizaRavaEnemy::getsecondelementuniquelist(Members& a, Members& b, Members& c) {
    removeshared(a, b);
    return firstofeach(a, b, c);
}

std::vector<std::string>&
ZizaRavaEnemy::sortjudgementsbymostspecific(std::vector<std::string>& categories,
                                            const std::vector<ZizaRavaJudgements::Ptr>& all) {
    std::vector<std::string> names;
    for (const auto& card : Monstermode::state().cardlist) names.push_back(card->name);
    std::vector<StringIntPair::Ptr> pairs;
    for (const std::string& c : categories) {
        for (const auto& j : all) {
            if (j->category != c) continue;
            // Counts the names on the judgement's list that occur in the party, so two party
            // members of one name count once for each listing.
            const auto count = std::count_if(j->matches.begin(), j->matches.end(), [&](auto& n) {
                return std::find(names.begin(), names.end(), n) != names.end();
            });
            pairs.push_back(StringIntPair::make(c, static_cast<std::int32_t>(count)));
        }
        if (!pairs.empty())
            lumenkit::Debug::log("  There are " + std::to_string(pairs.back()->i) +
                                 " matches for " + pairs.back()->str + " in the current party");
    }
    // Largest count first, ties in their old order: plants 1, hats 3, green 2 becomes hats, green,
    // plants.
    std::stable_sort(pairs.begin(), pairs.end(), [](auto& x, auto& y) { return x->i > y->i; });
    // The order is written back into the caller's list, here the member's own matches, and the
    // returned reference is that same list.
    for (std::size_t k = 0; k < pairs.size() && k < categories.size(); ++k)
        categories[k] = pairs[k]->str;
    return categories;
}

std::vector<std::string> ZizaRavaEnemy::getjudgementcards() {
    const auto all = judgements();
    auto members = sortedmembers(all);
    auto& [threes, twos, ones] = members;
    Cards cards;
    // May shrink the lists even when it returns false, so the tests below look at what is left.
    bool done = uniquechoice(members, cards);
    if (!threes.empty() && !done) {
        lumenkit::Debug::log(
            "Ok outcome! We can make an increasing list of more specific judgement cards");
        lumenkit::Random::shuffle(threes);
        const auto& s = sortjudgementsbymostspecific(threes[0]->matches, all);
        // All six cards aim at one member. With hats, green, plants the turns are hats, then hats
        // and green, then all three.
        cards = {J(s[0]), J(s[0]), J(s[1]), J(s[0]), J(s[1]), J(s[2])};
        done = true;
    }
    // The one-category list is only tested, and no card comes from it. Without such a member the
    // fixed cards below are used.
    if (!twos.empty() && !ones.empty() && !done) {
        lumenkit::Debug::log("Slightly iffy outcome! We can make an increasing list of two "
                             "specific judgement cards, and we also use Divine Axe");
        lumenkit::Random::shuffle(twos);
        const auto& s = sortjudgementsbymostspecific(twos[0]->matches, all);
        // Two categories cannot fill six places without more repeats, so Divine Axe takes one
        // place in the second turn and one in the third.
        cards = {J(s[0]), "Divine Axe", J(s[1]), J(s[0]), "Divine Axe", J(s[1])};
        done = true;
    }
    // An empty party ends here too. A plan needs six cards, as the script deals one, two and
    // three.
    if (!done) {
        lumenkit::Debug::log("Bad outcome! Let's make the best of it by playing some regular "
                             "attack cards");
        cards = {"Judgement@lowhp", "Judgement@fullhp", "Cornucopia",
                 "Judgement@lowhp", "Cornucopia",       "Divine Axe"};
    }
    // takecards deals from the back, so the first card to be played has to stand last.
    std::reverse(cards.begin(), cards.end());
    return cards;
}

} // namespace elements
