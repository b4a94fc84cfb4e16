/*
 * Replaces the tags in angle brackets in card and status texts with current numbers. For a card,
 * equipmentstring collects the values in a Context, scan cuts the line into text and tags, and the
 * table in tags() maps each name to the function that writes its text. Status texts go through the
 * same scan but know a single tag. The output still carries square-bracket markup such as [d6].
 */
#include <algorithm>
#include <functional>
#include <map>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/S.h"

namespace {

// The party's switches left this turn, as a card's last line.
std::string partyswitchtext() {
    const auto& m = elements::Monstermode::state();
    const std::int32_t r = m.maxswitches - m.switchesthisturn;
    // The colour markup is added outside translate, so it is not part of the text that is looked
    // up.
    if (r == 0) return "[gray]" + MyLocale::translate("(No switches left)");
    return elements::Equipment::usesleftline(r);
}

using Card = std::shared_ptr<elements::Equipment>;
using elements::Fighter;

// What a tag sees: the card, its fighter, the player, the card's power with its free slots
// (p) and the free part of it (f), and the tag's parameter.
struct Context {
    Card card;
    std::shared_ptr<Fighter> fighter;
    std::shared_ptr<Fighter> player;
    std::int32_t p = 0, f = 0;
    std::string parameter;
};

using Tag = std::function<std::string(const Context&)>;
std::string n(std::int32_t v) { return std::to_string(v); }

// Without any power the formula is shown, as in 2x[d6]; with power 3 and times 2 the result is
// 6[].
std::string multiple(const Context& c, int times) {
    return c.p < 1 ? n(times) + "x[d6]" : n(times * c.p) + "[]";
}

// Shows the die as still open until the card has power beyond the free part. With p 0 and f 0 it
// gives [d6], with p 2 and f 2 it gives [d6] + 2, and with p 6 and f 2 it gives 6[].
std::string d6(const Context& c) {
    if (c.f < 1) return c.p < 1 ? "[d6]" : n(c.p) + "[]";
    return c.p <= c.f ? "[d6] + " + n(c.f) : n(c.p) + "[]";
}

// Gives a number only when exactly two dice are assigned and their base values match: two 4s show
// 4, a 4 and a 5 show [d6].
std::string slotdoubles(const Context& c) {
    if (c.p < 1 || !c.card) return "[d6]";
    const auto& dice = c.card->assigneddice;
    // The size and null tests must stay ahead of the comparison, which reads both dice.
    if (c.card->getnumassigneddice() != 2 || dice.size() < 2 || !dice[0] || !dice[1] ||
        dice[0]->basevalue != dice[1]->basevalue)
        return "[d6]";
    return n(dice[0]->basevalue);
}

// No fighter shows the open die, while a fighter without a shield shows 0[]. A shield of 3 with
// times 2 shows 6[].
std::string shield(const Context& c, int times) {
    if (!c.fighter) return "[d6]";
    if (!c.fighter->hasstatus("shield")) return "0[]";
    return n(times * c.fighter->statusvalue("shield")) + "[]";
}

std::int32_t availabledice(const Fighter& f) {
    return static_cast<std::int32_t>(std::count_if(
        f.dicepool.begin(), f.dicepool.end(), [](const auto& d) { return d && d->available(); }));
}

// A number of the fighter (or the player), "0" without one.
Tag of(bool player, std::function<std::int32_t(const Fighter&)> read) {
    // The captures are copies, because the tag is kept in a static table long after this call has
    // returned.
    return [player, read](const Context& c) {
        const auto& who = player ? c.player : c.fighter;
        return who ? n(read(*who)) : std::string("0");
    };
}
// Shows times * value + plus. With roll_totaldice at 3, dicerolled shows 4, dicerolledminus1 shows
// 3 and twicedicerolled shows 8.
Tag field(bool player, std::int32_t Fighter::*member, int times = 1, int plus = 0) {
    return of(player, [=](const Fighter& f) { return times * (f.*member) + plus; });
}
// A number of the card; a line without a card shows 0.
Tag oncard(std::function<std::int32_t(const elements::Equipment&)> read) {
    return [read](const Context& c) { return c.card ? n(read(*c.card)) : std::string("0"); };
}
// The tag's parameter names the fighter's variable, and shown turns its value into the number
// printed. Without a fighter the line gets the fixed number in without.
Tag var(std::int32_t without, std::function<std::int32_t(std::int32_t)> shown) {
    return [=](const Context& c) {
        if (!c.fighter) return n(without);
        return n(shown(c.fighter->getvar(c.parameter).toInt()));
    };
}

// Built once, on first use. The keys must be lower case, since scan lowers each tag before it is
// looked up. The cardboard sword counts down from 9 by two per use and stops at 1: after three
// uses it shows 3, after four 1.
const std::map<std::string, Tag>& tags() {
    static const std::map<std::string, Tag> t{
        {"d6", d6},
        {"double",
         [](const Context& c) {
             // As long as only free slots give power, the bonus stays inside the doubled bracket:
             // p 2 and f 2 give []2x([d6]+2).
             if (c.p <= c.f && c.f > 0) return "[]2x([d6]+" + n(c.f) + ")";
             return multiple(c, 2);
         }},
        {"triple", [](const Context& c) { return multiple(c, 3); }},
        {"quadruple", [](const Context& c) { return multiple(c, 4); }},
        {"quintuple", [](const Context& c) { return multiple(c, 5); }},
        {"sextuple", [](const Context& c) { return multiple(c, 6); }},
        {"slotdoubles", slotdoubles},
        {"myshield", [](const Context& c) { return shield(c, 1); }},
        {"doublemyshield", [](const Context& c) { return shield(c, 2); }},
        {"unassigneddice", of(false, availabledice)},
        {"doubleunassigneddice", of(false, [](const Fighter& f) { return 2 * availabledice(f); })},
        {"equipmentuse", field(false, &Fighter::equipmentused)},
        {"gold", field(true, &Fighter::gold)},
        {"dicetotal", field(true, &Fighter::roll_total)},
        {"dicerolled", field(true, &Fighter::roll_totaldice, 1, 1)},
        {"dicerolledminus1", field(true, &Fighter::roll_totaldice)},
        {"twicedicerolled", field(true, &Fighter::roll_totaldice, 2, 2)},
        {"timesused", oncard([](const elements::Equipment& e) { return e.timesused + 1; })},
        {"twicetimesused",
         oncard([](const elements::Equipment& e) { return 2 * e.timesused + 4; })},
        {"cardboardsword",
         oncard([](const elements::Equipment& e) { return std::max(1, 9 - 2 * e.timesused); })},
        {"upgradedcardboardsword",
         oncard([](const elements::Equipment& e) { return std::max(1, 9 - e.timesused); })},
        {"charge", oncard([](const elements::Equipment& e) { return e.charge; })},
        {"countdown", oncard([](const elements::Equipment& e) {
             // While a countdown slot is shocked, the line shows what remains of the shock's
             // countdown instead of the card's own.
             const bool shocked =
                 e.shockedsetting >= 1 && e.shockedtype == elements::DiceSlotType::COUNTDOWN;
             return shocked ? e.shocked_remainingcountdown : e.remainingcountdown;
         })},
        {"var", var(0, [](std::int32_t v) { return v; })},
        {"var_tempkapowkludge", var(1, [](std::int32_t v) { return v + 1; })},
        {"var_tempdicedetonator", var(0, [](std::int32_t v) { return v <= 0 ? 0 : 2 * v; })},
        {"var_tempparticleacceleratorkludge",
         var(1, [](std::int32_t v) { return v <= 1 ? 1 : v; })},
    };
    return t;
}

// Walks the line, handing each closed tag to fill; an unclosed tag at the end is dropped.
std::string scan(const std::string& text,
                 const std::function<void(std::string& out, const std::string& tag)>& fill) {
    if (text.find('<') == std::string::npos) return text;
    std::string out, tag;
    bool intag = false;
    for (char ch : text) {
        if (!intag) {
            if (ch == '<') {
                intag = true;
                tag.clear();
            } else {
                out += ch;
            }
        } else if (ch == '>') {
            intag = false;
            // fill gets the whole output so far, not just a place to append, so a tag can also
            // replace the text before it. The parameter after a colon is lowered along with the
            // name.
            fill(out, lumenkit::S::lowercase(tag));
        } else {
            tag += ch;
        }
    }
    return out;
}

} // namespace

std::string Game::equipmentstring(const Card& card, const dyn::InstancePtr& fighter,
                                  const std::string& text) {
    Context c{card, Fighter::of(fighter), player(), 0, 0, {}};
    if (card) {
        // Without a card both numbers stay 0. If getpower gives 6 with the free slots and 4
        // without, p is 6 and f is 2.
        c.p = card->getpower(true);
        c.f = c.p - card->getpower(false);
    }
    return scan(text, [&](std::string& out, const std::string& tag) {
        // Splits var:x into the name var and the parameter x. Without a colon the whole tag is the
        // name, and the parameter is emptied so that none carries over from the tag before.
        const auto colon = tag.find(':');
        const std::string name = tag.substr(0, colon);
        c.parameter = colon == std::string::npos ? "" : tag.substr(colon + 1);
        if (lumenkit::S::trimspaces(name).empty()) return;
        if (name == "monstermodeswitch") {
            // This assigns rather than appends: the text before the tag is discarded, and text
            // after it still follows.
            out = partyswitchtext();
            return;
        }
        auto found = tags().find(name);
        // A name missing from the table shows up as ERROR in the line instead of vanishing.
        out += found == tags().end() ? "ERROR" : found->second(c);
    });
}

// With value 3, "Lose <value> health" becomes "Lose 3 health". Other named tags give 0, and an
// empty tag gives nothing.
std::string Game::statusstring(const std::string& text, std::int32_t value) {
    return scan(text, [&](std::string& out, const std::string& tag) {
        if (lumenkit::S::trimspaces(tag).empty()) return;
        out += tag == "value" ? std::to_string(value) : "0";
    });
}
