#include "game/sim/FightSimulator.h"

#include <filesystem>

#include "game/data/Mods.h"

#include <filesystem>
#include <memory>

#include "audio/AudioControl.h"
#include "audio/SoundAssets.h"
#include "game/app/ScreenClasses.h"
#include "game/app/ScreenHooks.h"
#include "dyn/Error.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/special/JesterEnemy.h"
#include "elements/special/Monstermode.h"
#include "elements/special/SpecialEnemies.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/templates/RemixTemplate.h"
#include "game/state/RunEpisode.h"
#include "kit/app/SeedMix.h"
#include "states/fight/Combat.h"
#include "game/art/Particles.h"
#include "game/sim/FightStory.h"
#include "game/state/Game.h"
#include "game/data/Gamedata.h"
#include "states/frontend/LoadStuff.h"
#include "game/state/Inventory.h"
#include "game/ui/FadeControl.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "kit/app/FakeClock.h"
#include "kit/audio/Device.h"
#include "kit/app/Timers.h"
#include "kit/log/Log.h"
#include "kit/log/LogListener.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Core.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Random.h"
#include "lumenkit/Sound.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/FinaleCharacterSelection.h"
#include "states/viewers/ViewCutscene.h"

namespace {

using FighterPtr = std::shared_ptr<elements::Fighter>;

struct Seen {
    std::set<std::string> scripts, statuses, traits, cards;
};

Seen& seen() {
    static Seen s;
    return s;
}

std::shared_ptr<elements::templates::EpisodeTemplate> playerepisode(const std::string& name,
                                                                    std::int32_t episode) {
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c->name == name && episode >= 1 &&
            static_cast<std::size_t>(episode) <= c->episodes.size())
            return c->episodes[static_cast<std::size_t>(episode) - 1];
    throw dyn::Error("Error: Cannot find character \"" + name + "\" with episode " +
                     std::to_string(episode));
}

bool isplayertemplate(const elements::templates::FighterTemplate& t) {
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes)
            if (e->fightertemplate.get() == &t) return true;
    return false;
}

// What the sound front end logs for an event the tables lack, a voice with no folder, or a
// voice's folder without files.
bool missingsound(std::string_view line) {
    return (line.starts_with("Event ") && line.ends_with(" does not exist")) ||
           line.starts_with("Error: no voice for ") ||
           line.ends_with(" is empty (or doesn't exist).");
}

// Counts script errors from the log and from the host's error state, and notes missing
// sounds; keeps the game's log lines out of the simulator's own output.
class ErrorWatch {
public:
    ErrorWatch(FightSimulator::Result& r, FightStory& story)
        : result(r), previous(kit::log::Log::setCallback([](std::string_view) {})),
          listener([this, &story](std::string_view line) {
              result.log.emplace_back(line);
              story.logged(line);
              if (line.starts_with("Script error")) note(std::string(line));
              if (FightSimulator::lockup(line)) ++result.lockups;
              if (missingsound(line)) result.missingsounds.emplace_back(line);
          }) {
        Script::state().error.reset();
    }
    ~ErrorWatch() { kit::log::Log::setCallback(previous); }
    // An error the host kept without a log line of its own.
    void endframe() {
        auto& error = Script::state().error;
        if (error && !notedthisframe) note("Script error: " + *error);
        error.reset();
        notedthisframe = false;
    }

private:
    void note(std::string line) {
        if (const auto& error = Script::state().error; error && line.find(*error) == line.npos)
            line += ": " + *error;
        ++result.scripterrors;
        result.errors.push_back(std::move(line));
        notedthisframe = true;
    }
    FightSimulator::Result& result;
    // The game's lines stay out of the simulator's output, yet are heard whatever sink the
    // fight installs.
    kit::log::Log::Callback previous;
    kit::log::LogListener listener;
    bool notedthisframe = false;
};

void resetfight(std::int32_t seed) {
    Game::set_player(nullptr);
    Game::set_monster(nullptr);
    kit::tween::Tweens::shared().clear();
    kit::app::Timers::shared().clear();
    states::Combat::state().reset();
    Particles::clear();
    Inventory::state().reset();
    elements::Deck::reset();
    elements::Spellbook::reset();
    Rules::reset();
    // Each fight as in a fresh run: no party, and Ziza Rava's encounter and commands off
    // until her template sets them up again.
    elements::ZizaRavaCommands::disable();
    elements::ZizaRavaEnemy::state().active = false;
    elements::Monstermode::state().reset();
    lumenkit::Random::set_seed(FightSimulator::generatorseed(seed));
}

void giveextras(elements::Fighter& player, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (player.layout == elements::EquipmentLayout::DECK) {
            elements::Deck::addtodiscard(elements::Deck::createcard(name));
            continue;
        }
        auto card = elements::Equipment::make(name);
        card->equippedby = player.shared_from_this();
        player.equipment.insert(player.equipment.begin(), card);
    }
}

void notice(const elements::Fighter& f) {
    for (const auto& s : f.status) seen().statuses.insert(s->type);
    for (const auto& t : f.innate) seen().traits.insert(t);
    for (const auto& c : f.equipment)
        if (c->timesused > 0) seen().cards.insert(c->name);
}

// Every script the host parsed: cards, dice, skills and hooks run through it.
void noticescripts() {
    for (const auto& [text, program] : Script::state().programs) seen().scripts.insert(text);
}

std::string winner(const FighterPtr& player, const FighterPtr& monster) {
    const std::string& scene = states::Combat::state().scene;
    if (scene == "levelup") return "player";
    // The host's fall plays the ending instead of the level-up screen.
    if (scene == states::ViewCutscene::reflection().name() && monster->hp <= 0) return "player";
    if (scene == "title") return "monster";
    if (scene == "dungeon") return player->hp > 0 ? "fled" : "monster";
    return "none";
}

// The sound tables as the loading screen reads them, so that an event a fight plays that
// the tables lack is reported; then the front end's off switch makes playing a no-op,
// since decoding every sound played would slow the fights down many times. Voices are no
// events and still play: without a device they end at once instead of living on a mixer
// that runs on the wall clock, so the fights cost the same however busy the machine is.
void loadsounds(const std::string& install) {
    kit::audio::Device::stayOff();
    audio::AudioControl::state().reset();
    states::LoadStuff::state().reset();
    audio::SoundAssets::state().reset();
    audio::SoundAssets::loadsounds((std::filesystem::path(install) / "data").string());
    audio::AudioControl::state().disabled = true;
}

// The finale's choice renames and empties the door's fighter template, as the selection
// screen's "Start" does; the next fight starts from the template as the tables made it.
class TemplateKeeper {
public:
    explicit TemplateKeeper(std::shared_ptr<elements::templates::FighterTemplate> t)
        : kept(std::move(t)), name(kept->name), equipment(kept->equipment) {}
    ~TemplateKeeper() {
        kept->name = name;
        kept->equipment = equipment;
    }

private:
    std::shared_ptr<elements::templates::FighterTemplate> kept;
    std::string name;
    std::vector<std::string> equipment;
};

FighterPtr leadfinale(const FighterPtr& player, const std::string& hero) {
    Game::set_player(player);
    // The hero as its selection screen's click leaves it, whom a won fight changes back to.
    elements::Monstermode::state().selectedplayer = hero;
    states::FinaleCharacterSelection::choosehero(hero);
    auto chosen = Game::player();
    if (!chosen->isplayer) chosen->createplayer(nullptr);
    return chosen;
}

void sethealth(elements::Fighter& player, std::int32_t health) {
    player.hp = player.maxhp = health;
    for (const auto& card : elements::Monstermode::state().cardlist)
        card->hp = card->maxhp = health;
}

} // namespace

void FightSimulator::loaddata(const std::string& install, const std::vector<std::string>& mods,
                              const std::string& modfolder) {
    screenhooks::installAll();
    elements::Fighter::registerclass();
    Gamedata::registerclasses();
    ScreenClasses::registerall();
    Gamedata::state().reset();
    Rules::reset();
    lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(install));
    // The game's "mod=" argument: the mods of the install's mods folder, before its data.
    if (!Mods::idsfromarguments(mods).empty()) {
        Mods::state().customModPath =
            modfolder.empty() ? (std::filesystem::path(install) / "mods").string() : modfolder;
        Mods::loadMods(Mods::idsfromarguments(mods));
    }
    lumenkit::Data::initassets();
    // Fights are played without a display: the screens' pictures are not needed.
    lumenkit::Gfx::state().nodisplay = true;
    Game::init();
    Script::init();
    // Before the tables: cards take their sounds from the sound folder's equipment table.
    loadsounds(install);
    Gamedata::loadall();
    elements::SpecialEnemies::init();
    seen() = Seen();
}

std::vector<std::string> FightSimulator::characters() {
    std::vector<std::string> out;
    for (const auto& c : Gamedata::state().charactertemplates)
        if (!c->episodes.empty() && c->name != FINALE) out.push_back(c->name);
    return out;
}

std::vector<std::string> FightSimulator::fighters() {
    std::vector<std::string> out;
    for (const auto& t : Gamedata::state().fightertemplates)
        if (!isplayertemplate(*t)) out.push_back(t->name);
    // The Jester is built in code, one fighter per level, as the map names him.
    for (std::int32_t level = 1; level <= elements::JesterEnemy::LEVELS; ++level)
        out.push_back("_jester" + std::to_string(level));
    return out;
}

std::vector<std::string> FightSimulator::opponents(const std::string& character) {
    if (character != FINALE) return fighters();
    return {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester", "Ziza Rava"};
}

std::vector<std::string> FightSimulator::finaleopponents(const std::string& hero) {
    auto out = opponents(FINALE);
    std::erase(out, hero);
    return out;
}

FightSimulator::Result FightSimulator::play(kit::app::FakeClock& clock,
                                            const std::string& character,
                                            const std::string& fighter, std::int32_t seed,
                                            const Extras& extras, double maxseconds) {
    Result r{.character = character, .fighter = fighter, .seed = seed, .winner = "none"};
    resetfight(seed);
    FightStory story;
    ErrorWatch watch(r, story);
    // A table script that does not parse is an error of every fight the tables play.
    for (const std::string& e : Gamedata::state().scriptsyntaxerrors) {
        ++r.scripterrors;
        r.errors.push_back(e);
    }
    for (const std::string& name : extras.remixes) {
        auto remix = Gamedata::getremixtemplate(name);
        if (!remix) throw dyn::Error("Error: Cannot find remix \"" + name + "\"");
        remix->apply();
    }
    // The episode is the one being played, as the episode screen leaves it.
    const bool finale = extras.finale || character == FINALE;
    const auto episode =
        extras.finale ? playerepisode(FINALE, 1) : playerepisode(character, extras.episode);
    RunEpisode::state().activeepisode = episode;
    TemplateKeeper keeper(episode->fightertemplate);
    // The finale door's run is led by the Jester until a hero is chosen, as a run starts it.
    FighterPtr player =
        elements::Fighter::make(finale ? "Jester" : character, false, episode->fightertemplate);
    if (!player->isplayer) player->createplayer(nullptr);
    if (extras.finale) player = leadfinale(player, character);
    if (extras.health > 0) sethealth(*player, extras.health);
    auto special = elements::SpecialEnemies::templatefor(fighter);
    // The finale's contestants are built as their map nodes build them, not from the table.
    if (!special && finale && fighter != "Ziza Rava")
        special = elements::Monstermode::createfightertemplate(fighter);
    FighterPtr monster = special ? elements::Fighter::make(special->name, false, special)
                                 : elements::Fighter::make(fighter);
    Game::set_player(player);
    Game::set_monster(monster);
    story.cast(*player, *monster);
    // The deck deals extra cards from its discard pile; the fight's start clears the
    // spellbook's board, so there they join after it.
    const auto layout = player->layout;
    if (layout != elements::EquipmentLayout::SPELLBOOK) giveextras(*player, extras.cards);
    PlayerChoice choice = extras.player;
    choice.useskills = extras.useskills;
    const auto controller = choice.make();
    controller->tell = [&story](const std::string& line) { story.told(line); };
    std::int32_t lasthp = player->hp;
    states::Combat::startcombat(monster);
    if (layout == elements::EquipmentLayout::SPELLBOOK) giveextras(*player, extras.cards);
    const auto frames = static_cast<std::int64_t>(maxseconds * 60);
    for (std::int64_t i = 0; i < frames && states::Combat::state().scene.empty(); ++i) {
        clock.advanceFrames(1);
        Game::updatetimer();
        kit::tween::Tweens::shared().update();
        kit::app::Timers::shared().runDue();
        controller->frame();
        states::Combat::update();
        // The fade a fight leaves by, as the screen's frame runs it.
        FadeControl::update();
        // What the core runs after every scene update: the plug-ins (particles recycle
        // there), then the sound step.
        lumenkit::Core::execute_extendedafterupdatebeforerender();
        lumenkit::Sound::update();
        watch.endframe();
        story.frame();
        notice(*player);
        notice(*monster);
        const auto hero = states::Combat::player();
        const std::int32_t hp = hero ? hero->hp : lasthp;
        if (hp < lasthp) r.damagetaken += lasthp - hp;
        lasthp = hp;
    }
    noticescripts();
    // Where a fight that never ended stood.
    if (states::Combat::state().scene.empty()) Game::tracediagnostics();
    r.winner = winner(player, monster);
    r.turns = states::Combat::state().turncount;
    r.trace = states::Combat::state().trace;
    story.end(r.winner, r.turns);
    r.story = std::move(story.lines);
    const std::weak_ptr<elements::Fighter> p = player, m = monster;
    player.reset();
    monster.reset();
    resetfight(seed);
    r.fightersfreed = p.expired() && m.expired();
    return r;
}

FightSimulator::Result FightSimulator::play(kit::app::FakeClock& clock,
                                            const std::string& character,
                                            const std::string& fighter, std::int32_t seed) {
    return play(clock, character, fighter, seed, Extras());
}

std::int32_t FightSimulator::fightseed(std::int32_t base, std::int32_t fight) {
    std::int32_t s = base;
    for (std::int32_t k = 0; k <= fight; ++k) s = lumenkit::Random::step(s);
    return s;
}

std::int32_t FightSimulator::generatorseed(std::int32_t seed) {
    return kit::app::SeedMix::mix(seed);
}

bool FightSimulator::lockup(std::string_view line) {
    return line.find("Game locked up in ") != std::string_view::npos;
}

std::string FightSimulator::line(const Result& r) {
    return r.character + " vs " + r.fighter + ", seed " + std::to_string(r.seed) + ": winner " +
           r.winner + ", turns " + std::to_string(r.turns) + ", script errors " +
           std::to_string(r.scripterrors) +
           (r.lockups > 0 ? ", lock-ups " + std::to_string(r.lockups) : "") +
           (r.fightersfreed ? "" : ", fighters kept alive") +
           (r.missingsounds.empty() ? ""
                                    : ", missing sounds " + std::to_string(r.missingsounds.size()));
}

const std::set<std::string>& FightSimulator::scriptsrun() { return seen().scripts; }
const std::set<std::string>& FightSimulator::statusesseen() { return seen().statuses; }
const std::set<std::string>& FightSimulator::traitsseen() { return seen().traits; }
const std::set<std::string>& FightSimulator::cardsused() { return seen().cards; }
