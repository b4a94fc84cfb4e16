#pragma once

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A regular expression over bytes for the tests that read the shipped sources and tables,
// on the PCRE2 the game links: std::regex's compiler trips GCC 12's uninitialised-value
// checks in every unit that builds one.
class TextPattern {
public:
    explicit TextPattern(const char* source) {
        int error = 0;
        PCRE2_SIZE at = 0;
        code_.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source), PCRE2_ZERO_TERMINATED, 0,
                                  &error, &at, nullptr));
        if (!code_) throw std::invalid_argument(std::string("bad pattern ") + source);
        pcre2_pattern_info(code_.get(), PCRE2_INFO_CAPTURECOUNT, &groups_);
    }

    // One match: its whole text (0), then each group's, empty where the group took no part.
    class Match {
    public:
        const std::string& operator[](std::size_t g) const { return texts_[g]; }
        bool matched(std::size_t g) const { return took_[g]; }
        std::size_t size() const { return texts_.size(); }

    private:
        friend class TextPattern;
        std::vector<std::string> texts_;
        std::vector<bool> took_;
    };

    // Each match from left to right.
    std::vector<Match> matches(const std::string& text) const {
        std::vector<Match> out;
        each(text, [&](const PCRE2_SIZE* v) {
            Match& m = out.emplace_back();
            for (std::uint32_t g = 0; g <= groups_; ++g) {
                const PCRE2_SIZE from = v[2 * g], to = v[2 * g + 1];
                m.took_.push_back(from != PCRE2_UNSET);
                m.texts_.push_back(m.took_.back() ? text.substr(from, to - from) : std::string());
            }
        });
        return out;
    }

    // The text with every match taken out.
    std::string erased(const std::string& text) const {
        std::string out;
        std::size_t kept = 0;
        each(text, [&](const PCRE2_SIZE* v) {
            out.append(text, kept, v[0] - kept);
            kept = v[1];
        });
        out.append(text, kept);
        return out;
    }

private:
    struct Free {
        void operator()(pcre2_code* c) const { pcre2_code_free(c); }
        void operator()(pcre2_match_data* m) const { pcre2_match_data_free(m); }
    };

    template <class Found>
    void each(const std::string& text, Found found) const {
        const std::unique_ptr<pcre2_match_data, Free> data(
            pcre2_match_data_create_from_pattern(code_.get(), nullptr));
        const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
        std::size_t from = 0;
        while (from <= text.size() &&
               pcre2_match(code_.get(), subject, text.size(), from, 0, data.get(), nullptr) >= 0) {
            const PCRE2_SIZE* v = pcre2_get_ovector_pointer(data.get());
            found(v);
            // An empty match moves the search on by one.
            from = v[1] > v[0] ? v[1] : v[1] + 1;
        }
    }

    std::unique_ptr<pcre2_code, Free> code_;
    std::uint32_t groups_ = 0;
};
