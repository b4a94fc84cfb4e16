#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dyn {
class Class;
}

namespace lumenkit {

// Small text helpers. Texts are UTF-8 bytes; every length, position and character code
// here counts bytes, a character code being one byte read as signed. Cutting helpers take
// one-character delimiters: a longer or empty delimiter is never found.
class S {
public:
    // The framework's substring rule: negative positions count from the end, negative
    // lengths from the end too; anything out of range is cut down, never an error.
    static std::string substring(std::string_view text, std::int64_t pos,
                                 std::optional<std::int64_t> len = std::nullopt);

    static int asciicode(std::string_view text);
    // Codes -256 to -1 count as code + 256; nothing outside -256 to 255.
    static std::optional<std::string> fromascii(int code);
    static std::string join(const std::vector<std::string>& list, std::string_view separator);
    static std::vector<std::string> seperate(std::string_view text, std::string_view delimiter);
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);
    static std::string uppercase(std::string_view text);
    static std::string lowercase(std::string_view text);
    static std::string removefromstring(std::string_view text, std::string_view sub);
    static bool isinstring(std::string_view text, std::string_view sub);
    static int positioninstring(std::string_view text, std::string_view sub, int start = 0);
    static std::string letterat(std::string_view text, int position = 0);
    static std::string mid(std::string_view text, int start = 0, int length = 1);
    static std::string left(std::string_view text, int length = 1);
    static std::string right(std::string_view text, int length = 1);
    static std::string removefromleft(std::string_view text, int length = 1);
    static std::string removefromright(std::string_view text, int length = 1);
    static std::string reversetext(std::string_view text);
    static std::string replacechar(std::string_view text, std::string_view sub = "|",
                                   std::string_view replacement = "");
    static std::string getlastbranch(std::string_view text, std::string_view delimiter);
    static std::string getroot(std::string_view text, std::string_view delimiter);
    static std::string getbranch(std::string_view text, std::string_view delimiter);
    static std::string getbetweenbrackets(std::string_view text);
    static std::string trimspaces(std::string_view text);
    static bool isnumber(std::string_view text);

    // A real read from the start of text by the strtod rules in the C locale (leading white
    // space, sign, digits, fraction, exponent, hexadecimal, inf, nan); nothing when no
    // number starts the text.
    static std::optional<double> readnumber(std::string_view text);

    // "lumenkit.S": every helper by name, with its defaults. Registered on first use.
    static const dyn::Class& reflection();

private:
    static std::size_t utf8length(unsigned char lead);
};

} // namespace lumenkit
