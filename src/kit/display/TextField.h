#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/display/BitmapCharLocation.h"
#include "kit/display/Sprite.h"
#include "kit/display/TextCompositor.h"
#include "kit/display/TextFormat.h"
#include "kit/display/TextOptions.h"

namespace kit::display {

// A box of text drawn by the compositor registered for its format's font. Its glyphs
// live in a container of mesh batches, one per glyph source; a visible fraction
// (percent) shows only the first glyphs. The text is composed again when the text,
// format, options, box size or fraction change.
class TextField : public Sprite {
public:
    TextField(float width, float height, std::string text = "", TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    const TextOptions& options() const { return options_; }
    void setOptions(const TextOptions& options);
    bool wordWrap() const { return options_.wordWrap; }
    void setWordWrap(bool on);
    bool autoScale() const { return options_.autoScale; }
    void setAutoScale(bool on);
    double percent() const { return percent_; }
    void setPercent(double fraction);
    // Glyph positions a caller laid out itself, kept for readers of the field; null by default.
    const std::shared_ptr<std::vector<BitmapCharLocation>>& overrideCharLocations() const {
        return overrideCharLocations_;
    }
    void setOverrideCharLocations(std::shared_ptr<std::vector<BitmapCharLocation>> locations) {
        overrideCharLocations_ = std::move(locations);
    }
    // The layout box (not the drawn text's size).
    float boxWidth() const { return boxWidth_; }
    float boxHeight() const { return boxHeight_; }
    void setBoxWidth(float w);
    void setBoxHeight(float h);

    // The bounds of the drawn glyphs in the field's coordinates.
    gpu::Rect textBounds();
    Sprite& meshBatchContainer() { return *container_; }
    void recompose();

    gpu::Rect bounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

    // Compositors by font name; a later registration under a name replaces the earlier.
    static void registerCompositor(std::shared_ptr<TextCompositor> compositor,
                                   const std::string& fontName);
    static void unregisterCompositor(const std::string& fontName);
    static std::shared_ptr<TextCompositor> getCompositor(const std::string& fontName);
    // The compositor a format is drawn with: its font's, else the TrueType compositor for
    // a registered TrueType font of that name, else the built-in font.
    static std::shared_ptr<TextCompositor> compositorFor(const std::string& fontName);
    // Forgets every compositor and the content scale (tests, or before the GL context goes
    // away).
    static void reset();

    // Window pixels per logical unit of the screen. Every composition sets the options'
    // texture scale to it, so text rendered into textures stays sharp on a scaled-up
    // screen; fields compose again when it changes. 0 or below counts as 1.
    static double contentScaleFactor();
    static void setContentScaleFactor(double factor);

private:
    void setRequiresRecomposition() { dirty_ = true; }
    void recomposeIfNeeded() const;

    std::string text_;
    TextFormat format_;
    TextOptions options_;
    double percent_ = 1.0;
    std::shared_ptr<std::vector<BitmapCharLocation>> overrideCharLocations_;
    float boxWidth_, boxHeight_;
    std::shared_ptr<Sprite> container_;
    mutable bool dirty_ = true;
    double composedScale_ = 0;
};

} // namespace kit::display
