/*
 * Builds the records a cutscene is given: its messages, the test flag and, for introductions, a
 * background name. Endings are stored among the introductions under character names of their own,
 * so both kinds go through the same lookup; a small table ties each ending's script to its name.
 * Texts are cut into messages at "||", and an ending's text first at "#", into what is said before
 * and after the wheel spin. Test mode strings many entries together with marker messages between
 * them.
 */
#include "states/frontend/CutsceneMessages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

#include "dyn/Dict.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/Introduction.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "lumenkit/S.h"
#include "states/dungeon/Dungeon.h"

namespace states {

namespace {

struct Ending {
    const char* script;
    const char* character;
};

constexpr std::array<Ending, 4> kEndings = {{
    {"episodecomplete_zizarava", "ZizaRavaEpisodeWin"},
    {"episodecomplete_jester", "JesterEpisodeWin"},
    {"episodecomplete_zizaravaandjester", "ZizaRavaAndJesterEpisodeWin"},
    {"episodecomplete_zizarava_postendgame", "ZizaRavaEndgameEpisodeWin"},
}};

// Compares contents, not pointers: the left side is a std::string.
bool isending(const std::string& character) {
    return std::any_of(kEndings.begin(), kEndings.end(),
                       [&](const Ending& e) { return character == e.character; });
}

void set(const dyn::Value& record, const char* key, dyn::Value value) {
    record.asDict().set(key, std::move(value));
}

dyn::Value message(const std::string& text, const std::string& state) {
    dyn::Value entry = dyn::Value::object();
    set(entry, "text", dyn::Value(text));
    set(entry, "state", dyn::Value(state));
    return entry;
}

class Messages {
public:
    void add(const std::string& text, const std::string& state) {
        list_.push_back(message(text, state));
    }
    // One message per line of text, the lines joined by "||".
    void addlines(const std::string& text, const std::string& state) {
        for (const std::string& line : Game::splitandtrim(text, "||")) add(line, state);
    }
    // A text with no lines is no message, not one empty one.
    dyn::Value value() {
        if (list_.size() == 1 && list_.front().asDict().find("text")->asString().empty())
            list_.clear();
        return dyn::Value::array(std::move(list_));
    }

private:
    dyn::Array list_;
};

// The lines before the wheel spin and those after it, split at the first "#".
std::pair<std::string, std::string> spinparts(const std::string& text) {
    const std::string trimmed = lumenkit::S::trimspaces(text);
    if (!lumenkit::S::isinstring(trimmed, "#")) return {trimmed, ""};
    return {lumenkit::S::getroot(trimmed, "#"), lumenkit::S::getbranch(trimmed, "#")};
}

std::string lower(std::string s) {
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The endgame is asked first, so it decides when both are unlocked.
int progressintensity() {
    if (ProgressTracking::isunlocked("endgame")) return 3;
    return ProgressTracking::isunlocked("episodes") ? 2 : 1;
}

dyn::Value record(const char* key, dyn::Value messages, bool test) {
    dyn::Value vars = dyn::Value::object();
    set(vars, key, std::move(messages));
    set(vars, "test", dyn::Value(test));
    return vars;
}

} // namespace

std::string CutsceneMessages::playercharacter() {
    const auto player = Game::player();
    return player && player->charactertemplate ? player->charactertemplate->name : "";
}

std::string CutsceneMessages::endingcharacter(const std::string& ending) {
    for (const Ending& e : kEndings)
        if (ending == e.script) return e.character;
    return "";
}

std::string CutsceneMessages::introductionbackground(bool test) {
    if (test) return "equipment_gameshow";
    const auto& floors = Dungeon::state().floor;
    // No floors, a null first floor or one without a style all fall back to DUNGEON; the style is
    // dereferenced only once this holds.
    const bool styled = !floors.empty() && floors.front() && floors.front()->style;
    const auto style = styled ? *floors.front()->style : elements::FloorStyle::DUNGEON;
    return "equipment_" + lower(std::string(elements::FloorStyles::name(style)));
}

dyn::Value CutsceneMessages::introduction(bool test, const std::string& character) {
    Messages messages;
    if (test) {
        for (const auto& intro : Cutscene::state().introductions) {
            // Endings share this list and are left to ending().
            if (!intro || isending(intro->character)) continue;
            messages.addlines(lumenkit::S::trimspaces(intro->text), intro->state);
            messages.add("-", intro->state);
        }
    } else {
        auto intro = Cutscene::getintroduction(progressintensity(), character);
        // Falls straight back to 1: with the endgame unlocked, 3 is tried and then 1, never 2. If
        // that finds nothing too, the message list is empty.
        if (!intro) intro = Cutscene::getintroduction(1, character);
        if (intro) messages.addlines(lumenkit::S::trimspaces(intro->text), intro->state);
    }
    dyn::Value vars = record("messages", messages.value(), test);
    set(vars, "background", dyn::Value(introductionbackground(test)));
    return vars;
}

// Both message keys are set in either mode, even when a list is empty. Unlike an introduction, an
// ending is looked up at intensity 1 whatever the progress.
dyn::Value CutsceneMessages::ending(const std::string& character, bool test) {
    Messages before, after;
    if (test) {
        for (const auto& intro : Cutscene::state().introductions) {
            if (!intro || intro->character != character) continue;
            const auto [spoken, spun] = spinparts(intro->text);
            before.addlines(spoken, intro->state);
            // Without this check a text that has no "#" would still announce a spin.
            if (!spun.empty()) {
                before.add("(wheel spins)", intro->state);
                before.addlines(spun, intro->state);
            }
            before.add("(next)", intro->state);
        }
        // In a test the spun lines are already in the first list, so the second holds just this
        // marker.
        after.add("(finished)", "normal");
    } else if (const auto intro = Cutscene::getintroduction(1, character)) {
        const auto [spoken, spun] = spinparts(intro->text);
        before.addlines(spoken, intro->state);
        if (!spun.empty()) after.addlines(spun, intro->state);
    }
    dyn::Value vars = record("messages_beforespin", before.value(), test);
    set(vars, "messages_afterspin", after.value());
    return vars;
}

} // namespace states
