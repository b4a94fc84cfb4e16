#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace kit::display {

class Texture;

// The numbers of an AngelCode BMFont XML font, as written in the file.
struct BmfontXml {
    struct Char {
        int id = 0;
        int page = 0;
        double x = 0, y = 0, width = 0, height = 0;
        double xoffset = 0, yoffset = 0, xadvance = 0;
    };
    struct Kerning {
        int first = 0, second = 0;
        double amount = 0;
    };

    std::string face;
    double size = 0;
    double lineHeight = 0;
    double base = 0;
    std::string smooth;
    bool hasDistanceField = false;
    double distanceRange = 0;
    std::string fieldType;
    // File attribute of the first page, "" when there is none.
    std::string firstPage;
    // File attribute of each page in the order of their ids.
    std::vector<std::string> pages;
    std::vector<Char> chars;
    std::vector<Kerning> kernings;

    // Reads a font element or a document holding one. Throws std::invalid_argument
    // ("BitmapFont only supports XML data") when info, common or chars is missing.
    static BmfontXml read(pugi::xml_node font);
    // Parses XML text first; bad XML throws the same error.
    static BmfontXml parse(const std::string& text);
    // The numbers in points of the page they describe: sizes, metrics, regions and
    // kerning divided by the page's scale, regions shifted by the frame of a page
    // trimmed in an atlas. The distance range stays in pixels of the field.
    BmfontXml inPointsOf(const Texture* page) const;
    // The characters drawn from one page.
    std::vector<Char> charsOfPage(int page) const;
    static constexpr const char* kNotXml = "BitmapFont only supports XML data";
    static constexpr unsigned kMaxPages = 256;
};

} // namespace kit::display
