/*
 * Holds the table of card-script words and checks it while compiling. Each row joins a name to the
 * script object's operation, to what the game binds and to what the sandbox binds. The small
 * templates above the table turn member functions into plain function pointers, so that rows of
 * different operations share one type. Static assertions then reject repeated names, gaps in the
 * places and sources that cannot be resolved. The accessors at the end give out the rows in
 * binding order, in declared order or by name.
 */
#include "game/script/ScriptWords.h"

#include <array>
#include <iterator>
#include <type_traits>

#include "ai/AIScript.h"
#include "dyn/ClassBuilder.h"
#include "elements/script/RollmireScript.h"

namespace {

using R = elements::RollmireScript;
using S = ai::AIScript;
using W = ScriptWords;
using F = ScriptWords::From;
using L = ScriptWords::Look;

// One instance exists per operation. Taking the member as a template argument lets a plain
// function pointer in the table carry it, with its full type still known to the class builder.
template <auto M>
void addoperation(dyn::ClassBuilder<R>& b, const char* name) {
    b.method(name, M);
}

template <auto M>
constexpr W::Operation op(int place) {
    return {place, &addoperation<M>};
}

// A sandbox word as a function of the sandbox; the words that only act answer null.
template <auto M>
dyn::Value callown(S& s, W::Args a) {
    // Chosen while compiling: a member returning void is called and answered with a null value,
    // and another has its own result passed on.
    if constexpr (std::is_void_v<decltype((s.*M)(a))>) {
        (s.*M)(a);
        return {};
    } else {
        return (s.*M)(a);
    }
}

template <auto M>
constexpr W::Sandbox own(int arity) {
    return {L::Own, arity, &callown<M>};
}

// Calls the sandbox the same way as own; the different look moves the word to a later binding
// group and bars it from being the source of a Same word.
template <auto M>
constexpr W::Sandbox direct(int arity) {
    return {L::Direct, arity, &callown<M>};
}

// Arity and function stay empty because the loader takes both from the source row.
constexpr W::Sandbox sameas(const char* source) { return {L::Same, 0, nullptr, source}; }

// The reason is required: a row that binds nothing in the sandbox and gives no reason fails the
// check on resolves.
constexpr W::Sandbox unbound(const char* why) { return {L::None, 0, nullptr, nullptr, why}; }

// The steps the other operations share: no card calls them by name, and the sandbox has
// steps of its own for them (AIScript::internalattack and the like).
constexpr const char* kStep = "a step of other operations, never bound by name";

// The game's binding order; the number after an operation's name is its place in the script
// object's declared order. Adding a word: append its row, its operation's place next after
// the last, and say what the look-ahead does with it.
constexpr W::Word kWords[] = {
    {"simulation", {}, {F::Flag}, {L::Flag}},
    {"attack", op<&R::attack>(2), {F::Member}, own<&S::attack>(2)},
    {"pierceattack", op<&R::pierceattack>(3), {F::Member}, own<&S::pierceattack>(2)},
    {"drain", op<&R::drain>(1), {F::Member}, own<&S::drain>(1)},
    {"attackself", op<&R::attackself>(4), {F::Member}, own<&S::attackself>(2)},
    {"pierceattackself", op<&R::pierceattackself>(5), {F::Member}, own<&S::pierceattackself>(3)},
    {"givedice", op<&R::givedice>(8), {F::Member}, own<&S::givedice>(2)},
    {"getstatusself", op<&R::getstatusself>(16), {F::Member}, own<&S::getstatusself>(1)},
    {"getstatus", op<&R::getstatus>(15), {F::Member}, own<&S::getstatus>(1)},
    {"getjinx", op<&R::getjinx>(14), {F::Member}, {L::Incentive}},
    {"getequipment", op<&R::getequipment>(30), {F::Member}, {L::Incentive}},
    {"getparticularequipment", op<&R::getparticularequipment>(29), {F::Member}, {L::Incentive}},
    {"inflict", op<&R::inflict>(19), {F::Member}, own<&S::inflict>(2)},
    {"inflictself", op<&R::inflictself>(20), {F::Member}, own<&S::inflictself>(2)},
    {"removestatus", op<&R::removestatus>(22), {F::Member}, own<&S::removestatus>(2)},
    {"removestatusself", op<&R::removestatusself>(23), {F::Member}, own<&S::removestatusself>(2)},
    {"monstercard", {}, {F::Static, "elements.Monstermode.activate"}, {L::Nothing}},
    {"monstercard_switchfighters",
     {},
     {F::Static, "elements.Monstermode.switchfighters"},
     {L::Nothing}},
    {"wheeloffortune", {}, {F::Static, "elements.ZizaRavaCommands.enable"}, {L::Incentive}},
    // Only the look-ahead knows it, as a word that does nothing; in the game it is an
    // unknown name.
    {"monstercard_restart", {}, {}, {L::Nothing}},
    {"loserandomdice", {}, {F::Game}, {L::Nothing}},
    {"giveequipment", op<&R::giveequipment>(26), {F::Member}, {L::Incentive}},
    {"giveenemyequipment", op<&R::giveenemyequipment>(25), {F::Member}, {L::Nothing}},
    {"removeequipment", op<&R::removeequipment>(24), {F::Member}, {L::Nothing}},
    {"boostcountdowns", op<&R::boostcountdowns>(31), {F::Member}, {L::Incentive}},
    {"boomerang", op<&R::boomerang>(32), {F::Member}, own<&S::boomerang>(2)},
    {"split", op<&R::split>(33), {F::Member}, own<&S::split>(3)},
    {"screenshake", {}, {F::Static, "Screen.shake"}, {L::Nothing}},
    {"sfx", {}, {F::Game}, {L::Nothing}},
    {"flee", op<&R::flee>(40), {F::Member}, {L::Nothing}},
    {"beartransform", op<&R::beartransform>(41), {F::Member}, {L::Nothing}},
    {"adjustrobotcounter", op<&R::adjustrobotcounter>(39), {F::Member}, {L::Nothing}},
    {"robotroll", op<&R::robotroll>(38), {F::Member}, {L::Nothing}},
    {"robotjackpot", op<&R::robotjackpot>(37), {F::Member}, {L::Nothing}},
    {"resetjackpot", {}, {F::Game}, {L::Nothing}},
    {"match3", op<&R::match3>(34), {F::Member}, {L::Nothing}},
    {"bonus", op<&R::bonus>(0), {F::Member}, own<&S::bonus>(1)},
    {"addjestercard", op<&R::addjestercard>(35), {F::Member}, {L::Nothing}},
    {"jestersnapstyle", op<&R::jestersnapstyle>(36), {F::Member}, {L::Nothing}},
    // The look-ahead gets empty records: its scripts cannot change the real mechanics.
    {"Deck", {}, {F::Class, "elements.DeckPublic"}, {L::Record}},
    {"Spellbook", {}, {F::Class, "elements.SpellbookPublic"}, {L::Record}},
    {"Gadget", {}, {F::Class, "elements.GadgetPublic"}, {L::Record}},
    {"Finale", {}, {F::Class, "elements.MonstermodePublic"}, {L::Record}},
    {"throwdice", {}, {F::Game}, {L::Incentive}},
    {"replacemewith", op<&R::replacemewith>(27), {F::Member}, {L::Incentive}},
    {"undoturn", op<&R::undoturn>(42), {F::Member}, {L::Nothing}},
    {"turn", {}, {F::Turn}, {L::Turn}},
    {"rand", op<&R::rand>(12), {F::Member}, own<&S::rand>(1)},
    {"pick", {}, {F::Same, "rand"}, sameas("rand")},
    {"shuffle", op<&R::shuffle>(13), {F::Member}, own<&S::shuffle>(1)},
    {"chance", {}, {F::Static, "lumenkit.Random.chance"}, direct<&S::chance>(1)},
    {"jinx", op<&R::jinx>(10), {F::Member}, {L::Incentive}},
    {"boostjinxcountdowns", op<&R::boostjinxcountdowns>(9), {F::Member}, {L::Incentive}},
    {"gettag", {}, {F::Game}, direct<&S::gettag>(1)},
    {"sfxdamage", {}, {F::Game}, {L::Nothing}},
    {"donothing", op<&R::donothing>(11), {F::Member}, {L::Nothing}},
    {"internalheal", op<&R::internalheal>(6), {}, unbound(kStep)},
    {"internalattack", op<&R::internalattack>(7), {}, unbound(kStep)},
    {"internalgetstatus", op<&R::internalgetstatus>(17), {}, unbound(kStep)},
    {"internalstatusinflict", op<&R::internalstatusinflict>(18), {}, unbound(kStep)},
    {"internalremovestatus", op<&R::internalremovestatus>(21), {}, unbound(kStep)},
    {"internaltransformequipment", op<&R::internaltransformequipment>(28), {}, unbound(kStep)},
};

constexpr std::size_t kCount = std::size(kWords);

// Returns the address of the first row with the name. The checks below compare such addresses, so
// it has to point into the table and not at a copy.
constexpr const W::Word* named(std::string_view name) {
    for (const W::Word& w : kWords)
        if (name == w.name) return &w;
    return nullptr;
}

constexpr std::size_t countoperations() {
    std::size_t n = 0;
    // The comparison adds 1 for a row with a place and 0 for the default -1.
    for (const W::Word& w : kWords) n += w.operation.place >= 0;
    return n;
}
constexpr std::size_t kOperations = countoperations();

// For a repeated name the lookup finds the first row, so the second row's address differs and the
// check fails.
constexpr bool namesonce() {
    for (std::size_t i = 0; i < kCount; ++i)
        if (named(kWords[i].name) != &kWords[i]) return false;
    return true;
}

// Every place from 0 on is taken by one operation. The place, not the function, tells an
// operation: the sanitizers' builds cannot compare a function's address in a constant.
constexpr bool placesonce() {
    // The table has 43 operations, so the places must be 0 to 42. A new one given 44 leaves 43
    // untaken, and one given 42 makes that place count 2; both stop the build.
    for (std::size_t place = 0; place < kOperations; ++place) {
        std::size_t n = 0;
        for (const W::Word& w : kWords) n += w.operation.place == static_cast<int>(place);
        if (n != 1) return false;
    }
    return true;
}

constexpr bool gameresolves(const W::Word& w) {
    switch (w.game.from) {
    case F::Member: return w.operation.place >= 0;
    // The source has to stand in an earlier row, as rand does for pick, because the game takes the
    // value already bound under that name.
    case F::Same: return w.game.source && named(w.game.source) && named(w.game.source) < &w;
    case F::Static:
    // Checks just that a source is given; whether a class or static of that name is registered
    // cannot be known while compiling.
    case F::Class: return w.game.source != nullptr;
    // The remaining origins take nothing from the source field.
    default: return true;
    }
}

constexpr bool sandboxresolves(const W::Sandbox& s) {
    switch (s.look) {
    case L::None: return s.why != nullptr;
    // The source must be an Own word, since the loader uses its arity and function directly; a
    // Same word pointing at another Same word would have neither. Row order does not matter here,
    // as the source is looked up by name.
    case L::Same: return s.source && named(s.source) && named(s.source)->sandbox.look == L::Own;
    default: return true;
    }
}

constexpr bool resolves() {
    for (const W::Word& w : kWords)
        if (!gameresolves(w) || !sandboxresolves(w.sandbox)) return false;
    return true;
}

// Lookups by name rely on this: with two rows of one name the second could never be found.
static_assert(namesonce(), "a word is named twice");
// The array below uses the places as indexes, so this keeps them within its bounds and leaves no
// null entry.
static_assert(placesonce(), "the operations' places must run from 0, each taken once");
// This lets the sandbox loader use the row found for a Same word without testing it for null.
static_assert(resolves(), "a binding names nothing it can bind");

// Sorts the rows by place while compiling: drain, with place 1, lands at index 1 although it is
// the fourth row of the table. The entries point at the table's own rows.
constexpr std::array<const W::Word*, kOperations> kDeclared = [] {
    std::array<const W::Word*, kOperations> declared{};
    for (const W::Word& w : kWords)
        if (w.operation.place >= 0) declared[static_cast<std::size_t>(w.operation.place)] = &w;
    return declared;
}();

} // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it or
// pointers to its rows.
std::span<const ScriptWords::Word> ScriptWords::all() { return kWords; }

std::span<const ScriptWords::Word* const> ScriptWords::operations() { return kDeclared; }

// Matches the exact name, including case, by walking the table from the start.
const ScriptWords::Word* ScriptWords::find(std::string_view name) { return named(name); }
