#include "dyn/Interfaces.h"

#include <gtest/gtest.h>

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"

namespace {

struct IfaceShape : dyn::Reflected {
    int corners = 4;
};
struct IfaceRoundShape : IfaceShape {};
// What the interfaces are declared on: they have no instances of their own.
struct IfaceMarker {};

// Two interfaces, one extending the other; a shape implementing the narrower one; a round
// shape derived from it; a class that implements nothing.
struct IfaceClasses {
    const dyn::Class& drawable = dyn::ClassBuilder<IfaceMarker>("ifacetest.IDrawable").build();
    const dyn::Class& sprite =
        dyn::ClassBuilder<IfaceMarker>("ifacetest.ISprite", &drawable).build();
    const dyn::Class& shape = dyn::ClassBuilder<IfaceShape>("ifacetest.Shape")
                                  .constructor<>()
                                  .field("corners", &IfaceShape::corners)
                                  .build();
    const dyn::Class& round =
        dyn::ClassBuilder<IfaceRoundShape>("ifacetest.Round", &shape).constructor<>().build();
    const dyn::Class& other =
        dyn::ClassBuilder<IfaceShape>("ifacetest.Other").constructor<>().build();
    IfaceClasses() { dyn::Interfaces::declare(shape, sprite); }
};

// Registered once for the program: classes of the global registry live as long as it does.
const IfaceClasses& ifaceclasses() {
    static const IfaceClasses c;
    return c;
}

TEST(InterfacesTest, InstanceOfHonoursInterfacesThroughParentsAndExtendedInterfaces) {
    const IfaceClasses& c = ifaceclasses();
    struct Case {
        const dyn::Class* made;
        const dyn::Class* asked;
        bool is;
    };
    const Case cases[] = {
        {&c.shape, &c.sprite, true},   {&c.shape, &c.drawable, true}, {&c.round, &c.sprite, true},
        {&c.round, &c.drawable, true}, {&c.round, &c.shape, true},    {&c.other, &c.sprite, false},
        {&c.shape, &c.round, false},   {&c.sprite, &c.shape, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.made->isA(k.asked), k.is) << k.made->name() << " as " << k.asked->name();
        if (k.made->canCreate()) {
            EXPECT_EQ(dyn::Reflect::isInstanceOf(k.made->create(), k.asked), k.is)
                << k.made->name() << " as " << k.asked->name();
        }
    }
    EXPECT_FALSE(dyn::Reflect::isInstanceOf(dyn::Value(4), &c.sprite));
}

TEST(InterfacesTest, MembersComeFromTheClassItselfNotFromItsInterfaces) {
    const IfaceClasses& c = ifaceclasses();
    const dyn::Value round = c.round.create();
    EXPECT_EQ(dyn::Reflect::get(round, "corners").asInt(), 4);
    // The interface holds no storage of the shape: an interface's members never run on it.
    EXPECT_THROW(c.sprite.get(round, "corners"), dyn::Error);
}

TEST(InterfacesTest, ADeclarationIsListedOnceAndACycleIsRefused) {
    const IfaceClasses& c = ifaceclasses();
    dyn::Interfaces::declare(c.shape, c.sprite);
    dyn::Interfaces::declare(c.round, c.drawable); // already one through its parent
    ASSERT_EQ(dyn::Interfaces::of(c.shape).size(), 1u);
    EXPECT_EQ(dyn::Interfaces::of(c.shape)[0], &c.sprite);
    EXPECT_TRUE(dyn::Interfaces::of(c.round).empty());
    EXPECT_THROW(dyn::Interfaces::declare(c.drawable, c.shape), dyn::Error);
    EXPECT_FALSE(c.drawable.isA(&c.shape));
}

} // namespace
