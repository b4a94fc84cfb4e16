#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/gpu/Bitmap.h"

// Small art written into a test's install folder: an atlas page with 8 x 8 regions, and a
// vector animation document of a given size and length, with a solid of that size if asked.
namespace artfiles {

inline void atlas(const std::filesystem::path& install, const std::string& pck,
                  const std::string& regions = "a", const std::string& image = "pack.png",
                  const std::string& root = "TextureAtlas") {
    const auto folder = (install / pck).parent_path();
    std::filesystem::create_directories(folder);
    std::string error, text = "<" + root + " imagePath=\"" + image + "\">";
    int x = 0;
    for (std::size_t at = 0; at <= regions.size();) {
        const auto comma = std::min(regions.find(',', at), regions.size());
        text += "<SubTexture name=\"" + regions.substr(at, comma - at) + "\" x=\"" +
                std::to_string(x) + "\" y=\"0\" width=\"8\" height=\"8\"/>";
        x += 8;
        at = comma + 1;
    }
    ASSERT_TRUE(kit::gpu::Bitmap(x, 8, 0xFF0000FF).writePng((folder / "pack.png").string(), error));
    std::ofstream(install / pck) << text << "</" << root << ">";
}

inline std::string document(double width, double frames = 60, const std::string& layers = "",
                            double height = 400) {
    return "{\"fr\": 30, \"ip\": 0, \"op\": " + std::to_string(frames) +
           ", \"w\": " + std::to_string(width) + ", \"h\": " + std::to_string(height) +
           ", \"markers\": [], \"assets\": [], \"layers\": [" + layers + "]}";
}

// A solid layer covering width x height of its document, for a size to measure.
inline std::string solidlayer(double width, double height = 400) {
    return R"({"ind": 1, "ty": 1, "nm": "body", "sc": "#ffffff", "sw": )" + std::to_string(width) +
           R"(, "sh": )" + std::to_string(height) +
           R"(, "ip": 0, "op": 60, "ks": {"a": {"k": [0, 0]}, "p": {"k": [0, 0]},
           "s": {"k": [100, 100]}, "r": {"k": 0}, "o": {"k": 100}}})";
}

} // namespace artfiles
