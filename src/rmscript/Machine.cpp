#include "rmscript/Machine.h"

#include <cstring>
#include <new>

#include "dyn/Iterator.h"
#include "dyn/Std.h"
#include "rmscript/ArgList.h"
#include "rmscript/BuiltinMembers.h"
#include "rmscript/Interp.h"
#include "rmscript/Operators.h"
#include "rmscript/ResolvedInline.h"
#include "rmscript/Rules.h"
#include "rmscript/Scalar.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

namespace {

// The operations' work, inline where the build optimises. An unoptimised or address-checked
// build gives each its own frame instead: every local inlined into the dispatch loop would
// take room in its frame (with guard zones around it), which deep recursion stacks once per
// call, and the stack would end before the nesting limit the walk meets.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RM_CHECKED_STACK
#endif
#endif
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(RM_CHECKED_STACK)
#define RM_WORK [[gnu::always_inline]] inline
#define RM_INLINE_WORK
#else
#define RM_WORK [[gnu::noinline]]
#endif

// The rarer answers out of line: they keep the dispatch loop's own code short.
[[gnu::noinline]] void combineApart(BinOp op, const Value& x, const Value& y, Value& out) {
    out = Operators::binary(op, x, y);
}

[[gnu::noinline]] bool truthApart(BinOp op, const Value& x, const Value& y) {
    return Std::truth(Operators::binary(op, x, y));
}

template <BinOp op>
RM_WORK void combine(const Value& x, const Value& y, Value& out) {
    Scalar s;
    if (Operators::fast(op, x, y, s)) [[likely]]
        s.store(out);
    else
        combineApart(op, x, y, out);
}

// A bitwise operator's operand as its rule converts a number; false for anything else.
[[gnu::always_inline]] inline bool bitsOf(const Value& v, int32_t& n) {
    if (v.isInt()) [[likely]] {
        n = v.asInt();
        return true;
    }
    if (!v.isFloat()) return false;
    n = Rules::indexOf(v.asFloat());
    return true;
}

// A bitwise operator on two numbers, whole or not: always an Int.
template <BinOp op>
RM_WORK void bits(const Value& x, const Value& y, Value& out) {
    int32_t a, b;
    Scalar s;
    if (bitsOf(x, a) && bitsOf(y, b)) [[likely]] {
        Operators::bitwise(op, a, b, s);
        s.store(out);
    } else {
        combineApart(op, x, y, out);
    }
}

// - on a number by its rule, at once; anything else by the general rule.
RM_WORK void unary(UnOp op, const Value& v, Value& out) {
    if (op == UnOp::Neg && v.isNumber()) return Std::floatResult<Scalar>(-v.asNumber()).store(out);
    out = Rules::unary(op, v);
}

template <BinOp op>
RM_WORK bool compare(const Value& x, const Value& y) {
    bool yes;
    if (x.isInt() && y.isInt()) {
        Operators::compare(op, x.asInt(), y.asInt(), yes);
        return yes;
    }
    if (x.isNumber() && y.isNumber()) [[likely]] {
        Operators::compare(op, x.asNumber(), y.asNumber(), yes);
        return yes;
    }
    // Equality of other kinds is the operator's own rule, without its value; null equals
    // only null.
    if constexpr (op == BinOp::Eq || op == BinOp::Ne)
        if (x.isNull() || y.isNull()) return (x.isNull() && y.isNull()) == (op == BinOp::Eq);
    if constexpr (op == BinOp::Eq) return Std::equals(x, y);
    if constexpr (op == BinOp::Ne) return !Std::equals(x, y);
    return truthApart(op, x, y);
}

// x op k for an Int constant k (its value n): no kind of k to ask. The compiler leaves a
// remainder by 0 to the general form, but s is stored only where the fast rule wrote it.
template <BinOp op>
RM_WORK void withInt(const Value& x, int32_t n, const Value& k, Value& out) {
    Scalar s;
    bool fast = x.isInt()     ? Operators::intFast(op, x.asInt(), n, s)
                : x.isFloat() ? Operators::floatFast(op, x.asFloat(), double(n), s)
                              : false;
    if (fast) [[likely]]
        s.store(out);
    else
        combineApart(op, x, k, out);
}

// k op y for an Int constant k (its value n); a remainder by 0 takes the general rule.
template <BinOp op>
RM_WORK void intWith(int32_t n, const Value& k, const Value& y, Value& out) {
    Scalar s;
    bool fast = y.isInt()     ? Operators::intFast(op, n, y.asInt(), s)
                : y.isFloat() ? Operators::floatFast(op, double(n), y.asFloat(), s)
                              : false;
    if (fast) [[likely]]
        s.store(out);
    else
        combineApart(op, k, y, out);
}

template <BinOp op>
RM_WORK bool comparedWithInt(const Value& x, int32_t n, const Value& k) {
    bool yes;
    if (x.isInt()) [[likely]]
        Operators::compare(op, x.asInt(), n, yes);
    else if (x.isFloat())
        Operators::compare(op, x.asFloat(), double(n), yes);
    else
        return compare<op>(x, k);
    return yes;
}

// The old value is not needed after: a text it holds alone grows where it stands.
[[gnu::noinline]] void compoundApart(BinOp op, Value& old, const Value& y, Value& out) {
    out = op == BinOp::AddAssign ? Operators::addTaking(old, y) : Operators::compound(op, old, y);
}

// x + y, x taken when its register is a temporary (take).
[[gnu::noinline]] void addApart(Value& x, const Value& y, Value& out, bool take) {
    out = take ? Operators::addTaking(x, y) : Operators::add(x, y);
}

RM_WORK void add(Value& x, const Value& y, Value& out, bool take) {
    Scalar s;
    if (Operators::fast(BinOp::Add, x, y, s)) [[likely]]
        s.store(out);
    else
        addApart(x, y, out, take);
}

[[gnu::noinline]] void stepApart(Value& x, int delta, bool prefix, Value* out) {
    Value old = x;
    Value now = Operators::stepped(old, delta);
    x = now;
    if (out) *out = prefix ? std::move(now) : std::move(old);
}

[[gnu::always_inline]] inline bool truthOf(const Value& v) {
    return v.isBool() ? v.asBool() : Std::truth(v);
}

RM_WORK void binary(BinOp op, const Value& x, const Value& y, Value& out) {
    Scalar s;
    if (Operators::fast(op, x, y, s))
        s.store(out);
    else
        combineApart(op, x, y, out);
}

// The bitwise compound assignments, which take their operator's rule on two numbers.
[[gnu::always_inline]] inline bool bitCompound(BinOp op) {
    return op >= BinOp::AndAssign && op <= BinOp::UShrAssign;
}

// x op= y on two numbers into s: the arithmetic ones in doubles, the bitwise ones on the
// numbers' Ints; false for anything else.
[[gnu::always_inline]] inline bool compoundScalar(BinOp op, const Value& x, const Value& y,
                                                  Scalar& s) {
    if (bitCompound(op)) [[unlikely]] {
        int32_t a, b;
        return bitsOf(x, a) && bitsOf(y, b) && Operators::bitwise(compoundBase(op), a, b, s);
    }
    return x.isNumber() && y.isNumber() &&
           Operators::compoundNumber(op, x.asNumber(), y.asNumber(), s);
}

// x op= y on two numbers, x where it stands; false for anything else, nothing written.
RM_WORK bool compoundInPlace(BinOp op, Value& x, const Value& y, Value* out) {
    Scalar s;
    if (!compoundScalar(op, x, y, s)) return false;
    s.store(x);
    if (out) s.store(*out);
    return true;
}

// a[i] op= y on a number element of an array, where it stands; false, nothing written, for
// anything else.
RM_WORK bool compoundElement(BinOp op, const Value& a, const Value& i, const Value& y, Value* out) {
    if (!a.isArray() || !i.isInt()) return false;
    auto& items = a.asArray();
    auto k = static_cast<size_t>(static_cast<uint32_t>(i.asInt()));
    return k < items.size() && compoundInPlace(op, items[k], y, out);
}

// On two numbers the arithmetic ones work in doubles, as op= on a name does.
RM_WORK void compound(BinOp op, Value& old, const Value& y, Value& out) {
    Scalar s;
    if (compoundScalar(op, old, y, s))
        s.store(out);
    else
        compoundApart(op, old, y, out);
}

RM_WORK void step(Value& x, int delta, bool prefix, Value* kept) {
    if (!x.isNumber()) [[unlikely]]
        return stepApart(x, delta, prefix, kept);
    Scalar was;
    was.setNumber(x);
    auto now = was.isInt() ? Operators::intResult<Scalar>(int64_t(was.i) + delta)
                           : Std::floatResult<Scalar>(was.f + delta);
    if (kept) (prefix ? now : was).store(*kept);
    now.store(x);
}

RM_WORK void element(const Value& x, const Value& i, Value& out) {
    if (!x.isArray()) [[unlikely]]
        return Rules::readIndex(x, i, out);
    const dyn::Array& items = x.asArray();
    auto k = static_cast<uint32_t>(Rules::indexOf(i));
    out = k < items.size() ? items[k] : dyn::kNull;
}

RM_WORK void writeElement(const Value& a, const Value& i, const Value& v) {
    if (a.isArray()) [[likely]]
        Rules::writeElement(a.asArray(), Rules::indexOf(i), v);
    else if (a.isNull())
        Rules::nullAccess();
}

RM_WORK bool sameCase(const Value& s, const Value& v) {
    return v.isInt() && s.isInt() ? v.asInt() == s.asInt() : Std::equals(v, s);
}

// Let go of a dropped value's shared part now, as the resolved form's own place would.
[[gnu::always_inline]] inline void drop(Value& v) {
    if (v.kind() > dyn::Kind::Float) v = Value();
}

} // namespace

static_assert(Machine::kMaxNesting == Interp::kMaxNesting);

// A field of anything but a script object: its length, or through the interpreter.
[[gnu::noinline]] Status Machine::fieldApart(Interp& in, const Code& c, const Value& o,
                                             Value& out) {
    if (in.plainFields_ && c.length && (o.isArray() || o.isString())) {
        size_t n = o.isArray() ? o.asArray().size() : o.asString().size();
        out = Value(static_cast<int32_t>(n));
        return Status::Ok;
    }
    return in.readOther(o, c.e, out);
}

[[gnu::noinline]] Status Machine::writeApart(Interp& in, const Expr* field, const Value& o,
                                             const Value& v) {
    Value ignored;
    return in.writeOther(o, field, v, ignored);
}

// A script object's field, read where the object stands: no script or host code runs.
RM_WORK Status Machine::objectField(const Code& c, const Value& o, Value& out) {
    const Expr* f = c.e;
    const Value* v = o.asDict().findHinted(f->name, f->key(), f->fieldHint);
    out = v ? *v : dyn::kNull;
    return Status::Ok;
}

// A held loop's field: a script object's, the length of an array or a text, or a host
// object's data member, read where it stands; false, nothing read, for anything whose
// reading may run code.
RM_WORK bool Machine::plainField(Interp& in, const Code& c, const Value& o, Value& out) {
    if (!in.plainFields_) return false;
    if (o.isObject()) [[likely]]
        return objectField(c, o, out) == Status::Ok;
    bool stands = (c.length && (o.isArray() || o.isString())) || storedField(c, o);
    return stands && fieldApart(in, c, o, out) == Status::Ok;
}

RM_WORK Status Machine::readField(Interp& in, const Code& c, const Value& o, Value& out) {
    if (in.plainFields_ && o.isObject()) [[likely]]
        return objectField(c, o, out);
    return fieldApart(in, c, o, out);
}

// A script object in an array is read where it stands (no host code runs there); anything
// else as Index, then Field.
RM_WORK const Value* Machine::objectElement(const Interp& in, const Value& a, const Value& k) {
    if (!in.plainFields_ || !a.isArray()) [[unlikely]]
        return nullptr;
    const dyn::Array& items = a.asArray();
    auto i = static_cast<uint32_t>(Rules::indexOf(k));
    return i < items.size() && items[i].isObject() ? &items[i] : nullptr;
}

RM_WORK Status Machine::elementField(Interp& in, const Code& c, const Value& a, const Value& k,
                                     Value& out) {
    if (const Value* o = objectElement(in, a, k)) [[likely]]
        return objectField(c, *o, out);
    return elementApart(in, c, a, k, out);
}

// Anything but a script object in an array: as Index, then Field.
[[gnu::noinline]] Status Machine::elementApart(Interp& in, const Code& c, const Value& a,
                                               const Value& k, Value& out) {
    Value x;
    element(a, k, x);
    return readField(in, c, x, out);
}

// An element of what a name holds, by a leaf: both read where they stand, the name first,
// as GetName, the leaf, then Index would read them.
RM_WORK void Machine::nameIndex(CodeRun& r, const Code& c, Value& out) {
    Value name, index;
    const Value* a = leafAt(r, *c.a, name);
    const Value* k = leafAt(r, *c.b, index);
    element(*a, *k, out);
}

// Where a leaf stands, or its value in held; an unknown name raises.
RM_WORK const Value* Machine::leafAt(CodeRun& r, const Code& c, Value& held) {
    r.in.curExpr_ = c.e;
    if (c.leaf == Code::Leaf::Const) return &c.e->value;
    if (c.leaf == Code::Leaf::Local) return &r.slots[c.slot];
    if (const Value* v = Resolved::place(r, c)) [[likely]]
        return v;
    Resolved::global(r, c, held);
    return &held;
}

// What name holds, from its place o: a copy the code run next cannot take away; with no
// place, the walk's error for an unknown name.
RM_WORK void Machine::copyOf(CodeRun& r, const Code& name, const Value* o, Value& x) {
    if (o)
        x = *o;
    else
        Resolved::global(r, name, x);
}

// A script object a name holds is read where it stands, as are an array, a text and a map;
// anything else on a copy, as GetName, then Field.
RM_WORK Status Machine::nameField(CodeRun& r, const Code& c, Value& out) {
    Interp& in = r.in;
    const Value* o = Resolved::place(r, *c.a);
    if (o && in.plainFields_ && o->isObject()) [[likely]]
        return objectField(c, *o, out);
    if (o && in.plainFields_ && (BuiltinMembers::holds(*o) || storedField(c, *o)))
        return readField(in, c, *o, out);
    Value x;
    copyOf(r, *c.a, o, x);
    return readField(in, c, x, out);
}

// A host object's data member: reading it runs no code that could replace the object.
bool Machine::storedField(const Code& c, const Value& o) {
    const dyn::Class* cls = o.isInstance() ? o.asClass() : nullptr;
    const dyn::Member* m = cls ? cls->findMember(c.e->name, c.e->member) : nullptr;
    return m && m->stored;
}

// A script object's field, written where the object stands: no script or host code runs.
RM_WORK void Machine::writeObjectField(const Instr& i, const Value& o, const Value& v, Value* R) {
    const Expr* f = i.code->e->a.get();
    o.asDict().setHinted(f->name, f->key(), v, f->fieldHint);
    if (i.c >= 0) R[i.c] = v;
}

RM_WORK Status Machine::writeField(Interp& in, const Instr& i, const Value& o, const Value& v,
                                   Value* R) {
    if (in.plainFields_ && o.isObject()) [[likely]] {
        writeObjectField(i, o, v, R);
        return Status::Ok;
    }
    return writeOther(in, i, o, v, R);
}

// A field of anything but a script object, or one written while host code may read fields.
[[gnu::noinline]] Status Machine::writeOther(Interp& in, const Instr& i, const Value& o,
                                             const Value& v, Value* R) {
    if (Status st = writeApart(in, i.code->e->a.get(), o, v); st != Status::Ok) return st;
    if (i.c >= 0) R[i.c] = v;
    return Status::Ok;
}

// A script object's field is written in its name's place; anything else on a copy, since
// its setter may replace what the name holds.
RM_WORK Status Machine::writeNameField(CodeRun& r, const Instr& i, const Value& v) {
    const Code& name = *i.code->a;
    const Value* o = Resolved::place(r, name);
    if (o && r.in.plainFields_ && o->isObject()) [[likely]]
        return writeField(r.in, i, *o, v, r.slots);
    Value x;
    copyOf(r, name, o, x);
    return writeField(r.in, i, x, v, r.slots);
}

// A held loop's root locals into their registers, their slots; false, nothing loaded, when
// one has no cell. The row: how many, how many of them the loop writes (the first), the slots.
bool Machine::hold(CodeRun& r, const int32_t* row) {
    Ref<Cell>* boxes = r.cells->boxes; // a program's run has its cells
    for (int32_t k = 2; k < row[0] + 2; ++k)
        if (!boxes[row[k]]) return false;
    for (int32_t k = 2; k < row[0] + 2; ++k) r.slots[row[k]] = boxes[row[k]]->r;
    return true;
}

// Those the loop writes back into their cells; each register lets go of its value.
void Machine::release(CodeRun& r, const int32_t* row) {
    for (int32_t k = 2; k < row[0] + 2; ++k) {
        Value& v = r.slots[row[k]];
        if (k < row[1] + 2) r.cells->boxes[row[k]]->r = std::move(v);
        v = Value();
    }
}

// The value in the cell of a boxed or a captured name; null while it has none.
RM_WORK Value* Machine::cellOf(CodeRun& r, const Code& name) {
    Cell* cell =
        name.leaf == Code::Leaf::Boxed ? r.cells->boxes[name.slot].get() : r.cells->free[name.slot];
    return cell ? &cell->r : nullptr;
}

// Out of the dispatch loop: the cell it replaces is let go of here.
void Machine::newCell(Ref<Cell>& cell, Value& v) { cell = Cell::make(std::move(v)); }

// A loop variable's cell takes its pass's value, or a new one does while a closure keeps it.
void Machine::passCell(Ref<Cell>& cell, Value& v) {
    if (!Resolved::renew(cell, 1, v)) newCell(cell, v);
}

// The bitwise operators on their operands, out of the dispatch loop: its frame, which deep
// recursion stacks, stays as it was.
[[gnu::noinline]] void Machine::bitwiseAt(const Instr& i, Value* R) {
    const Value& x = i.ka ? *i.ka : R[i.a];
    const Value& y = i.kb ? *i.kb : R[i.b];
    switch (i.bop) {
    case BinOp::And: return bits<BinOp::And>(x, y, R[i.c]);
    case BinOp::Or: return bits<BinOp::Or>(x, y, R[i.c]);
    case BinOp::Xor: return bits<BinOp::Xor>(x, y, R[i.c]);
    case BinOp::Shl: return bits<BinOp::Shl>(x, y, R[i.c]);
    default: return bits<BinOp::Shr>(x, y, R[i.c]);
    }
}

// A program's declaration, out of the dispatch loop: its frame, which deep recursion stacks,
// stays as it was.
[[gnu::noinline]] void Machine::declareRoot(Interp& in, Ref<Cell>& cell, int sym, Value& v) {
    Resolved::declareRoot(in, cell, sym, v);
}

// x op= y on a number in a name's cell, where it stands; false, nothing written, otherwise.
// The number field such an update finds in place, with no operator table to answer first.
RM_WORK Value* Machine::numberField(Interp& in, const Instr& i, Value* R) {
    Value* at = in.binops_.isNull() ? Resolved::fieldOf(in, i.code->e->a.get(), &R[i.a]) : nullptr;
    return at && at->isNumber() ? at : nullptr;
}

// As the resolved form updates such a field in place: nothing has run when it cannot.
RM_WORK bool Machine::fieldCompound(Interp& in, const Instr& i, Value* R) {
    const Value& k = i.kb ? *i.kb : R[i.b];
    Value* at = numberField(in, i, R);
    Scalar s;
    if (!at || !k.isNumber() || !Operators::compoundNumber(i.bop, at->asNumber(), k.asNumber(), s))
        [[unlikely]]
        return false;
    s.store(*at);
    if (!i.dropped) s.store(R[i.c]);
    if (i.at) in.curExpr_ = i.at;
    return true;
}

RM_WORK bool Machine::cellCompound(CodeRun& r, const Instr& i) {
    Value* v = cellOf(r, *i.code->a);
    return v && compoundInPlace(i.bop, *v, i.kb ? *i.kb : r.slots[i.b],
                                i.dropped ? nullptr : &r.slots[i.c]);
}

// ++ or -- on a number in a name's cell; false, nothing written, otherwise.
RM_WORK bool Machine::cellStep(CodeRun& r, const Instr& i) {
    Value* v = cellOf(r, *i.code->a);
    if (!v || !v->isNumber()) return false;
    r.in.curExpr_ = i.at;
    step(*v, i.b, i.sense, i.dropped ? nullptr : &r.slots[i.c]);
    return true;
}

// Where an Int subject's case starts, the value naming it current; the default's otherwise.
RM_WORK int32_t Machine::caseOf(Interp& in, const Instr& i, int32_t s) const {
    auto k = static_cast<uint64_t>(int64_t(s) - i.also);
    const CaseRef* to =
        k < static_cast<uint64_t>(i.c) ? &cases_[static_cast<size_t>(i.b + k)] : nullptr;
    if (to && to->to >= 0) {
        in.curExpr_ = to->at;
        return to->to;
    }
    in.curExpr_ = i.at;
    return i.to;
}

// The method of an array, a text or a map a site names on a local (a function's, a program's
// root local, a captured one), when it takes the site's arguments; its object where it
// stands into obj. Null for any other site: globals mostly hold the host's objects.
[[gnu::always_inline]] inline const BuiltinMembers::Entry*
Machine::builtinAt(CodeRun& r, const Instr& i, const Value*& obj) {
    const Code& c = *i.code;
    if (i.b > kFewArgs) return nullptr;
    if (c.a->leaf == Code::Leaf::Local) return builtinOf(c, *(obj = &r.slots[c.a->slot]));
    return c.a->leaf == Code::Leaf::Root || c.a->leaf == Code::Leaf::Boxed ||
                   c.a->leaf == Code::Leaf::Free
               ? builtinInCell(r, c, obj)
               : nullptr;
}

// The method of an array, a text or a map a site names, when it takes the site's arguments.
const BuiltinMembers::Entry* Machine::builtinOf(const Code& c, const Value& o) {
    if (!BuiltinMembers::holds(o)) return nullptr;
    const Expr* field = c.e->a.get();
    const BuiltinMembers::Entry* e = BuiltinMembers::find(o, field->name, field->builtin);
    return e && e->arity == static_cast<int>(c.list.size()) ? e : nullptr;
}

// Such a method called on the local object with its few arguments where they stand, as the
// resolved form calls it.
Status Machine::builtin(CodeRun& r, const Instr& i, const BuiltinMembers::Entry& e, const Value& on,
                        int nesting) const {
    const Code& c = *i.code;
    Value* R = r.slots;
    r.in.curExpr_ = c.a->e;
    const ArgRef* x = args_.data() + i.a;
    const Value* one = i.b == 1 ? (x->k ? x->k : &R[x->reg]) : nullptr;
    if (i.b == 0 || (one && !one->isFunction()))
        return directMethod(r, i, e, on, std::span<const Value>(one, one ? 1 : 0));
    return listedMethod(r, i, e, on, nesting);
}

// Without a function to call back, a method of these kinds runs no other code: nothing can
// pause it or replace its object, which stays where it stands.
Status Machine::directMethod(CodeRun& r, const Instr& i, const BuiltinMembers::Entry& e,
                             const Value& obj, std::span<const Value> args) {
    r.in.markCall(i.code->e->a->a.get());
    r.slots[i.c] = e.body(obj, args);
    return Status::Ok;
}

// An array is walked by position, its length read each pass: what its own iterator does,
// without making one.
void Machine::iterate(Interp& in, Value& it, Value& state) {
    if (it.isArray()) return state.setInt(0);
    it = in.makeIterator(it);
    state.setBool(Interp::nativeIterator(it) != nullptr);
}

RM_WORK bool Machine::nextInArray(const Value& it, Value& state, Value& to) {
    const dyn::Array& items = it.asArray();
    auto k = static_cast<size_t>(state.asInt());
    if (k >= items.size()) return false;
    to = items[k];
    state.setIntOverNumber(static_cast<int32_t>(k + 1));
    return true;
}

bool Machine::nextOf(Interp& in, const Value& it, Value& state, Value& to) {
    if (state.isInt()) return nextInArray(it, state, to);
    if (state.asBool()) {
        auto* n = static_cast<dyn::Iterator*>(it.asInstance());
        if (!n->hasNext()) return false;
        to = n->next();
        return true;
    }
    if (!in.iterHasNext(it)) return false;
    to = in.iterNext(it);
    return true;
}

Status Machine::run(CodeRun& r, Value& out) const {
    Interp& in = r.in;
    Value* const R = r.slots;
    const int base = in.nesting_;
    // Nodes run by the resolved form count their nesting from their parent's; whatever
    // leaves, the count is the caller's again.
    struct Level {
        Interp& in;
        int base;
        ~Level() { in.nesting_ = base; }
    } level{in, base};
    // A program's root locals: their cells stay where they are for the run.
    Ref<Cell>* const boxes = r.cells ? r.cells->boxes : nullptr;
    const Instr* const code = code_.data();
    const Instr* ip = code + entry_;
    static const void* const ops[] = {&&Fallback,
                                      &&Guard,
                                      &&Jump,
                                      &&Move,
                                      &&Load,
                                      &&Clear,
                                      &&Name,
                                      &&GetName,
                                      &&GetGlobal,
                                      &&SetName,
                                      &&GetRoot,
                                      &&SetRoot,
                                      &&AddRR,
                                      &&AddRK,
                                      &&AddKR,
                                      &&SubRR,
                                      &&SubRK,
                                      &&SubKR,
                                      &&MulRR,
                                      &&MulRK,
                                      &&MulKR,
                                      &&DivRR,
                                      &&DivRK,
                                      &&DivKR,
                                      &&ModRR,
                                      &&ModRK,
                                      &&ModKR,
                                      &&AndRR,
                                      &&AndRK,
                                      &&AndKR,
                                      &&OrRR,
                                      &&OrRK,
                                      &&OrKR,
                                      &&XorRR,
                                      &&XorRK,
                                      &&XorKR,
                                      &&ShlRR,
                                      &&ShlRK,
                                      &&ShlKR,
                                      &&ShrRR,
                                      &&ShrRK,
                                      &&ShrKR,
                                      &&Binary,
                                      &&Compound,
                                      &&Step,
                                      &&RootCompound,
                                      &&RootStep,
                                      &&ElementCheck,
                                      &&ElementCompound,
                                      &&FieldCheck,
                                      &&FieldCompound,
                                      &&CellCompound,
                                      &&CellStep,
                                      &&Unary,
                                      &&LtRR,
                                      &&LtRK,
                                      &&LtKR,
                                      &&LeRR,
                                      &&LeRK,
                                      &&LeKR,
                                      &&GtRR,
                                      &&GtRK,
                                      &&GtKR,
                                      &&GeRR,
                                      &&GeRK,
                                      &&GeKR,
                                      &&EqRR,
                                      &&EqRK,
                                      &&EqKR,
                                      &&NeRR,
                                      &&NeRK,
                                      &&NeKR,
                                      &&AddIK,
                                      &&SubIK,
                                      &&MulIK,
                                      &&ModIK,
                                      &&LtIK,
                                      &&LeIK,
                                      &&GtIK,
                                      &&GeIK,
                                      &&EqIK,
                                      &&NeIK,
                                      &&AddKI,
                                      &&SubKI,
                                      &&MulKI,
                                      &&ModKI,
                                      &&Test,
                                      &&Spend,
                                      &&Again,
                                      &&ForPrep,
                                      &&ForLoop,
                                      &&Iterate,
                                      &&NextOf,
                                      &&Index,
                                      &&NameIndex,
                                      &&Field,
                                      &&ElementField,
                                      &&NameField,
                                      &&HeldField,
                                      &&HeldMethod,
                                      &&HeldElement,
                                      &&SetField,
                                      &&SetNameField,
                                      &&SetIndex,
                                      &&Switch,
                                      &&Case,
                                      &&Call,
                                      &&Method,
                                      &&MarkCall,
                                      &&Declare,
                                      &&Bind,
                                      &&DeclareRoot,
                                      &&NewCell,
                                      &&PassCell,
                                      &&Restore,
                                      &&Hold,
                                      &&Release,
                                      &&Return,
                                      &&End};
    static_assert(sizeof(ops) / sizeof(ops[0]) == static_cast<size_t>(Opcode::End) + 1);
#define RM_DISPATCH() goto* ops[static_cast<int>(ip->op)]
#define RM_NEXT()                                                                                  \
    do {                                                                                           \
        ++ip;                                                                                      \
        RM_DISPATCH();                                                                             \
    } while (0)
#define RM_JUMP(t)                                                                                 \
    do {                                                                                           \
        ip = reinterpret_cast<const Instr*>(reinterpret_cast<const char*>(code) + (t));            \
        RM_DISPATCH();                                                                             \
    } while (0)
#define RM_NAME()                                                                                  \
    if (ip->at) in.curExpr_ = ip->at
// After an operation that may have run code: on in the guarded copy once a table appeared.
#define RM_TWIN()                                                                                  \
    if (ip->twin >= 0 && !in.binops_.isNull()) [[unlikely]]                                        \
    ip = code + ip->twin
#define RM_A (ip->ka ? *ip->ka : R[ip->a])
#define RM_B (ip->kb ? *ip->kb : R[ip->b])
#define RM_ARITH(name, op)                                                                         \
    name##RR : RM_NAME();                                                                          \
    combine<op>(R[ip->a], R[ip->b], R[ip->c]);                                                     \
    RM_NEXT();                                                                                     \
    name##RK : RM_NAME();                                                                          \
    combine<op>(R[ip->a], *ip->kb, R[ip->c]);                                                      \
    RM_NEXT();                                                                                     \
    name##KR : RM_NAME();                                                                          \
    combine<op>(*ip->ka, R[ip->b], R[ip->c]);                                                      \
    RM_NEXT();
#define RM_COMPARE(name, op)                                                                       \
    name##RR : RM_NAME();                                                                          \
    if (compare<op>(R[ip->a], R[ip->b]) == ip->sense) RM_JUMP(ip->to);                             \
    RM_NEXT();                                                                                     \
    name##RK : RM_NAME();                                                                          \
    if (compare<op>(R[ip->a], *ip->kb) == ip->sense) RM_JUMP(ip->to);                              \
    RM_NEXT();                                                                                     \
    name##KR : RM_NAME();                                                                          \
    if (compare<op>(*ip->ka, R[ip->b]) == ip->sense) RM_JUMP(ip->to);                              \
    RM_NEXT();
// The Int rule on a register and an Int constant (b) while the register holds an Int, the
// Float rule while it holds a Float, the general one otherwise.
#define RM_INT_ARITH(name, op)                                                                     \
    name##IK : RM_NAME();                                                                          \
    withInt<op>(R[ip->a], ip->b, *ip->kb, R[ip->c]);                                               \
    RM_NEXT();
#define RM_INT_FIRST(name, op)                                                                     \
    name##KI : RM_NAME();                                                                          \
    intWith<op>(ip->a, *ip->ka, R[ip->b], R[ip->c]);                                               \
    RM_NEXT();
#define RM_INT_COMPARE(name, op)                                                                   \
    name##IK : RM_NAME();                                                                          \
    if (comparedWithInt<op>(R[ip->a], ip->b, *ip->kb) == ip->sense) RM_JUMP(ip->to);               \
    RM_NEXT();

    Status st = Status::Ok; // of the call operations
    RM_DISPATCH();
Fallback:
    in.nesting_ = base + ip->depth;
    st = Resolved::eval(r, *ip->code, R[ip->c]);
    in.nesting_ = base;
    goto Called;
Guard:
    if (!in.binops_.isNull()) [[unlikely]]
        RM_JUMP(ip->to);
    RM_NEXT();
Jump:
    RM_NAME();
    RM_JUMP(ip->to);
Move:
    RM_NAME();
    R[ip->c] = R[ip->a];
    RM_NEXT();
Load:
    RM_NAME();
    R[ip->c] = *ip->ka;
    RM_NEXT();
Clear:
    RM_NAME();
    R[ip->c] = Value();
    RM_NEXT();
Name:
    in.curExpr_ = ip->at;
    RM_NEXT();
GetName:
    in.curExpr_ = ip->at;
    if (const Value* v = Resolved::place(r, *ip->code)) [[likely]]
        R[ip->c] = *v;
    else
        Resolved::global(r, *ip->code, R[ip->c]);
    RM_NEXT();
GetGlobal:
    in.curExpr_ = ip->at;
    if (const Value* v = in.global(ip->a)) [[likely]]
        R[ip->c] = *v;
    else
        Resolved::global(r, *ip->code, R[ip->c]);
    RM_NEXT();
SetName:
    Resolved::writeName(r, *ip->code, R[ip->a]);
    RM_NEXT();
GetRoot:
    if (const Cell* cell = boxes[ip->a].get()) [[likely]] {
        in.curExpr_ = ip->at;
        R[ip->c] = cell->r;
        RM_NEXT();
    }
    goto GetName;
SetRoot:
    if (Cell* cell = boxes[ip->b].get()) [[likely]] {
        cell->r = R[ip->a];
        RM_NEXT();
    }
    goto SetName;
AddRR:
    RM_NAME();
    add(R[ip->a], R[ip->b], R[ip->c], ip->dropped);
    RM_NEXT();
AddRK:
    RM_NAME();
    add(R[ip->a], *ip->kb, R[ip->c], ip->dropped);
    RM_NEXT();
AddKR:
    RM_NAME();
    combine<BinOp::Add>(*ip->ka, R[ip->b], R[ip->c]);
    RM_NEXT();
    RM_ARITH(Sub, BinOp::Sub)
    RM_ARITH(Mul, BinOp::Mul)
    RM_ARITH(Div, BinOp::Div)
    RM_ARITH(Mod, BinOp::Mod)
#ifdef RM_INLINE_WORK
#define RM_BITS(name, op)                                                                          \
    name##RR : RM_NAME();                                                                          \
    bits<op>(R[ip->a], R[ip->b], R[ip->c]);                                                        \
    RM_NEXT();                                                                                     \
    name##RK : RM_NAME();                                                                          \
    bits<op>(R[ip->a], *ip->kb, R[ip->c]);                                                         \
    RM_NEXT();                                                                                     \
    name##KR : RM_NAME();                                                                          \
    bits<op>(*ip->ka, R[ip->b], R[ip->c]);                                                         \
    RM_NEXT();
    RM_BITS(And, BinOp::And)
    RM_BITS(Or, BinOp::Or)
    RM_BITS(Xor, BinOp::Xor)
    RM_BITS(Shl, BinOp::Shl)
    RM_BITS(Shr, BinOp::Shr)
#undef RM_BITS
#else
    // Out of the loop where the build does not optimise: its frame, which deep recursion
    // stacks, stays small.
AndRR:
AndRK:
AndKR:
OrRR:
OrRK:
OrKR:
XorRR:
XorRK:
XorKR:
ShlRR:
ShlRK:
ShlKR:
ShrRR:
ShrRK:
ShrKR:
    RM_NAME();
    bitwiseAt(*ip, R);
    RM_NEXT();
#endif
Binary:
    RM_NAME();
    binary(ip->bop, RM_A, RM_B, R[ip->c]);
    RM_NEXT();
Compound:
    RM_NAME();
    // Adding is the common update: its own copy spares the operator's dispatch.
    if (ip->bop == BinOp::AddAssign) [[likely]]
        compound(BinOp::AddAssign, R[ip->a], RM_B, R[ip->c]);
    else
        compound(ip->bop, R[ip->a], RM_B, R[ip->c]);
    if (ip->also >= 0) R[ip->also] = R[ip->c];
    RM_NEXT();
Step:
    RM_NAME();
    step(R[ip->a], ip->b, ip->sense, ip->c >= 0 ? &R[ip->c] : nullptr);
    RM_NEXT();
RootCompound : {
    RM_NAME();
    Cell* cell = boxes[ip->a].get();
    if (!cell || !compoundInPlace(ip->bop, cell->r, RM_B, ip->dropped ? nullptr : &R[ip->c]))
        [[unlikely]]
        goto Fallback;
    RM_NEXT();
}
RootStep : {
    Cell* cell = boxes[ip->a].get();
    if (!cell || !cell->r.isNumber()) [[unlikely]]
        goto Fallback;
    in.curExpr_ = ip->at;
    step(cell->r, ip->b, ip->sense, ip->dropped ? nullptr : &R[ip->c]);
    RM_NEXT();
}
ElementCheck:
    if (!RM_A.isArray()) [[unlikely]]
        RM_JUMP(ip->to);
    RM_NEXT();
ElementCompound:
    RM_NAME();
    if (!compoundElement(ip->bop, RM_A, RM_B, ip->kc ? *ip->kc : R[ip->also],
                         ip->dropped ? nullptr : &R[ip->c])) [[unlikely]]
        goto Fallback;
    RM_NEXT();
FieldCheck:
    if (!numberField(in, *ip, R)) [[unlikely]]
        RM_JUMP(ip->to);
    RM_NEXT();
FieldCompound:
    if (!fieldCompound(in, *ip, R)) [[unlikely]]
        goto Fallback;
    RM_NEXT();
CellCompound:
    RM_NAME();
    if (!cellCompound(r, *ip)) [[unlikely]]
        goto Fallback;
    RM_NEXT();
CellStep:
    if (!cellStep(r, *ip)) [[unlikely]]
        goto Fallback;
    RM_NEXT();
Unary:
    RM_NAME();
    unary(static_cast<UnOp>(ip->b), RM_A, R[ip->c]);
    RM_NEXT();
    RM_COMPARE(Lt, BinOp::Lt)
    RM_COMPARE(Le, BinOp::Le)
    RM_COMPARE(Gt, BinOp::Gt)
    RM_COMPARE(Ge, BinOp::Ge)
    RM_COMPARE(Eq, BinOp::Eq)
    RM_COMPARE(Ne, BinOp::Ne)
AddIK:
    RM_NAME();
    if (R[ip->a].isInt()) [[likely]]
        Operators::intResult<Scalar>(int64_t(R[ip->a].asInt()) + ip->b).store(R[ip->c]);
    else
        add(R[ip->a], *ip->kb, R[ip->c], ip->dropped);
    RM_NEXT();
    RM_INT_ARITH(Sub, BinOp::Sub)
    RM_INT_ARITH(Mul, BinOp::Mul)
    RM_INT_ARITH(Mod, BinOp::Mod)
    RM_INT_COMPARE(Lt, BinOp::Lt)
    RM_INT_COMPARE(Le, BinOp::Le)
    RM_INT_COMPARE(Gt, BinOp::Gt)
    RM_INT_COMPARE(Ge, BinOp::Ge)
    RM_INT_COMPARE(Eq, BinOp::Eq)
    RM_INT_COMPARE(Ne, BinOp::Ne)
    RM_INT_FIRST(Add, BinOp::Add)
    RM_INT_FIRST(Sub, BinOp::Sub)
    RM_INT_FIRST(Mul, BinOp::Mul)
    RM_INT_FIRST(Mod, BinOp::Mod)
Test:
    RM_NAME();
    if (truthOf(R[ip->a]) == ip->sense) RM_JUMP(ip->to);
    RM_NEXT();
Spend:
    in.spend();
    RM_NEXT();
Again:
    in.resetMarkers();
    RM_JUMP(ip->to);
ForPrep : {
    int32_t from = Std::toInt(R[ip->a]);
    int32_t to = Std::toInt(R[ip->b]);
    R[ip->a].setInt(from);
    R[ip->b].setInt(to);
    if (from >= to) RM_JUMP(ip->to);
    Scalar(from).store(R[ip->c]);
    in.spend();
    RM_NEXT();
}
ForLoop : {
    in.resetMarkers();
    int32_t k = R[ip->a].asInt() + 1;
    if (k >= R[ip->b].asInt()) RM_NEXT();
    R[ip->a].setIntOverNumber(k); // the loop's own count
    Scalar(k).store(R[ip->c]);
    in.spend();
    RM_JUMP(ip->to);
}
Iterate:
    if (ip->to >= 0 && !R[ip->a].isArray()) RM_JUMP(ip->to); // a held loop's source
    iterate(in, R[ip->a], R[ip->a + 1]);
    RM_TWIN();
    RM_NEXT();
NextOf : {
    // An array's walk runs no code: no table can have appeared.
    if (R[ip->a + 1].isInt()) [[likely]] {
        if (!nextInArray(R[ip->a], R[ip->a + 1], R[ip->c])) RM_JUMP(ip->to);
        in.spend();
        RM_NEXT();
    }
    bool more = nextOf(in, R[ip->a], R[ip->a + 1], R[ip->c]);
    RM_TWIN();
    if (!more) RM_JUMP(ip->to);
    in.spend();
    RM_NEXT();
}
Index:
    RM_NAME();
    element(RM_A, RM_B, R[ip->c]);
    RM_NEXT();
NameIndex:
    nameIndex(r, *ip->code, R[ip->c]);
    RM_NEXT();
Field:
    RM_NAME();
    // A script object's field runs no code: no table can have appeared.
    if (in.plainFields_ && R[ip->a].isObject()) [[likely]] {
        objectField(*ip->code, R[ip->a], R[ip->c]);
        RM_NEXT();
    }
    if (Status st = fieldApart(in, *ip->code, R[ip->a], R[ip->c]); st != Status::Ok) [[unlikely]]
        return st;
    RM_TWIN();
    RM_NEXT();
ElementField:
    RM_NAME();
    if (const Value* o = objectElement(in, RM_A, RM_B)) [[likely]] {
        objectField(*ip->code, *o, R[ip->c]);
        RM_NEXT();
    }
    if (Status st = elementApart(in, *ip->code, RM_A, RM_B, R[ip->c]); st != Status::Ok)
        [[unlikely]]
        return st;
    RM_TWIN();
    RM_NEXT();
NameField:
    RM_NAME();
    if (Status st = nameField(r, *ip->code, R[ip->c]); st != Status::Ok) [[unlikely]]
        return st;
    RM_TWIN();
    RM_NEXT();
HeldField:
    RM_NAME();
    if (!plainField(in, *ip->code, RM_A, R[ip->c])) [[unlikely]]
        RM_JUMP(ip->to);
    RM_NEXT();
HeldMethod:
    RM_NAME();
    if (!heldMethod(r, *ip, RM_A)) [[unlikely]]
        RM_JUMP(ip->to);
    RM_NEXT();
HeldElement:
    RM_NAME();
    if (!compoundElement(ip->bop, RM_A, RM_B, ip->kc ? *ip->kc : R[ip->also],
                         ip->dropped ? nullptr : &R[ip->c])) [[unlikely]]
        RM_JUMP(ip->to);
    RM_NEXT();
SetField:
    RM_NAME();
    if (in.plainFields_ && R[ip->a].isObject()) [[likely]] {
        writeObjectField(*ip, R[ip->a], RM_B, R);
        RM_NEXT();
    }
    if (Status st = writeOther(in, *ip, R[ip->a], RM_B, R); st != Status::Ok) [[unlikely]]
        return st;
    RM_TWIN();
    RM_NEXT();
SetNameField:
    RM_NAME();
    if (Status st = writeNameField(r, *ip, RM_B); st != Status::Ok) [[unlikely]]
        return st;
    RM_TWIN();
    RM_NEXT();
SetIndex:
    RM_NAME();
    writeElement(RM_A, RM_B, ip->kc ? *ip->kc : R[ip->c]);
    if (ip->also >= 0) R[ip->also] = ip->kc ? *ip->kc : R[ip->c];
    RM_NEXT();
Switch:
    if (!RM_A.isInt()) RM_NEXT();
    RM_JUMP(caseOf(in, *ip, RM_A.asInt()));
Case:
    RM_NAME();
    if (sameCase(RM_A, RM_B)) RM_JUMP(ip->to);
    RM_NEXT();
Method:
    if (const Value* on = nullptr; const BuiltinMembers::Entry* e = builtinAt(r, *ip, on)) {
        st = builtin(r, *ip, *e, *on, base + ip->depth);
        goto Called;
    }
Call:
    st = call(r, *ip, base + ip->depth);
Called : {
    RM_TWIN();
    if (ip->dropped) drop(R[ip->c]);
    if (st != Status::Ok) [[unlikely]] {
        // Break and continue signals reach the loops compiled here.
        if (st == Status::Break && ip->onBreak >= 0) RM_JUMP(ip->onBreak);
        if (st == Status::Continue && ip->onContinue >= 0) RM_JUMP(ip->onContinue);
        return st;
    }
    RM_NEXT();
}
MarkCall:
    in.markCall(ip->code->a->e);
    RM_NEXT();
Declare:
    R[ip->c].setInt(static_cast<int32_t>(in.declared_.size()));
    if (ip->a >= 0) in.declared_.push_back({ip->a, in.locals_->get(ip->a)});
    RM_NEXT();
Bind:
    Resolved::bindRoot(in, boxes[ip->a], ip->b, R[ip->c]);
    RM_NEXT();
DeclareRoot:
    declareRoot(in, boxes[ip->a], ip->b, R[ip->c]);
    RM_NEXT();
NewCell:
    newCell(boxes[ip->a], R[ip->b]);
    RM_NEXT();
PassCell:
    passCell(boxes[ip->a], R[ip->c]);
    RM_NEXT();
Restore:
    in.restore(static_cast<size_t>(R[ip->a].asInt()));
    RM_NEXT();
Hold:
    if (!hold(r, held_.data() + ip->a)) [[unlikely]]
        RM_JUMP(ip->to);
    RM_NEXT();
Release:
    release(r, held_.data() + ip->a);
    RM_JUMP(ip->to);
Return:
    RM_NAME();
    // The registers end with the run: the value moves out.
    if (ip->ka)
        *r.result = *ip->ka;
    else
        *r.result = std::move(R[ip->a]);
    return Status::Return;
End:
    if (ip->a >= 0)
        out = std::move(R[ip->a]);
    else
        out = Value();
    return Status::Ok;
#undef RM_DISPATCH
#undef RM_NEXT
#undef RM_JUMP
#undef RM_NAME
#undef RM_A
#undef RM_TWIN
#undef RM_B
#undef RM_ARITH
#undef RM_COMPARE
#undef RM_INT_ARITH
#undef RM_INT_COMPARE
#undef RM_INT_FIRST
}

} // namespace rmscript
