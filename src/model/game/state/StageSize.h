#pragma once

// The logical stage's size in logical units, as the screen last laid it out: the model
// places fighters, cards and dice on it without knowing the screen.
struct StageSize {
    int width = 3840, height = 2160;
    int widthmid = 1920, heightmid = 1080;
    void reset() { *this = StageSize(); }
    static StageSize& current();
};
