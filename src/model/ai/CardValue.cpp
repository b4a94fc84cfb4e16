/*
 * Reduces a card's text, slots, uses and size to one number, so that cards can be ranked against
 * each other. The slots are read first, giving the die value and the share of faces that fit; the
 * text is then summed with that die, and uses and size are applied last. Nothing is kept between
 * calls, and a large card with little text can come out below zero.
 */
#include "ai/CardValue.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "elements/equipment/Equipment.h"

namespace {

// Matched as substrings of the lowered text, so entries must be lower case, and "burned" counts as
// burn.
constexpr std::string_view EFFECTS[] = {"burn",   "freeze", "shock",     "poison", "blind",
                                        "weaken", "lock",   "confuse",   "dodge",  "reroll",
                                        "heal",   "drain",  "extra die", "fury",   "steal"};

constexpr struct {
    std::string_view mark;
    double dice;
} DICE[] = {{"<d6>", 1}, {"<double>", 2}, {"<triple>", 3}, {"<quadruple>", 4}};

std::string lowered(std::string_view text) {
    std::string s(text);
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::size_t count(const std::string& text, std::string_view word) {
    std::size_t n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// The numbers written, a sign before one taken with it; the digits of dice marks are not.
double numbers(const std::string& text) {
    double sum = 0;
    bool inmark = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Between brackets digits are skipped: "<d6> + 3" gives 3 here, and the die is added later
        // through its mark.
        if (text[i] == '<' || text[i] == '[') inmark = true;
        if (text[i] == '>' || text[i] == ']') inmark = false;
        if (inmark || !std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        const double n = std::stod(text.substr(i, end - i));
        sum += i > 0 && text[i - 1] == '-' ? -n : n;
        // The loop's own increment then lands just past the number, so "12" is read once and not
        // again as 2.
        i = end - 1;
    }
    return sum;
}

} // namespace

double CardValue::figures(std::string_view text, double die) {
    std::string s = lowered(text);
    // What fury adds comes only now and then: the card is read for its every use.
    if (const auto fury = s.find("fury:"); fury != std::string::npos) s.resize(fury);
    // Effect words are added after the doubling and so are not doubled. With a die of 3.5, "do
    // <d6> damage twice, burn 2" gives 2 + 3.5 = 5.5, doubled to 11, plus 2 for burn: 13.
    double sum = numbers(s);
    for (const auto& d : DICE) sum += static_cast<double>(count(s, d.mark)) * d.dice * die;
    if (s.find("twice") != std::string::npos) sum *= 2;
    for (auto word : EFFECTS) sum += static_cast<double>(count(s, word)) * EFFECT;
    return sum;
}

std::vector<std::int32_t> CardValue::faces(elements::DiceSlotType slot) {
    const std::string_view name =
        elements::DiceSlotTypeTraits::names.at(static_cast<std::size_t>(slot));
    // The index passed is the length of the prefix, so the digit must follow it directly: RANGE24
    // reads 2 and 4 and gives faces 2, 3, 4.
    const auto digit = [&](std::size_t i) { return name[i] - '0'; };
    std::int32_t low = 1, high = 6, step = 1;
    if (name.starts_with("REQUIRE")) low = high = digit(7);
    if (name.starts_with("MAX")) high = digit(3);
    if (name.starts_with("MIN")) low = digit(3);
    if (name.starts_with("RANGE")) low = digit(5), high = digit(6);
    if (name == "EVEN") low = 2, step = 2;
    if (name == "ODD") high = 5, step = 2;
    std::vector<std::int32_t> out;
    for (std::int32_t f = low; f <= high; f += step) out.push_back(f);
    return out;
}

double CardValue::of(std::string_view text, const std::vector<elements::DiceSlotType>& slots,
                     std::int32_t uses, std::int32_t size) {
    // Means add up over the slots, while the fit is averaged. Slots EVEN and MAX3 have means 4 and
    // 2, so each die mark counts 6, and each takes half the faces, so the fit is 0.5. A text of
    // "<d6>" with one use and size 2 is then worth 6 * 0.5 * 1 - 2 = 1.
    double die = slots.empty() ? DIE : 0, fit = 0;
    for (const auto slot : slots) {
        const auto f = faces(slot);
        double sum = 0;
        for (const auto face : f) sum += face;
        die += sum / static_cast<double>(f.size());
        fit += static_cast<double>(f.size()) / 6;
    }
    fit = slots.empty() ? 1 : std::max(LEASTFIT, fit / static_cast<double>(slots.size()));
    const std::int32_t times = uses < 0 ? UNLIMITED : std::max(1, uses);
    return figures(text, die) * fit * times - CELL * std::max(0, size - 1);
}

double CardValue::of(const elements::Equipment& card) {
    return of(card.fulldescription, card.slots, card.reuseable, card.size);
}
