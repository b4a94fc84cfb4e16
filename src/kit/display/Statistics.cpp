/*
 * An overlay showing frame rate, resident memory and draw calls. frameEnded takes the counted
 * calls, subtracts those the overlay itself made, and passes them to advance, which rebuilds the
 * text when an averaging window ends or the count changes. drawOn draws the overlay and measures
 * its own calls for the next frameEnded to subtract.
 */
#include "kit/display/Statistics.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "kit/display/BitmapFont.h"
#include "kit/display/Painter.h"
#include "kit/display/Quad.h"
#include "kit/display/TextFormat.h"
#include "kit/display/TextMeshBatch.h"
#include "kit/display/TextOptions.h"

namespace kit::display {

namespace {
constexpr float kPadding = 2;
constexpr float kBoxWidth = 64;
constexpr float kLayoutSize = 512;

std::string fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}
} // namespace

Statistics::Statistics()
    : font_(BitmapFont::builtIn("statistics")),
      background_(std::make_shared<Quad>(kBoxWidth, 1, 0x000000)),
      glyphs_(std::make_shared<TextMeshBatch>()) {
    background_->setAlpha(0.75f);
    glyphs_->setPosition(kPadding, kPadding);
    // Added first so that it lies beneath the glyphs.
    addChild(background_);
    addChild(glyphs_);
    setTouchable(false);
    updateText();
}

Statistics::~Statistics() = default;

void Statistics::frameEnded(double nowMs) { advance(nowMs, counted() - ownCalls_); }

// The rate is frames over the time they took, measured once per averaging window.
void Statistics::advance(double nowMs, int drawCalls) {
    const bool changed = drawCalls != drawCalls_;
    drawCalls_ = drawCalls;
    // A negative start means that no window is running yet.
    if (windowStartMs_ < 0) {
        // The first frame only starts the clock.
        windowStartMs_ = nowMs;
        memory_ = residentMemory();
        updateText();
        return;
    }
    ++windowFrames_;
    const double elapsed = nowMs - windowStartMs_;
    if (elapsed >= kAverageMs) {
        // 30 frames in 500 ms give 60. The frame that opened the window is not counted, as its own
        // duration is unknown.
        fps_ = windowFrames_ * 1000.0 / elapsed;
        memory_ = residentMemory();
        windowStartMs_ = nowMs;
        windowFrames_ = 0;
        updateText();
    } else if (changed) {
        updateText();
    }
}

void Statistics::drawOn(Painter& painter) {
    const int before = counted();
    painter.drawObject(*this);
    // Without this flush, draws still pending would be missing from the second count.
    painter.flush();
    ownCalls_ = counted() - before;
}

void Statistics::updateText() {
    // Below 100 one decimal is shown, so 59.94 reads 59.9 and 144.3 reads 144.
    text_ = "FPS: " + fixed(fps_, fps_ < 100 ? 1 : 0) + "\n";
    // A negative value means the reading failed, and the line is left out.
    if (memory_ >= 0) text_ += "MEM: " + fixed(memory_, memory_ < 100 ? 1 : 0) + "\n";
    text_ += "DRW: " + std::to_string(drawCalls_);
    TextFormat format;
    format.setTo(font_->name(), font_->size());
    format.color = 0xFFFFFF;
    format.horizontalAlign = "left";
    format.verticalAlign = "top";
    TextOptions options;
    options.wordWrap = false;
    glyphs_->clear();
    glyphs_->setText(text_);
    font_->fillMeshBatch(*glyphs_, kLayoutSize, kLayoutSize, text_, format, options);
    const gpu::Rect b = glyphs_->bounds(this);
    // Must follow the fill, since the box fits the glyph bounds. Those already include the left
    // and top padding: text 70 wide at x = 2 gives 74, while 50 wide gives 54 and the minimum of
    // 64 applies.
    background_->setSize(std::max(kBoxWidth, b.x + b.width + kPadding), b.y + b.height + kPadding);
}

// The second field of statm is the resident size in pages: 2560 pages of 4096 bytes are 10 MiB.
// Returns -1 when it cannot be read.
double Statistics::residentMemory() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return -1;
    long size = 0, resident = 0;
    const bool read = std::fscanf(f, "%ld %ld", &size, &resident) == 2;
    std::fclose(f);
    const long page = sysconf(_SC_PAGESIZE);
    if (!read || page <= 0) return -1;
    return static_cast<double>(resident) * static_cast<double>(page) / (1024.0 * 1024.0);
}

} // namespace kit::display
