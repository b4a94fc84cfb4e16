/*
 * Turns fight events into AudioControl calls and picks the combat songs for a floor. Effects go
 * through sfx, which settles the size word and then plays at once or by a delayed call; sfxdamage
 * feeds it an event chosen by the fighter and a size from gettag. The music methods bypass sfx and
 * play without a size.
 */
#include "game/state/Game.h"

#include "audio/AudioControl.h"
#include "dyn/Std.h"
#include "game/data/Rules.h"
#include "game/state/ByName.h"

namespace {

// A null name becomes empty text, so comparisons with enemy names simply fail.
std::string nameof(const dyn::InstancePtr& fighter) {
    const dyn::Value name = ByName::get(dyn::Value::instance(fighter), "name");
    return name.isNull() ? "" : dyn::Std::string(name);
}

bool isplayer(const dyn::InstancePtr& fighter) {
    return dyn::Std::truth(ByName::get(dyn::Value::instance(fighter), "isplayer"));
}

// An empty size word plays the event without one.
void play(const std::string& event, const std::string& size = "") {
    audio::AudioControl::play(event, size.empty() ? audio::AudioControl::Tag() : size);
}

} // namespace

void Game::sfx(const std::string& event, const std::string& size, double delay) {
    std::string word = size;
    if ((event == "_damage" || event == "_takedamage") && word.empty()) word = "medium";
    if (delay == 0) {
        play(event, word);
        return;
    }
    // The lambda copies both strings, because the caller's references may be gone when the delay
    // ends.
    delaycall([event, word] { play(event, word); }, delay);
}

void Game::sfxdamage(const dyn::InstancePtr& fighter, double amount) {
    sfx(isplayer(fighter) ? "_takedamage" : "_damage", gettag(amount));
}

// Bands for whole amounts: 3 is light, 4 medium, 12 large, 13 huge; zero and negatives fall
// through to light.
std::string Game::gettag(double n) {
    if (n >= 1 && n <= 3) return "light";
    if (n >= 4 && n <= 6) return "medium";
    if (n >= 7 && n <= 12) return "large";
    if (n > 12) return "huge";
    return "light";
}

void Game::startcombatmusic(const dyn::InstancePtr& enemy) {
    const std::string name = nameof(enemy);
    if (name == "Jester")
        play("entercombat_jester");
    else if (name == "Ziza Rava")
        play("entercombat_zizarava");
    else
        play("entercombat");
}

void Game::endcombatmusic() { play("returntodungeon"); }

void Game::playvictorymusic() {
    const bool party = Rules::state().monstermode;
    // With monstermode on, the name alone decides and monsterisboss is not asked.
    const bool boss =
        party ? nameof(state()._monster) == "Ziza Rava" : monsterisboss(state()._monster);
    play(boss ? "music_victoryboss" : "music_victory");
}

// Floors count from 1 here: 5 gives only music_combat3, -1 all six listed songs, 7 and up
// music_combat0 to music_combat7, and 0 an empty list.
std::vector<std::string> Game::getsonglist(std::int32_t floor) {
    static const char* const byfloor[] = {"music_combat1", "music_combat2", "music_combat4",
                                          "music_combat6", "music_combat3", "music_combat9"};
    std::vector<std::string> songs;
    for (int i = 0; i < 6; ++i)
        if (floor == -1 || floor == i + 1) songs.push_back(byfloor[i]);
    if (floor > 6)
        for (int d = 0; d < 8; ++d) songs.push_back("music_combat" + std::to_string(d));
    return songs;
}
