#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "ai/AIScript.h"
#include "dyn/Class.h"
#include "elements/script/RollmireScript.h"
#include "game/script/Script.h"
#include "game/script/ScriptWords.h"
#include "rmscript/Interp.h"
#include "support/game/DataFixture.h"

namespace {

using Words = ScriptWords;

class ScriptWordsTable : public DataFixture {
protected:
    Script::ScriptPtr game;
    std::shared_ptr<ai::AIScript> sandbox;
    void SetUp() override {
        DataFixture::SetUp();
        game = Script::load("1");
        sandbox = Script::loadsimulation("1");
    }
    bool ingame(const std::string& name) const { return game->interp->hasVar(name); }
};

// The names a script calls as functions, not as members of a value: those inside quoted
// scripts (a jinx's) too.
std::set<std::string> calls(const std::string& text) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> found;
    for (std::size_t at = 0; at < text.size();) {
        if (!word(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && word(text[end])) ++end;
        std::size_t next = end;
        while (next < text.size() && text[next] == ' ') ++next;
        const bool member = at > 0 && text[at - 1] == '.';
        if (!member && next < text.size() && text[next] == '(')
            found.insert(text.substr(at, end - at));
        at = end;
    }
    return found;
}

// The script object declares the table's operations in the table's order, after its host
// operations, and each host binds exactly the names the table says it binds.
TEST_F(ScriptWordsTable, IsWhatTheScriptObjectDeclaresAndWhatBothHostsBind) {
    std::vector<std::string> declared = {"set", "execute"};
    for (const Words::Word* w : Words::operations()) declared.emplace_back(w->name);
    EXPECT_EQ(elements::RollmireScript::reflection().methods(), declared);
    std::vector<std::string> bound;
    for (const Words::Word& w : Words::all()) {
        EXPECT_EQ(ingame(w.name), w.game.from != Words::From::None) << w.name;
        EXPECT_EQ(sandbox->binds(w.name), w.sandbox.look != Words::Look::None) << w.name;
        if (w.game.from != Words::From::None) bound.emplace_back(w.name);
    }
    EXPECT_EQ(Script::functionnames(), bound);
}

// A word a shipped card calls is bound in the game and in the enemy's look-ahead alike: one
// bound in only one of them would fail only once that card is played or foreseen.
TEST_F(ScriptWordsTable, EveryWordTheShippedCardsCallIsBoundInTheGameAndTheLookAheadAlike) {
    installgame();
    quietly(Gamedata::loadall);
    std::set<std::string> called;
    for (const auto& t : Gamedata::state().equipmenttemplates)
        for (const std::string* text : {&t->script, &t->scriptiffury}) called.merge(calls(*text));
    ASSERT_TRUE(called.count("attack") && called.count("jinx")) << "the scan found no words";
    for (const std::string& name : called) EXPECT_EQ(ingame(name), sandbox->binds(name)) << name;
}

} // namespace
