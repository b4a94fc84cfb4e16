#pragma once

#include <string>

#include "game/ui/ShownButtons.h"
#include "kit/gpu/Bitmap.h"
#include "support/game/ScreenLayout.h"

// The labels of the buttons the last frame showed, read on a shot of a 1280 x 720 window of
// the 3840 x 2160 stage.
struct ButtonLabels {
    // The labels found on their plates.
    int found = 0;
    // One line a fault: a label reaching within 12 pixels of its plate's ends, or, with a
    // least height, whose white letters stand shorter.
    std::string faults;

    static ButtonLabels read(const ScreenLayout& layout, const kit::gpu::Bitmap& shot,
                             int leastink = 0) {
        ButtonLabels out;
        for (const auto& e : ShownButtons::shown())
            for (const auto& b : layout.textsat(e.label, e.x / 3, e.y / 3, e.w / 3, e.h / 3)) {
                ++out.found;
                const int ink = ScreenLayout::inkrows(shot, b, 0xFFFFFF);
                if (ink < leastink)
                    out.faults += b.what + ": letters " + std::to_string(ink) + " px\n";
                if (b.lettersleft < e.x / 3 + 12 || b.lettersright > (e.x + e.w) / 3 - 12)
                    out.faults += b.what + ": at its plate's ends\n";
            }
        return out;
    }
};
