/*
 * Reads the frame's pixels back from GL, turns them upside down and hands them to the PNG writer,
 * alpha channel included.
 */
#include "kit/app/Screenshot.h"

#include <epoxy/gl.h>

#include <cstring>
#include <vector>

// Private copy of the writer, so it cannot clash with another user of the library.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace kit::app {

bool Screenshot::write(const std::string& path, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing to capture";
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
    // With alignment 1, GL writes rows end to end with no padding, which the size of pixels and
    // the row offsets below count on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; images top-down.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        // With height 3, image row 0 comes from GL row 2 and image row 2 from GL row 0.
        std::memcpy(&flipped[row * y], &pixels[row * (height - 1 - y)], row);
    }
    if (stbi_write_png(path.c_str(), width, height, 4, flipped.data(),
                       static_cast<int>(row)) == 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace kit::app
