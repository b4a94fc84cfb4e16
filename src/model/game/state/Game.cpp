/*
 * Sets up the shared game state and guards changes to it. boot() resets the run and UI states,
 * while init() puts chosen fields back to start values, drops both fighters and then reads the mod
 * settings into BuildConfig. Fighters change through setters that dispose the one held before, and
 * the combat camera's setter also moves the scenery. The continue save is loaded into the run
 * state, where null means there is none to use.
 */
#include "game/state/Game.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "game/config/BuildConfig.h"
#include "game/state/ByName.h"
#include "game/state/FrontEndHooks.h"
#include "game/state/SceneryHooks.h"
#include "kit/log/Log.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "game/saves/ContinueSave.h"

namespace {

// The held fighter is disposed before its reference is replaced. The call goes by name, so a
// fighter whose class has no "dispose" is simply let go. A null fighter empties the slot.
dyn::InstancePtr replacefighter(dyn::InstancePtr& held, dyn::InstancePtr fighter) {
    if (held) ByName::call(dyn::Value::instance(held), "dispose");
    held = std::move(fighter);
    return held;
}

// Settings that are not a dictionary give null for every key, so callers need no check of their
// own.
dyn::Value modsetting(const dyn::Value& settings, const char* key) {
    return settings.isDict() ? settings.asDict().get(key) : dyn::Value();
}

// A number key: truncated toward zero, kept only when not 0; out-of-range numbers clamp.
void numbersetting(const dyn::Value& settings, const char* key, std::int32_t& target) {
    // For example, 2.9 becomes 2, 0.5 becomes 0 and leaves the target as it was, and 3000000000 is
    // clamped to 2147483647.
    const double n = std::trunc(dyn::Std::toFloat(modsetting(settings, key)));
    // NaN must leave here: clamping would not remove it, and converting it to an integer is
    // undefined.
    if (std::isnan(n) || n == 0) return;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    target = static_cast<std::int32_t>(std::clamp(n, lo, hi));
}

// A flag key turns its switch on when its text form is "true" in any case, never off.
void flagsetting(const dyn::Value& settings, const char* key, bool& target) {
    std::string text = dyn::Std::string(modsetting(settings, key));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") target = true;
}

} // namespace

// The run's part lives in RunContext. The UI's part stays here, in the model: the "Game"
// reflection and the model's own drawing and pointer code bind it, and the view's UiContext
// is out of their reach.
Game::UiState& Game::ui() {
    static UiState u;
    return u;
}

void Game::reset() {
    state().reset();
    ui().reset();
}

void Game::boot() {
    reset();
    // Set after reset(), so the reset cannot overwrite it.
    ui().has4kassets = true;
}

void Game::init() {
    auto& s = state();
    auto& u = ui();
    u.uselowfpsmode = false;
    s.now = 0;
    s.lastframetime = 0;
    s.deltatime = 0.0;
    // The clock fields are zeroed first, so the update does not start from values of earlier play.
    updatetimer();
    u.flickactive = false;
    u.flickertimer = 0.0;
    cleardicehistory();
    resetplayerdiceposition();
    u.dicexoffset = 18;
    u.diceyoffset = 18;
    changecolours(0x1D456D, 0x265A8E);
    u.playerdirection = 0;
    // Goes through the setter, so a fighter left from earlier play is disposed and not just
    // dropped; the same holds for the monster below.
    set_player(nullptr);
    u.playermovespeed = 0.1;
    u.playermoving = false;
    // A new dictionary, so whoever still holds the former one does not see it change.
    u.playeroffset = std::make_shared<dyn::Dict>();
    u.playeroffset->set("x", dyn::Value(0.0));
    u.playeroffset->set("y", dyn::Value(0.0));
    set_monster(nullptr);
    loadmodsettings();
}

// True when a cheat number is not 0 or a cheat flag is on. debug_hidecheatmessage turns the answer
// to false but leaves the cheats themselves as they are.
bool Game::cheatsenabled() {
    const auto& b = BuildConfig::state();
    const bool cheat = b.cheat_startwithgold != 0 || b.cheat_startwithextrahealth != 0 ||
                       b.cheat_dicecheat || b.cheat_pressPtotakedamage || b.cheat_pressOtoheal ||
                       b.cheat_show_winbutton || b.cheat_teleportindungeon;
    return cheat && !b.debug_hidecheatmessage;
}

// The helpers write only values that are present and usable, so a missing key keeps what
// BuildConfig already holds. A flag switched on by an earlier load stays on even if the settings
// now say "false".
void Game::loadmodsettings() {
    const dyn::Value settings = lumenkit::Data::loadjson("modsettings");
    auto& b = BuildConfig::state();
    numbersetting(settings, "starting gold", b.cheat_startwithgold);
    numbersetting(settings, "extra starting health", b.cheat_startwithextrahealth);
    flagsetting(settings, "enable press 1 to 6 to roll dice", b.cheat_dicecheat);
    flagsetting(settings, "enable press p to take damage", b.cheat_pressPtotakedamage);
    flagsetting(settings, "enable press o to fully heal", b.cheat_pressOtoheal);
    flagsetting(settings, "enable hold z to teleport", b.cheat_teleportindungeon);
    flagsetting(settings, "enable right click to instanty win", b.cheat_show_winbutton);
    flagsetting(settings, "disable safety checks", b.launch_disablesafetychecking);
    flagsetting(settings, "disable missing sfx checks", b.launch_disablemissingsfxchecking);
    // Worked out last, because cheatsenabled() reads the values just written. The two switches for
    // skipping checks do not count as cheats there.
    ui().cheatsactive = cheatsenabled();
}

void Game::initcrashdumper() {
    if (const auto& install = FrontEndHooks::current().installcrashreporter) install();
}

dyn::InstancePtr Game::get_player() { return state()._player; }
dyn::InstancePtr Game::set_player(dyn::InstancePtr fighter) {
    return replacefighter(state()._player, std::move(fighter));
}
dyn::InstancePtr Game::get_monster() { return state()._monster; }
dyn::InstancePtr Game::set_monster(dyn::InstancePtr fighter) {
    return replacefighter(state()._monster, std::move(fighter));
}

double Game::get_combatcamera() { return ui()._combatcamera; }
// Stores the position and pans the scenery with it; writing _combatcamera directly would leave the
// scenery behind.
double Game::set_combatcamera(double x) {
    ui()._combatcamera = x;
    SceneryHooks::pan(x);
    return x;
}

std::string Game::getplayername() {
    // Without a player there is no object to read a name from, so a fixed name stands in.
    if (!state()._player) return "Warrior";
    return dyn::Std::string(ByName::get(dyn::Value::instance(state()._player), "name"));
}

dyn::InstancePtr Game::fetchcontinuesave() {
    const utils::LoadResult result = utils::ContinueSave::load();
    auto& s = state();
    // Cleared before the result is examined, so a missing file or a load error leaves null and not
    // the record of an earlier load.
    s.continuesave = nullptr;
    if (result.kind == utils::LoadResult::Kind::NoFile) {
        lumenkit::Debug::log("No continue save to load");
    } else if (result.kind == utils::LoadResult::Kind::Error) {
        lumenkit::Debug::log("Loading continuesave error: " + result.message);
    } else {
        s.continuesave = result.record;
        lumenkit::Debug::log("Continue save loaded successfully");
    }
    return s.continuesave;
}

void Game::resetplayerdiceposition() {
    ui().playerdicexposition = 1596;
    ui().playerdiceyposition = 360;
}

// Makes a new array instead of emptying the old one, so a holder of the earlier history keeps its
// contents.
void Game::cleardicehistory() { state().dicehistory = std::make_shared<dyn::Array>(); }
