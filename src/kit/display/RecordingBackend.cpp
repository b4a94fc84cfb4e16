/*
 * Turns backend calls into a list of DrawRecords. setFrame and setTarget only store state, which
 * add stamps onto each record as it is appended, so a record keeps the frame and target that were
 * current when it was made. clear and drawMesh build the records; ofKind and withTexture return
 * copies in recorded order.
 */
#include "kit/display/RecordingBackend.h"

#include "kit/display/MeshBatch.h"
#include "kit/display/RenderTexture.h"

namespace kit::display {

std::string RecordingBackend::textureLabel(const Texture* texture) {
    if (texture == nullptr) return {};
    if (!texture->name().empty()) return texture->name();
    // Appended rather than "#" + ..., which GCC 12 warns about wrongly at -O2 (-Wrestrict).
    std::string label = "#";
    label += std::to_string(texture->id());
    return label;
}

void RecordingBackend::setTarget(RenderTexture* target) {
    // Kept as text, so records made later do not read the target again.
    target_ = target ? textureLabel(target) : "screen";
}

void RecordingBackend::add(DrawRecord record) {
    record.frame = frame_;
    record.target = target_;
    records_.push_back(std::move(record));
}

void RecordingBackend::clear(std::uint32_t rgb, float alpha) {
    DrawRecord r;
    r.kind = DrawKind::Clear;
    r.alpha = alpha;
    r.color = rgb;
    add(std::move(r));
}

void RecordingBackend::drawMesh(const MeshDraw& draw) {
    // maskWriting_ counts nested beginMask calls, so meshes stay unlisted until the outermost
    // endMask. clear has no such test and is recorded even then.
    if (maskWriting_ > 0) return;
    // A plain batch lists its parts; one that names another kind (a text field's
    // glyphs) is one draw of that kind.
    const auto* batch =
        draw.kind == DrawKind::MeshBatch ? dynamic_cast<const MeshBatch*>(draw.mesh) : nullptr;
    // draw.mesh must not be null; it is read from here on without a test.
    const std::string style = draw.mesh->style() ? draw.mesh->style()->name() : "standard";
    if (batch != nullptr) {
        for (const MeshBatch::Part& part : batch->parts()) {
            DrawRecord r;
            r.style = style;
            r.kind = part.kind;
            r.texture = textureLabel(part.texture.get());
            r.textureId = part.texture ? part.texture->id() : 0;
            // Part bounds are in the batch's own space; the draw's matrix takes them to target
            // coordinates.
            gpu::Rect b = draw.matrix.transformRect(part.bounds);
            r.x = b.x, r.y = b.y, r.width = b.width, r.height = b.height;
            // A part at 0.5 in a batch drawn at 0.5 is recorded as 0.25.
            r.alpha = part.alpha * draw.alpha;
            r.text = part.text;
            r.blend = draw.blend;
            r.color = part.color;
            add(std::move(r));
        }
        return;
    }
    const Mesh& mesh = *draw.mesh;
    DrawRecord r;
    r.kind = draw.kind;
    r.texture = textureLabel(mesh.texture().get());
    r.textureId = mesh.texture() ? mesh.texture()->id() : 0;
    gpu::Rect b = mesh.boundsThrough(draw.matrix);
    r.x = b.x, r.y = b.y, r.width = b.width, r.height = b.height;
    r.alpha = draw.alpha;
    r.text = std::string(draw.text);
    r.blend = draw.blend;
    r.color = mesh.color();
    r.style = style;
    add(std::move(r));
}

std::vector<DrawRecord> RecordingBackend::ofKind(DrawKind kind) const {
    std::vector<DrawRecord> out;
    for (const auto& r : records_) {
        if (r.kind == kind) out.push_back(r);
    }
    return out;
}

std::vector<DrawRecord> RecordingBackend::withTexture(const std::string& name) const {
    std::vector<DrawRecord> out;
    for (const auto& r : records_) {
        if (r.texture == name) out.push_back(r);
    }
    return out;
}

} // namespace kit::display
