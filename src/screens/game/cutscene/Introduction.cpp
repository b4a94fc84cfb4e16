/*
 * Builds the class through which scripts create an Introduction and reach its four fields by name;
 * it is made on the first call and shared by later ones.
 */
#include "game/cutscene/Introduction.h"

#include "dyn/ClassBuilder.h"

const dyn::Class& Introduction::reflection() {
    using T = Introduction;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("Introduction")
                                       .constructor<>()
                                       .field("text", &T::text)
                                       .field("intensity", &T::intensity)
                                       .field("character", &T::character)
                                       .field("state", &T::state)
                                       .build();
    return cls;
}
