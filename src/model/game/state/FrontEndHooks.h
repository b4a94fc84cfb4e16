#pragma once

#include <functional>

// What the rules ask of the front end: the crash reporter at start-up, the cutscenes'
// introductions again after a change of language, the tutorial's smoke where a die
// vanishes. The screens install the handlers; an unset one does nothing.
struct FrontEndHooks {
    std::function<void()> installcrashreporter;
    std::function<void()> reloadintroductions;
    std::function<void(double x, double y)> showfastsmoke;
    static FrontEndHooks& current();
};
