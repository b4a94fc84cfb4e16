#pragma once
#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "rmscript/Frame.h"

namespace rmscript {

// A stack frame as a value (rmscript._Interp.InterpStackFrame): a copy of one frame of
// a run with its fields by name, or a new frame made by name. Changing the record does
// not change the run; writing the interpreter's stackframes by name takes records back.
class FrameRecord : public dyn::Reflected {
public:
    FrameRecord() = default;
    explicit FrameRecord(const Frame& f);

    static dyn::Value of(const Frame& f);
    // The frame a record stands for; a new frame for any other value.
    static Frame frameOf(const dyn::Value& v);

    // Locals as a map from name to its shared cell record, and back (null for a non-map).
    static dyn::Value localsValue(const Ref<Locals>& locals);
    static Ref<Locals> localsFrom(const dyn::Value& v);

    static const dyn::Class& reflection();

private:
    dyn::Value exprId_, exprV_;
    std::string functionname_;
    dyn::Value curExpr_;
    int32_t declaredAtEntry_ = 0, depth_ = 0;
    dyn::Value locals_, iterator_;
};

} // namespace rmscript
