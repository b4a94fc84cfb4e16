#include "Words.h"

#include <map>

namespace art {

namespace {

// The language folders, then the picture-name forms of the Chinese ones (the game looks up
// "<picture>_zh" and "<picture>_tw" for them).
const char* const kLanguages[] = {"en", "qps", "tr", "ru", "de", "fr", "es", "it", "br",
                                  "pt", "pl",  "ie", "ja", "ko", "sc", "tc", "zh", "tw"};

std::string lookup(const std::map<std::string, std::string>& words, const std::string& language) {
    const auto it = words.find(language);
    return it == words.end() ? words.at("en") : it->second;
}

} // namespace

std::string Words::languageOf(const std::string& name) {
    for (const char* code : kLanguages) {
        const std::string c = code;
        for (const char mark : {'_', '-'}) {
            const std::string tail = mark + c;
            const auto at = name.rfind(tail);
            if (at == std::string::npos) continue;
            const std::size_t end = at + tail.size();
            if (end != name.size() && name[end] != '/') continue;
            return c == "zh" ? "sc" : c == "tw" ? "tc" : c;
        }
    }
    return "en";
}

std::string Words::familyOf(const std::string& language) {
    static const std::map<std::string, std::string> faces = {{"ja", "Noto Sans CJK JP"},
                                                             {"ko", "Noto Sans CJK KR"},
                                                             {"sc", "Noto Sans CJK SC"},
                                                             {"tc", "Noto Sans CJK TC"},
                                                             {"ru", "Cantarell"}};
    const auto it = faces.find(language);
    return it == faces.end() ? "Dosis" : it->second;
}

Words::Written Words::logo(const std::string& language) {
    // The name is a name: the Latin scripts keep it; the others write its sound (Japanese,
    // Korean) or its sense, dice rolling in a mire (Chinese).
    static const std::map<std::string, std::string> names = {{"en", "ROLLMIRE"},
                                                             {"ja", "ロールマイア"},
                                                             {"ko", "롤마이어"},
                                                             {"sc", "滚骰泥沼"},
                                                             {"tc", "滾骰泥沼"}};
    // A language that keeps the Latin name writes it in the Latin face.
    return {lookup(names, language), familyOf(names.count(language) ? language : "en")};
}

Words::Written Words::victory(const std::string& language) {
    static const std::map<std::string, std::string> words = {
        {"en", "VICTORY!"}, {"qps", "«VÎÇŢÖŔÝ!»"}, {"tr", "ZAFER!"},      {"ru", "ПОБЕДА!"},
        {"de", "SIEG!"},    {"fr", "VICTOIRE !"},  {"es", "¡VICTORIA!"},  {"it", "VITTORIA!"},
        {"br", "VITÓRIA!"}, {"pt", "VITÓRIA!"},    {"pl", "ZWYCIĘSTWO!"}, {"ie", "BUA!"},
        {"ja", "勝利！"},   {"ko", "승리!"},       {"sc", "胜利！"},      {"tc", "勝利！"}};
    return {lookup(words, language), familyOf(language)};
}

std::vector<std::string> Words::characters(const std::string& text) {
    std::vector<std::string> out;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty())
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

} // namespace art
