/*
 * Copies frames of a resumable run into records with named fields, and turns such records back
 * into frames. The cache of finished nodes becomes two parallel arrays, ids and values, and the
 * locals become a map from name to cell record. The way back tolerates records that a host filled
 * in by hand: missing or wrongly typed parts become null or empty.
 */
#include "rmscript/FrameRecord.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "rmscript/Cell.h"
#include "rmscript/CellRecord.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/Symbols.h"

namespace rmscript {

using dyn::Value;

// Both arrays are made before the body runs, since the loop appends to them.
FrameRecord::FrameRecord(const Frame& f)
    : exprId_(Value::array()), exprV_(Value::array()), functionname_(f.functionname),
      curExpr_(ExprRecord::of(f.curExpr)), declaredAtEntry_(f.declaredAtEntry), depth_(f.depth),
      locals_(localsValue(f.locals)), iterator_(f.iterator) {
    // The id and its value must land at the same index; frameOf() pairs them by position.
    for (auto& [id, v] : f.cache) {
        exprId_.asArray().push_back(Value(id));
        exprV_.asArray().push_back(v);
    }
}

Value FrameRecord::of(const Frame& f) {
    reflection();
    return Value::instance(std::make_shared<FrameRecord>(f));
}

Frame FrameRecord::frameOf(const Value& v) {
    Frame f;
    // Anything but a FrameRecord falls through to a default frame, not an error.
    auto* r = v.isInstance() ? dynamic_cast<FrameRecord*>(v.asInstance()) : nullptr;
    if (!r) return f;
    if (r->exprId_.isArray()) {
        auto& ids = r->exprId_.asArray();
        for (size_t i = 0; i < ids.size(); ++i) {
            // The two arrays can be written separately by name, so they may differ in length. With
            // three ids and two values, the third id is cached with a null value.
            bool hasValue = r->exprV_.isArray() && i < r->exprV_.asArray().size();
            f.cache.emplace_back(dyn::Std::toInt(ids[i]),
                                 hasValue ? r->exprV_.asArray()[i] : Value());
        }
    }
    f.functionname = r->functionname_;
    // Derived, not stored: a frame with an empty function name comes back as a plain one. The
    // record holds neither anonymous nor tree, so these keep their defaults.
    f.isFunction = !f.functionname.empty();
    // A bare pointer: the node must be kept alive by the record or its tree for as long as the
    // frame uses it.
    f.curExpr = ExprRecord::nodeOf(r->curExpr_);
    f.declaredAtEntry = r->declaredAtEntry_;
    f.depth = r->depth_;
    f.locals = localsFrom(r->locals_);
    f.iterator = r->iterator_;
    return f;
}

// Null locals give a null value, which localsFrom() turns back into null locals; an empty set of
// locals gives an empty map. Entries without a cell are left out.
Value FrameRecord::localsValue(const Ref<Locals>& locals) {
    if (!locals) return {};
    Value m = Value::map();
    for (auto& en : locals->entries())
        if (en.cell) m.asDict().set(Symbols::name(en.sym), CellRecord::of(en.cell));
    return m;
}

Ref<Locals> FrameRecord::localsFrom(const Value& v) {
    if (!v.isDict()) return nullptr;
    Ref<Locals> l = Locals::make();
    auto& d = v.asDict();
    // A name mapped to null counts as absent.
    for (auto& k : d.keys())
        if (Ref<Cell> c = CellRecord::cellOf(d.get(k))) l->set(Symbols::intern(k), std::move(c));
    return l;
}

const dyn::Class& FrameRecord::reflection() {
    using R = FrameRecord;
    // A write of something other than an array stores a fresh empty array, so the field stays an
    // array.
    auto array = [](const Value& v) { return v.isArray() ? v : Value::array(); };
    static const dyn::Class& cls =
        dyn::ClassBuilder<R>("rmscript._Interp.InterpStackFrame")
            .constructor<>()
            .field(
                "expr_id",
                [](R& r) { return r.exprId_.isNull() ? (r.exprId_ = Value::array()) : r.exprId_; },
                [array](R& r, const Value& v) { r.exprId_ = array(v); })
            .field(
                "expr_v",
                [](R& r) { return r.exprV_.isNull() ? (r.exprV_ = Value::array()) : r.exprV_; },
                [array](R& r, const Value& v) { r.exprV_ = array(v); })
            .field("functionname", &R::functionname_)
            .field(
                "curExpr", [](R& r) { return r.curExpr_; },
                [](R& r, const Value& v) { r.curExpr_ = ExprRecord::nodeOf(v) ? v : Value(); })
            .field("declared_at_entry", &R::declaredAtEntry_)
            .field("depth", &R::depth_)
            .field(
                "locals", [](R& r) { return r.locals_; },
                [](R& r, const Value& v) { r.locals_ = v.isDict() ? v : Value(); })
            .field("iterator", &R::iterator_)
            .build();
    return cls;
}

} // namespace rmscript
