#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "rmscript/Ops.h"

namespace rmscript {

// What the parser's operator tables say of each operator text, found without hashing the
// text: the parser meets an operator at nearly every other token. Rebuilt whenever the
// tables change.
class ParserOperators {
public:
    struct Info {
        bool hasPriority = false;
        bool rightAssoc = false;
        bool unop = false;    // in the unary table
        bool postfix = false; // its value there
        int priority = 0;
        BinOp code = BinOp::None;
    };

    void rebuild(const std::unordered_map<std::string, int>& priority,
                 const std::unordered_map<std::string, bool>& rightAssoc,
                 const std::unordered_map<std::string, bool>& unops);
    Info of(std::string_view op) const;

private:
    static constexpr int kSlotBits = 7;
    struct Slot {
        uint64_t key = 0; // 0: empty
        Info info;
    };

    // The text's length and bytes in one number; 0 for texts too long or empty.
    static uint64_t keyOf(std::string_view op);
    static size_t slotOf(uint64_t key);
    Info& entry(const std::string& op);

    std::array<Slot, size_t{1} << kSlotBits> slots_{};
    std::unordered_map<std::string, Info> others_; // texts without a key, or past the slots
};

} // namespace rmscript
