/*
 * Runs bitmaps through PNG and JPG encoding and decoding, and checks the conversion to and from
 * premultiplied alpha. Several tests encode a small valid image and then edit its bytes at offsets
 * taken from the file format, so each starts from data the decoder accepts. A refused image comes
 * back as an empty Bitmap, with the reason in the error string after the name passed in.
 */
#include "kit/gpu/Bitmap.h"
#include "kit/sys/AtomicFile.h"
#include "support/kit/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include <stb_image_write.h>

using kit::gpu::Bitmap;

namespace {

TEST(Bitmap, PngRoundTripKeepsPixelsAndSize) {
    Bitmap b(3, 2, 0x11223344);
    // The odd pixel sits in the last column and row and is half transparent, so swapped axes,
    // flipped rows or altered alpha would show in the comparison.
    b.setPixel(2, 1, 0xFF000080);
    testsupport::TempFolder dir("kitgfx-bitmap");
    std::string path = (dir / "out.png").string();
    std::string error;
    ASSERT_TRUE(b.writePng(path, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    Bitmap back = Bitmap::decodeFile(path, error);
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, b.pixels);
}

// The writer's temporary is its own: a file or link already at "out.png.tmp" is neither
// written through nor in the way.
TEST(Bitmap, PngWriteTakesATemporaryOfItsOwn) {
    testsupport::TempFolder dir("kitgfx-bitmap-temp");
    const std::string path = (dir / "out.png").string();
    const std::string victim = (dir / "victim.txt").string();
    ASSERT_TRUE(kit::sys::AtomicFile::write(victim, "keep"));
    // Writing through this link would overwrite victim.txt, which is why its content is read back
    // below.
    std::filesystem::create_symlink(victim, path + ".tmp");
    std::string error;
    ASSERT_TRUE(Bitmap(2, 2, 0x10203040).writePng(path, error)) << error;
    std::string kept;
    ASSERT_TRUE(kit::sys::AtomicFile::read(victim, kept));
    EXPECT_EQ(kept, "keep");
    EXPECT_EQ(Bitmap::decodeFile(path, error).width, 2) << error;
}

// Empty image-data chunks are legal and carry nothing; the decoder must not trip on one
// that comes first.
TEST(Bitmap, PngWithEmptyDataChunksDecodes) {
    Bitmap b(2, 2, 0x80402010);
    std::vector<std::uint8_t> png = b.encodePng();
    ASSERT_FALSE(png.empty());
    // Chunks start after the 8-byte PNG signature. Each has a 4-byte big-endian length, a 4-byte
    // type, the data and a 4-byte checksum, so the next one lies 12 bytes plus the length further
    // on. The 13-byte header chunk, for example, leads from 8 to 33.
    size_t idat = 8;
    while (std::memcmp(png.data() + idat + 4, "IDAT", 4) != 0)
        idat += 12 + ((size_t{png[idat]} << 24) | (size_t{png[idat + 1]} << 16) |
                      (size_t{png[idat + 2]} << 8) | png[idat + 3]);
    // Length zero, the type, then the checksum, which covers the type even when there is no data.
    const std::uint8_t empty[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    png.insert(png.begin() + static_cast<std::ptrdiff_t>(idat), empty, empty + 12);
    // The same offset again, so two empty chunks in a row stand before the first real one.
    png.insert(png.begin() + static_cast<std::ptrdiff_t>(idat), empty, empty + 12);
    std::string error;
    Bitmap back = Bitmap::decode(png.data(), png.size(), "empty-idat.png", error);
    ASSERT_EQ(back.width, 2) << error;
    EXPECT_EQ(back.pixels, b.pixels);
}

TEST(Bitmap, DecodeRefusesBadDataAndOversizedImages) {
    Bitmap wide(5, 1, 0xFFFFFFFF);
    std::vector<std::uint8_t> png = wide.encodePng();
    ASSERT_FALSE(png.empty());
    struct Case {
        std::vector<std::uint8_t> bytes;
        int maxSide;
        const char* fragment;
    };
    // The 5 x 1 image breaks a limit of 4 by its width alone. The 40-byte cut keeps the signature
    // and header chunk, 33 bytes, and ends inside the type field of the next chunk.
    const Case cases[] = {
        {png, 4, "larger than the limit of 4 x 4"},
        {{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
         4096,
         "not a PNG or JPG image"},
        {{}, 4096, "not a PNG or JPG image"},
        {std::vector<std::uint8_t>(png.begin(), png.begin() + 40), 4096,
         "truncated or corrupt PNG"},
    };
    for (const Case& c : cases) {
        std::string error;
        Bitmap out =
            Bitmap::decode(c.bytes.data(), c.bytes.size(), "mods/x/pic.png", error, c.maxSide);
        EXPECT_TRUE(out.empty());
        EXPECT_NE(error.find("mods/x/pic.png: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    // A chunk that claims more bytes than the file holds is refused before decoding.
    std::vector<std::uint8_t> lying = png;
    // This is the top byte of a big-endian length, so the claim is above two billion bytes.
    lying[33] = 0x7F; // the first chunk after the header: length 0x7Fxxxxxx
    std::string error;
    EXPECT_TRUE(Bitmap::decode(lying.data(), lying.size(), "big.png", error).empty());
    EXPECT_NE(error.find("truncated or corrupt PNG"), std::string::npos) << error;
    EXPECT_TRUE(Bitmap::decodeFile("/nonexistent/pic.png", error).empty());
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

// The stb writer hands over its output in pieces, so the callback appends to the vector passed as
// ctx. JPG has no alpha channel, so the fourth component is dropped.
std::vector<std::uint8_t> encodeJpeg(const Bitmap& b) {
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<std::uint8_t*>(data),
                      static_cast<std::uint8_t*>(data) + size);
        },
        &out, b.width, b.height, 4, b.pixels.data(), 90);
    return out;
}

TEST(Bitmap, JpegWithMoreHuffmanSymbolsThanATableHoldsIsRefused) {
    std::vector<std::uint8_t> jpg = encodeJpeg(Bitmap(8, 8, 0x336699FF));
    std::string error;
    ASSERT_EQ(Bitmap::decode(jpg.data(), jpg.size(), "ok.jpg", error).width, 8) << error;

    // Skips the two-byte start marker and looks for FF C4, which opens a Huffman table segment.
    std::size_t dht = 2;
    while (dht + 1 < jpg.size() && !(jpg[dht] == 0xFF && jpg[dht + 1] == 0xC4)) ++dht;
    // After the marker come two length bytes and one table id byte, so the 16 symbol counts take
    // offsets 5 to 20.
    ASSERT_LT(dht + 21, jpg.size());
    std::vector<std::uint8_t> bad = jpg;
    // That claims 4080 symbols, where a table has room for 256.
    for (int i = 0; i < 16; ++i) bad[dht + 5 + i] = 0xFF; // 16 x 255 symbols in one table
    EXPECT_TRUE(Bitmap::decode(bad.data(), bad.size(), "bad.jpg", error).empty());
    EXPECT_EQ(error, "bad.jpg: corrupt JPG");
    // The decoder skips fill bytes before the start marker too.
    bad.insert(bad.begin(), 5, 0xFF);
    EXPECT_TRUE(Bitmap::decode(bad.data(), bad.size(), "filled.jpg", error).empty());
    EXPECT_EQ(error, "filled.jpg: corrupt JPG");

    // Ten bytes into the segment, the file ends after 5 of the 16 counts.
    std::vector<std::uint8_t> cut(jpg.begin(), jpg.begin() + static_cast<long>(dht) + 10);
    EXPECT_TRUE(Bitmap::decode(cut.data(), cut.size(), "cut.jpg", error).empty());
}

TEST(Bitmap, PremultiplyRoundsAndUnpremultiplyRestores) {
    Bitmap b(1, 1, 0xC8643280);
    b.premultiply();
    // With alpha 0x80 = 128, red 200 becomes 200 * 128 / 255 = 100.4, stored as 100 (0x64). Going
    // back, 100 * 255 / 128 = 199.2 gives 199 (0xC7), so red loses one step while green and blue
    // return exactly.
    EXPECT_EQ(b.pixel(0, 0), 0x64321980u);
    b.unpremultiply();
    EXPECT_EQ(b.pixel(0, 0), 0xC7643280u); // within one step of the original
}

} // namespace
