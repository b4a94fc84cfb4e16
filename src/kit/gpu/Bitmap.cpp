#include "kit/gpu/Bitmap.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS (1 << 14)
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "kit/sys/AtomicFile.h"

namespace kit::gpu {

Bitmap::Bitmap(int w, int h, std::uint32_t rgba) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

void Bitmap::setPixel(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

void Bitmap::premultiply() {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
    }
}

void Bitmap::unpremultiply() {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            unsigned v = (pixels[i + c] * 255u + a / 2) / a;
            pixels[i + c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
}

namespace {

const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// The PNG decoder sizes its buffers from chunk lengths before it reads them, so a
// few bytes claiming a huge chunk would cost gigabytes: every chunk must lie inside
// the data. Other formats pass.
bool pngChunksFit(const std::uint8_t* data, std::size_t size) {
    if (size < 8 || std::memcmp(data, kPngSignature, 8) != 0) return true;
    std::size_t at = 8;
    while (size - at >= 12) {
        std::uint32_t length = bigEndian32(data + at);
        if (length > size - at - 12) return false;
        bool end = std::memcmp(data + at + 4, "IEND", 4) == 0;
        at += 12 + static_cast<std::size_t>(length);
        if (end) return true;
    }
    return false;
}

// The PNG decoder hands a null buffer to memcpy for an empty image-data chunk that comes
// before any data: such chunks carry nothing, so a copy without them is decoded instead.
// Empty when the data has none. Call after pngChunksFit.
std::vector<std::uint8_t> withoutEmptyPngData(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out;
    if (size < 8 || std::memcmp(data, kPngSignature, 8) != 0) return out;
    std::size_t at = 8, kept = 0;
    while (size - at >= 12) {
        std::uint32_t length = bigEndian32(data + at);
        std::size_t next = at + 12 + static_cast<std::size_t>(length);
        if (length == 0 && std::memcmp(data + at + 4, "IDAT", 4) == 0) {
            out.insert(out.end(), data + kept, data + at);
            kept = next;
        }
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
        at = next;
    }
    if (kept > 0) out.insert(out.end(), data + kept, data + size);
    return out;
}

// Where the JPEG segment after the entropy-coded data that starts at `at` begins: the
// next marker that is neither a stuffed zero, a restart nor fill.
std::size_t skipScanData(const std::uint8_t* data, std::size_t size, std::size_t at) {
    for (; at + 1 < size; ++at) {
        if (data[at] != 0xFF) continue;
        std::uint8_t next = data[at + 1];
        if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
    }
    return size;
}

// The JPEG decoder builds its Huffman tables from the counts in the file without checking
// that they name at most 256 symbols, and writes past its tables when they name more:
// every table of every DHT segment is checked first, walking the markers the way the
// decoder does (fill bytes before a marker are skipped, also before the first one). A
// table must end inside its segment, so the walk and the decoder stay in step. Other
// formats pass.
bool jpegTablesFit(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at < size && data[at] == 0xFF) ++at;
    if (at == 0 || at >= size || data[at] != 0xD8) return true;
    ++at;
    while (at < size) {
        if (data[at] != 0xFF) return false;
        while (at < size && data[at] == 0xFF) ++at;
        if (at >= size) return true;
        std::uint8_t marker = data[at++];
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (at + 2 > size) return false;
        std::size_t length = (std::size_t{data[at]} << 8) | data[at + 1];
        if (length < 2 || at + length > size) return false;
        std::size_t end = at + length;
        for (std::size_t t = at + 2; marker == 0xC4 && t < end;) {
            if (t + 17 > end) return false;
            std::size_t symbols = 0;
            for (int i = 1; i <= 16; ++i) symbols += data[t + i];
            if (symbols > 256 || t + 17 + symbols > end) return false;
            t += 17 + symbols;
        }
        at = marker == 0xDA ? skipScanData(data, size, end) : end;
    }
    return true;
}

} // namespace

Bitmap Bitmap::decode(const std::uint8_t* data, std::size_t size, const std::string& name,
                      std::string& error, int maxSide) {
    Bitmap out;
    int w = 0, h = 0, channels = 0;
    if (data == nullptr || size == 0 || size > 0x7fffffff) {
        error = name + ": not a PNG or JPG image";
        return out;
    }
    // Even reading the header runs the decoder's table code, so the checks come first.
    if (!pngChunksFit(data, size)) {
        error = name + ": truncated or corrupt PNG";
        return out;
    }
    if (!jpegTablesFit(data, size)) {
        error = name + ": corrupt JPG";
        return out;
    }
    std::vector<std::uint8_t> cleaned = withoutEmptyPngData(data, size);
    if (!cleaned.empty()) {
        data = cleaned.data();
        size = cleaned.size();
    }
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) {
        error = name + ": not a PNG or JPG image";
        return out;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        error = name + ": image is " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels, larger than the limit of " + std::to_string(maxSide) + " x " +
                std::to_string(maxSide);
        return out;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        error = name + ": cannot decode image (" + stbi_failure_reason() + ")";
        return out;
    }
    out.width = w;
    out.height = h;
    out.pixels.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return out;
}

Bitmap Bitmap::decodeFile(const std::string& path, std::string& error, int maxSide) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open file";
        return {};
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return decode(bytes.data(), bytes.size(), path, error, maxSide);
}

namespace {

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::vector<std::uint8_t> Bitmap::encodePng() const {
    std::vector<std::uint8_t> out;
    if (empty() || pixels.size() < static_cast<std::size_t>(width) * height * 4) return out;
    if (!stbi_write_png_to_func(appendBytes, &out, width, height, 4, pixels.data(), width * 4))
        out.clear();
    return out;
}

bool Bitmap::writePng(const std::string& path, std::string& error) const {
    std::vector<std::uint8_t> png = encodePng();
    if (png.empty()) {
        error = path + ": cannot encode an empty image";
        return false;
    }
    // As the stores write: a temporary of its own, then renamed over the old file.
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    return kit::sys::AtomicFile::write(path, bytes, &error);
}

} // namespace kit::gpu
