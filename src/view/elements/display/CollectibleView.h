#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace elements {

class Collectible;

// A grid card drawn: its tinted panel, made on its first draw in the frame for its size, and
// its fitted name line.
class CollectibleView {
public:
    static void maketext(Collectible& card);
    static void disposetext(Collectible& card);
    static void showframe(Collectible& card);
    // newtext: a disposed name line is made again.
    static void draw(Collectible& card, std::int32_t tint, bool newtext);
    // The first colour of that row of the buttons' palette, if it has one.
    static std::optional<std::int32_t> buttoncolour(std::size_t row);
};

} // namespace elements
