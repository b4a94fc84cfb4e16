// Writes the game's case-mapping tables as a C++ source from the Unicode Character Database:
//   casemaps <unicode folder> <out.cpp>
// The folder holds UnicodeData.txt, SpecialCasing.txt and DerivedAge.txt. The tables keep
// the mappings of Unicode 10.0: a pair is left out when either side was assigned later.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kMajor = 10;
constexpr int kMinor = 0;
constexpr unsigned kUpperFirst = 0x61, kUpperLast = 0x1FD1;
constexpr unsigned kLowerFirst = 0x41, kLowerLast = 0x2C6D;
// Special-cased small letters that stay as they are in capitals.
const std::set<unsigned> kKeptSpecial = {0x00DF, 0x0149, 0x0587, 0x1E9A};
// Letters whose capital is the precomposed letter, not the first of the full mapping.
const std::map<unsigned, unsigned> kPrecomposed = {{0x0390, 0x03AA}, {0x03B0, 0x03AB}};

using Table = std::vector<std::pair<unsigned, unsigned>>;

struct Letter {
    std::string category;
    unsigned upper = 0, lower = 0;
};

std::vector<std::string> fields(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, sep)) out.push_back(f);
    return out;
}

std::string stripped(std::string s) {
    const auto hash = s.find('#');
    if (hash != std::string::npos) s.resize(hash);
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

unsigned hex(const std::string& s) { return s.empty() ? 0 : std::stoul(s, nullptr, 16); }

bool open(std::ifstream& in, const std::string& path) {
    in.open(path);
    if (!in) std::fprintf(stderr, "casemaps: cannot read %s\n", path.c_str());
    return static_cast<bool>(in);
}

// Code points assigned by the kept version.
bool readAges(const std::string& path, std::set<unsigned>& assigned) {
    std::ifstream in;
    if (!open(in, path)) return false;
    for (std::string line; std::getline(in, line);) {
        auto f = fields(stripped(line), ';');
        if (f.size() < 2) continue;
        int major = 0, minor = 0;
        if (std::sscanf(stripped(f[1]).c_str(), "%d.%d", &major, &minor) != 2) continue;
        if (major > kMajor || (major == kMajor && minor > kMinor)) continue;
        const std::string range = stripped(f[0]);
        const auto dots = range.find("..");
        const unsigned a = hex(range.substr(0, dots));
        const unsigned b = dots == std::string::npos ? a : hex(range.substr(dots + 2));
        for (unsigned c = a; c <= b; ++c) assigned.insert(c);
    }
    return true;
}

bool readLetters(const std::string& path, std::map<unsigned, Letter>& letters) {
    std::ifstream in;
    if (!open(in, path)) return false;
    for (std::string line; std::getline(in, line);) {
        auto f = fields(line, ';');
        if (f.size() < 14) continue;
        letters[hex(f[0])] = {f[2], hex(f[12]), hex(f[13])};
    }
    return true;
}

// Unconditional full upper-case mappings: the first character of each.
bool readSpecialUpper(const std::string& path, std::map<unsigned, unsigned>& firsts) {
    std::ifstream in;
    if (!open(in, path)) return false;
    for (std::string line; std::getline(in, line);) {
        auto f = fields(stripped(line), ';');
        if (f.size() < 4) continue;
        if (f.size() > 4 && !stripped(f[4]).empty()) continue;
        const auto upper = fields(stripped(f[3]), ' ');
        if (!upper.empty()) firsts[hex(stripped(f[0]))] = hex(upper[0]);
    }
    return true;
}

Table upperTable(const std::map<unsigned, Letter>& letters, const std::set<unsigned>& assigned,
                 const std::map<unsigned, unsigned>& special) {
    Table t;
    for (const auto& [c, l] : letters) {
        if (c < kUpperFirst || c > kUpperLast || l.category != "Ll" || !assigned.count(c)) continue;
        if (l.upper != 0) {
            if (assigned.count(l.upper)) t.emplace_back(c, l.upper);
        } else if (kPrecomposed.count(c)) {
            t.emplace_back(c, kPrecomposed.at(c));
        } else if (special.count(c) && !kKeptSpecial.count(c)) {
            t.emplace_back(c, special.at(c));
        }
    }
    return t;
}

Table lowerTable(const std::map<unsigned, Letter>& letters, const std::set<unsigned>& assigned) {
    Table t;
    for (const auto& [c, l] : letters)
        if (c >= kLowerFirst && c <= kLowerLast && l.category == "Lu" && l.lower != 0 &&
            assigned.count(c) && assigned.count(l.lower))
            t.emplace_back(c, l.lower);
    return t;
}

void writeTable(std::ofstream& out, const char* name, const Table& t) {
    out << "std::span<const CaseTables::Pair> CaseTables::" << name << "() {\n"
        << "    static constexpr Pair table[] = {\n";
    char buf[48];
    for (const auto& [a, b] : t) {
        std::snprintf(buf, sizeof buf, "        {0x%04X, 0x%04X},\n", a, b);
        out << buf;
    }
    out << "    };\n    return table;\n}\n\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: casemaps <unicode folder> <out.cpp>\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::set<unsigned> assigned;
    std::map<unsigned, Letter> letters;
    std::map<unsigned, unsigned> special;
    if (!readAges(dir + "/DerivedAge.txt", assigned) ||
        !readLetters(dir + "/UnicodeData.txt", letters) ||
        !readSpecialUpper(dir + "/SpecialCasing.txt", special))
        return 1;
    const std::string tmp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(tmp);
        out << "// Generated by tools/casemaps from the Unicode Character Database; do not edit.\n"
            << "#include \"game/locale/CaseTables.h\"\n\n";
        writeTable(out, "lowertoupper", upperTable(letters, assigned, special));
        writeTable(out, "uppertolower", lowerTable(letters, assigned));
        if (!out) {
            std::fprintf(stderr, "casemaps: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "casemaps: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
