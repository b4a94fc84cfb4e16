#pragma once

#include <span>
#include <string_view>

#include "dyn/Value.h"

namespace ai {
class AIScript;
}

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace elements {
class RollmireScript;
}

// The card-script words in one table: each name a card script calls, the script object's
// operation behind it and its place among them, what the game binds under it and what the
// enemy's look-ahead binds instead. The script object's reflection, the game's function
// table and the sandbox's are all read from here, so a word cannot be bound in one of them
// and forgotten in another.
class ScriptWords {
public:
    using Args = std::span<const dyn::Value>;

    // The script object's operation of a word's name, and its place in the declared order
    // scripts and docs see; place -1 and no add when the word is no operation.
    struct Operation {
        int place = -1;
        void (*add)(dyn::ClassBuilder<elements::RollmireScript>&, const char* name) = nullptr;
    };

    // Where the game's value for a name comes from.
    enum class From {
        None,   // the game binds no such name
        Member, // the script object's operation of that name
        Same,   // the value already bound under the source name
        Game,   // a static operation of Game
        Static, // a static operation of another class: source is "class.name"
        Class,  // a class, by its registered name
        Flag,   // the "simulation" flag, false
        Turn,   // the fight's turn count now
    };
    struct Binding {
        From from = From::None;
        const char* source = nullptr;
    };

    // What the enemy's sandbox binds under a name.
    enum class Look {
        None,      // nothing: why says why
        Flag,      // the "simulation" flag, true
        Own,       // one of the sandbox's own words
        Incentive, // the reward that makes the search value an effect it cannot simulate
        Nothing,   // a function that does nothing
        Same,      // the own word of the source name, under this name
        Turn,      // the fight's turn count when the sandbox was made
        Record,    // an empty record of each sandbox's own
        Direct,    // the game's own function behind a word of the sandbox
    };
    struct Sandbox {
        Look look = Look::None;
        int arity = 0;
        dyn::Value (*own)(ai::AIScript&, Args) = nullptr;
        const char* source = nullptr;
        const char* why = nullptr;
    };

    struct Word {
        const char* name;
        Operation operation;
        Binding game;
        Sandbox sandbox;
    };

    // Every word, in the game's binding order.
    static std::span<const Word> all();
    // The words that are operations of the script object, in their declared order.
    static std::span<const Word* const> operations();
    // The word of that name; null when there is none.
    static const Word* find(std::string_view name);
};
