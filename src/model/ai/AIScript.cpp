/*
 * Runs one card script against simulated fighters, again and again on different boards. The
 * constructor parses the text and binds self and target to two views once; after that setcontext
 * redirects the raw pointers and both views before a run, and execute evaluates the stored
 * program. Script failures end in execute, which returns null so the search can go on. The
 * pointers and views do not own the board, so detach has to follow the search.
 */
#include "ai/AIScript.h"

#include <cctype>
#include <exception>

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/AIFighterView.h"
#include "dyn/LimitError.h"
#include "game/script/Script.h"
#include "kit/log/Log.h"
#include "rmscript/Abort.h"
#include "rmscript/Error.h"
#include "rmscript/Interp.h"

namespace ai {

AIScript::AIScript(const std::string& script)
    : script_(script), program_(Script::program(script)),
      interp_(std::make_unique<rmscript::Interp>()), selfview_(std::make_shared<AIFighterView>()),
      targetview_(std::make_shared<AIFighterView>()) {
    AIFighterView::reflection();
    Script::guard(*interp_);
    // Worked out once here, since the text stays the same, which spares a scan of it at each use.
    wantsactualdice_ = mentions("actualdice");
    wantse_ = mentions("e");
    set("self", dyn::Value::instance(selfview_));
    set("target", dyn::Value::instance(targetview_));
}

AIScript::~AIScript() { detach(); }

void AIScript::set(std::string_view name, dyn::Value value) {
    interp_->setVar(name, std::move(value));
}

bool AIScript::binds(std::string_view name) const { return interp_->hasVar(name); }

void AIScript::setcontext(AIBoard& board, AIFighter& self, AIFighter& target,
                          std::int32_t totaldicevalue, AIEquipment* e) {
    board_ = &board;
    self_ = &self;
    target_ = &target;
    totaldicevalue_ = totaldicevalue;
    e_ = e;
    selfview_->point(&board, &self);
    targetview_->point(&board, &target);
}

void AIScript::detach() {
    board_ = nullptr;
    self_ = target_ = nullptr;
    e_ = nullptr;
    if (selfview_) selfview_->point(nullptr, nullptr);
    if (targetview_) targetview_->point(nullptr, nullptr);
}

bool AIScript::mentions(std::string_view name) const {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // A hit inside a longer word is passed over and the scan goes on one character later: e is not
    // found in target, but it is in e.ready.
    for (std::size_t at = script_.find(name); at != std::string::npos;
         at = script_.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !word(script_[at - 1])) && (end >= script_.size() || !word(script_[end])))
            return true;
    }
    return false;
}

dyn::Value AIScript::execute() {
    // A run that ran out of steps or room does so again on the next board: the search
    // would spend its time on it.
    if (exhausted_) return {};
    // The same failure in every simulated line is reported once per search.
    auto first = [&](const char* what) {
        // The script text is part of the key, so one message from two scripts is reported for
        // both. Without a board there is no arena to ask, and the failure is reported each time.
        if (board_ && !board_->arena->firstreport(script_ + "\n" + what)) return false;
        kit::log::Log::trace("Error executing action \"" + script_ + "\"" +
                             (owner().empty() ? "" : " of " + owner()));
        return true;
    };
    try {
        return interp_->execute(program_);
    } catch (const rmscript::Error& e) {
        // Other script errors leave the flag false, so the script runs again on the next board.
        exhausted_ = e.def().kind == rmscript::ErrorKind::TooDeep;
        if (first(e.what())) Script::reporterror(Script::owned(e, owner()), script_);
    } catch (const rmscript::Abort& e) {
        if (first(e.message().c_str())) Script::reporterror(e, script_);
    } catch (const dyn::LimitError& e) {
        exhausted_ = true;
        if (first(e.what())) Script::reportlimit(e.what(), interp_.get(), script_);
    } catch (const std::exception& e) {
        if (first(e.what())) Script::reportunknown(e.what(), interp_.get());
    }
    return {};
}

std::string AIScript::owner() const {
    if (!board_ || !e_ || e_->info < 0) return "";
    return "card " + board_->arena->card(e_->info).name;
}

} // namespace ai
