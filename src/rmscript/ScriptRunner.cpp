#include "rmscript/ScriptRunner.h"

#include "rmscript/Err.h"

namespace rmscript {

namespace {
ScriptRunner::DeltaTime& deltaTime() {
  static ScriptRunner::DeltaTime source = [] { return 1.0 / 60.0; };
  return source;
}
}  // namespace

ScriptRunner::ScriptRunner() : interpreter_(std::make_unique<InterpExtended>()) { parser_.allowTypes = false; }

void ScriptRunner::setDeltaTime(DeltaTime source) { deltaTime() = std::move(source); }

void ScriptRunner::setcallbacks(Callback parseError, Callback runtimeError) {
  parsererrorcallback_ = std::move(parseError);
  runtimeerrorcallback_ = std::move(runtimeError);
}

void ScriptRunner::reset() {
  interpreter_->initVariables();
  interpreter_->initStack();
}

template <class F>
bool ScriptRunner::guarded(const Callback& cb, const F& stage) {
  if (!cb) {
    stage();
    return true;
  }
  try {
    stage();
    return true;
  } catch (...) {
    cb(std::current_exception());
    return false;
  }
}

bool ScriptRunner::preloadscript(const std::string& text) {
  ExprPtr tree;
  if (!guarded(parsererrorcallback_, [&] { tree = parser_.parseString(text); })) return false;
  return guarded(runtimeerrorcallback_, [&] { interpreter_->preloadfunctions(tree); });
}

bool ScriptRunner::loadscript(const std::string& text) {
  script_ = text;
  ExprPtr tree;
  auto parse = [&] { tree = parser_.parseString(script_); };
  if (parsererrorcallback_) {
    try {
      parse();
    } catch (...) {
      Interp::trace("error in parsing script!");
      parsererrorcallback_(std::current_exception());
      return false;
    }
  } else {
    parse();
  }
  parsedscript_ = tree;
  return beginparsedscript();
}

bool ScriptRunner::beginparsedscript() {
  loaded_ = false;
  if (!parsedscript_) return false;
  loaded_ = guarded(runtimeerrorcallback_, [&] { interpreter_->loadexpression(parsedscript_); });
  return loaded_;
}

void ScriptRunner::runscript(const std::string& text) {
  bool ok = loadscript(text);
  // A script that did not load is not run: the previous tree must not be stepped.
  runningscript_ = ok;
  scriptdelay_ = 0;
  stopping_ = false;
  completed_ = !ok;
  returnvalue_ = dyn::Value();
}

void ScriptRunner::restart() {
  bool ok = beginparsedscript();
  runningscript_ = ok;
  returnvalue_ = dyn::Value();
  completed_ = !ok;
}

void ScriptRunner::execute(const std::string& text) {
  runscript(text);
  while (runningscript_) {
    // Nothing would change between these updates: a run that may not stop, or a delay
    // that no frame time counts down.
    if (completed_ && !allowedtostop_) break;
    if (scriptdelay_ > 0 && !(deltaTime()() > 0)) break;
    update(true);
  }
}

void ScriptRunner::stepOnce() {
  if (interpreter_->step()) {
    completed_ = true;
    stopping_ = true;
    returnvalue_ = interpreter_->stepreturn();
  }
}

void ScriptRunner::update(bool step) {
  if (!runningscript_) return;
  if (stopping_ && canstop()) {
    completestopprocess();
    return;
  }
  if (scriptdelay_ > 0) {
    scriptdelay_ -= deltaTime()();
  } else if (step && !completed_) {
    if (runtimeerrorcallback_) {
      try {
        stepOnce();
      } catch (...) {
        completed_ = true;
        returnvalue_ = dyn::Value();
        runtimeerrorcallback_(std::current_exception());
      }
    } else {
      stepOnce();
    }
  }
  if (completed_) {
    if (canstop()) completestopprocess();
    else stopping_ = true;
  }
}

void ScriptRunner::adddelay(double delay, bool replace) {
  scriptdelay_ += delay;
  if (replace && scriptdelay_ > delay) scriptdelay_ = delay;
}

void ScriptRunner::stop(bool now) {
  stopping_ = true;
  if (now) completestopprocess();
}

void ScriptRunner::completestopprocess() {
  stopping_ = false;
  runningscript_ = false;
  scriptdelay_ = 0;
}

int ScriptRunner::getrunningline() const {
  int line = 0;
  int n = interpreter_->getStackDepth();
  for (int i = 0; i < n && !interpreter_->frame(i).isFunction; ++i)
    line = Err::getlinenum(script_, interpreter_->getStackPMin(i));
  return line;
}

}  // namespace rmscript
