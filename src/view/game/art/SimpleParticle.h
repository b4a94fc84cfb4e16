#pragma once

#include <memory>
#include <string>

#include "displayobjects/widgets/Print.h"

// One particle of a pool: motion per update, a lifetime in seconds of game time, and the
// prints of its text and of the text's shadow.
class SimpleParticle {
public:
    explicit SimpleParticle(int poolidx);

    void init(double x, double y, double vx = 0, double vy = 0, double ax = 0, double ay = 0,
              int friction = 0, double timeleft = 0, int drawtype = 0, int drawcol = 0,
              const std::string& txt = "");
    // Takes both prints off the screen; they are kept for the next spawn.
    void dispose();

    double x = 0, y = 0, vx = 0, vy = 0, ax = 0, ay = 0;
    std::string txt;
    double timeleft = 0;
    int state = 0;
    std::unique_ptr<displayobjects::Print> textfield, textfield_backing;
    double depthy = 0;
    int drawtype = 0;
    int drawcol = 0;
    int friction = 0;
    int poolidx = 0;
};
