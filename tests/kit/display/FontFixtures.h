#pragma once

#include <string>
#include <vector>

#include "support/kit/LogCapture.h"

namespace fontfixtures {

// A BMFont XML text: every letter, digit and . , ! ? ( ) is 6 x 8 with y offset 1 and
// advance 7; space advances 4; A before V kerns by -2.
inline std::string monoXml(const std::string& face = "mono", double size = 10,
                           const std::string& extra = "", const std::string& chars = "") {
    std::string glyphs = chars.empty()
                             ? std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                           "0123456789.,!?()")
                             : chars;
    std::string x = "<font><info face=\"" + face + "\" size=\"" + std::to_string(size) +
                    "\" smooth=\"1\"/><common lineHeight=\"12\" base=\"9\"/>" + extra +
                    "<pages><page id=\"0\" file=\"mono_0.png\"/></pages><chars>";
    int i = 0;
    for (unsigned char c : glyphs) {
        x += "<char id=\"" + std::to_string(c) + "\" x=\"" + std::to_string((i % 16) * 8) +
             "\" y=\"" + std::to_string((i / 16) * 10) +
             "\" width=\"6\" height=\"8\" xoffset=\"0\" yoffset=\"1\" xadvance=\"7\"/>";
        ++i;
    }
    x += "<char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" "
         "xadvance=\"4\"/></chars>";
    x += "<kernings><kerning first=\"65\" second=\"86\" amount=\"-2\"/></kernings></font>";
    return x;
}

// Collects the text classes' log lines for one test.
using TraceCapture = testsupport::LogCapture;

} // namespace fontfixtures
