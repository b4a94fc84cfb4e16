/*
 * Wraps a variable's cell as a dynamic value whose field r is the variable, and turns such values
 * back into cells.
 */
#include "rmscript/CellRecord.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"

namespace rmscript {

void CellRecord::eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const {
    // A count of 1 means this record is the sole holder; a cell that variables or closures also
    // hold is not reported.
    if (cell_ && cell_->holders() == 1) visit(cell_->r);
}

void CellRecord::dropHeldValues() {
    // Same test as eachHeldValue: clearing a shared cell would wipe a variable still in use.
    if (cell_ && cell_->holders() == 1) cell_->r = dyn::Value();
}

dyn::Value CellRecord::of(const Ref<Cell>& cell) {
    if (!cell) return {};
    reflection();
    return dyn::Value::instance(std::make_shared<CellRecord>(cell));
}

Ref<Cell> CellRecord::cellOf(const dyn::Value& v) {
    if (v.isInstance())
        if (auto* r = dynamic_cast<CellRecord*>(v.asInstance())) return r->cell_;
    // The new cell is separate storage, so later writes to it leave the dict's r entry unchanged.
    if (v.isDict()) return Cell::make(v.asDict().get("r"));
    return nullptr;
}

std::string CellRecord::toString() const { return "{ r => " + dyn::Std::string(cell_->r) + " }"; }

const dyn::Class& CellRecord::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<CellRecord>("rmscript._Interp.Cell")
            .field(
                "r", [](CellRecord& c) { return c.cell_->r; },
                [](CellRecord& c, const dyn::Value& v) { c.cell_->r = v; })
            .build();
    return cls;
}

} // namespace rmscript
