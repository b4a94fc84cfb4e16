/*
 * Tells a running fight as lines of text by comparing the game's state on each frame with what the
 * frame before left. cast() takes the starting values, then frame() runs small steps, most of
 * which look for one kind of change, write a line for it and keep the new state for the next
 * comparison. Commands are read from the fight's trace instead, from where the last frame stopped,
 * while logged() and told() take lines handed in from outside. end() closes the story with the
 * repeat counts and the winner.
 */
#include "game/sim/FightStory.h"

#include <algorithm>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/special/Monstermode.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/state/RunEpisode.h"
#include "states/fight/Combat.h"

namespace {

// Empty both when the tag is missing and when nothing follows it, so a caller that tests for empty
// passes over a message without text.
std::string after(const std::string& text, const std::string& tag) {
    return text.starts_with(tag) ? text.substr(tag.size()) : std::string();
}

template <class Dice>
std::string faces(const Dice& dice) {
    std::string out;
    for (const auto& d : dice) {
        if (!d) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(d->get_value());
    }
    return out;
}

} // namespace

// Only the addresses of the fighters are kept, so both must live for as long as frame() is called.
void FightStory::cast(const elements::Fighter& p, const elements::Fighter& m) {
    player = &p;
    monster = &m;
    // What the fight is played under: the episode's rule and both sides' health.
    if (const auto& e = RunEpisode::state().activeepisode) {
        std::string rule;
        for (const auto& r : e->rulesdescription) rule += (rule.empty() ? "" : " ") + r;
        if (!rule.empty()) lines.push_back("rule: " + rule);
    }
    lines.push_back(p.name + " " + std::to_string(p.hp) + "/" + std::to_string(p.maxhp) +
                    " health against " + m.name + " " + std::to_string(m.hp) + "/" +
                    std::to_string(m.maxhp));
    playerlook = look(p);
    monsterlook = look(m);
    // Only what this fight adds is told.
    tracedone = states::Combat::state().trace.size();
    // Cards already in the lists count as told; without a list the count starts at 0.
    playerplayed = {p.equipmenthistory, p.equipmenthistory ? p.equipmenthistory->size() : 0};
    monsterplayed = {m.equipmenthistory, m.equipmenthistory ? m.equipmenthistory->size() : 0};
    for (const auto* f : {player, monster})
        for (const auto& c : f->equipment) cards[f].push_back(c.get());
    drawpile = elements::Deck::state().drawpile.size();
    discardpile = elements::Deck::state().discardpile.size();
    member = elements::Monstermode::state().currentmonster;
    limitsused = states::Combat::state().limitusedthisturn;
}

// The line needs the player's name, so anything said before cast() is dropped.
void FightStory::told(const std::string& line) {
    if (player) lines.push_back("  " + player->name + " " + line);
}

void FightStory::logged(std::string_view line) {
    if (auto at = logindex.find(line); at != logindex.end()) {
        ++logcounts[at->second].second;
        return;
    }
    // The size is read before the entry is added, so it is the index the new entry gets on the
    // next line.
    logindex.emplace(line, logcounts.size());
    logcounts.emplace_back(line, 1);
    lines.push_back("  ! " + std::string(line));
}

// The order shapes the story: commands come first so that a turn's heading stands above its
// events, dice are noted before the cards that used them are told, and health and statuses come
// last, below the cards of the same frame.
void FightStory::frame() {
    if (!player) return;
    commands();
    for (const auto* f : {player, monster}) dicetaken(*f);
    cardsplayed(*player, playerplayed);
    cardsplayed(*monster, monsterplayed);
    limit();
    party();
    for (const auto* f : {player, monster}) {
        skills(*f);
        newcards(*f);
    }
    deck();
    spellbook();
    changes(*player, playerlook);
    changes(*monster, monsterlook);
}

void FightStory::end(const std::string& winner, std::int32_t turns) {
    // A line logged three times stands once where it first came and here again as "3 times in
    // all"; a line logged once is not repeated.
    for (const auto& [line, n] : logcounts)
        if (n > 1) lines.push_back("  ! " + std::to_string(n) + " times in all: " + line);
    lines.push_back("winner " + winner + " after " + std::to_string(turns) + " turns");
}

// Turn starts (the first command of the other side), rolls and the game's messages, from the
// commands the fight ran.
void FightStory::commands() {
    const auto& combat = states::Combat::state();
    for (; tracedone < combat.trace.size(); ++tracedone) {
        const std::string& command = combat.trace[tracedone];
        const elements::Fighter* f = command.starts_with("playerturn")    ? player
                                     : command.starts_with("monsterturn") ? monster
                                                                          : nullptr;
        if (f && f != turnof) {
            turnof = f;
            lines.push_back("turn " + std::to_string(combat.turncount) + ": " + f->name);
        }
        // The trace holds no values, so the faces are those in the fighter's pool on this frame.
        if (f && command.ends_with(": rolldiceanimation"))
            lines.push_back("  " + f->name + " rolls " + faces(f->dicepool));
        else if (const std::string text = after(command, "message: "); !text.empty())
            lines.push_back("  message: " + text);
    }
}

// Each card played, from the list of cards its user used this turn (a fresh list each turn).
void FightStory::cardsplayed(const elements::Fighter& f, Played& seen) {
    const auto& used = f.equipmenthistory;
    // The list itself is compared, not its length: after two cards told last turn, a fresh list
    // that also holds two would otherwise look told already.
    if (used != seen.list) seen = {used, 0};
    if (!used) return;
    for (; seen.told < used->size(); ++seen.told) {
        const auto card =
            std::dynamic_pointer_cast<elements::Equipment>((*used)[seen.told].instancePtr());
        // An entry that is not a card is passed over but still counted as told, so it is not
        // looked at again.
        if (!card) continue;
        auto held = dice.find(card.get());
        if (held != dice.end() && held->second.card.lock() != card) {
            dice.erase(held);
            held = dice.end();
        }
        lines.push_back("  " + f.name + " plays " + card->name +
                        (held == dice.end() ? "" : " with " + held->second.faces));
        // Dice are told for one use only; a later use of the card shows what dicetaken() has noted
        // since.
        if (held != dice.end()) dice.erase(held);
    }
}

// A card without dice leaves its entry alone, so the dice it last held can still be told after its
// use has emptied it.
void FightStory::dicetaken(const elements::Fighter& f) {
    for (const auto& c : f.equipment)
        if (std::string held = faces(c->assigneddice); !held.empty())
            dice[c.get()] = {c, std::move(held)};
}

void FightStory::changes(const elements::Fighter& f, Look& before) {
    Look now = look(f);
    // Only the net change of a frame shows: 5 lost and 2 healed from 20 reads "20 -> 17".
    if (now.hp != before.hp)
        lines.push_back("  " + f.name + " hp " + std::to_string(before.hp) + " -> " +
                        std::to_string(now.hp));
    for (const auto& [type, value] : now.statuses) {
        auto was = before.statuses.find(type);
        if (was == before.statuses.end())
            lines.push_back("  " + f.name + " gains " + type + " " + std::to_string(value));
        else if (was->second != value)
            lines.push_back("  " + f.name + " " + type + " " + std::to_string(was->second) +
                            " -> " + std::to_string(value));
    }
    for (const auto& [type, value] : before.statuses)
        if (!now.statuses.count(type)) lines.push_back("  " + f.name + " loses " + type);
    before = std::move(now);
}

FightStory::Look FightStory::look(const elements::Fighter& f) {
    Look l;
    l.hp = f.hp;
    for (const auto& s : f.status) l.statuses[s->type] = s->value;
    return l;
}

// A press is seen as a button that was open and no longer is: open, open turning to closed, open
// tells the first skill. A card met for the first time has no earlier state, so its buttons are
// only recorded.
void FightStory::skills(const elements::Fighter& f) {
    for (const auto& c : f.equipment) {
        if (!c->skills) continue;
        auto& was = open[c.get()];
        const auto& now = c->skillsavailable;
        for (std::size_t i = 0; i < now.size() && i < was.size() && i < c->skills->size(); ++i) {
            if (!was[i] || now[i]) continue;
            const auto skill =
                std::dynamic_pointer_cast<elements::Skill>((*c->skills)[i].instancePtr());
            lines.push_back("  " + f.name + " presses " + (skill ? skill->name : "a skill") +
                            " on " + c->name);
        }
        was.assign(now.begin(), now.end());
    }
}

void FightStory::newcards(const elements::Fighter& f) {
    auto& before = cards[&f];
    std::vector<const elements::Equipment*> now;
    std::string joined;
    for (const auto& c : f.equipment) {
        now.push_back(c.get());
        // Cards are told apart by address, so a second card of the same name is still news. Cards
        // that leave are not told, but one that comes back is told again.
        if (std::find(before.begin(), before.end(), c.get()) == before.end())
            joined += (joined.empty() ? "" : ", ") + c->name;
    }
    if (!joined.empty()) lines.push_back("  " + f.name + " gets " + joined);
    before = std::move(now);
}

void FightStory::deck() {
    const auto& d = elements::Deck::state();
    const std::size_t draw = d.drawpile.size(), discard = d.discardpile.size();
    // Both piles must move, since a draw pile that grows by itself is no shuffle. Going from 5
    // cards to 2 instead tells "3 drawn, 2 left to draw".
    if (draw > drawpile && discard < discardpile)
        lines.push_back("  deck: the discard pile is shuffled into the draw pile (" +
                        std::to_string(draw) + " cards)");
    else if (draw < drawpile)
        lines.push_back("  deck: " + std::to_string(drawpile - draw) + " drawn, " +
                        std::to_string(draw) + " left to draw");
    drawpile = draw;
    discardpile = discard;
}

void FightStory::spellbook() {
    std::vector<std::string> now;
    for (const auto& c : elements::Spellbook::state().equipmentslots)
        now.push_back(c ? c->name : std::string());
    // Nothing is kept before the first frame, so spells already in the book are recorded without
    // being told.
    for (std::size_t i = 0; i < now.size() && i < spellslots.size(); ++i)
        if (now[i] != spellslots[i] && !now[i].empty())
            lines.push_back("  " + player->name + " casts " + now[i] + " into slot " +
                            std::to_string(i + 1));
    // Emptied slots are kept too, so the same spell cast there again later counts as new.
    spellslots = std::move(now);
}

void FightStory::party() {
    const std::string& now = elements::Monstermode::state().currentmonster;
    if (now != member && !now.empty()) lines.push_back("  party: switches to " + now);
    member = now;
}

void FightStory::limit() {
    const std::int32_t used = states::Combat::state().limitusedthisturn;
    // Only a rise is told. A fall is just stored, so a count going 1, 0, 1 tells the second use as
    // well.
    if (used > limitsused)
        lines.push_back("  " + player->name + " fires the limit break" +
                        (player->limitbreak ? " " + player->limitbreak->name : std::string()));
    limitsused = used;
}
