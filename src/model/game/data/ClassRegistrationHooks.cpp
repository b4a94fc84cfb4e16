#include "game/data/ClassRegistrationHooks.h"

// Outside every State: a reset keeps the screens' answers.
ClassRegistrationHooks& ClassRegistrationHooks::current() {
    static ClassRegistrationHooks hooks;
    return hooks;
}
