/*
 * Declares an abstract interface with no state or code of its own: frame choice, look and size,
 * then update, draw, remove and dispose. LayeredScenery holds its layers through it and calls the
 * last four without knowing the concrete class.
 */
#pragma once

#include <string>

namespace displayobjects {

// What the game asks of every kind of sprite, so that screens treat them alike.
class ISprite {
public:
    virtual ~ISprite() = default;
    virtual int get_totalframes() = 0;
    virtual int set_frame(int frame) = 0;
    virtual int get_frame() = 0;
    virtual double set_alpha(double alpha) = 0;
    virtual double get_alpha() = 0;
    virtual bool set_visible(bool visible) = 0;
    virtual bool get_visible() = 0;
    // The result need not equal the argument: LumenkitSprite returns the doubled scale when
    // uses4kasset is false.
    virtual double set_scale(double scale) = 0;
    virtual double get_scale() = 0;
    virtual bool set_glowfilter(bool glow) = 0;
    virtual bool get_glowfilter() = 0;
    virtual double set_height(double height) = 0;
    virtual double get_height() = 0;
    virtual double set_width(double width) = 0;
    virtual double get_width() = 0;
    virtual void update() = 0;
    virtual void draw() = 0;
    virtual void remove() = 0;
    virtual void dispose() = 0;
    virtual void addimageframe(const std::string& name) = 0;
};

} // namespace displayobjects
