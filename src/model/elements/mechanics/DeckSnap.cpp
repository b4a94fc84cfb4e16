// Snapping matched cards out of the hand in one of the snap styles, three of a kind, and
// one-turn copies of cards.
#include <algorithm>
#include <set>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "game/config/AnimationPace.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "elements/motion/FieldSlide.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using CardPtr = Deck::CardPtr;
using Pile = Deck::Pile;
using FighterPtr = std::shared_ptr<Fighter>;

// Divides the delays and tween times below, so at speed 2 a wait of 0.5 lasts 0.25.
double speed() { return BuildConfig::state().speed; }

FighterPtr player() { return Game::player(); }

// A case the deck cannot play is logged the first time only.
void logonce(const std::string& line) {
    static std::set<std::string> told;
    // insert reports true only for a line not yet in the set, so the exact text is what counts as
    // the same case.
    if (told.insert(line).second) kit::log::Log::warning(line);
}

bool ready(const CardPtr& c) { return c->equipment->ready; }

// Cards unusable this turn match any other such card; usable ones match by name.
bool match(const Pile& cards) {
    // A group that mixes usable and unusable cards fails both tests: it is not all unusable, and
    // all_of rejects the unusable one.
    const bool none = std::none_of(cards.begin(), cards.end(), [](const CardPtr& c) {
        return c->equipment->availablethisturn;
    });
    if (none) return true;
    return std::all_of(cards.begin(), cards.end(), [&](const CardPtr& c) {
        return c->equipment->availablethisturn && c->equipment->name == cards[0]->equipment->name;
    });
}

// The first group of `size` different ready cards that match, in pile order.
Pile firstmatch(const Pile& hand, std::size_t size, const Pile& picked = {}) {
    // Picks grow by one card per level and are judged only at full size, so a failed group backs
    // up to the next candidate. For a hand A, B, A and size 2, A with B fails, then A with the
    // second A is returned. An empty pile means that no group matches.
    if (picked.size() == size) return match(picked) ? picked : Pile{};
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const CardPtr& c = hand[i];
        // The search compares pointers, so two cards of the same name count as different but one
        // card cannot be picked twice.
        if (!ready(c) || std::find(picked.begin(), picked.end(), c) != picked.end()) continue;
        Pile next = picked;
        next.push_back(c);
        Pile found = firstmatch(hand, size, next);
        if (!found.empty()) return found;
    }
    return {};
}

void refill(double seconds) { DeckPublic::advance(seconds / speed()); }

// A die for each slot of the card, valued to fit it, then put in and the card used.
void snapcard(const CardPtr& card, const FighterPtr& me) {
    const Deck::EquipmentPtr e = card->equipment;
    const Game::UiState& g = Game::ui();
    std::vector<std::pair<Fighter::DicePtr, std::int32_t>> dice;
    for (std::size_t j = 0; j < e->slots.size(); ++j) {
        // A slot without a position puts its die at the card's own corner, moved only by the dice
        // offsets.
        const auto& at = j < e->slotpositions.size() ? e->slotpositions[j] : nullptr;
        auto die = std::make_shared<Dice>(e->x + (at ? at->x : 0) + g.dicexoffset,
                                          e->y + (at ? at->y : 0) + g.diceyoffset);
        die->owner = me;
        // The first slot decides for the whole card, so in a countdown card every die takes the
        // remaining countdown.
        if (e->slots.front() == DiceSlotType::COUNTDOWN) {
            // Six is the highest face of a die, so the card's own countdown is lowered to fit: 9
            // becomes 6 and gets a 6, while 4 stays and gets a 4.
            if (e->remainingcountdown >= 7) e->remainingcountdown = 6;
            die->basevalue = e->remainingcountdown;
        } else {
            die->basevalue =
                Game::findoptimaldicevalueforequipment(dyn::Value::instance(e), e->slots[j]);
        }
        me->dicepool.push_back(die);
        die->animate("snap");
        dice.emplace_back(die, static_cast<std::int32_t>(j));
    }
    e->animate("snap");
    // The callback holds the card and its dice but only a weak link to the fighter, so a fighter
    // gone by then is not kept alive and the step is dropped.
    std::weak_ptr<Fighter> weak = me;
    Game::delaycall(
        [e, dice, weak] {
            const FighterPtr f = weak.lock();
            if (!f) return;
            // Every die goes in before the card is tried, since it may need all its slots filled.
            for (const auto& [die, j] : dice) e->assigndice(die, j);
            Fight::useequipmentifready(e, f, Game::monster());
        },
        0.2 / speed());
}

void snapcards(const Pile& m, const FighterPtr& me) {
    Game::sfx("jester_snap");
    // Cards of a usable group share a name, so the front card answers for all of them.
    const bool script = !m.empty() && !m.front()->equipment->scriptonsnap.empty();
    bool slid = false;
    bool scripted = false;
    for (const CardPtr& c : m) {
        // A matched group is either wholly usable or wholly unusable, so it is either snapped with
        // dice or slid off, and only the second case refills the hand here.
        if (!c->equipment->availablethisturn) {
            Deck::slideoff(c);
            slid = true;
            continue;
        }
        if (me) snapcard(c, me);
        // The script runs once per group, for the first usable card, with the group's size in its
        // kind: "snap_2" for a pair, "snap_3" for three.
        if (!script || scripted || !me) continue;
        scripted = true;
        const Deck::EquipmentPtr e = c->equipment;
        const std::string kind = "snap_" + std::to_string(m.size());
        std::weak_ptr<Fighter> weak = me;
        Game::delaycall(
            [e, kind, weak] {
                if (const FighterPtr f = weak.lock())
                    Script::rungamescript(e->scriptonsnap, kind, f, e);
            },
            (0.2 + 0.6 / AnimationPace::current().animationspeed) / speed());
    }
    if (slid) refill(0.5);
}

void snapdice(const Pile& m, const FighterPtr& me) {
    if (m.empty()) {
        logonce("Warning: the dice snap needs matching cards; nothing happens");
        return;
    }
    Game::sfx("jester_snap");
    for (const CardPtr& c : m) Deck::slideoff(c);
    std::weak_ptr<Fighter> weak = me;
    // One die fewer than the cards given up: a pair rolls 1, three cards roll 2.
    const auto extra = static_cast<std::int32_t>(m.size()) - 1;
    Game::delaycall(
        [weak, extra] {
            if (const FighterPtr f = weak.lock()) f->rolldice(extra, 0);
            DeckPublic::advance(0);
        },
        0.5 / speed());
}

// Sends every ready card after the third back to the draw pile.
void keepthree() {
    std::int32_t n = 0;
    // A copy is walked, so sendback can change the live pile during the loop.
    const Pile hand = Deck::state().inplaypile;
    for (const CardPtr& c : hand) {
        if (!ready(c)) continue;
        // n counts the ready cards already passed, so the fourth is the first to go, with -0.25 as
        // its second argument, and the fifth gets -0.5.
        if (n >= 3) Deck::sendback(c, 0.25 * (2 - n));
        ++n;
    }
}

CardPtr copyof(const CardPtr& c) {
    auto card = std::make_shared<Card>(c->equipment->copy());
    // Marks the copy alone as lasting this turn only; the source keeps its own flag.
    card->equipment->temporary_thisturnonly = true;
    return card;
}

} // namespace

Pile Deck::getmatchingcards() {
    const Pile& hand = state().inplaypile;
    // Three are tried before two, so a pair is reported only when no three match.
    Pile found = firstmatch(hand, 3);
    return found.empty() ? firstmatch(hand, 2) : found;
}

// The result holds 0, 2 or 3 cards, so this means that any group was found.
bool Deck::matchingcards() { return getmatchingcards().size() > 1; }

void Deck::presssnapbutton() {
    // The match may be empty, and each style copes in its own way: witch ignores it, discard still
    // plays its sound and refills, and dice only logs. An unknown style does nothing.
    const Pile m = getmatchingcards();
    const std::string& style = DeckPublic::state().snapstyle;
    const FighterPtr me = player();
    if (style == "witch") {
        Game::throwdice(Game::get_player(), Game::get_monster());
    } else if (style == "discard") {
        Game::sfx("jester_discard");
        for (const CardPtr& c : m) slideoff(c);
        refill(0.5);
    } else if (style == "cards") {
        snapcards(m, me);
    } else if (style == "dice") {
        snapdice(m, me);
    }
}

void Deck::updatejestersnapstyle(const std::string& style) {
    std::string& current = DeckPublic::state().snapstyle;
    if (style == current) return;
    // Stored before the skill card is looked for, so the style changes even when there is no card
    // to flash.
    current = style;
    const EquipmentPtr& skill = state().skillcard;
    if (!skill) return;
    // The panel is rebuilt with the new style when next drawn.
    skill->equipmentpanel.reset();
    skill->animate("flash");
}

void Deck::copynextcard(Fighter&, const EquipmentPtr& equipment) {
    State& s = state();
    Pile& hand = s.inplaypile;
    const CardPtr source = equipment ? handcard(equipment.get()) : nullptr;
    if (equipment && !source) {
        logonce("Warning: copynextcard was given equipment that no card in the hand holds");
        return;
    }
    // Without a source, at stays -1 and the search below starts at index 0; with one, it starts
    // just right of the source.
    std::ptrdiff_t at = -1;
    if (source) at = std::find(hand.begin(), hand.end(), source) - hand.begin();
    CardPtr next;
    for (std::size_t i = static_cast<std::size_t>(at + 1); i < hand.size() && !next; ++i)
        if (ready(hand[i])) next = hand[i];
    if (next) {
        // The copy takes the source's place and pushes it right. Without a source, -1 counts from
        // the end: a hand of four gives 3, so the copy lands before the last card.
        const std::ptrdiff_t where = at < 0 ? static_cast<std::ptrdiff_t>(hand.size()) + at : at;
        hand.insert(hand.begin() + std::max<std::ptrdiff_t>(0, where), copyof(next));
    } else if (!s.drawpile.empty()) {
        // With no ready card further right, the last card of the draw pile is copied onto that
        // same end. A copied FINAL card becomes a WEAPON, so the copy does not count as a second
        // final card.
        CardPtr copy = copyof(s.drawpile.back());
        if (copy->equipment->category == ItemCategory::FINAL)
            copy->equipment->category = ItemCategory::WEAPON;
        s.drawpile.push_back(copy);
    }
    // Runs even when nothing could be copied. The source leaves after the insertion because its
    // index placed the copy.
    if (source) slideoff(source);
    keepthree();
    refill(0.5);
}

void Deck::match2(Fighter& fighter) { copynextcard(fighter, nullptr); }

void Deck::match3(Fighter& fighter) {
    // A copy again, as sendback and the push_back below work on the live pile.
    const Pile hand = state().inplaypile;
    CardPtr first;
    std::int32_t k = 0;
    for (const CardPtr& c : hand) {
        if (!ready(c)) continue;
        // The first ready card stays as the model and the other ready ones go back, so the two
        // copies made below bring the group to three.
        if (!first)
            first = c;
        else
            sendback(c, 0.25 * (2 - k));
        ++k;
    }
    if (!first) {
        logonce("Warning: match3 needs a ready card in the hand; nothing happens");
        return;
    }
    const Equipment& f = *first->equipment;
    first->equipment->animate("flash");
    const double mid = StageSize::current().heightmid;
    for (std::int32_t n = 0; n < 2; ++n) {
        CardPtr copy = copyof(first);
        state().inplaypile.push_back(copy);
        const EquipmentPtr& e = copy->equipment;
        // Copies go in before the first equipment that has a skillcard, or at the end if there is
        // none. The position is sought anew for each copy because insert invalidates iterators.
        auto skills = std::find_if(fighter.equipment.begin(), fighter.equipment.end(),
                                   [](const EquipmentPtr& c) { return !c->skillcard.empty(); });
        fighter.equipment.insert(skills, e);
        e->initialpos = utils::Point::make(f.x, f.y);
        e->x = f.x;
        e->y = f.y;
        // Targets lie 960 apart: offset + 960 for the first copy, offset + 1920 for the second,
        // both centred vertically. Each starts on the model card, fully transparent, and is
        // tweened there.
        e->finalpos = utils::Point::make(getxoffset() + 960.0 * n + 960, mid - f.height * 0.5);
        e->equipalpha = 0;
        kit::tween::Tweens::Spec spec;
        spec.seconds = 0.5 / speed();
        kit::tween::Tweens::shared().to(e,
                                        {FieldSlide::property("x", e->x, e->finalpos->x),
                                         FieldSlide::property("y", e->y, e->finalpos->y),
                                         FieldSlide::property("equipalpha", e->equipalpha, 1)},
                                        std::move(spec));
    }
}

void Deck::discardhand() {
    // Walks a copy because slideoff may change the live pile; the refill follows even if no card
    // was ready.
    const Pile hand = state().inplaypile;
    for (const CardPtr& c : hand)
        if (ready(c)) slideoff(c);
    refill(0.5);
}

} // namespace elements
