#pragma once

namespace lumenkit {

// Sound effects and music. For now only the two calls the application core makes.
class Sound {
public:
    struct State {
        bool initialised = false;
        int updates = 0;
        void reset() { *this = State(); }
    };
    static State& state();

    static void init();
    static void update();
};

} // namespace lumenkit
