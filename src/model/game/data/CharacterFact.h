/*
 * Holds two texts, taken by value and moved into place, and declares the class description that
 * the dyn layer reads.
 */
#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

// One fact shown beside a challenge.
class CharacterFact : public dyn::Reflected {
public:
    CharacterFact(std::string header, std::string text)
        : header(std::move(header)), text(std::move(text)) {}

    std::string header;
    std::string text;

    static const dyn::Class& reflection();
};
