#pragma once
#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "rmscript/Cell.h"
#include "rmscript/Ref.h"

namespace rmscript {

// A local variable's cell as a value, read and written by name through its one field r.
// The record shares the cell, so writing r changes the variable itself.
class CellRecord : public dyn::Reflected {
public:
    explicit CellRecord(Ref<Cell> cell) : cell_(std::move(cell)) {}

    // Null for a null cell.
    static dyn::Value of(const Ref<Cell>& cell);
    // The cell a value stands for: a record's own cell, a new cell holding the r entry of
    // an anonymous record, else null.
    static Ref<Cell> cellOf(const dyn::Value& v);

    std::string toString() const override;
    // A cell that only this record holds can tie a cycle (a variable holding the
    // locals that list it, its frame gone): the cycle collector looks through it.
    bool holdsValues() const override { return true; }
    void eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const override;
    void dropHeldValues() override;
    static const dyn::Class& reflection();

private:
    Ref<Cell> cell_;
};

} // namespace rmscript
