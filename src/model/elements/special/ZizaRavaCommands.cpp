/*
 * Runs Ziza Rava's commands: a rule for the player's turn and the penalty for breaking it.
 * updaterules() chooses both, animate_in() arms them and slides the panel in, and check() is told
 * of actions and calls enforce() on a breach, which runs the penalty as a script. From then on
 * draw() shows a cursed placeholder card where the panel stood, until the next animate_in(). The
 * methods share the State from state(), and the panel itself is drawn through SpecialSceneryHooks.
 */
#include "elements/special/ZizaRavaCommands.h"

#include <algorithm>
#include <array>
#include <optional>

#include "audio/AudioControl.h"
#include "dyn/ClassBuilder.h"
#include "elements/dice/Dice.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/SpecialSceneryHooks.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using ZC = ZizaRavaCommands;

struct RuleRow {
    const char* id;
    const char* description;
};

// The ids are matched as plain strings in symbolof(), breaksdice() and breaks(), so a new row also
// needs a test in one of those or it can never be broken.
const std::array<RuleRow, 18>& rules() {
    static const std::array<RuleRow, 18> table = {{
        {"no_odd_dice", "Don't use odd dice!"},
        {"no_even_dice", "Don't use even dice!"},
        {"no_1s", "Don't use 1s!"},
        {"no_2s", "Don't use 2s!"},
        {"no_3s", "Don't use 3s!"},
        {"no_4s", "Don't use 4s!"},
        {"no_5s", "Don't use 5s!"},
        {"no_6s", "Don't use 6s!"},
        {"no_low_dice", "Don't use 3s or lower!"},
        {"no_high_dice", "Don't use 4s or higher!"},
        {"no_switching", "Don't switch fighters!"},
        {"no_viewingequipment", "Don't look at my equipment!"},
        {"no_swordsymbol", "Don't use equipment that has a [sword] symbol!"},
        {"no_firesymbol", "Don't use equipment that has a [fire] symbol!"},
        {"no_shocksymbol", "Don't use equipment that has a [shock] symbol!"},
        {"no_d6symbol", "Don't use equipment that has a [d6] symbol!"},
        {"no_icesymbol", "Don't use equipment that has a [ice] symbol!"},
        {"no_countdowns", "Don't reduce any countdowns!"},
    }};
    return table;
}

// Who the penalty's script runs as: the player, or Ziza Rava herself.
enum class Side { PLAYER, ZIZARAVA };

// One penalty: cardtext is what the panel shows, and self decides which fighter enforce() passes
// first to the script.
struct PenaltyRow {
    const char* id;
    const char* cardtext;
    const char* script; // the divine rod's is made from the player's health
    Side self;
};

// Builds the source of a jinx() call. The four texts are pasted unescaped between double quotes,
// so they must hold no double quote themselves; that is why the effects passed in quote their own
// strings with single ones.
std::string jinxscript(const char* name, const char* tip, const char* text, const char* effect) {
    return std::string("jinx(\"") + name + "\", \"" + tip + "\", \"" + text + "\", \"" + effect +
           "\", self, self, 1, 99);";
}

// An empty script here means penaltyscript() makes the text when it is asked: the rod's from the
// player's health, the "Next turn" rows' from jinxpenalty().
const std::array<PenaltyRow, 12>& penalties() {
    static const std::array<PenaltyRow, 12> table = {{
        {"lose5hp", "Lose [heart]5 health", "attackself(5, CURSE); sfx(\"_damage\");",
         Side::PLAYER},
        {"lose10hp", "Lose [heart]10 health", "attackself(10, CURSE); sfx(\"_damage\");",
         Side::PLAYER},
        {"lose999hp", "Lose [heart]999 health", "attackself(999, CURSE); sfx(\"_damage\");",
         Side::PLAYER},
        {"5poison", "Inflict [poison]5 poison", "inflictself(POISON, 5); sfx(\"_poison\");",
         Side::PLAYER},
        {"divinerod", "Reduce health to [heart]1", "", Side::PLAYER},
        {"endturnnow", "End your turn immediately", "self.endturnnow();", Side::PLAYER},
        {"99curses", "Next turn, gain 99 [curse]Curses", "", Side::PLAYER},
        {"burnalldice", "Next turn, [fire]Burn all dice", "", Side::PLAYER},
        {"lock2dice", "Next turn, lock [lock]2 dice", "", Side::PLAYER},
        {"blindalldice", "Next turn, [blind]Blind all dice", "", Side::PLAYER},
        {"gainfury", "Ziza Rava gains [fury]Fury", "inflictself(FURY); sfx(\"_fury\");",
         Side::ZIZARAVA},
        {"healten", "Ziza Rava heals [heart]10 health", "attackself(-10); sfx(\"_heal\");",
         Side::ZIZARAVA},
    }};
    return table;
}

const PenaltyRow* penalty(const std::string& id) {
    for (const PenaltyRow& p : penalties())
        if (id == p.id) return &p;
    return nullptr;
}

// Gives the empty string for a penalty that is not a delayed one, which tells penaltyscript() to
// use the table's script instead.
std::string jinxpenalty(const std::string& id) {
    if (id == "99curses")
        return jinxscript("99 Curses", "gain [curse]99 curses", "Gain [curse]99 curses",
                          "inflict('curse',99); sfx('_curse');");
    if (id == "burnalldice")
        return jinxscript("Burn all dice", "[fire]Burn all dice", "Burn all dice",
                          "inflict('fire','all'); sfx('_fire');");
    if (id == "lock2dice")
        return jinxscript("Lock two dice", "lock [lock]2 dice", "Lock [lock]2 dice",
                          "inflict('lock',2); sfx('_lock');");
    if (id == "blindalldice")
        return jinxscript("Blind all dice", "[blind]Blind all dice", "Blind all dice",
                          "inflict('blind','all'); sfx('_blind');");
    return {};
}

using FighterPtr = std::shared_ptr<Fighter>;

const SpecialSceneryHooks& view() { return SpecialSceneryHooks::current(); }

FighterPtr player() { return Game::player(); }
FighterPtr zizarava() { return Game::monster(); }

// The symbol a card rule forbids, or none for another rule.
std::optional<std::string> symbolof(const std::string& rule) {
    if (rule == "no_swordsymbol") return "[sword]";
    if (rule == "no_firesymbol") return "[fire]";
    if (rule == "no_shocksymbol") return "[shock]";
    // This symbol is searched for as "<d6>" in the card's full description, although the rule's
    // own text writes it "[d6]".
    if (rule == "no_d6symbol") return "<d6>";
    if (rule == "no_icesymbol") return "[ice]";
    return std::nullopt;
}

// Whether a die of that base value breaks the rule; none for a rule not about dice.
std::optional<bool> breaksdice(const std::string& rule, std::int32_t v) {
    if (rule == "no_odd_dice") return v % 2 == 1;
    if (rule == "no_even_dice") return v % 2 == 0;
    if (rule == "no_low_dice") return v <= 3;
    if (rule == "no_high_dice") return v >= 4;
    // Covers "no_1s" to "no_6s" by reading the digit: for "no_3s", rule[3] is '3', and '3' - '0'
    // is 3, so only a die of value 3 breaks it. The length test comes first so that the indexes
    // stay inside the string.
    if (rule.size() == 5 && rule.rfind("no_", 0) == 0 && rule[4] == 's' && rule[3] >= '1' &&
        rule[3] <= '6')
        return v == rule[3] - '0';
    return std::nullopt;
}

bool hassymbol(const Equipment& card, const std::string& symbol) {
    return lumenkit::S::isinstring(card.fulldescription, symbol);
}

// The fallback covers both an empty list and a draw that yields nothing, so callers always get a
// rule id.
std::string pickor(const std::vector<std::string>& options, const std::string& fallback) {
    if (options.empty()) return fallback;
    return lumenkit::Random::pick(options).value_or(fallback);
}

// Keeps the later draw even between rules: three cards with [fire] still add "no_firesymbol" once,
// not three times.
void addonce(std::vector<std::string>& options, const std::string& rule) {
    if (std::find(options.begin(), options.end(), rule) == options.end()) options.push_back(rule);
}

// Rules the player's cards can break: with all six tests, or the easy three symbols and
// countdowns.
std::string equipmentrule(bool all) {
    std::vector<std::string> options;
    const FighterPtr p = player();
    if (p)
        for (const auto& card : p->equipment) {
            if (!card) continue;
            if (all && hassymbol(*card, "<d6>")) addonce(options, "no_d6symbol");
            if (all && hassymbol(*card, "[sword]")) addonce(options, "no_swordsymbol");
            if (hassymbol(*card, "[fire]")) addonce(options, "no_firesymbol");
            if (hassymbol(*card, "[shock]")) addonce(options, "no_shocksymbol");
            if (hassymbol(*card, "[ice]")) addonce(options, "no_icesymbol");
            if (card->countdown > 0) addonce(options, "no_countdowns");
        }
    // With no player, or no card that fits a test, the rule falls back to the ban on switching.
    return pickor(options, "no_switching");
}

// A rule that forbids exactly `high` of the rolled dice, failing that from `low` up.
std::string dicerule(std::int32_t low, std::int32_t high) {
    // Every id listed here must be one that breaksdice() answers for, because its result is
    // dereferenced below without a test.
    static const std::array<const char*, 10> order = {
        "no_1s", "no_2s",        "no_3s",       "no_4s",       "no_5s",
        "no_6s", "no_even_dice", "no_odd_dice", "no_low_dice", "no_high_dice"};
    // Base values are collected, the same values breaks() tests later, so the counts here agree
    // with what check() will punish.
    std::vector<std::int32_t> values;
    if (const FighterPtr p = player())
        for (const auto& d : p->dicepool)
            if (d) values.push_back(d->basevalue);
    std::vector<std::string> exact, near;
    for (const char* rule : order) {
        // Counts the dice each rule would forbid. With dice 2, 2 and 5 on "medium" (low 1, high
        // 2), "no_2s", "no_even_dice" and "no_low_dice" each forbid 2 and go to exact, while
        // "no_5s", "no_odd_dice" and "no_high_dice" forbid 1 and go to near.
        const auto count = std::count_if(values.begin(), values.end(),
                                         [&](std::int32_t v) { return *breaksdice(rule, v); });
        if (count == high)
            exact.push_back(rule);
        else if (count >= low && count < high)
            near.push_back(rule);
    }
    // A near rule is drawn only when no rule hits high exactly. With no dice each count is 0, both
    // lists stay empty and the fallback is used.
    return exact.empty() ? pickor(near, "no_switching") : pickor(exact, "no_switching");
}

// An empty selector draws from the whole table, whether or not the player could break the rule. A
// word that is no known selector is returned as it is, which is how a script names one rule
// directly.
std::string chooserule(const std::string& selector) {
    if (selector.empty()) {
        std::vector<std::string> all = ZC::ruleids();
        return lumenkit::Random::pick(all).value_or("no_switching");
    }
    if (selector == "equipment_easy") return equipmentrule(false);
    if (selector == "equipment") return equipmentrule(true);
    if (selector == "easy") return dicerule(1, 1);
    if (selector == "medium") return dicerule(1, 2);
    if (selector == "hard") return dicerule(2, 3);
    return selector;
}

bool breaks(const std::string& rule, const std::string& action,
            const std::vector<ZC::CardPtr>& equipment, const std::vector<ZC::DicePtr>& dice) {
    // A card rule looks at the equipment alone and ignores the dice; the rules after it go by the
    // action or the dice.
    if (const auto symbol = symbolof(rule)) {
        if (action != "useequipment") return false;
        return std::any_of(equipment.begin(), equipment.end(),
                           [&](const auto& c) { return c && hassymbol(*c, *symbol); });
    }
    if (rule == "no_countdowns") return action == "reducecountdown";
    if (rule == "no_viewingequipment") return action == "previewenemymoves";
    if (rule == "no_switching") return action == "switchfighters";
    // This asks whether the rule is about dice at all, not whether a 1 breaks it: the optional is
    // tested, not the bool inside. The dereference in the last step relies on it.
    if (!breaksdice(rule, 1)) return false;
    // Dice count as used both when spent on a card and when put into a countdown.
    if (action != "useequipment" && action != "reducecountdown") return false;
    return std::any_of(dice.begin(), dice.end(),
                       [&](const auto& d) { return d && *breaksdice(rule, d->basevalue); });
}

// Moves the panel from its present height to the given one. The time shrinks with the game speed:
// at speed 2 the half second becomes 0.25. complete runs when the slide ends.
void slide(double to, std::function<void()> complete = {}) {
    ZC::State& s = ZC::state();
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / BuildConfig::state().speed;
    spec.complete = std::move(complete);
    kit::tween::Tweens::shared().to(s.position, {FieldSlide::property("y", s.position->y, to)},
                                    std::move(spec));
}

} // namespace

// Assigns over the object instead of replacing it, so the field addresses that reflection()
// registered stay valid. The position is made anew because slide() and draw() dereference it.
void ZizaRavaCommands::State::reset() {
    *this = State();
    position = utils::Point::make();
}

std::vector<std::string> ZizaRavaCommands::ruleids() {
    std::vector<std::string> out;
    for (const RuleRow& r : rules()) out.push_back(r.id);
    return out;
}

std::vector<std::string> ZizaRavaCommands::penaltyids() {
    std::vector<std::string> out;
    for (const PenaltyRow& p : penalties()) out.push_back(p.id);
    return out;
}

std::string ZizaRavaCommands::penaltyscript(const std::string& id) {
    const PenaltyRow* p = penalty(id);
    if (!p) return {};
    // The amount is worked out from the health at the moment of the call: with 24 health the
    // script deals 23, and with 1 or less it deals 0. Without a player, health counts as 1.
    if (id == "divinerod") {
        const FighterPtr f = player();
        const std::int32_t hp = f ? f->hp : 1;
        return "pierceattackself(" + std::to_string(std::max(hp - 1, 0)) + ", CURSE);";
    }
    const std::string jinx = jinxpenalty(id);
    return jinx.empty() ? p->script : jinx;
}

// Prepares the panel out of view; animate_in() has to follow to slide it in. Clearing both
// selectors makes the next updaterules() draw at random unless a script sets them first.
void ZizaRavaCommands::enable() {
    State& s = state();
    s.active = true;
    Fight::state().canflee = false;
    s.visible = true;
    s.nextrule.clear();
    s.nextpenalty.clear();
    // With a widthmid of 960 the panel's x is 960 / 3 + 180 = 500. Only y changes afterwards,
    // through slide().
    s.position = utils::Point::make(StageSize::current().widthmid / 3 + 180, HIDDENY);
}

void ZizaRavaCommands::disable() {
    State& s = state();
    // Must come before created is cleared: dispose() reads that flag to decide whether the view's
    // panel has to be taken down.
    dispose();
    s.active = false;
    s.created = false;
    s.visible = false;
    s.position = utils::Point::make();
}

// The two selectors are read but not cleared, so a value such as "hard" goes on applying at each
// call until it is changed.
void ZizaRavaCommands::updaterules() {
    changerule(state().nextrule);
    changepenalty(state().nextpenalty);
}

void ZizaRavaCommands::changerule(const std::string& selector) {
    State& s = state();
    s.currentrule = chooserule(selector);
    // An id outside the table still becomes the current rule, with the earlier description kept.
    for (const RuleRow& r : rules())
        if (s.currentrule == r.id) s.currentruledescription = r.description;
}

void ZizaRavaCommands::changepenalty(const std::string& selector) {
    State& s = state();
    if (selector.empty()) {
        std::vector<std::string> all = penaltyids();
        // The fallback id serves only if the draw yields nothing.
        s.currentpenalty = lumenkit::Random::pick(all).value_or("lose5hp");
    } else {
        s.currentpenalty = selector;
    }
    if (const PenaltyRow* p = penalty(s.currentpenalty)) s.currentpenaltydescription = p->cardtext;
}

void ZizaRavaCommands::check(const std::string& action, const std::vector<CardPtr>& equipment,
                             const std::vector<DicePtr>& dice) {
    const State& s = state();
    // Actions outside the player's turn never count, and after one breach the rest of the turn
    // goes unpunished until animate_in() clears triggered.
    if (Fight::state().turn != "player" || s.triggered) return;
    if (breaks(s.currentrule, action, equipment, dice)) enforce();
}

void ZizaRavaCommands::enforce() {
    State& s = state();
    if (s.triggered) return;
    s.visible = false;
    // Set before the script runs, so that an action the penalty itself causes cannot come back
    // through check() and enforce a second penalty.
    s.triggered = true;
    Equipment& card = placeholder();
    card.blackedout = true;
    card.animate("quickcurse");
    const PenaltyRow* p = penalty(s.currentpenalty);
    // An unknown penalty id still curses the card, but no script runs and no sound plays.
    if (!p) return;
    const FighterPtr me = player(), her = zizarava();
    const bool mine = p->self == Side::PLAYER;
    // The script's own fighter goes first and the opponent second. For "gainfury" the row says
    // ZIZARAVA, so she is passed first and inflictself(FURY) falls on her, not on the player.
    Script::actionexecute(penaltyscript(s.currentpenalty), mine ? me : her, mine ? her : me);
    audio::AudioControl::play("_curse");
}

// Makes the card on first need and hands back the same one until dispose() drops it. A reference
// should not be kept past that, since the next call makes a new card.
Equipment& ZizaRavaCommands::placeholder() {
    State& s = state();
    if (!s.fakeequipment) {
        s.fakeequipment = std::make_shared<Equipment>();
        s.fakeequipment->equipmentcol = 10;
        s.fakeequipment->category = ItemCategory::WEAPON;
    }
    return *s.fakeequipment;
}

void ZizaRavaCommands::create() {
    State& s = state();
    // draw() comes through here each time, so the flag keeps the panel from being made again.
    if (s.created) return;
    if (const auto& make = view().makecommandspanel) make();
    placeholder();
    s.created = true;
}

void ZizaRavaCommands::draw() {
    // Drawing creates what is needed first, so a caller may draw without calling create() itself.
    State& s = state();
    create();
    if (!s.visible) {
        // The panel's pieces stay on the screen until taken off: the cursed card replaces it.
        Equipment& card = placeholder();
        // The card takes over the place and size the panel gives when hidden. Without a handler it
        // keeps its own.
        if (const auto& hide = view().hidecommandspanel) {
            const auto area = hide();
            card.x = area.x;
            card.y = area.y;
            card.width = area.width;
            card.height = area.height;
        }
        card.update();
        card.draw();
        return;
    }
    // While the panel shows, the card's drawn pieces are taken off, but the object stays for the
    // next breach.
    if (s.fakeequipment) s.fakeequipment->dispose();
    if (const auto& show = view().drawcommandspanel) show(s.position->x, s.position->y);
}

void ZizaRavaCommands::animate_in() {
    State& s = state();
    s.visible = true;
    // Arms the rule again: without this, check() would ignore every action after the first breach.
    s.triggered = false;
    placeholder().resetfornewturn("player");
    slide(SHOWNY);
}

void ZizaRavaCommands::animate_out(bool thendisable) {
    // disable() waits for the end of the slide. Called at once, it would dispose of the panel and
    // swap the position object while the tween was still moving the old one.
    if (thendisable)
        slide(HIDDENY, [] { disable(); });
    else
        slide(HIDDENY);
}

void ZizaRavaCommands::dispose() {
    State& s = state();
    // The cursed card may have been made without the panel.
    if (s.fakeequipment) s.fakeequipment->dispose();
    // The card is dropped before the created test, so it goes even when the panel was never made.
    s.fakeequipment = nullptr;
    if (!s.created) return;
    // The view's handler runs while text and backing are still set, and they are cleared only
    // afterwards.
    if (const auto& dispose = view().disposecommandspanel) dispose();
    s.text.clear();
    s.backing = nullptr;
    s.created = false;
}

// Registers a State member under its own name by address, so scripts read and write the live
// value.
#define ROLLMIRE_FIELD(n) .staticField(#n, &s.n)

const dyn::Class& ZizaRavaCommands::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        dyn::ClassBuilder<ZizaRavaCommands> b("elements.ZizaRavaCommands");
        // Each defaults() list belongs to the method named just before it: three values for the
        // parameters of check(), and false for animate_out().
        b.staticMethod("enable", &ZC::enable)
            .staticMethod("disable", &ZC::disable)
            .staticMethod("updaterules", &ZC::updaterules)
            .staticMethod("changerule", &ZC::changerule)
            .staticMethod("changepenalty", &ZC::changepenalty)
            .staticMethod("check", &ZC::check)
            .defaults({dyn::Value(), dyn::Value::array(), dyn::Value::array()})
            .staticMethod("enforce", &ZC::enforce)
            .staticMethod("create", &ZC::create)
            .staticMethod("draw", &ZC::draw)
            .staticMethod("animate_in", &ZC::animate_in)
            .staticMethod("animate_out", &ZC::animate_out)
            .defaults({dyn::Value(false)})
            .staticMethod("dispose", &ZC::dispose) ROLLMIRE_FIELD(active) ROLLMIRE_FIELD(visible)
                ROLLMIRE_FIELD(triggered) ROLLMIRE_FIELD(created) ROLLMIRE_FIELD(turncount)
                    ROLLMIRE_FIELD(position);
        // These hooks are read once, when the class is first built. The screens must install them
        // before that, or the backing and text fields will be absent from the class.
        if (const auto& backing = view().reflectcommandsbacking) backing(b);
        b ROLLMIRE_FIELD(fakeequipment);
        if (const auto& text = view().reflectcommandstext) text(b);
        return b ROLLMIRE_FIELD(nextrule) ROLLMIRE_FIELD(nextpenalty) ROLLMIRE_FIELD(currentrule)
            ROLLMIRE_FIELD(currentruledescription) ROLLMIRE_FIELD(currentpenalty)
                ROLLMIRE_FIELD(currentpenaltydescription)
                    .build();
    }();
    return cls;
}

#undef ROLLMIRE_FIELD

} // namespace elements
