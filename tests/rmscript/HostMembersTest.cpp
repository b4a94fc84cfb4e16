// Fields and methods of host instances and script objects met by one site in turn: every
// way of running finds the member of the object at hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "dyn/Reflected.h"
#include "dyn/Std.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace rmscript {
namespace {

using dyn::Value;

struct Knight : dyn::Reflected {
    int hp = 10;
    // Returns what is left after the blow, so a script that adds hp and hit(n) depends on hp being
    // read first.
    int hit(int n) { return hp -= n; }
    static const dyn::Class& reflection() {
        // armour has a getter and no member behind it, so a script can read 3 but an assignment to
        // it throws.
        static const dyn::Class& cls = dyn::ClassBuilder<Knight>("test.Knight")
                                           .field("hp", &Knight::hp)
                                           .field("armour", [](Knight&) { return 3; })
                                           .method("hit", &Knight::hit)
                                           .build();
        return cls;
    }
};

// hp is a property here; reads counts its getter's calls.
struct Rogue : dyn::Reflected {
    int life = 5, reads = 0, secret = 1;
    // The comma operator counts the read first and then yields life.
    int get_hp() { return ++reads, life; }
    int set_hp(int v) { return life = v; }
    int hit(int n) { return n * 100; }
    static const dyn::Class& reflection() {
        // The property refers to its accessors by name, and both are registered as methods too.
        // secret is registered but marked hidden, so a script reading it gets null, just as for a
        // name the class lacks.
        static const dyn::Class& cls = dyn::ClassBuilder<Rogue>("test.Rogue")
                                           .property("hp", "get_hp", "set_hp")
                                           .method("get_hp", &Rogue::get_hp)
                                           .method("set_hp", &Rogue::set_hp)
                                           .method("hit", &Rogue::hit)
                                           .field("secret", &Rogue::secret)
                                           .hidden()
                                           .build();
        return cls;
    }
};

// Reading news lets go of the one name that holds the herald.
struct Herald : dyn::Reflected {
    // Not owned; it must be set before a script reads news, because that getter dereferences it.
    Interp* in = nullptr;
    int news = 7;
    static const dyn::Class& reflection() {
        static const dyn::Class& cls = dyn::ClassBuilder<Herald>("test.Herald")
                                           .field("news",
                                                  [](Herald& h) {
                                                      // The variable may hold the last reference to h, yet
                                                      // the next line still reads h.news, so the caller of
                                                      // this getter has to keep the object alive until it
                                                      // returns.
                                                      h.in->removeVar("herald");
                                                      return h.news;
                                                  })
                                           .field("plain", &Herald::news)
                                           .build();
        return cls;
    }
};

struct Way {
    bool resolving, stepping;
};
// Run to completion with resolving on, then with it off, and finally step by step with it off.
const Way kWays[] = {{true, false}, {false, false}, {false, true}};

struct HostMembers : ::testing::Test {
    Parser parser;
    std::shared_ptr<Knight> knight = std::make_shared<Knight>();
    std::shared_ptr<Rogue> rogue = std::make_shared<Rogue>();

    std::string run(const char* text, const Way& way) {
        Knight::reflection();
        Rogue::reflection();
        // Fresh objects for each run keep the counts and hit points from adding up; as fixture
        // members they outlive the interpreter, so a test can inspect them afterwards.
        knight = std::make_shared<Knight>();
        rogue = std::make_shared<Rogue>();
        Interp in;
        in.setResolving(way.resolving);
        Value k = Value::instance(knight), r = Value::instance(rogue);
        Value plain = in.execute(parser.parseString("{hp: 1, hit: function(x) x, secret: 's'}"));
        // The knight stands first and last, so one site returns to a class it met earlier and sees
        // the state its first visit left.
        in.setVar("units", Value::array(dyn::Array{k, r, plain, k}));
        in.setVar("knight", k);
        ExprPtr tree = parser.parseString(text);
        if (!way.stepping) return dyn::Std::string(in.execute(tree));
        in.loadexpression(tree);
        // step() returns true once the program has finished, and only then is stepreturn() read.
        while (!in.step()) {}
        return dyn::Std::string(in.stepreturn());
    }
};

TEST_F(HostMembers, OneSiteMeetsEveryKindOfObject) {
    const char* texts[] = {
        "function f(list) { var r = []; for (u in list) { u.hp = u.hp + 1; r.push(u.hp + "
        "u.hit(2)); r.push(u.secret); } return r; } f(units)",
        "var r = []; for (u in units) { u.hp = u.hp + 1; r.push(u.hp + u.hit(2)); "
        "r.push(u.secret); } r",
    };
    for (const char* text : texts)
        for (const Way& way : kWays) {
            // The knight goes from 10 to 11, then hit(2) leaves 9: 11 + 9 = 20. The rogue gives 6
            // + 200 = 206 and the script object 2 + 2 = 4. The second visit to the knight gives 10
            // + 8 = 18.
            EXPECT_EQ(run(text, way), "[20,null,206,null,4,s,18,null]") << text;
            // One read for u.hp + 1 and one for the sum; the write goes through set_hp and is not
            // counted.
            EXPECT_EQ(rogue->reads, 2) << text;
            EXPECT_EQ(knight->hp, 8) << text;
        }
}

// A data member is read where the object stands; a computed one on a copy that outlives
// whatever its getter does to the names.
TEST_F(HostMembers, AGetterThatDropsItsObjectReadsItToTheEnd) {
    Herald::reflection();
    // Each text reads plain before news, since the name is gone afterwards; for the same reason
    // the loop 0...1 makes a single pass.
    const char* texts[] = {"var t = herald.plain; t + herald.news",
                           "var t = 0; for (i in 0...1) t += herald.plain * herald.news; t",
                           "function f() { return herald.plain - herald.news; } f()"};
    const char* results[] = {"14", "49", "0"};
    for (const Way& way : kWays)
        for (int k = 0; k < 3; ++k) {
            Interp in;
            in.setResolving(way.resolving);
            auto herald = std::make_shared<Herald>();
            // Has to come before the move below, which leaves this pointer empty and the variable
            // as the holder of the object.
            herald->in = &in;
            in.setVar("herald", Value::instance(std::move(herald)));
            ExprPtr tree = parser.parseString(texts[k]);
            EXPECT_EQ(dyn::Std::string(in.execute(tree)), results[k]) << texts[k];
            // Shows that the getter really ran and dropped the name.
            EXPECT_FALSE(in.hasVar("herald"));
        }
}

TEST_F(HostMembers, WritesAndCallsTheClassRefuses) {
    // In turn: writing a field that only has a getter, calling a field that holds a number, and
    // calling a method the first unit, a Knight, does not have. The first two begin with a
    // permitted access to the same object, so the refusal comes after a success.
    const char* texts[] = {"function f() { knight.hp; knight.armour = 1; } f()",
                           "function f() { knight.hit(1); knight.hp(); } f()",
                           "function f() { for (u in units) u.get_hp(); } f()"};
    for (const char* text : texts)
        for (const Way& way : kWays) EXPECT_THROW(run(text, way), dyn::Error) << text;
}

} // namespace
} // namespace rmscript
