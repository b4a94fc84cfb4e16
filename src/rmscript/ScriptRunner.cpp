/*
 * Drives a script through parsing, loading and repeated steps, and exposes the runner by name
 * through reflection. runscript turns the text into a tree, hands it to the interpreter and resets
 * the state of the run; an update then counts a delay down or takes one interpreter step. A step
 * that reports the end sets completed_, and the run closes through completestopprocess once
 * canstop() agrees. Parse and runtime errors have separate callbacks, and pass to the caller when
 * none is set.
 */
#include "rmscript/ScriptRunner.h"

#include <stdexcept>

#include "dyn/ClassBuilder.h"
#include "dyn/Function.h"
#include "dyn/Error.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"
#include "rmscript/Abort.h"
#include "rmscript/Enums.h"
#include "rmscript/Err.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/InterpReflection.h"

namespace rmscript {

namespace {
// One source shared by all runners. As a local static it is built on first use, so it can be set
// or read during program startup.
ScriptRunner::DeltaTime& deltaTime() {
    static ScriptRunner::DeltaTime source = [] { return 1.0 / 60.0; };
    return source;
}
} // namespace

ScriptRunner::ScriptRunner()
    : parser_(std::make_shared<Parser>()), interpreter_(std::make_shared<InterpExtended>()) {
    // Applies to this parser only: one assigned later through reflection keeps its own setting.
    parser_->allowTypes = false;
}

void ScriptRunner::setDeltaTime(DeltaTime source) { deltaTime() = std::move(source); }

void ScriptRunner::setcallbacks(Callback parseError, Callback runtimeError) {
    parsererrorcallback_ = std::move(parseError);
    runtimeerrorcallback_ = std::move(runtimeError);
    // Forgets functions set by name earlier, which the reflected getters would otherwise still
    // return.
    parsererrorfunction_ = runtimeerrorfunction_ = dyn::Value();
}

void ScriptRunner::reset() {
    // Only the interpreter is cleared; the runner's flags, delay and parsed tree stay as they are.
    interpreter_->initVariables();
    interpreter_->initStack();
}

template <class F>
bool ScriptRunner::guarded(const Callback& cb, const F& stage) {
    // Without a callback an exception passes straight through to the caller, so false can only
    // mean that the callback was told.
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
    // The tree stays local: script_ and parsedscript_ are untouched, so restart() still loads the
    // earlier script.
    ExprPtr tree;
    if (!guarded(parsererrorcallback_, [&] { tree = parser_->parseString(text); })) return false;
    return guarded(runtimeerrorcallback_, [&] { interpreter_->preloadfunctions(tree); });
}

bool ScriptRunner::loadscript(const std::string& text) {
    script_ = text;
    ExprPtr tree;
    auto parse = [&] { tree = parser_->parseString(script_); };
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
    // With no tree the result is false, but no callback is called.
    if (!parsedscript_) return false;
    loaded_ = guarded(runtimeerrorcallback_, [&] { interpreter_->loadexpression(parsedscript_); });
    return loaded_;
}

void ScriptRunner::runscript(const std::string& text) {
    bool ok = loadscript(text);
    // A script that did not load is not run: the previous tree must not be stepped.
    runningscript_ = ok;
    // A delay or stop request left by the previous run must not hold back or end the new one.
    scriptdelay_ = 0;
    stopping_ = false;
    completed_ = !ok;
    returnvalue_ = dyn::Value();
}

void ScriptRunner::restart() {
    // Loads the kept tree again without parsing the text. A pending delay is not cleared here, so
    // it is still waited out.
    bool ok = beginparsedscript();
    runningscript_ = ok;
    returnvalue_ = dyn::Value();
    completed_ = !ok;
}

void ScriptRunner::execute(const std::string& text) {
    runscript(text);
    // Updates follow each other without real waiting, and each takes one frame time off a delay:
    // at 1/60, a delay of 0.5 needs about 30 of them.
    while (runningscript_) {
        // Nothing would change between these updates: a run that may not stop, or a delay
        // that no frame time counts down.
        if (completed_ && !allowedtostop_) break;
        if (scriptdelay_ > 0 && !(deltaTime()() > 0)) break;
        update(true);
    }
}

void ScriptRunner::stepOnce() {
    // The script may replace the interpreter running it: this one finishes its pass.
    std::shared_ptr<Interp> running = interpreter_;
    // When step() throws, nothing below is set; update() then marks the run completed if it has a
    // runtime callback.
    if (running->step()) {
        completed_ = true;
        stopping_ = true;
        returnvalue_ = running->stepreturn();
    }
}

void ScriptRunner::update(bool step) {
    if (!runningscript_) return;
    // A stop that had to wait is carried out here, before the script gets another step.
    if (stopping_ && canstop()) {
        completestopprocess();
        return;
    }
    if (scriptdelay_ > 0) {
        // One update either counts down or steps, never both. With a delay of 0.02 and frames of
        // 1/60, two updates bring it to about 0.003 and then -0.013, and the third steps the
        // script.
        scriptdelay_ -= deltaTime()();
    } else if (step && !completed_) {
        if (runtimeerrorcallback_) {
            try {
                stepOnce();
            } catch (...) {
                // Set before the callback runs: a callback that starts another script with
                // runscript resets completed_, and writing it afterwards would end that new run.
                completed_ = true;
                returnvalue_ = dyn::Value();
                runtimeerrorcallback_(std::current_exception());
            }
        } else {
            stepOnce();
        }
    }
    // Closes in the same update when allowed. Otherwise isrunning() stays true and later updates
    // try again, without stepping the completed script.
    if (completed_) {
        if (canstop())
            completestopprocess();
        else
            stopping_ = true;
    }
}

void ScriptRunner::adddelay(double delay, bool replace) {
    // The countdown can leave a value below zero, which shortens the next delay: -0.01 plus 0.1
    // waits 0.09. With replace the sum is capped at the new delay, so 2 pending and 0.5 added
    // gives 0.5.
    scriptdelay_ += delay;
    if (replace && scriptdelay_ > delay) scriptdelay_ = delay;
}

void ScriptRunner::stop(bool now) {
    stopping_ = true;
    // Ends the run at once, even when allowedtostop_ is false or a delay is pending; without now,
    // update() waits for canstop().
    if (now) completestopprocess();
}

// completed_ and returnvalue_ are kept, so the result can still be read after the run has ended.
void ScriptRunner::completestopprocess() {
    stopping_ = false;
    runningscript_ = false;
    scriptdelay_ = 0;
}

int ScriptRunner::getrunningline() const {
    int line = 0;
    int n = interpreter_->getStackDepth();
    // Each frame overwrites line, so the result belongs to the last frame before the first
    // function frame, or is 0 when there is none.
    for (int i = 0; i < n && !interpreter_->frame(i).isFunction; ++i)
        line = Err::getlinenum(script_, interpreter_->getStackPMin(i));
    return line;
}

namespace {

using dyn::Value;

// What a callback set by name receives: the script error itself, an abort as its
// SAbort signal, else the message.
Value errorValue(const std::exception_ptr& e) {
    // Rethrown only to sort it by type. The first matching handler wins, so the script's own types
    // come before std::exception.
    try {
        std::rethrow_exception(e);
    } catch (const Error& err) {
        return Value::instance(std::make_shared<Error>(err));
    } catch (const Abort& a) {
        std::vector<Value> params = {Value(a.pmin()), Value(a.pmax()), Value(a.message())};
        return Enums::create("rmscript.Stop", "SAbort", params);
    } catch (const std::exception& err) {
        return Value(std::string(err.what()));
    } catch (...) {
        return Value(std::string("unknown error"));
    }
}

ScriptRunner::Callback callbackOf(const Value& fn) {
    // Null becomes an empty callback, which makes errors propagate to the caller again.
    if (fn.isNull()) return nullptr;
    return [fn](std::exception_ptr e) {
        Value arg = errorValue(e);
        dyn::Reflect::call(fn, std::span<const Value>(&arg, 1));
    };
}

// A callback set from C++ reads by name as a host function handing it the value as a
// message.
Value callbackValue(const ScriptRunner::Callback& cb, const Value& fn) {
    if (!fn.isNull() || !cb) return fn;
    return dyn::HostFunction::make("callback", 1, [cb](std::span<const Value> a) {
        // The text is wrapped in an exception because a C++ callback accepts nothing but an
        // exception_ptr.
        cb(std::make_exception_ptr(std::runtime_error(dyn::Std::string(a[0]))));
        return Value();
    });
}

// Cb and Fn must name the same pair, parse or runtime; a mixed pair would read back the wrong
// function.
template <ScriptRunner::Callback ScriptRunner::*Cb, Value ScriptRunner::*Fn>
auto callbackGetter() {
    return [](ScriptRunner& r) { return callbackValue(r.*Cb, r.*Fn); };
}

template <ScriptRunner::Callback ScriptRunner::*Cb, Value ScriptRunner::*Fn>
auto callbackSetter() {
    return [](ScriptRunner& r, const Value& v) {
        // Both are written together: with the callback alone, a read would give a host wrapper
        // instead of the value that was set.
        r.*Cb = callbackOf(v);
        r.*Fn = v;
    };
}

// A runner without its parser or interpreter could not run at all: such writes are
// refused instead of stored as null.
template <class T>
std::shared_ptr<T> required(const Value& v, const char* field) {
    // Throws before the setter assigns, so a refused write leaves the current object in place.
    auto p = dyn::Convert<std::shared_ptr<T>>::from(v);
    if (!p)
        throw dyn::Error(std::string("Invalid value for ") + field + ": " + dyn::Std::string(v));
    return p;
}

} // namespace

const dyn::Class& ScriptRunner::reflection() {
    using R = ScriptRunner;
    using A = std::span<const Value>;
    // Built once, on the first call, and shared by later ones.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        Parser::reflection();
        InterpReflection::extended();
        dyn::ClassBuilder<R> b("rmscript.ScriptRunner");
        b.constructor<>()
            .field("runningscript", &R::runningscript_)
            .field("script", &R::script_)
            .field(
                "parser", [](R& r) { return r.parser_; },
                [](R& r, const Value& v) { r.parser_ = required<Parser>(v, "parser"); })
            .field(
                "parsedscript", [](R& r) { return ExprRecord::of(r.parsedscript_); },
                [](R& r, const Value& v) { r.parsedscript_ = ExprRecord::pointerOf(v); })
            .field(
                "interpreter", [](R& r) { return r.interpreter_; },
                [](R& r, const Value& v) { r.interpreter_ = required<Interp>(v, "interpreter"); })
            .field("parsererrorcallback",
                   callbackGetter<&R::parsererrorcallback_, &R::parsererrorfunction_>(),
                   callbackSetter<&R::parsererrorcallback_, &R::parsererrorfunction_>())
            .field("runtimeerrorcallback",
                   callbackGetter<&R::runtimeerrorcallback_, &R::runtimeerrorfunction_>(),
                   callbackSetter<&R::runtimeerrorcallback_, &R::runtimeerrorfunction_>())
            .field("scriptdelay", &R::scriptdelay_)
            .field("allowedtostop", &R::allowedtostop_)
            .field("stopping", &R::stopping_)
            .field("completed", &R::completed_)
            .field("returnvalue", &R::returnvalue_)
            .rawMethod("setcallbacks", 2,
                       [](R& r, A a) {
                           // This call clears both function members, so they have to be written
                           // after it.
                           r.setcallbacks(callbackOf(a[0]), callbackOf(a[1]));
                           r.parsererrorfunction_ = a[0];
                           r.runtimeerrorfunction_ = a[1];
                           return Value();
                       })
            .method("reset", &R::reset)
            .method("hasvar", [](R& r, const std::string& n) { return r.hasvar(n); })
            .method("addvar", [](R& r, const std::string& n, const Value& v) { r.addvar(n, v); })
            .method("preloadscript", &R::preloadscript)
            .method("loadscript", &R::loadscript)
            .method("beginparsedscript", &R::beginparsedscript)
            .method("runscript", &R::runscript)
            .method("restart", &R::restart)
            .method("execute", &R::execute)
            .method("update", &R::update)
            .method("isrunning", &R::isrunning)
            .method("adddelay", &R::adddelay)
            .method("canstop", &R::canstop)
            .method("stop", &R::stop)
            .method("completestopprocess", &R::completestopprocess)
            .method("setstoppable", &R::setstoppable)
            .method("isstopping", &R::isstopping)
            .method("getrunningline", &R::getrunningline)
            .method("isFirstCall", &R::isFirstCall)
            .method("getreturnvalue", [](R& r) { return r.getreturnvalue(); })
            .rawMethod("throwInterrupt", 1,
                       [](R& r, A a) -> Value { r.throwInterrupt(dyn::Std::truth(a[0])); })
            .rawMethod("throwAbort", 1,
                       [](R& r, A a) -> Value { r.throwAbort(dyn::Std::string(a[0])); });
        return b.build();
    }();
    return cls;
}

} // namespace rmscript
