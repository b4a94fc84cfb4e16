#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/display/Sprite.h"

namespace kit::display {

class BitmapFont;
class Painter;
class Quad;
class TextMeshBatch;

// The statistics overlay: frames per second averaged over about half a second, the draw
// calls of the last frame and the process's resident memory, in the built-in 8-pixel font
// on a dark box at the top-left of the stage.
class Statistics : public Sprite {
public:
    // Reads the backend's draw calls since the current frame began.
    using DrawCallCounter = std::function<int()>;
    static constexpr double kAverageMs = 500;

    Statistics();
    ~Statistics() override;

    void setDrawCallCounter(DrawCallCounter counter) { counter_ = std::move(counter); }
    // A frame is about to begin (before the draw-call count restarts): the one before is
    // complete. The overlay's own draws are not counted.
    void frameEnded(double nowMs);
    // One frame took place at nowMs with that many draw calls.
    void advance(double nowMs, int drawCalls);
    // Draws the overlay through the painter and flushes it, noting its own draw calls.
    void drawOn(Painter& painter);

    double fps() const { return fps_; }
    int drawCalls() const { return drawCalls_; }
    // Megabytes, negative when unknown.
    double memory() const { return memory_; }
    const std::string& text() const { return text_; }

    // Resident memory of this process in megabytes; negative when the system does not say.
    static double residentMemory();

private:
    void updateText();
    int counted() const { return counter_ ? counter_() : 0; }

    DrawCallCounter counter_;
    std::shared_ptr<BitmapFont> font_;
    std::shared_ptr<Quad> background_;
    std::shared_ptr<TextMeshBatch> glyphs_;
    std::string text_;
    double windowStartMs_ = -1;
    int windowFrames_ = 0;
    double fps_ = 0;
    int drawCalls_ = 0;
    int ownCalls_ = 0;
    double memory_ = -1;
};

} // namespace kit::display
