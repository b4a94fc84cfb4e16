/*
 * Publishes the drawing operations to scripts under their own names, with two fields answered by
 * getters instead of stored data.
 */
#include "game/ui/FutureDraw.h"

#include "dyn/ClassBuilder.h"

// The table is built on the first call and the same reference is returned afterwards. Each read of
// rendercommand makes a new empty array, so entries a script adds to one are not there at the next
// read.
const dyn::Class& FutureDraw::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<FutureDraw>("FutureDraw")
            .staticField("rendercommand", [] { return dyn::Value::array(); })
            .staticField("lastrendercommand", [] { return dyn::Value(); })
            .staticMethod("init", &init)
            .staticMethod("prepare", &prepare)
            .staticMethod("fillbox", &fillbox)
            .staticMethod("drawbox", &drawbox)
            .staticMethod("drawline", &drawline)
            .staticMethod("drawimage", &drawimage)
            .staticMethod("drawimagecolour", &drawimagecolour)
            .staticMethod("drawimage_wh", &drawimage_wh)
            .staticMethod("drawtile", &drawtile)
            .staticMethod("drawtilecolour", &drawtilecolour)
            .staticMethod("drawtile_wh", &drawtile_wh)
            .staticMethod("print", &print)
            .staticMethod("print_notranslation", &print_notranslation)
            .staticMethod("symbolprint", &symbolprint)
            .staticMethod("symbolprint_notranslation", &symbolprint_notranslation)
            .build();
    return cls;
}
