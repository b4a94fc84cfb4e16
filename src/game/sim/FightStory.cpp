/*
 * Tells a fight as lines of text by comparing what it sees now with what it saw before. cast must
 * come first: it stores the fighters and the starting point. frame then adds the new turns, rolls,
 * messages, cards and changes, and end closes with the repeat counts and the winner. The fighters
 * are held by plain pointer, so they have to outlive the telling.
 */
#include "game/sim/FightStory.h"

#include <algorithm>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"
#include "states/fight/Combat.h"

namespace {

// Empty means either that the tag is missing or that nothing follows it, so a message without text
// is not told.
std::string after(const std::string& text, const std::string& tag) {
    return text.starts_with(tag) ? text.substr(tag.size()) : std::string();
}

// Null dice are skipped without leaving a gap: 3, null, 5 reads "3 5". No dice give an empty
// string, which dicetaken relies on.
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

void FightStory::cast(const elements::Fighter& p, const elements::Fighter& m) {
    player = &p;
    monster = &m;
    playerlook = look(p);
    monsterlook = look(m);
    // Only what this fight adds is told.
    tracedone = states::Combat::state().trace.size();
    // Cards already in the lists count as told, so the story starts with the next one played.
    playerplayed = {p.equipmenthistory, p.equipmenthistory ? p.equipmenthistory->size() : 0};
    monsterplayed = {m.equipmenthistory, m.equipmenthistory ? m.equipmenthistory->size() : 0};
}

// A line is told in full the first time and only counted after that. logindex maps the text to its
// place in logcounts, so the two must grow together. A line logged three times appears once here
// and once more in end, as "3 times in all".
void FightStory::logged(std::string_view line) {
    if (auto at = logindex.find(line); at != logindex.end()) {
        ++logcounts[at->second].second;
        return;
    }
    logindex.emplace(line, logcounts.size());
    logcounts.emplace_back(line, 1);
    lines.push_back("  ! " + std::string(line));
}

// The order matters. Commands come first so that a turn's heading stands above its events, dice
// are noted before cards so that a card played since the last frame can name them, and changes
// come last so that they follow the card.
void FightStory::frame() {
    if (!player) return;
    commands();
    for (const auto* f : {player, monster}) dicetaken(*f);
    cardsplayed(*player, playerplayed);
    cardsplayed(*monster, monsterplayed);
    changes(*player, playerlook);
    changes(*monster, monsterlook);
}

void FightStory::end(const std::string& winner, std::int32_t turns) {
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
        // Repeated turn commands of one side give a single heading, until the other side has had
        // its turn.
        if (f && f != turnof) {
            turnof = f;
            lines.push_back("turn " + std::to_string(combat.turncount) + ": " + f->name);
        }
        if (f && command.ends_with(": rolldiceanimation"))
            lines.push_back("  " + f->name + " rolls " + faces(f->dicepool));
        else if (const std::string text = after(command, "message: "); !text.empty())
            lines.push_back("  message: " + text);
    }
}

// Each card played, from the list of cards its user used this turn (a fresh list each turn).
void FightStory::cardsplayed(const elements::Fighter& f, Played& seen) {
    const auto& used = f.equipmenthistory;
    // A different list means a new turn, so counting restarts at 0. Within one list, told
    // remembers the position: with two told and three used, only the third is added.
    if (used != seen.list) seen = {used, 0};
    if (!used) return;
    for (; seen.told < used->size(); ++seen.told) {
        const auto card =
            std::dynamic_pointer_cast<elements::Equipment>((*used)[seen.told].instancePtr());
        if (!card) continue;
        auto held = dice.find(card.get());
        // The map is keyed by address, which a new card can share with one that is gone. If the
        // weak pointer no longer leads to this card, the faces belong to the old one and are
        // dropped.
        if (held != dice.end() && held->second.card.lock() != card) {
            dice.erase(held);
            held = dice.end();
        }
        lines.push_back("  " + f.name + " plays " + card->name +
                        (held == dice.end() ? "" : " with " + held->second.faces));
        // Forgotten once told, so that playing the card again without dice does not repeat old
        // faces.
        if (held != dice.end()) dice.erase(held);
    }
}

// A card without dice is passed over, not erased: its last faces stay until cardsplayed tells
// them, even if the dice have left the card by then.
void FightStory::dicetaken(const elements::Fighter& f) {
    for (const auto& c : f.equipment)
        if (std::string held = faces(c->assigneddice); !held.empty())
            dice[c.get()] = {c, std::move(held)};
}

// Only the net change between two frames shows: hp going from 20 to 15 and back to 18 reads "20 ->
// 18".
void FightStory::changes(const elements::Fighter& f, Look& before) {
    Look now = look(f);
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

// Statuses are kept by type; if two share a type, the later one's value stands.
FightStory::Look FightStory::look(const elements::Fighter& f) {
    Look l;
    l.hp = f.hp;
    for (const auto& s : f.status) l.statuses[s->type] = s->value;
    return l;
}
