#pragma once

#include <string>
#include <vector>

namespace art {

// The words pictures carry, in each language's own way, and the face that writes them:
// the game's display face, Dosis (fonts-dosis), for the Latin scripts, Cantarell
// (fonts-cantarell) for Cyrillic, which Dosis lacks, the Noto Sans CJK face of the language's
// region for Japanese, Korean and the two Chinese scripts (so 日本語 takes Japanese shapes, not
// Chinese ones). A picture's language is the code its name ends in: "logo_ja",
// "lang/lang_tc", "red-ko/win_combat_0000"; a name with none is English.
class Words {
public:
    struct Written {
        std::string text;
        std::string family;
    };
    static std::string languageOf(const std::string& name);
    static std::string familyOf(const std::string& language);
    // The game's name on the title logo.
    static Written logo(const std::string& language);
    // The word on the fight-won banner.
    static Written victory(const std::string& language);
    // The text cut into its characters (UTF-8 sequences).
    static std::vector<std::string> characters(const std::string& text);
};

} // namespace art
