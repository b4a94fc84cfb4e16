/*
 * Draws the developer readouts for sound, cards, combat state and equipment, and handles the keys
 * that open them. developerkeys stores a page name in the settings state and raises
 * showsettingsmenu; the show methods read the live game state on each call and print it as rows of
 * text. They only read that state, except that showsound also adds new names to the shared sound
 * history.
 */
#include "states/options/Settings.h"

#include <algorithm>

#include "audio/SoundHistory.h"
#include "displayobjects/widgets/Print.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/turns/CombatCommand.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Audio.h"
#include "lumenkit/Input.h"
#include "lumenkit/Sound.h"
#include "lumenkit/Text.h"
#include "states/fight/Combat.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using lumenkit::Input;
using lumenkit::Key;

constexpr int WHITE = 0xFFFFFF, GREY = 0xBBBBBB, YELLOW = 0xFFFF00;
constexpr double ROW = 90;

void readoutline(const std::string& id, double x, double y, const std::string& text,
                 int col = WHITE, int align = lumenkit::Text::LEFT) {
    Art::gettextfield(id).drawno_translate(x, y, text, col, 1.0, MyLocale::state().gamefontsmall,
                                           align);
}

std::string flag(bool value) { return value ? "true" : "false"; }

std::string number(double value) {
    // to_string gives six decimals: 1.500000 loses its zeros and becomes 1.5, while 2.000000 is
    // cut back to the point, which is then dropped to leave 2. Zeros before the point are kept, so
    // 100 stays 100.
    std::string s = std::to_string(value);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// "name (ready: true, alpha: 1, slots: (4, -), animation: 2)": the dice values placed, "-"
// for an empty slot, and the number of animation steps queued.
std::string equipmentrow(const elements::Equipment& e) {
    std::string slots;
    for (std::size_t i = 0; i < e.slots.size(); ++i) {
        // assigneddice may be shorter than slots or hold a null; both print as an empty slot.
        const auto die = i < e.assigneddice.size() ? e.assigneddice[i] : nullptr;
        slots += (i ? ", " : "") + (die ? std::to_string(die->get_value()) : std::string("-"));
    }
    return e.name + " (ready: " + flag(e.ready) + ", alpha: " + number(e.equipalpha) +
           ", slots: (" + slots + "), animation: " + std::to_string(e.animation.size()) + ")";
}

// A column of cards under its heading; used cards in grey.
void pilecolumn(double x, const std::string& heading, const std::string& id,
                const elements::Deck::Pile& pile) {
    readoutline(id + "heading", x, 30, heading + " (" + std::to_string(pile.size()) + ")", YELLOW);
    for (std::size_t i = 0; i < pile.size(); ++i) {
        const auto& card = *pile[i];
        // A card with no equipment counts as used, as does one whose equipment is not ready.
        const bool ready = card.equipment && card.equipment->ready;
        readoutline(id + std::to_string(i), x, 30 + ROW * static_cast<double>(i + 1),
                    ready ? card.name : card.name + " (used)", ready ? WHITE : GREY);
    }
}

// A sound's name: its text form up to the bracket of its volume.
std::string soundname(const std::string& text) { return text.substr(0, text.find(" (")); }

template <class List>
std::vector<std::string> audiotexts(const List& list, bool showall) {
    std::vector<std::string> out;
    const auto add = [&out, showall](const std::shared_ptr<lumenkit::Audio>& a) {
        // A null entry is skipped even with showall; a free one is skipped only without it.
        if (a && (!a->get_free() || showall)) out.push_back(a->toString());
    };
    for (const auto& a : list.audiolist) add(a);
    return out;
}

} // namespace

std::vector<std::string> Settings::debugaudiopool(bool showall) {
    return audiotexts(lumenkit::Sound::state().audiopool, showall);
}

std::vector<std::string> Settings::debugaudiolist(bool showall) {
    return audiotexts(lumenkit::Sound::state().audiolist, showall);
}

void Settings::developerkeys() {
    if (!BuildConfig::state().show_debugreadouts) return;
    static const std::pair<Key, const char*> PAGES[] = {
        {Key::F2, "sound"}, {Key::F3, "cards"}, {Key::F4, "combatstate"}, {Key::F5, "equipment"}};
    if (Input::justpressed(Key::F1)) {
        // showsettingsmenu is raised after init, so it stands whatever init does to the state.
        init();
        state().showsettingsmenu = true;
        return;
    }
    // The first key found pressed wins and the return ends the search, so two keys pressed
    // together open just one page.
    for (const auto& [key, page] : PAGES)
        if (Input::justpressed(key)) {
            state().showdebuginfo = page;
            state().showsettingsmenu = true;
            return;
        }
}

void Settings::showequipmentreadout() {
    showbackground(0.2);
    const std::string turn = Combat::state().turn;
    // Any turn other than "player" shows the monster; with no such fighter only the background is
    // drawn.
    const auto fighter = turn == "player" ? Game::player() : Game::monster();
    if (!fighter) return;
    readoutline("debug_title", 60, 30,
                MyLocale::translate(turn) +
                    "'s total Equipment: " + std::to_string(fighter->equipment.size()));
    for (std::size_t i = 0; i < fighter->equipment.size(); ++i)
        readoutline("debug_" + std::to_string(i), 60, 30 + ROW * static_cast<double>(i + 1),
                    equipmentrow(*fighter->equipment[i]));
}

void Settings::showcombatstate() {
    showbackground(0.2);
    const auto& c = Combat::state();
    if (!c.combatmode) return;
    readoutline("queuedelay", 60, 30, "Queuedelay: " + number(c.queuedelay));
    // y runs on through both loops, so the history follows straight under the queue: three
    // commands stand at 126, 222 and 318, and the history starts at 414. An empty queue still
    // takes one row for its note.
    double y = 126;
    if (c.commandqueue.empty()) {
        // Shares its id with the first command; the two cannot meet, since the loop below does not
        // run on an empty queue.
        readoutline("combatqueue0", 60, y, "(Command Queue is empty)");
        y += 96;
    }
    for (std::size_t i = 0; i < c.commandqueue.size(); ++i, y += 96) {
        // Only the head of the queue is marked: Next while queuedelay is above 0, Current once the
        // delay has run out.
        const std::string lead = i > 0 ? "" : c.queuedelay > 0 ? "Next -> " : "Current -> ";
        readoutline("combatqueue" + std::to_string(i), 60, y, lead + c.commandqueue[i]->toString());
    }
    for (std::size_t i = 0; i < c.commandqueuehistory.size(); ++i, y += 96)
        readoutline("combatqueuehistory" + std::to_string(i), 60, y,
                    c.commandqueuehistory[i]->toString(), GREY);
}

void Settings::showcards() {
    showbackground(0.2);
    const auto& c = Combat::state();
    const auto player = Game::player();
    // The piles are shown only on the player's turn in combat and only for a deck layout;
    // otherwise the page stays at its background.
    if (!c.combatmode || c.turn != "player" || !player ||
        player->layout != elements::EquipmentLayout::DECK)
        return;
    const auto& deck = elements::Deck::state();
    pilecolumn(60, "Discard pile", "discardpile", deck.discardpile);
    pilecolumn(720, "In play pile", "inplaypile", deck.inplaypile);
    pilecolumn(1440, "Draw pile", "drawpile", deck.drawpile);
}

void Settings::showsound() {
    showbackground(0.2);
    // A reference to the shared history, so the names inserted below are still there on later
    // calls.
    auto& history = audio::SoundHistory::current().fullaudiohistory;
    const auto pool = debugaudiopool();
    std::vector<std::string> playing;
    // The volume is cut off, so "click (0.5)" and "click (0.8)" count as one name, "click", in the
    // history.
    for (const auto& entry : pool) playing.push_back(soundname(entry));
    // New names go to the front, so the latest is drawn first; a name already there is neither
    // moved nor added twice.
    for (const auto& name : playing)
        if (std::find(history.begin(), history.end(), name) == history.end())
            history.insert(history.begin(), name);
    const double x = StageSize::current().width - 30;
    readoutline("audiopoolheading", x, 30,
                "[yellow]Sound pool (" + std::to_string(pool.size()) + "):", WHITE,
                lumenkit::Text::RIGHT);
    double y = 30 + ROW;
    for (std::size_t i = 0; i < pool.size(); ++i, y += ROW)
        readoutline("audiopool" + std::to_string(i), x, y, pool[i], WHITE, lumenkit::Text::RIGHT);
    for (std::size_t i = 0; i < history.size(); ++i) {
        // A sound still in the pool was drawn above in white, so it is left out of the grey rows.
        // y moves only for rows that are drawn, which leaves no gaps.
        if (std::find(playing.begin(), playing.end(), history[i]) != playing.end()) continue;
        readoutline("fullaudiohistory" + std::to_string(i), x, y, history[i], GREY,
                    lumenkit::Text::RIGHT);
        y += ROW;
    }
    // The music beside the sounds, from the middle of the screen.
    const auto music = debugaudiolist();
    const double mx = StageSize::current().widthmid;
    readoutline("audiolistheading", mx, 30,
                "[yellow]Music pool (" + std::to_string(music.size()) + "):", WHITE,
                lumenkit::Text::RIGHT);
    for (std::size_t i = 0; i < music.size(); ++i)
        readoutline("audiolist" + std::to_string(i), mx, 30 + ROW * static_cast<double>(i + 1),
                    music[i], WHITE, lumenkit::Text::RIGHT);
}

} // namespace states
