#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/display/RenderBackend.h"

namespace kit::display {

// One recorded draw. Position and size are the bounds in target coordinates.
struct DrawRecord {
    DrawKind kind = DrawKind::Mesh;
    std::string texture;    // texture name, "#<id>" when unnamed, "" when untextured
    unsigned textureId = 0; // 0 when untextured
    float x = 0, y = 0, width = 0, height = 0;
    float alpha = 1;
    int frame = 0;
    std::string text;
    std::string target; // "screen" or the render texture's name ("#<id>" unnamed)
    gpu::BlendMode blend = gpu::BlendMode::Normal;
    std::uint32_t color = 0;        // first vertex colour; the clear colour for Clear
    std::string style = "standard"; // the mesh style's name
};

// Lists every draw in order instead of drawing pixels, for layout tests. A mesh
// batch is listed as its parts, one record each, unless its drawKind() is not
// MeshBatch (a text batch is one Text record). Draws into a mask are not listed.
class RecordingBackend : public RenderBackend {
public:
    const std::vector<DrawRecord>& records() const { return records_; }
    void reset() { records_.clear(); }
    // Records of one kind / with one texture name, in order.
    std::vector<DrawRecord> ofKind(DrawKind kind) const;
    std::vector<DrawRecord> withTexture(const std::string& name) const;

    void setScreenSize(float, float) override {}
    void setTarget(RenderTexture* target) override;
    void clear(std::uint32_t rgb, float alpha) override;
    void drawMesh(const MeshDraw& draw) override;
    void setScissor(const std::optional<gpu::Rect>&) override {}
    void beginMask(bool) override { ++maskWriting_; }
    void endMask(bool) override {
        if (maskWriting_ > 0) --maskWriting_;
    }
    void popMask() override {}
    void flush() override {}
    void setFrame(int frame) override { frame_ = frame; }

    static std::string textureLabel(const Texture* texture);

private:
    void add(DrawRecord record);
    std::vector<DrawRecord> records_;
    std::string target_ = "screen";
    int frame_ = 0;
    int maskWriting_ = 0;
};

} // namespace kit::display
