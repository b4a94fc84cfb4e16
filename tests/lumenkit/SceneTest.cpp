/*
 * Checks how Scene keeps its list of scenes, picks which operation to call on them and reports
 * errors. The scene classes are built at run time with ClassBuilder, and their operations append
 * words to one shared string, so a test compares a whole sequence of calls at once. Scene's state
 * is static: the fixture resets it around each test and sets the first scene, which has to happen
 * before Scene::init().
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "dyn/ClassBuilder.h"
#include "dyn/Reflected.h"
#include "lumenkit/ArgumentError.h"
#include "lumenkit/Scene.h"
#include "lumenkit/TextError.h"

using lumenkit::Scene;

namespace {

// Each entry ends with a space, so the expected texts do too. SetUp clears it, since it outlives a
// single test.
std::string calls;

// A scene class per behaviour: each records "<name>.<operation>" into calls.
template <int N>
struct Scn : dyn::Reflected {
    std::string toString() const override { return "scene" + std::to_string(N); }
};

// Builds a reflected class whose operations log under the given name. N makes each scene a C++
// type of its own. The two flags choose where render lives: on the instance, on the class, or
// nowhere if both are false.
template <int N>
const dyn::Class& define(const std::string& name, bool withrender, bool staticrender = false) {
    dyn::ClassBuilder<Scn<N>> b("test.scene." + name);
    b.template constructor<>();
    b.method("init", [name](Scn<N>&) { calls += name + ".init "; });
    b.method("reset", [name](Scn<N>&) { calls += name + ".reset "; });
    b.method("update", [name](Scn<N>&) { calls += name + ".update "; });
    if (withrender) b.method("render", [name](Scn<N>&) { calls += name + ".render "; });
    if (staticrender) b.staticMethod("render", [name]() { calls += name + ".srender "; });
    return b.build();
}

// The ordinary constructor throws, while the NoInit one does not, so an object can still be made
// without running the first.
struct Failing : dyn::Reflected {
    Failing() { throw std::runtime_error("no"); }
    explicit Failing(dyn::NoInit) {}
};

// The function-local static builds the class once per process. The tests compare classes by
// address, so repeated calls have to return the same one.
const dyn::Class& first() {
    static const dyn::Class& c = define<0>("First", false);
    return c;
}
const dyn::Class& sceneA() {
    static const dyn::Class& c = define<1>("A", false);
    return c;
}
const dyn::Class& sceneB() {
    static const dyn::Class& c = define<2>("B", false, true);
    return c;
}
const dyn::Class& sceneC() {
    static const dyn::Class& c = define<3>("C", true);
    return c;
}

const dyn::Class& failing() {
    static const dyn::Class& c = dyn::ClassBuilder<Failing>("test.scene.Failing")
                                     .constructor<>()
                                     .method("init", [](Failing&) { calls += "Failing.init "; })
                                     .build();
    return c;
}

// Its operations all throw: init an ArgumentError, update and the class-level render a plain
// runtime_error, to bring out the different error texts.
struct Thrower : dyn::Reflected {};

const dyn::Class& thrower() {
    static const dyn::Class& c =
        dyn::ClassBuilder<Thrower>("test.scene.Thrower")
            .constructor<>()
            .method("update", [](Thrower&) { throw std::runtime_error("broken update"); })
            .method("init", [](Thrower&) { throw lumenkit::ArgumentError("missing"); })
            .staticMethod("render", [] { throw std::runtime_error("broken render"); })
            .build();
    return c;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::state().reset();
        Scene::state().firstscene = &first();
        calls.clear();
    }
    void TearDown() override { Scene::state().reset(); }

    // Returns the message of a TextError, or "" when nothing is thrown. An exception of another
    // type passes through and fails the test.
    static std::string failure(const std::function<void()>& f) {
        try {
            f();
        } catch (const lumenkit::TextError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SceneTest, InitAndResetFollowThePositionInTheList) {
    Scene::init();
    EXPECT_EQ(Scene::state().scenelist.size(), 1u);
    EXPECT_EQ(Scene::state().currentscene, 0);
    // A change calls init when the scene is last in the list and reset otherwise. With First, A
    // and B at 0, 1 and 2, going back to A gives A.reset, while B at the end gets init each time.
    Scene::change(sceneA());
    Scene::change(sceneB());
    Scene::change(sceneA());
    Scene::change(sceneB()); // still last: init again
    Scene::change(sceneB());
    EXPECT_EQ(calls, "First.init A.init B.init A.reset B.init B.init ");
    calls.clear();
    // C now sits at index 3, so B at 2 is no longer last and gets reset. C gets init on its first
    // change, although get() had already created it.
    Scene::get(sceneC()); // appended, nothing called
    EXPECT_EQ(calls, "");
    Scene::change(sceneB()); // no longer last
    Scene::change(sceneC());
    Scene::update();
    EXPECT_EQ(calls, "B.reset C.init C.update ");
    EXPECT_EQ(Scene::getcurrentsceneclass(), &sceneC());
    EXPECT_EQ(Scene::state().scenelist.size(), 4u);
}

TEST_F(SceneTest, RenderModeFollowsTheCurrentScene) {
    Scene::init();
    EXPECT_FALSE(Scene::state().hasseperaterenderfunction);
    // The flag has to turn true for a render at either level and false again for A, which has
    // none; otherwise a value left from the previous scene would stay in force.
    Scene::change(sceneB()); // class-level render
    EXPECT_TRUE(Scene::state().hasseperaterenderfunction);
    Scene::render();
    Scene::change(sceneA());
    EXPECT_FALSE(Scene::state().hasseperaterenderfunction);
    Scene::change(sceneC()); // instance render
    EXPECT_TRUE(Scene::state().hasseperaterenderfunction);
    Scene::render();
    EXPECT_EQ(calls, "First.init B.init B.srender A.init C.init C.render ");
}

TEST_F(SceneTest, FailingConstructorGivesAnUnconstructedScene) {
    Scene::init();
    Scene::change(failing());
    EXPECT_EQ(Scene::getcurrentsceneclass(), &failing());
    EXPECT_EQ(calls, "First.init Failing.init ");
}

TEST_F(SceneTest, CallsByNameAndTheirErrors) {
    Scene::init();
    // An operation the scene does not have is skipped without an error.
    Scene::callscenemethod(Scene::state().scenelist[0], "nosuchoperation");
    const dyn::Value scene = Scene::get(thrower());
    EXPECT_EQ(failure([&] { Scene::callscenemethod(scene, "init"); }),
              "ERROR in callscenemethod(" + scene.toString() +
                  ",init): Couldn't call test.scene.Thrower.init() without any arguments.");
    const std::string instance = failure([&] { Scene::callscenemethod(scene, "update"); });
    // Searching backwards from position 0 makes this a test for the start of the text; what
    // follows "stack = " is left out of the comparison.
    EXPECT_EQ(instance.rfind("ERROR in callscenemethod(" + scene.toString() +
                                 ",update) instance : broken update, stack = ",
                             0),
              0u)
        << instance;
    const std::string statik = failure([&] { Scene::callscenemethod(scene, "render"); });
    EXPECT_NE(statik.find(") static : broken render"), std::string::npos) << statik;
    EXPECT_NE(statik.find(", stack = "), std::string::npos);
    // A class value reaches class-level operations.
    EXPECT_NE(failure([&] {
                  Scene::callscenemethod(dyn::Value::ofClass(&thrower()), "render");
              }).find(") static : "),
              std::string::npos);
}

TEST_F(SceneTest, RestartReplacesTheObject) {
    Scene::init();
    Scene::restart(sceneA()); // not in the list: nothing
    EXPECT_EQ(Scene::state().scenelist.size(), 1u);
    Scene::change(sceneA());
    // Taken before the restart, because the entry at index 1 is replaced by a new object, which
    // gets init again.
    const dyn::Value before = Scene::state().scenelist[1];
    Scene::restart(sceneA());
    EXPECT_FALSE(before.same(Scene::state().scenelist[1]));
    EXPECT_EQ(calls, "First.init A.init A.init ");
}

} // namespace
