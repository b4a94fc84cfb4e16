#include "dyn/Dict.h"
#include "elements/fighter/FighterName.h"
#include "game/locale/MyLocale.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Fighter;
using elements::FighterName;

class ShownName : public FightFixture {};

// A super fighter's name is the "Super" template around the translated name, so a
// translation may put the word after the name.
TEST_F(ShownName, ASuperFightersNameIsATranslatedTemplate) {
    auto frog = Fighter::make("Frog");
    EXPECT_EQ(FighterName::shown(*frog), "Frog");
    frog->hassuper = true;
    EXPECT_EQ(FighterName::shown(*frog), "Super Frog");
    auto& words = MyLocale::state().dictionary;
    words = std::make_shared<dyn::Dict>();
    words->set("Frog", dyn::Value("Kurbağa"));
    words->set("Super {enemyname}", dyn::Value("{enemyname} (süper)"));
    EXPECT_EQ(FighterName::shown(*frog), "Kurbağa (süper)");
    frog->hassuper = false;
    EXPECT_EQ(FighterName::shown(*frog), "Kurbağa");
    words = nullptr;
}

} // namespace
