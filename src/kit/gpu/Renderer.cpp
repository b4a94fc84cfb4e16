/*
 * Gathers triangles into batches that share texture, smoothing, blend mode and shading, and sends
 * them to GL as late as it can. drawTriangles queues; flush draws the queue in order and empties
 * it. Changes of target, scissor or mask flush first, because queued triangles must be drawn under
 * the state they were queued in. Masks live in the stencil buffer and follow a fixed order:
 * beginMask, draws that form the shape, endMask, clipped draws, popMask. Before a batch is drawn,
 * the target, scissor and stencil state is applied again from the members, which are the authority
 * on it.
 */
#include "kit/gpu/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kit/gpu/GlContext.h"
#include "kit/log/Log.h"

namespace kit::gpu {

namespace {

// Limits joining only: a single draw with more vertices than this still gets a batch of its own.
// Indices are 32 bits wide, so such a batch can still be addressed.
constexpr std::size_t kBatchVertices = 1 << 16;

const char* kVertexShader = R"(#version 330 core
in vec2 aPosition;
in vec2 aTexCoord;
in vec4 aColor;
uniform vec4 uProjection;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
}
)";

// Vertex colours arrive premultiplied, so a plain product with a premultiplied texel stays
// premultiplied.
const char* kFragmentShader = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vTexCoord) * vColor;
}
)";

// Coverage from a distance field: the edge at uThreshold, a linear fade over uEdgeWidth
// field units (one target pixel). Premultiplied pages keep the field in red both for
// grey pages and for white pages with the field in alpha.
const char* kDistanceFieldShader = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uThreshold;
uniform float uEdgeWidth;
uniform bool uMultiChannel;
out vec4 fragColor;
float median(vec3 v) {
    return max(min(v.r, v.g), min(max(v.r, v.g), v.b));
}
void main() {
    vec4 texel = texture(uTexture, vTexCoord);
    float d = uMultiChannel ? median(texel.rgb) : texel.r;
    float coverage = clamp((d - uThreshold) / max(uEdgeWidth, 1e-5) + 0.5, 0.0, 1.0);
    fragColor = vColor * coverage;
}
)";

struct BlendFactors {
    GLenum src, dst;
};

// Sources are premultiplied, which is why Normal takes the source at GL_ONE: half-transparent red
// (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5, 1).
BlendFactors factorsOf(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add: return {GL_ONE, GL_ONE};
    case BlendMode::Multiply: return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen: return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    case BlendMode::None: return {GL_ONE, GL_ZERO};
    case BlendMode::Erase: return {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Auto:
    case BlendMode::Normal: break;
    }
    return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
}

GLint roundToInt(float v) { return static_cast<GLint>(std::lround(v)); }

} // namespace

// Premultiplies the colour: 0xFF8000 at alpha 0.5 becomes about (0.5, 0.25, 0, 0.5).
Vertex makeVertex(float x, float y, float u, float v, std::uint32_t rgb, float alpha) {
    float r = static_cast<float>((rgb >> 16) & 0xFF) / 255.0f;
    float g = static_cast<float>((rgb >> 8) & 0xFF) / 255.0f;
    float b = static_cast<float>(rgb & 0xFF) / 255.0f;
    return Vertex{x, y, u, v, r * alpha, g * alpha, b * alpha, alpha};
}

std::unique_ptr<Renderer> Renderer::create(std::string& error) {
    if (!glContextCurrent()) {
        error = "no current GL context";
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->init(error)) return nullptr;
    Renderer* renderer = r.get();
    // A batch samples its texture only when drawn, so the queue is flushed before an upload
    // changes pixels it still needs. The hook holds a bare pointer, which the destructor has to
    // unregister.
    Texture::setBeforeUpload(renderer, [renderer] { renderer->flush(); });
    return r;
}

bool Renderer::link(Program& program, const char* fragmentSource, std::string& error) {
    program.shader = ShaderProgram::create(kVertexShader, fragmentSource, error);
    if (!program.shader) return false;
    program.projection = program.shader->uniform("uProjection");
    program.threshold = program.shader->uniform("uThreshold");
    program.edgeWidth = program.shader->uniform("uEdgeWidth");
    program.multiChannel = program.shader->uniform("uMultiChannel");
    program.constants = program.shader->uniform("uConstants");
    // glUniform1i acts on the program in use, so this comes first. The sampler is set once, as
    // textures are bound to unit 0 for drawing.
    program.shader->use();
    glUniform1i(program.shader->uniform("uTexture"), 0);
    return true;
}

// Uniform values belong to a program, so the current projection is sent at every switch; another
// program may still hold that of an earlier target.
void Renderer::use(const Program& program) const {
    program.shader->use();
    glUniform4f(program.projection, projection_[0], projection_[1], projection_[2], projection_[3]);
}

bool Renderer::init(std::string& error) {
    if (!link(distanceField_, kDistanceFieldShader, error)) return false;
    if (!link(standard_, kFragmentShader, error)) return false;
    // Used where a draw has no usable texture: multiplying by white leaves the vertex colour as it
    // is.
    white_ = Texture::fromBitmap(Bitmap(1, 1, 0xFFFFFFFF), TextureSmoothing::None, true);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array records the index buffer binding and, for the attributes, the buffer bound
    // when their pointers are set. All three objects must therefore be bound before the pointers
    // below.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    return true;
}

Renderer::~Renderer() {
    // Comes before the context check, since the hook must go even when there is nothing left to
    // free in GL. Batches still queued are dropped, not drawn.
    Texture::clearBeforeUpload(this);
    if (!glContextCurrent()) return;
    if (ibo_ != 0) glDeleteBuffers(1, &ibo_);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

// A null target means the window, with the sizes last given to setScreen. Units of zero or less
// mean one unit per target pixel. The scissor is dropped because its rectangle was in the old
// target's units.
void Renderer::setTarget(RenderTarget* target, float unitsWide, float unitsHigh) {
    flush();
    target_ = target;
    targetUnitsWide_ = unitsWide;
    targetUnitsHigh_ = unitsHigh;
    scissor_.reset();
    applyTarget();
}

void Renderer::setScreen(float logicalWidth, float logicalHeight, const Rect& viewport,
                         int windowWidth, int windowHeight) {
    flush();
    target_ = nullptr;
    // Both sizes are divisors in applyTarget and applyScissor, so zero or less becomes 1.
    logicalWidth_ = logicalWidth > 0 ? logicalWidth : 1;
    logicalHeight_ = logicalHeight > 0 ? logicalHeight : 1;
    viewport_ = viewport;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    scissor_.reset();
    applyTarget();
}

void Renderer::setScreen(int windowWidth, int windowHeight) {
    setScreen(static_cast<float>(windowWidth), static_cast<float>(windowHeight),
              Rect{0, 0, static_cast<float>(windowWidth), static_cast<float>(windowHeight)},
              windowWidth, windowHeight);
}

// Brings GL in line with the members without flushing, so callers that change those members flush
// beforehand. It ends with the standard program in use; other shading must be chosen after it.
void Renderer::applyTarget() {
    if (target_ != nullptr) {
        target_->bind();
        float w = targetUnitsWide_ > 0 ? targetUnitsWide_ : static_cast<float>(target_->width());
        float h = targetUnitsHigh_ > 0 ? targetUnitsHigh_ : static_cast<float>(target_->height());
        // Row 0 of a target is the top of the picture.
        const float p[4] = {2.0f / w, 2.0f / h, -1.0f, -1.0f};
        std::copy(p, p + 4, projection_);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // viewport_ counts y from the top of the window, GL from the bottom: in a window 600 high,
        // y = 40 with height 500 gives 600 - 40 - 500 = 60.
        glViewport(roundToInt(viewport_.x),
                   roundToInt(windowHeight_ - viewport_.y - viewport_.height),
                   roundToInt(viewport_.width), roundToInt(viewport_.height));
        // The negative y scale puts the top of the picture at the top of the window: with a
        // logical height of 100, y = 0 maps to 1 and y = 100 to -1.
        const float p[4] = {2.0f / logicalWidth_, -2.0f / logicalHeight_, -1.0f, 1.0f};
        std::copy(p, p + 4, projection_);
    }
    use(standard_);
    applyScissor();
    applyStencil();
}

void Renderer::applyScissor() {
    if (!scissor_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    const Rect& r = *scissor_;
    if (target_ != nullptr) {
        const float sx = targetUnitsWide_ > 0 ? target_->width() / targetUnitsWide_ : 1;
        const float sy = targetUnitsHigh_ > 0 ? target_->height() / targetUnitsHigh_ : 1;
        // Edges are rounded, not sizes, so neighbouring rectangles meet without gap or overlap: at
        // scale 1.5, units 0..1 and 1..2 become pixels 0..2 and 2..3. GL rejects negative sizes,
        // hence the clamp to 0.
        GLint x0 = roundToInt(r.x * sx), y0 = roundToInt(r.y * sy);
        glScissor(x0, y0, std::max(0, roundToInt(r.right() * sx) - x0),
                  std::max(0, roundToInt(r.bottom() * sy) - y0));
        return;
    }
    float sx = viewport_.width / logicalWidth_, sy = viewport_.height / logicalHeight_;
    GLint x0 = roundToInt(viewport_.x + r.x * sx), x1 = roundToInt(viewport_.x + r.right() * sx);
    GLint top = roundToInt(viewport_.y + r.y * sy),
          bottom = roundToInt(viewport_.y + r.bottom() * sy);
    // Window rows count from the bottom in GL, so the lower edge gives the origin. Targets keep
    // the top row first and need no such turn.
    glScissor(x0, windowHeight_ - bottom, std::max(0, x1 - x0), std::max(0, bottom - top));
}

namespace {
// Splits the 8-bit stencil value: the top bit marks cover while a mask is being drawn, the seven
// low bits count nested levels up to 127.
constexpr GLuint kCoverBit = 0x80;
constexpr GLuint kLevelBits = 0x7F;
} // namespace

void Renderer::applyStencil() {
    if (maskPhase_ == MaskPhase::None) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    if (maskPhase_ == MaskPhase::Writing) {
        // The low bits hold the mask level, the top bit marks the new mask's cover until
        // endMask turns it into the next level.
        glStencilMask(kCoverBit);
        // The test ignores the cover bit, but the reference carries it so that GL_REPLACE can
        // write it. At depth 1 the reference is 0x81: a pixel at 0x01 becomes 0x81, while one at
        // 0x00 lies outside the enclosing mask and stays.
        glStencilFunc(GL_EQUAL, kCoverBit | maskDepth_, kLevelBits);
        // Inverting toggles the cover bit, so a pixel covered twice ends up uncovered, which is
        // the even-odd rule.
        glStencilOp(GL_KEEP, GL_KEEP, maskEvenOdd_ ? GL_INVERT : GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    } else {
        glStencilMask(0xFF);
        // Only pixels that lie inside every open mask have reached the current depth.
        glStencilFunc(GL_EQUAL, maskDepth_, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

void Renderer::applyBlend(BlendMode blend) {
    BlendFactors f = factorsOf(blend);
    glEnable(GL_BLEND);
    glBlendFunc(f.src, f.dst);
}

void Renderer::clear(std::uint32_t rgb, float alpha) {
    // Draws queued before the clear would otherwise appear on top of it.
    flush();
    if (target_ != nullptr) {
        target_->clear(rgb, alpha);
    } else {
        // Binds the whole window and not just viewport_, so the margins around the viewport are
        // cleared too.
        RenderTarget::bindScreen(windowWidth_, windowHeight_);
        RenderTarget::clearBound(rgb, alpha);
    }
    // A clear also empties the stencil: open masks no longer hold.
    maskDepth_ = 0;
    maskPhase_ = MaskPhase::None;
    applyTarget();
}

namespace {

// Drawn areas that touch count as overlapping: a shared edge may still share pixels.
bool overlap(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

// Needs at least one vertex, which drawTriangles makes sure of. Vertices that no index names count
// as well, so the area can come out larger than what is drawn.
Rect areaOf(const Vertex* vertices, std::size_t count) {
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (std::size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].x);
        x1 = std::max(x1, vertices[i].x);
        y0 = std::min(y0, vertices[i].y);
        y1 = std::max(y1, vertices[i].y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return Rect{x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}

// How far back a draw looks for a batch to join, and how many drawn areas it compares with
// in all before it gives up and keeps its place; both bound the cost per draw.
constexpr std::size_t kLookBack = 16;
constexpr std::size_t kAreasCompared = 1024;

} // namespace

// Answers true when in doubt: if the areas left to compare exceed the budget, the batch counts as
// overlapping. The budget is shared by the whole search, so after a batch of 1000 areas 24 of the
// 1024 remain, and a batch of 30 whose bounds overlap then ends it. Batches rejected by their
// bounds cost nothing.
bool Renderer::Batch::covers(const Rect& area, std::size_t& budget) const {
    if (!overlap(bounds, area)) return false;
    if (areas.size() > budget) return true;
    budget -= areas.size();
    for (const Rect& a : areas)
        if (overlap(a, area)) return true;
    return false;
}

Renderer::Batch& Renderer::batchFor(Texture* texture, TextureSmoothing smoothing, BlendMode blend,
                                    const ShadingStyle& style, std::size_t vertexCount,
                                    const Rect& area) {
    // Auto and Normal draw alike, so treating them as one lets them share a batch.
    if (blend == BlendMode::Auto) blend = BlendMode::Normal;
    std::size_t budget = kAreasCompared;
    // Walks back from the newest batch. Joining an older one draws these triangles before the
    // batches in between, which changes nothing as long as none of them overlaps the area: for
    // icon, text, icon, the second icon joins the first if it stays clear of the text.
    for (std::size_t i = pending_; i-- > 0 && pending_ - i <= kLookBack;) {
        Batch& b = batches_[i];
        // Comparing addresses is enough, because a queued batch keeps its texture alive and the
        // address cannot be reused meanwhile.
        const bool same = b.texture.get() == texture && b.smoothing == smoothing &&
                          b.blend == blend && b.style == style;
        if (same && b.vertices.size() + vertexCount <= kBatchVertices) return b;
        // A matching batch that is full also ends the search, since going further back would draw
        // this area ahead of it unchecked.
        if (same || b.covers(area, budget)) break;
    }
    // Entries beyond pending_ are emptied batches kept for reuse with their memory. Growing the
    // vector can move its elements, so the reference is taken afterwards and a returned one holds
    // only until the next call.
    if (pending_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[pending_++];
    // Requires a texture owned by a shared_ptr, and keeps it alive until the flush even if the
    // caller lets go.
    b.texture = texture->shared_from_this();
    b.smoothing = smoothing;
    b.blend = blend;
    b.style = style;
    // Replaces the bounds of the entry's previous use, which the caller's unite would otherwise
    // take in.
    b.bounds = area;
    return b;
}

void Renderer::drawTriangles(const Vertex* vertices, std::size_t vertexCount,
                             const std::uint32_t* indices, std::size_t indexCount, Texture* texture,
                             TextureSmoothing smoothing, BlendMode blend,
                             const ShadingStyle& style) {
    if (vertexCount == 0 || indexCount < 3) return;
    if (texture == nullptr || texture->disposed()) texture = white_.get();
    const Rect area = areaOf(vertices, vertexCount);
    Batch& batch = batchFor(texture, smoothing, blend, style, vertexCount, area);
    // Bounds and areas are recorded so that later draws can tell whether they may be moved ahead
    // of this batch.
    batch.bounds = unite(batch.bounds, area);
    batch.areas.push_back(area);
    // Read before the vertices are appended: in a batch already holding 4 vertices, indices 0, 1,
    // 2 become 4, 5, 6.
    auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices, vertices + vertexCount);
    // One or two indices left over at the end form no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        // A triangle naming a vertex that does not exist is dropped.
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount ||
            indices[i + 2] >= vertexCount)
            continue;
        batch.indices.push_back(base + indices[i]);
        batch.indices.push_back(base + indices[i + 1]);
        batch.indices.push_back(base + indices[i + 2]);
    }
}

// Corners are transformed here on the CPU, so quads with different matrices can share a batch.
void Renderer::drawQuad(const Matrix& m, const Rect& r, std::uint32_t rgb, float alpha,
                        Texture* texture, const Rect& uv, TextureSmoothing smoothing,
                        BlendMode blend) {
    const float xs[2] = {r.x, r.right()};
    const float ys[2] = {r.y, r.bottom()};
    const float us[2] = {uv.x, uv.right()};
    const float vs[2] = {uv.y, uv.bottom()};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks right over left and bit 1 bottom over top, giving 0 top left, 1 top
        // right, 2 bottom left, 3 bottom right.
        float x = xs[i & 1], y = ys[i >> 1];
        v[i] =
            makeVertex(static_cast<float>(m.transformX(x, y)),
                       static_cast<float>(m.transformY(x, y)), us[i & 1], vs[i >> 1], rgb, alpha);
    }
    static const std::uint32_t kIndices[6] = {0, 1, 2, 1, 3, 2};
    drawTriangles(v, 4, kIndices, 6, texture, smoothing, blend);
}

void Renderer::setScissor(const std::optional<Rect>& rect) {
    // Setting the same rectangle again must not cost a flush, which would split batches.
    if (rect == scissor_) return;
    flush();
    scissor_ = rect;
    applyScissor();
}

// Draws queued so far are still meant to be seen, so they go out first. From here until endMask,
// draws only mark cover in the stencil.
void Renderer::beginMask(bool evenOdd) {
    flush();
    maskEvenOdd_ = evenOdd;
    maskPhase_ = MaskPhase::Writing;
    applyStencil();
}

void Renderer::endMask(bool inverted) {
    if (maskPhase_ != MaskPhase::Writing) return;
    // Draws the queued mask shapes while the phase is still Writing, so they set cover bits and no
    // colour.
    flush();
    // Both fills must reach the whole target, not just the part inside the scissor; colour writes
    // are still off from the writing phase.
    glDisable(GL_SCISSOR_TEST);
    // The covered pixels of this level (or, inverted, the uncovered ones) go up a level...
    glStencilMask(kLevelBits);
    // At depth 0 a covered pixel holds 0x80 and an uncovered one 0x00. Normally 0x80 passes and
    // becomes 0x81, then 0x01 once the mark is cleared; inverted, 0x00 becomes 0x01 and 0x80 falls
    // back to 0x00.
    glStencilFunc(GL_EQUAL, inverted ? maskDepth_ : (kCoverBit | maskDepth_), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    fillTarget();
    // ...and the cover marks are cleared everywhere.
    glStencilMask(kCoverBit);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
    fillTarget();
    applyScissor();
    // Raised only after the fills, whose reference values use the outer depth.
    ++maskDepth_;
    maskPhase_ = MaskPhase::Testing;
    applyStencil();
}

void Renderer::popMask() {
    // clear resets the depth to 0, so pops for masks opened before it end here.
    if (maskDepth_ == 0) return;
    // The clipped draws must go out at the old level. Flushing also sets stencil state of its own,
    // so the settings below have to follow it.
    flush();
    // Lower every stencil value above the outer level back to it.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    // GL_LESS passes where the reference is below the stored value: leaving depth 2 the reference
    // is 1, so pixels at 2 drop to 1 while those at 1 or 0 stay.
    glStencilFunc(GL_LESS, maskDepth_ - 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The fill is opaque white and must touch the stencil only.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_SCISSOR_TEST);
    fillTarget();
    --maskDepth_;
    maskPhase_ = maskDepth_ > 0 ? MaskPhase::Testing : MaskPhase::None;
    applyScissor();
    applyStencil();
}

// Draws one quad over the whole logical area at once, past the queue, so callers flush first and
// set up stencil and colour masks themselves. It reuses the batch buffers, which is fine because
// every draw uploads its data again.
void Renderer::fillTarget() {
    float w = !target_               ? logicalWidth_
              : targetUnitsWide_ > 0 ? targetUnitsWide_
                                     : static_cast<float>(target_->width());
    float h = !target_               ? logicalHeight_
              : targetUnitsHigh_ > 0 ? targetUnitsHigh_
                                     : static_cast<float>(target_->height());
    Vertex v[4] = {makeVertex(0, 0, 0, 0, 0xFFFFFF, 1), makeVertex(w, 0, 1, 0, 0xFFFFFF, 1),
                   makeVertex(0, h, 0, 1, 0xFFFFFF, 1), makeVertex(w, h, 1, 1, 0xFFFFFF, 1)};
    const std::uint32_t idx[6] = {0, 1, 2, 1, 3, 2};
    // The last batch may have left another program in use.
    use(standard_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(v), v, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(idx), idx, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, white_->id());
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
}

void Renderer::flush() {
    for (std::size_t i = 0; i < pending_; ++i) {
        Batch& b = batches_[i];
        const int limit = drawCallLimit();
        // A negative limit means none. Batches over the limit are skipped but still emptied below;
        // mask fills raise the count too, without being held back by it. Indices are empty when
        // all the triangles of a batch were dropped.
        if (!b.indices.empty() && !(limit >= 0 && drawCalls_ >= limit)) drawBatch(b);
        b.vertices.clear();
        b.indices.clear();
        b.areas.clear();
        // Releases the queue's hold on the texture, while the cleared vectors keep their memory
        // for the next batches.
        b.texture.reset();
    }
    pending_ = 0;
}

// Order matters: applyTarget selects the standard program, and applyShading then replaces it where
// the style asks for another.
void Renderer::drawBatch(Batch& batch) {
    applyTarget();
    applyShading(batch.style);
    applyBlend(batch.blend);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Checked again here because the texture may have been disposed after it was queued.
    Texture* texture =
        batch.texture && !batch.texture->disposed() ? batch.texture.get() : white_.get();
    texture->setSmoothing(batch.smoothing);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->id());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // GL copies the data during the call, so flush can clear the vectors right afterwards.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint32_t)),
                 batch.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
}

void Renderer::applyShading(const ShadingStyle& style) {
    if (style.kind == ShadingStyle::Kind::Program && style.fragmentSource) {
        auto [it, fresh] = programs_.try_emplace(style.fragmentSource);
        std::string error;
        // Programs are built on first use. A failed build keeps its entry with a null shader, so
        // it is tried and logged once, and its batches are drawn with the standard program.
        if (fresh && !link(it->second, style.fragmentSource, error))
            log::Log::error("A filter's program does not build: " + error);
        if (!it->second.shader) return;
        use(it->second);
        // Sends four vec4 values, so the constants must hold at least 16 floats.
        glUniform4fv(it->second.constants, 4, style.constants.data());
        return;
    }
    if (style.kind != ShadingStyle::Kind::DistanceField) return;
    use(distanceField_);
    // With threshold 0.5 and edge width 0.1, a field value of 0.45 gives coverage 0, 0.5 gives 0.5
    // and 0.55 gives 1.
    glUniform1f(distanceField_.threshold, style.threshold);
    glUniform1f(distanceField_.edgeWidth, style.edgeWidth);
    glUniform1i(distanceField_.multiChannel, style.multiChannel ? 1 : 0);
}

// Flushes first so that the picture includes queued draws. For the window it reads the full window
// size, not just the viewport.
Bitmap Renderer::readPixels() {
    flush();
    if (target_ != nullptr) return target_->readPixels();
    return RenderTarget::readScreen(windowWidth_, windowHeight_);
}

} // namespace kit::gpu
