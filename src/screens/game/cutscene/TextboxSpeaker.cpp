/*
 * Makes the speaker's look available to the dyn runtime under the name "TextboxSpeaker", with a
 * default constructor and its fields by name.
 */
#include "game/cutscene/TextboxSpeaker.h"

#include "dyn/ClassBuilder.h"

const dyn::Class& TextboxSpeaker::reflection() {
    using T = TextboxSpeaker;
    // Built on the first call and kept as a static, so later calls return the same class; a new
    // field needs its own line here to be reachable by name.
    static const dyn::Class& cls = dyn::ClassBuilder<T>("TextboxSpeaker")
                                       .constructor<>()
                                       .field("x", &T::x)
                                       .field("y", &T::y)
                                       .field("title", &T::title)
                                       .field("voice", &T::voice)
                                       .field("charicon", &T::charicon)
                                       .field("titlecol", &T::titlecol)
                                       .field("halign", &T::halign)
                                       .field("valign", &T::valign)
                                       .build();
    return cls;
}
