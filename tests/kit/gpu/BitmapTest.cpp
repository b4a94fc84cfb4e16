#include "kit/gpu/Bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>

using kit::gpu::Bitmap;

namespace {

TEST(Bitmap, PngRoundTripKeepsPixelsAndSize) {
    Bitmap b(3, 2, 0x11223344);
    b.setPixel(2, 1, 0xFF000080);
    auto dir = std::filesystem::temp_directory_path() / "kitgfx_bitmap_test";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "out.png").string();
    std::string error;
    ASSERT_TRUE(b.writePng(path, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    Bitmap back = Bitmap::decodeFile(path, error);
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, b.pixels);
    std::filesystem::remove_all(dir);
}

TEST(Bitmap, DecodeRefusesBadDataAndOversizedImages) {
    Bitmap wide(5, 1, 0xFFFFFFFF);
    std::vector<std::uint8_t> png = wide.encodePng();
    ASSERT_FALSE(png.empty());
    struct Case { std::vector<std::uint8_t> bytes; int maxSide; const char* fragment; };
    const Case cases[] = {
        {png, 4, "larger than the limit of 4 x 4"},
        {{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, 4096, "not a PNG or JPG image"},
        {{}, 4096, "not a PNG or JPG image"},
        {std::vector<std::uint8_t>(png.begin(), png.begin() + 40), 4096, "truncated or corrupt PNG"},
    };
    for (const Case& c : cases) {
        std::string error;
        Bitmap out = Bitmap::decode(c.bytes.data(), c.bytes.size(), "mods/x/pic.png", error, c.maxSide);
        EXPECT_TRUE(out.empty());
        EXPECT_NE(error.find("mods/x/pic.png: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    // A chunk that claims more bytes than the file holds is refused before decoding.
    std::vector<std::uint8_t> lying = png;
    lying[33] = 0x7F;  // the first chunk after the header: length 0x7Fxxxxxx
    std::string error;
    EXPECT_TRUE(Bitmap::decode(lying.data(), lying.size(), "big.png", error).empty());
    EXPECT_NE(error.find("truncated or corrupt PNG"), std::string::npos) << error;
    EXPECT_TRUE(Bitmap::decodeFile("/nonexistent/pic.png", error).empty());
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(Bitmap, PremultiplyRoundsAndUnpremultiplyRestores) {
    Bitmap b(1, 1, 0xC8643280);
    b.premultiply();
    EXPECT_EQ(b.pixel(0, 0), 0x64321980u);
    b.unpremultiply();
    EXPECT_EQ(b.pixel(0, 0), 0xC7643280u);  // within one step of the original
}

}  // namespace
