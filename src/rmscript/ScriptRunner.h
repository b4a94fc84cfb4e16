#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "rmscript/Expr.h"
#include "rmscript/InterpExtended.h"
#include "rmscript/Parser.h"

namespace rmscript {

// Runs one script a step per frame: the host calls update() every frame while
// isrunning(). Delays hold the script back; a finished or failed script ends the run
// once stopping is allowed. Errors reach the callbacks (as exception_ptr) when set,
// else they propagate to the caller.
class ScriptRunner : public dyn::Reflected {
public:
    using Callback = std::function<void(std::exception_ptr error)>;
    using DeltaTime = std::function<double()>;

    ScriptRunner();
    std::string toString() const override { return "ScriptRunner"; }
    static const dyn::Class& reflection();

    // The seconds the last frame took, as update() counts delays down; 1/60 by default.
    static void setDeltaTime(DeltaTime source);

    void setcallbacks(Callback parseError, Callback runtimeError);
    void reset();
    bool hasvar(std::string_view name) const { return interpreter_->hasVar(name); }
    void addvar(std::string_view name, dyn::Value value) {
        interpreter_->setVar(name, std::move(value));
    }
    bool preloadscript(const std::string& text);
    bool loadscript(const std::string& text);
    bool beginparsedscript();
    void runscript(const std::string& text);
    void restart();
    void execute(const std::string& text);
    void update(bool step);

    bool isrunning() const { return runningscript_; }
    void adddelay(double delay, bool replace = false);
    bool canstop() const { return allowedtostop_ && !(scriptdelay_ > 0); }
    void stop(bool now = false);
    void completestopprocess();
    void setstoppable(bool allowed) { allowedtostop_ = allowed; }
    bool isstopping() const { return runningscript_ && stopping_; }
    int getrunningline() const;
    bool isFirstCall() const { return interpreter_->isFirstCall(); }
    [[noreturn]] void throwInterrupt(bool flag = false) { interpreter_->throwInterrupt(flag); }
    [[noreturn]] void throwAbort(std::string message) {
        interpreter_->throwAbort(std::move(message));
    }
    const dyn::Value& getreturnvalue() const { return returnvalue_; }

    const std::string& script() const { return script_; }
    double scriptdelay() const { return scriptdelay_; }
    bool completed() const { return completed_; }
    Interp& interpreter() { return *interpreter_; }
    Parser& parser() { return *parser_; }

private:
    template <class F>
    bool guarded(const Callback& cb, const F& stage);
    void stepOnce();

    bool runningscript_ = false;
    std::string script_;
    std::shared_ptr<Parser> parser_;
    ExprPtr parsedscript_;
    std::shared_ptr<Interp> interpreter_;
    Callback parsererrorcallback_, runtimeerrorcallback_;
    // The script functions behind the callbacks when they were set by name, read back as
    // they were given; null when set from C++.
    dyn::Value parsererrorfunction_, runtimeerrorfunction_;
    double scriptdelay_ = 0;
    bool allowedtostop_ = true;
    bool stopping_ = false;
    bool completed_ = false;
    bool loaded_ = false;
    dyn::Value returnvalue_;
};

} // namespace rmscript
