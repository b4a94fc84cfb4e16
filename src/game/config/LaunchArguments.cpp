/*
 * Hands out one shared launch object, built on the first call.
 */
#include "game/config/LaunchArguments.h"

LaunchArguments& LaunchArguments::current() {
    static LaunchArguments launch;
    return launch;
}
