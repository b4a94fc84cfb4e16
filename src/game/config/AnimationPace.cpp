/*
 * Hands out one shared pace object, built on the first call.
 */
#include "game/config/AnimationPace.h"

AnimationPace& AnimationPace::current() {
    static AnimationPace pace;
    return pace;
}
