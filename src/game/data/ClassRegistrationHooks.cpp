#include "game/data/ClassRegistrationHooks.h"

// Outside every State: a reset keeps the screens' answers.
ClassRegistrationHooks& ClassRegistrationHooks::get() {
    static ClassRegistrationHooks hooks;
    return hooks;
}
