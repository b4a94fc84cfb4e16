#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::gpu {

// Pixels in memory: RGBA, 8 bits per channel, top row first, rows packed.
// Whether the colour is premultiplied is up to the producer: decoded files are
// straight alpha, read-backs of targets are premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes

    // Largest width or height accepted from a file outside the program's control.
    static constexpr int kMaxDecodeSide = 8192;

    Bitmap() = default;
    // A bitmap filled with one RGBA value (0xRRGGBBAA).
    Bitmap(int w, int h, std::uint32_t rgba = 0);

    bool empty() const { return width <= 0 || height <= 0; }
    // 0xRRGGBBAA at (x, y); 0 outside.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgba);

    void premultiply();
    void unpremultiply();

    // Decodes PNG or JPG. Returns an empty bitmap and fills error (naming `name`
    // and the problem) when the data is not an image or a side exceeds maxSide.
    static Bitmap decode(const std::uint8_t* data, std::size_t size, const std::string& name,
                         std::string& error, int maxSide = kMaxDecodeSide);
    static Bitmap decodeFile(const std::string& path, std::string& error,
                             int maxSide = kMaxDecodeSide);
    // Writes a PNG (pixels as they are). Returns false and fills error on failure.
    bool writePng(const std::string& path, std::string& error) const;
    // Encodes to PNG bytes in memory; empty on failure.
    std::vector<std::uint8_t> encodePng() const;
};

} // namespace kit::gpu
