/*
 * Packs operator texts of one to seven bytes into integer keys and looks them up in a fixed
 * open-addressing table, with a hash map for the rest. rebuild() drops the old contents and merges
 * the parser's three tables into one record per operator; of() then probes the slots in the same
 * order in which entry() filled them.
 */
#include "rmscript/ParserOperators.h"

namespace rmscript {

// "+=" gives 2 | 0x2B << 8 | 0x3D << 16 = 0x3D2B02. The length in the low byte keeps the key of a
// real text from being 0, which marks an empty slot.
uint64_t ParserOperators::keyOf(std::string_view op) {
    if (op.empty() || op.size() > 7) return 0;
    uint64_t key = op.size();
    for (size_t i = 0; i < op.size(); ++i)
        key |= uint64_t{static_cast<unsigned char>(op[i])} << (8 * (i + 1));
    return key;
}

size_t ParserOperators::slotOf(uint64_t key) {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
}

// The entry of op, made with its operator code when new. Slots stay at most half full.
ParserOperators::Info& ParserOperators::entry(const std::string& op) {
    uint64_t key = keyOf(op);
    size_t used = 0;
    for (auto& s : slots_) used += s.key != 0;
    if (key != 0) {
        for (size_t i = slotOf(key);; i = (i + 1) % slots_.size()) {
            Slot& s = slots_[i];
            if (s.key == key) return s.info;
            if (s.key != 0) continue;
            // A 65th key stops here, since 2 * 65 exceeds 128, and goes to others_. The slots left
            // empty are what ends a probe for an absent key, here and in of().
            if (2 * (used + 1) > slots_.size()) break;
            s.key = key;
            s.info.code = binopCode(op);
            return s.info;
        }
    }
    auto [it, made] = others_.try_emplace(op);
    if (made) it->second.code = binopCode(op);
    return it->second;
}

void ParserOperators::rebuild(const std::unordered_map<std::string, int>& priority,
                              const std::unordered_map<std::string, bool>& rightAssoc,
                              const std::unordered_map<std::string, bool>& unops) {
    slots_.fill({});
    others_.clear();
    for (auto& [op, p] : priority) {
        Info& info = entry(op);
        info.hasPriority = true;
        info.priority = p;
    }
    for (auto& [op, right] : rightAssoc) entry(op).rightAssoc = right;
    // Being listed makes a text a unary operator even when its value is false; the value only
    // tells postfix from prefix.
    for (auto& [op, postfix] : unops) {
        Info& info = entry(op);
        info.unop = true;
        info.postfix = postfix;
    }
}

ParserOperators::Info ParserOperators::of(std::string_view op) const {
    if (uint64_t key = keyOf(op)) {
        for (size_t i = slotOf(key);; i = (i + 1) % slots_.size()) {
            const Slot& s = slots_[i];
            if (s.key == key) return s.info;
            if (s.key == 0) break;
        }
    }
    if (!others_.empty())
        if (auto it = others_.find(std::string(op)); it != others_.end()) return it->second;
    Info none;
    none.code = binopCode(op);
    return none;
}

} // namespace rmscript
