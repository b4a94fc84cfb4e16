/*
 * Describes the class to the dyn layer once, on first use: its two-text constructor, an empty
 * instance and both fields by name.
 */
#include "game/data/CharacterFact.h"

#include "dyn/ClassBuilder.h"

const dyn::Class& CharacterFact::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<CharacterFact>("CharacterFact")
            .constructor<std::string, std::string>()
            .empty([] { return std::make_shared<CharacterFact>("", ""); })
            .field("header", &CharacterFact::header)
            .field("text", &CharacterFact::text)
            .build();
    return cls;
}
