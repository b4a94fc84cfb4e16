/*
 * Checks how a higher speed shortens the slide of a button offset, which the shared tweens carry
 * from 0 to SLIDEDISTANCE, and that reset puts it back to 0.
 */
#include "support/game/UiFixture.h"

#include "kit/tween/Tweens.h"
#include "states/fight/Positionoffsets.h"

namespace {

using states::Positionoffsets;

class PositionoffsetsTest : public UiFixture {
protected:
    void TearDown() override {
        kit::tween::Tweens::shared().clear();
        UiFixture::TearDown();
    }
};

TEST_F(PositionoffsetsTest, TheOkButtonSlidesBelowTheScreenFasterAtAHigherSpeed) {
    auto record = std::make_shared<Positionoffsets>();
    EXPECT_EQ(record->buttonpos, 0);
    EXPECT_DOUBLE_EQ(Positionoffsets::slideseconds(), 0.25);
    BuildConfig::state().speed = 5.0;
    EXPECT_DOUBLE_EQ(Positionoffsets::slideseconds(), 0.05);
    Positionoffsets::slideaway(record);
    clock.advanceFrames(1);
    kit::tween::Tweens::shared().update();
    EXPECT_LT(record->buttonpos, 0) << "the back easing first lifts it";
    // Speed 5 cuts the 0.25 s slide to 0.05 s, so four frames at 60 a second (0.067 s) run past
    // its end.
    clock.advanceFrames(3);
    kit::tween::Tweens::shared().update();
    EXPECT_DOUBLE_EQ(record->buttonpos, Positionoffsets::SLIDEDISTANCE);
    record->reset();
    EXPECT_EQ(record->buttonpos, 0);
}

} // namespace
