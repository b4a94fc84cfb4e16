/*
 * Tests the reflection layer: classes described with ClassBuilder, then created, read, written and
 * called by name through Reflect and Class. The small C++ types below cover the kinds of member a
 * class can expose, and one function per type builds and registers its description on first use.
 * The fixture calls those functions before each test, because lookups by name find registered
 * classes only. Later tests cover enums and the cache for member lookups.
 */
#include "dyn/Class.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dyn/ClassBuilder.h"
#include "dyn/EnumType.h"
#include "dyn/EnumValue.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Iterator.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"
#include "dyn/Std.h"

using namespace dyn;

namespace {

// The two constructors leave different ids, 7 and 0, so a test can tell a constructed object from
// one made empty.
struct Entity : Reflected {
    int id = 7;
    Entity() = default;
    explicit Entity(NoInit) : id(0) {}
};

// Holds one field of each kind the layer converts: numbers, text, a flag, shared and weak
// references, an optional, a raw Value, a shared array and a typed vector. The constructor sets
// alive and tag and raises count, while the NoInit form does none of that, which shows which of
// the two ran.
struct Fighter : Entity {
    std::string name;
    int hp = 0;
    double speed = 0;
    bool alive = false;
    std::shared_ptr<Fighter> _target;
    std::optional<std::string> tag;
    Value extra;
    ArrayPtr dice;
    std::weak_ptr<Fighter> owner;
    std::vector<int> rolls;
    int disposed = 0;
    // Const, so it can be read by name but has no way to be written.
    const int level = 3;

    static inline int count = 0;
    static inline const char* secret = "s";

    explicit Fighter(NoInit n) : Entity(n) {}
    Fighter(std::string n, int h) : name(std::move(n)), hp(h), alive(true), tag("new") { ++count; }

    std::shared_ptr<Fighter> get_target() { return _target; }
    // Marks the target being replaced as disposed. The counter therefore tells a write through
    // this setter from a write straight into _target, which leaves it alone.
    std::shared_ptr<Fighter> set_target(std::shared_ptr<Fighter> t) {
        if (_target) _target->disposed++;
        _target = std::move(t);
        return _target;
    }
    int hit(int damage, int times) {
        hp -= damage * times;
        return hp;
    }
    std::string describe(const std::string& prefix, double scale, bool loud) const {
        return prefix + name + ":" + Std::formatFloat(hp * scale) + (loud ? "!" : "");
    }
    void wipe() { hp = 0; }
    int level2() const noexcept { return level * 2; }
    static int zero() noexcept { return 0; }

    static int twice(int x) { return 2 * x; }
};

// A type with static members alone. The pans counter goes up with each call of set_camera, so a
// test can see whether a write went through the setter or into the storage.
struct Rules {
    static inline int gold = 5;
    static inline bool hard = false;
    static inline int locked = 0;
    static inline double _camera = 0;
    static inline int pans = 0;
    static double get_camera() { return _camera; }
    static double set_camera(double v) {
        ++pans;
        return _camera = v;
    }
};

// The local static makes the build run once, on the first call. Building again would fail, since a
// class name may be registered a single time.
const Class& entityClass() {
    static const Class& cls =
        ClassBuilder<Entity>("test.Entity").constructor<>().field("id", &Entity::id).build();
    return cls;
}

// Modifiers such as defaults and hidden apply to the member declared just before them, so the
// order of this chain carries meaning. It also sets the order of the field lists checked below.
// Calling entityClass() for the parent makes sure that the parent is registered first.
const Class& fighterClass() {
    static const Class& cls =
        ClassBuilder<Fighter>("test.Fighter", &entityClass())
            .constructor<std::string, int>()
            .field("name", &Fighter::name)
            .field("hp", &Fighter::hp)
            .field("speed", &Fighter::speed)
            .field("alive", &Fighter::alive)
            .field("_target", &Fighter::_target)
            .field("tag", &Fighter::tag)
            .field("extra", &Fighter::extra)
            .field("dice", &Fighter::dice)
            .field("owner", &Fighter::owner)
            .field("rolls", &Fighter::rolls)
            .field("level", &Fighter::level)
            .field("disposed", &Fighter::disposed)
            .field("double_hp", [](Fighter& f) { return f.hp * 2; })
            .property("target", "get_target", "set_target")
            .method("get_target", &Fighter::get_target)
            .method("set_target", &Fighter::set_target)
            .method("hit", &Fighter::hit)
            .defaults({Value(), Value(1)})
            .method("describe", &Fighter::describe)
            .method("heal", [](Fighter& f, int by) { return f.hp += by; })
            .rawMethod("count_args", 2,
                       [](Fighter&, std::span<const Value> a) {
                           // Reports how many arguments arrive. With 2 declared, a call with one
                           // argument still gives 2, because the missing one is filled in.
                           return Value(static_cast<std::int32_t>(a.size()));
                       })
            .rawMethod("first_or_five", -1,
                       [](Fighter&, std::span<const Value> a) {
                           // Puts the argument count in the hundreds and the first argument below
                           // it, so one number shows both: three nulls give 300 plus the default
                           // 5. Any number of arguments is accepted, so the empty case is checked
                           // before the first is read.
                           return Value(static_cast<std::int32_t>(a.size()) * 100 +
                                        (a.empty() ? 0 : a[0].toInt()));
                       })
            .defaults({Value(5)})
            .method("level2", &Fighter::level2)
            .method("wipe", &Fighter::wipe)
            .hidden()
            .staticField("count", &Fighter::count)
            .staticField("secret", [] { return std::string(Fighter::secret); })
            .hidden()
            .staticMethod("twice", &Fighter::twice)
            .staticMethod("zero", &Fighter::zero)
            .constant("MAXHP", Value(99))
            .build();
    return cls;
}

// Declares no constructor, so creating an instance by name is refused. The hostWritesOnly call
// applies to locked alone.
const Class& rulesClass() {
    static const Class& cls =
        ClassBuilder<Rules>("test.Rules")
            .staticField("gold", &Rules::gold)
            .staticField("hard", &Rules::hard)
            .staticField("locked", &Rules::locked)
            .hostWritesOnly()
            .staticMethod("reset",
                          [] {
                              // Puts back gold and hard but not locked, so a test that changes
                              // locked has to restore it itself.
                              Rules::gold = 5;
                              Rules::hard = false;
                          })
            .rawStaticMethod("first", 1, [](std::span<const Value> a) { return a[0]; })
            .staticField("_camera", &Rules::_camera)
            .staticProperty("camera", "get_camera", "set_camera")
            .staticMethod("get_camera", &Rules::get_camera)
            .staticMethod("set_camera", &Rules::set_camera)
            .build();
    return cls;
}

// Made by a factory over the raw arguments; made empty by its own function.
const Class& madeClass() {
    static const Class& cls = ClassBuilder<Entity>("test.Made", &entityClass())
                                  .factory([](std::span<const Value> args) {
                                      auto e = std::make_shared<Entity>();
                                      // Stores the number of arguments as the id, which shows that
                                      // the factory receives them as they were passed.
                                      e->id = static_cast<int>(args.size());
                                      return e;
                                  })
                                  .empty([] { return std::make_shared<Entity>(NoInit{}); })
                                  .build();
    return cls;
}

// Hidden as a whole: looking it up or creating it takes host access.
const Class& hiddenClass() {
    static const Class& cls =
        ClassBuilder<Entity>("test.Hidden").constructor<>().hiddenClass().build();
    return cls;
}

struct ClassTest : ::testing::Test {
    // Any test may be run on its own, so every class is registered here. From the second test on
    // these calls just return the class already built.
    void SetUp() override {
        fighterClass();
        rulesClass();
        hiddenClass();
        madeClass();
    }
    static Value make(std::vector<Value> args) { return Reflect::create("test.Fighter", args); }
    // An unchecked cast, so it is meant for values that came from make().
    static Fighter& of(const Value& v) { return *static_cast<Fighter*>(v.asInstance()); }
};

TEST_F(ClassTest, CreateByNameWithAndWithoutConstructor) {
    // The third argument has no parameter to go to and is dropped, and 12.7 is cut to 12 for the
    // int.
    Value bob = make({Value("Bob"), Value(12.7), Value("extra")});
    ASSERT_TRUE(bob.isInstance());
    EXPECT_EQ(bob.asClass(), &fighterClass());
    EXPECT_EQ(of(bob).name, "Bob");
    EXPECT_EQ(of(bob).hp, 12);
    EXPECT_EQ(of(bob).id, 7);
    EXPECT_TRUE(of(bob).alive);

    // Missing arguments arrive as null and convert to the empty value of each parameter: no text
    // and 0.
    Value none = make({});
    EXPECT_EQ(of(none).name, "");
    EXPECT_EQ(of(none).hp, 0);

    // Takes the NoInit constructor, so the id is 0 instead of 7, alive is false and tag is unset.
    Value empty = Reflect::createEmpty("test.Fighter");
    EXPECT_EQ(of(empty).id, 0);
    EXPECT_FALSE(of(empty).alive);
    EXPECT_TRUE(Reflect::get(empty, "tag").isNull());

    Value three[] = {Value(1), Value(2), Value(3)};
    EXPECT_EQ(Reflect::get(Reflect::create("test.Made", three), "id").asInt(), 3);
    EXPECT_EQ(Reflect::get(Reflect::createEmpty("test.Made"), "id").asInt(), 0);
    EXPECT_EQ(Reflect::callMethod(bob, "level2", {}).asInt(), 6);
    EXPECT_THROW(Reflect::create("test.Nope"), Error);
    EXPECT_THROW(Reflect::create("test.Rules"), Error);
}

// Each row writes a value and compares the kind and text read back. Ints are cut towards zero,
// take the leading digits of a text, and give the lowest int for 1e12. A flag is true for any
// number but 0, so 0.5 counts as true although it would be cut to 0 as an int.
TEST_F(ClassTest, WritesByNameConvertToTheFieldKind) {
    Value f = make({Value("A"), Value(10)});
    // An instance of an unrelated class. Written to _target it has to become null and not be taken
    // for a Fighter.
    Value other = Iterator::make([] { return false; }, [] { return Value(); });
    Value target = make({Value("T"), Value(1)});
    struct Case {
        const char* field;
        Value written;
        const char* readBack;
    } cases[] = {
        {"hp", Value(3.9), "Int 3"},
        {"hp", Value(-3.9), "Int -3"},
        {"hp", Value("12abc"), "Int 12"},
        {"hp", Value(), "Int 0"},
        {"hp", Value(1e12), "Int -2147483648"},
        {"speed", Value(2), "Float 2"},
        {"speed", Value(true), "Float 1"},
        {"alive", Value(2.5), "Bool true"},
        {"alive", Value(0.5), "Bool true"},
        {"alive", Value(0), "Bool false"},
        {"alive", Value(), "Bool false"},
        {"name", Value(5), "String \"5\""},
        {"name", Value(), "String \"\""},
        {"tag", Value(), "null null"},
        {"tag", Value("t"), "String \"t\""},
        {"_target", other, "null null"},
        {"_target", target, "Instance test.Fighter"},
        {"_target", Value(3), "null null"},
        {"extra", Value::array(), "Array []"},
        {"dice", Value::array({Value(2)}), "Array [2]"},
        {"dice", Value::object(), "null null"},
        {"owner", target, "Instance test.Fighter"},
        {"rolls", Value::array({Value(1.5), Value("4"), Value()}), "Array [1,4,0]"},
        {"rolls", Value(3), "Array []"},
        {"id", Value(4.2), "Int 4"},
    };
    for (const Case& c : cases) {
        Reflect::set(f, c.field, c.written);
        std::ostringstream read;
        read << Reflect::get(f, c.field);
        EXPECT_EQ(read.str(), c.readBack) << c.field << " = " << c.written;
    }
    // The field shares the array with the caller instead of copying it, so a push made after the
    // write shows up in the field.
    Value dice = Value::array();
    Reflect::set(f, "dice", dice);
    dice.asArray().push_back(Value(6));
    EXPECT_EQ(of(f).dice->size(), 1u);
    // A back reference does not keep its object alive.
    Reflect::set(f, "owner", make({Value("Gone"), Value(1)}));
    EXPECT_TRUE(Reflect::get(f, "owner").isNull());
}

TEST_F(ClassTest, UnknownNamesReadNullAndRaiseOnWrite) {
    Value f = make({Value("A"), Value(10)});
    EXPECT_TRUE(Reflect::get(f, "nope").isNull());
    // Four ways for a name not to be writable: it is unknown, it is a method, it is a const field,
    // or it has a getter alone. All raise the same error.
    for (const char* name : {"nope", "hit", "level", "double_hp"}) {
        // A try block in place of EXPECT_THROW, because the message and the value carried by the
        // error are checked as well.
        try {
            Reflect::set(f, name, Value(1));
            ADD_FAILURE() << name << " was written";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid field:") + name);
            EXPECT_TRUE(e.value().isString());
        }
    }
    EXPECT_EQ(Reflect::get(f, "level").asInt(), 3);
    EXPECT_EQ(Reflect::get(f, "double_hp").asInt(), 20);
    // A plain number has no fields: writing to it raises an error, while reading gives null.
    EXPECT_THROW(Reflect::set(Value(1), "x", Value(1)), Error);
    EXPECT_TRUE(Reflect::get(Value(1), "x").isNull());
}

TEST_F(ClassTest, PropertyGoesThroughAccessorsStorageDoesNot) {
    Value f = make({Value("A"), Value(10)});
    Value first = make({Value("B"), Value(1)});
    Value second = make({Value("C"), Value(1)});
    // The first write finds no earlier target, so nothing is disposed yet.
    Reflect::set(f, "target", first);
    EXPECT_TRUE(Reflect::get(f, "target").same(first));
    Reflect::set(f, "target", second); // the setter disposes the previous one
    EXPECT_EQ(of(first).disposed, 1);
    Reflect::set(f, "_target", first); // storage: no accessor
    EXPECT_EQ(of(second).disposed, 0);
    EXPECT_TRUE(Reflect::get(f, "target", Access::Property).same(first));
    EXPECT_TRUE(Reflect::get(f, "_target").same(first));
}

// The calls share one fighter, so their order matters. From 10 hp, a hit of 2 x 3 leaves 4, a hit
// of 2 with the default of one time leaves 2, and a hit with null damage changes nothing. Describe
// then scales 2 by 1.5 to 3, and heal adds 2 to make 4.
TEST_F(ClassTest, MethodsAreBoundFunctionValues) {
    Value f = make({Value("A"), Value(10)});
    Value hit = Reflect::get(f, "hit");
    ASSERT_TRUE(hit.isFunction());
    EXPECT_EQ(hit.asFunction().arity(), 2);
    Value args[] = {Value(2), Value(3), Value("extra")};
    EXPECT_EQ(Reflect::call(hit, args).asInt(), 4);               // extra dropped
    EXPECT_EQ(Reflect::call(hit, std::span(args, 1)).asInt(), 2); // missing: default 1
    EXPECT_EQ(Reflect::call(hit, {}).asInt(), 2);                 // null damage is 0
    Value describeArgs[] = {Value(">"), Value(1.5)};
    // The missing third argument becomes false, so no exclamation mark is added.
    EXPECT_EQ(Reflect::callMethod(f, "describe", describeArgs).asString(), ">A:3");
    EXPECT_EQ(Reflect::callMethod(f, "heal", args).asInt(), 4);
    EXPECT_EQ(Reflect::callMethod(f, "count_args", std::span(args, 1)).asInt(), 2);
    Value nul[] = {Value(), Value(), Value()};
    EXPECT_EQ(Reflect::callMethod(f, "first_or_five", nul).asInt(),
              305); // any count, defaults still apply
    // Defaults replace null arguments but do not add absent ones here, so an empty call stays
    // empty and gives 0.
    EXPECT_EQ(Reflect::callMethod(f, "first_or_five", {}).asInt(), 0);
    EXPECT_THROW(Reflect::callMethod(f, "nope", {}), Error);
    EXPECT_THROW(Reflect::call(Value(3), {}), Error);
    // The bound value keeps its receiver alive.
    Value heal = Reflect::get(make({Value("Z"), Value(1)}), "heal");
    // The fighter was a temporary held by nothing but the bound function: 1 hp plus 2 makes 3.
    EXPECT_EQ(Reflect::call(heal, args).asInt(), 3);
}

TEST_F(ClassTest, InheritanceAndFieldLists) {
    Value f = make({Value("A"), Value(10)});
    EXPECT_EQ(Reflect::get(f, "id").asInt(), 7);
    EXPECT_TRUE(Reflect::isInstanceOf(f, &entityClass()));
    EXPECT_FALSE(Reflect::isInstanceOf(Reflect::create("test.Entity"), &fighterClass()));
    // Classes sharing one C++ type: each instance belongs to the class that made it.
    EXPECT_EQ(Reflect::create("test.Entity").asClass(), &entityClass());
    EXPECT_EQ(Reflect::create("test.Made").asClass(), &madeClass());
    // Wrapped directly from C++, with no class named, the object goes to test.Entity and not to
    // the other classes built over the same type.
    EXPECT_EQ(Value::instance(std::make_shared<Entity>()).asClass(), &entityClass());
    // Inherited fields come first, then the class's own in the order of declaration. Methods and
    // the target property are not listed.
    std::vector<std::string> expect = {"id",      "name",  "hp",       "speed",    "alive",
                                       "_target", "tag",   "extra",    "dice",     "owner",
                                       "rolls",   "level", "disposed", "double_hp"};
    EXPECT_EQ(Reflect::fields(f), expect);
    EXPECT_EQ(fighterClass().staticFields(), (std::vector<std::string>{"count", "MAXHP"}));
    EXPECT_EQ(fighterClass().staticFields(Access::Host),
              (std::vector<std::string>{"count", "secret", "MAXHP"}));
}

TEST_F(ClassTest, StaticsAndStaticOnlyClasses) {
    Value fighter = Value::ofClass(Registry::global().find("test.Fighter"));
    // The counter is shared by the whole process and other tests raise it too, so the check is
    // relative to its value here.
    int before = Fighter::count;
    make({Value("A"), Value(1)});
    EXPECT_EQ(Reflect::get(fighter, "count").asInt(), before + 1);
    Value arg = Value(21);
    EXPECT_EQ(Reflect::callMethod(fighter, "twice", std::span(&arg, 1)).asInt(), 42);
    Value twice = Reflect::get(fighter, "twice");
    // Reading a static method twice gives the same function value, so scripts can compare it.
    EXPECT_TRUE(twice.same(Reflect::get(fighter, "twice")));
    EXPECT_EQ(Reflect::call(twice, std::span(&arg, 1)).asInt(), 42);
    EXPECT_EQ(Reflect::get(fighter, "MAXHP").asInt(), 99);
    EXPECT_THROW(Reflect::set(fighter, "MAXHP", Value(1)), Error);

    Value rules = Value::ofClass(&rulesClass());
    // Static writes convert as instance writes do: 7.8 becomes 7, and 1 becomes true.
    Reflect::set(rules, "gold", Value(7.8));
    Reflect::set(rules, "hard", Value(1));
    EXPECT_EQ(Rules::gold, 7);
    EXPECT_TRUE(Rules::hard);
    Reflect::callMethod(rules, "reset", {});
    EXPECT_EQ(Rules::gold, 5);
    // The function reads its first argument without checking the size. The declared count of 1
    // makes this work, since the missing argument is filled with null.
    EXPECT_TRUE(Reflect::callMethod(rules, "first", {}).isNull());
    EXPECT_EQ(Std::string(rules), "test.Rules");

    Reflect::set(rules, "camera", Value(3));
    EXPECT_EQ(Rules::pans, 1);
    EXPECT_TRUE(Reflect::get(rules, "camera").isFloat());
    // Written straight to the storage, so pans stays at 1 while the property reads the new 4.
    Reflect::set(rules, "_camera", Value(4));
    EXPECT_EQ(Rules::pans, 1);
    EXPECT_EQ(Reflect::get(rules, "camera").asFloat(), 4.0);
}

// Members cast the receiver to their C++ type, so each call has to check it first. An unrelated
// instance, a plain number and even an instance of the parent class are refused.
TEST_F(ClassTest, MembersRefuseAReceiverOfAnotherClass) {
    Value iterator = Iterator::make([] { return false; }, [] { return Value(); });
    EXPECT_THROW(fighterClass().get(iterator, "hp"), Error);
    EXPECT_THROW(fighterClass().set(Value(1), "hp", Value(1)), Error);
    EXPECT_THROW(fighterClass().call(Reflect::create("test.Entity"), "hit", {}), Error);
}

TEST_F(ClassTest, HiddenMembersAndClassesAreOutOfScriptReach) {
    Value f = make({Value("A"), Value(10)});
    Value fighter = Value::ofClass(&fighterClass());
    // To a script a hidden member looks like an unknown one: reading gives null and calling raises
    // an error. Host access reaches the same member.
    EXPECT_TRUE(Reflect::get(f, "wipe").isNull());
    EXPECT_THROW(Reflect::callMethod(f, "wipe", {}), Error);
    EXPECT_TRUE(Reflect::get(fighter, "secret").isNull());
    EXPECT_EQ(Reflect::get(fighter, "secret", Access::Host).asString(), "s");
    Reflect::callMethod(f, "wipe", {}, Access::Host);
    EXPECT_EQ(of(f).hp, 0);

    EXPECT_EQ(Registry::global().find("test.Hidden"), nullptr);
    EXPECT_EQ(Registry::global().find("test.Hidden", Access::Host), &hiddenClass());
    EXPECT_THROW(Reflect::create("test.Hidden"), Error);
    EXPECT_TRUE(Reflect::create("test.Hidden", {}, Access::Host).isInstance());
    auto names = Registry::global().classNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "test.Hidden"), 0);
}

// Unlike a hidden member, this one can be read by anyone; just the write needs host access.
TEST_F(ClassTest, MembersOnlyTheHostMayWrite) {
    const Class& rules = rulesClass();
    EXPECT_THROW(rules.setStatic("locked", Value(3)), Error);
    EXPECT_EQ(rules.getStatic("locked").asInt(), 0);
    rules.setStatic("locked", Value(3), Access::Host);
    EXPECT_EQ(Rules::locked, 3);
    // Restores the shared value by hand, because the reset declared for Rules leaves it alone.
    Rules::locked = 0;
}

TEST_F(ClassTest, DuplicateClassNameIsRefused) {
    // The fixture has already registered this name, so the second build has to fail.
    EXPECT_THROW(ClassBuilder<Entity>("test.Entity").build(), Error);
}

// Each constructor is a name with its number of parameters. Stop takes none, so making it by name
// or by index gives the same value. Move takes two, so a missing one is filled with null.
// Comparison goes by constructor and parameters, with the int 1 equal to 1.0.
TEST(EnumTest, ConstructorsByNameAndComparison) {
    // The registry takes ownership of the enum and hands back a reference, which stays usable for
    // as long as the registry holds it.
    static const EnumType& op = Registry::global().addEnum(std::make_unique<EnumType>(
        "test.Op", std::vector<EnumType::Constructor>{{"Stop", 0}, {"Move", 2}, {"Say", 1}}));
    EXPECT_EQ(Registry::global().findEnum("test.Op"), &op);
    Value stop = op.make("Stop");
    EXPECT_TRUE(stop.same(op.make(0)));
    Value move = op.make("Move", {Value(1)});
    EXPECT_EQ(move.asEnum().index(), 1);
    EXPECT_EQ(move.asEnum().params().size(), 2u);
    EXPECT_EQ(Std::string(move), "Move(1,null)");
    EXPECT_TRUE(Std::equals(move, op.make(1, {Value(1.0), Value()})));
    EXPECT_FALSE(Std::equals(move, op.make(1, {Value(2), Value()})));
    EXPECT_FALSE(Std::equals(stop, move));
    EXPECT_THROW(op.make("Jump"), Error);
    EXPECT_THROW(op.make(7), Error);
}

} // namespace

namespace {

// One cache met by several classes answers as findMember would in each, a member declared
// later included.
TEST_F(ClassTest, AMemberCacheFollowsTheClassItMeets) {
    MemberCache hp, wipe;
    const Class& fighter = fighterClass();
    EXPECT_EQ(fighter.findMember("hp", hp), fighter.findMember("hp"));
    EXPECT_NE(hp.member, nullptr);
    // The cache is filled from the fighter at this point. The parent class has no hp, so the
    // cached member must not be returned for it, and going back to the fighter has to find it
    // again.
    EXPECT_EQ(entityClass().findMember("hp", hp), nullptr);
    EXPECT_EQ(fighter.findMember("hp", hp), fighter.findMember("hp"));
    // A cached lookup without host access keeps to the same hiding rule as an uncached one.
    EXPECT_EQ(fighter.findMember("wipe", wipe), nullptr);
    EXPECT_NE(fighter.findMember("wipe", Access::Host), nullptr);
    Class local("test.Local");
    EXPECT_EQ(local.findMember("hp", hp), nullptr);
    // The failed lookup just above has gone through the cache, so declaring the member must make
    // that remembered miss invalid.
    Member& added = local.declare("hp", false);
    EXPECT_EQ(local.findMember("hp", hp), &added);
}

} // namespace
