/*
 * Builds display trees, renders them into a recording backend and compares the resulting draw
 * records with expected order, geometry, alpha, text and target. A stage frame goes through the
 * painter to the backend, which keeps one record per draw, so no GPU is needed. Other tests query
 * the tree directly for parents, indices, bounds and matrices. The last test checks a container
 * against a plain vector over thousands of pseudo-random moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/display/Image.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/Painter.h"
#include "kit/display/Quad.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Sprite.h"
#include "kit/display/Stage.h"
#include "kit/display/Texture.h"

using namespace kit::display;

namespace {

class DisplayList : public ::testing::Test {
protected:
    // Draws into a RenderTexture take no painter argument, so they reach this fixture's painter by
    // its being current.
    DisplayList() { painter.makeCurrent(); }

    static std::shared_ptr<Quad> named(const std::string& name, float w = 1, float h = 1) {
        auto q = std::make_shared<Quad>(w, h);
        q->setName(name);
        return q;
    }
    // Frame the stage and list the colours of the quads drawn, as their names.
    std::vector<std::string> drawnNames() {
        // Drops the records of earlier frames, so the list describes this frame alone.
        recording.reset();
        stage.renderFrame(painter);
        std::vector<std::string> names;
        for (const DrawRecord& r : recording.records()) {
            // A quad of colour 4 is listed as "4". The stage's clear also carries a colour, its
            // background, and would otherwise show up as a name.
            if (r.kind != DrawKind::Clear) names.push_back(std::to_string(r.color));
        }
        return names;
    }
    std::shared_ptr<Quad> coloured(std::uint32_t rgb) {
        auto q = std::make_shared<Quad>(1, 1, rgb);
        return q;
    }

    // Must be declared before the painter, which is constructed from it and destroyed first.
    RecordingBackend recording;
    Painter painter{recording};
    Stage stage{100, 50, 0x102030};
};

TEST_F(DisplayList, DrawsInChildOrderAndReAddingMovesToTop) {
    auto a = coloured(1), b = coloured(2), d = coloured(4);
    auto c = std::make_shared<Sprite>();
    c->addChild(d);
    stage.addChild(a);
    stage.addChild(b);
    stage.addChild(c);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"1", "2", "4"}));
    stage.addChild(a);
    // Adding a child that is already here moves it, so the count stays 3.
    EXPECT_EQ(stage.numChildren(), 3);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"2", "4", "1"}));
    stage.addChildAt(a, 0);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"1", "2", "4"}));
    // Moving into another container takes it out of the first.
    c->addChild(b);
    EXPECT_EQ(stage.numChildren(), 2);
    EXPECT_EQ(b->parent(), c.get());
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"1", "4", "2"}));
}

TEST_F(DisplayList, RefusesCycles) {
    auto outer = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    // inner already sits inside outer, so accepting this would make each the ancestor of the
    // other. A refused add returns null and leaves the tree as it was.
    EXPECT_EQ(inner->addChild(outer), nullptr);
    EXPECT_EQ(outer->addChild(std::shared_ptr<DisplayObject>(outer)), nullptr);
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(outer->addChild(nullptr), nullptr);
}

TEST_F(DisplayList, DisposeAndDestructionDetach) {
    auto a = coloured(1), b = coloured(2);
    auto group = std::make_shared<Sprite>();
    auto inGroup = coloured(3);
    group->addChild(inGroup);
    stage.addChild(a);
    stage.addChild(b);
    stage.addChild(group);
    // The local pointer keeps the object alive after the stage lets go, so its state can still be
    // checked.
    a->dispose();
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(a->disposed());
    a->dispose(); // twice is harmless
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"2", "3"}));
    // Disposing a container disposes and detaches its children.
    group->dispose();
    EXPECT_EQ(inGroup->parent(), nullptr);
    EXPECT_TRUE(inGroup->disposed());
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"2"}));
    // A destroyed container leaves no dangling parent behind.
    auto orphan = coloured(5);
    {
        auto temp = std::make_shared<Sprite>();
        temp->addChild(orphan);
    }
    EXPECT_EQ(orphan->parent(), nullptr);
    // The true argument asks for disposal as well as removal.
    b->removeFromParent(true);
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_TRUE(b->disposed());
}

TEST_F(DisplayList, ChildAccessors) {
    auto a = named("a"), b = named("b"), c = named("c");
    Sprite s;
    s.addChild(a);
    s.addChild(b);
    s.addChildAt(c, 1);
    // The insert at 1 pushed b up, so the order is a, c, b. Index 3 is one past the end and gives
    // null, as a negative index does.
    EXPECT_EQ(s.getChildAt(1), c.get());
    EXPECT_EQ(s.getChildAt(3), nullptr);
    EXPECT_EQ(s.getChildAt(-1), nullptr);
    EXPECT_EQ(s.getChildByName("b"), b.get());
    EXPECT_EQ(s.getChildIndex(b.get()), 2);
    s.swapChildren(a.get(), b.get());
    EXPECT_EQ(s.getChildIndex(a.get()), 2);
    // The removed child is handed back as an owning pointer; once it is gone, a second removal
    // gives null.
    EXPECT_EQ(s.removeChild(c.get()), c);
    EXPECT_EQ(s.removeChild(c.get()), nullptr);
    s.removeChildren();
    EXPECT_EQ(s.numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(DisplayList, RecordsPositionSizeAlphaAndFrame) {
    auto group = std::make_shared<Sprite>();
    group->setPosition(10, 20);
    group->setScale(2);
    group->setAlpha(0.5f);
    auto q = std::make_shared<Quad>(3, 4);
    q->setPosition(1, 1);
    q->setAlpha(0.5f);
    group->addChild(q);
    auto hidden = std::make_shared<Quad>(3, 4);
    hidden->setVisible(false);
    group->addChild(hidden);
    stage.addChild(group);
    stage.renderFrame(painter);
    // Two frames are drawn so that the frame numbers can be compared. The hidden quad adds no
    // record, which leaves 2 quads rather than 4.
    stage.renderFrame(painter);
    auto quads = recording.ofKind(DrawKind::Quad);
    ASSERT_EQ(quads.size(), 2u);
    const DrawRecord& r = quads[1];
    // The group scales its child's offset and size but not its own position: x is 10 + 2 * 1 = 12,
    // y is 20 + 2 * 1 = 22, and 3 by 4 becomes 6 by 8. Alphas multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(r.x, 12);
    EXPECT_FLOAT_EQ(r.y, 22);
    EXPECT_FLOAT_EQ(r.width, 6);
    EXPECT_FLOAT_EQ(r.height, 8);
    EXPECT_FLOAT_EQ(r.alpha, 0.25f);
    EXPECT_EQ(r.frame, quads[0].frame + 1);
    EXPECT_EQ(r.target, "screen");
    auto clears = recording.ofKind(DrawKind::Clear);
    ASSERT_EQ(clears.size(), 2u);
    EXPECT_EQ(clears[0].color, 0x102030u);
    // Bounds agree with what was drawn.
    kit::gpu::Rect b = q->bounds(nullptr);
    EXPECT_FLOAT_EQ(b.x, 12);
    // Hidden children still count in a container's bounds.
    EXPECT_FLOAT_EQ(group->width(), 8);
}

TEST_F(DisplayList, TransformationMatrixAppliesPivotScaleRotationAndSkew) {
    struct Case {
        float x, y, px, py, sx, sy, rot, skx, sky, inX, inY, outX, outY;
    };
    const float half = 1.5707963267948966f;
    // The pivot lands on the position: in the second case (2, 3) is the pivot and maps to (10,
    // 20). In the fourth, (2, 0) lies 1 right of the pivot (1, 0); a quarter turn makes that 1
    // down, so (5, 5) becomes (5, 6).
    const Case cases[] = {
        {10, 20, 0, 0, 1, 1, 0, 0, 0, 1, 1, 11, 21}, {10, 20, 2, 3, 2, 1, 0, 0, 0, 2, 3, 10, 20},
        {0, 0, 0, 0, 1, 1, half, 0, 0, 1, 0, 0, 1},  {5, 5, 1, 0, 1, 1, half, 0, 0, 2, 0, 5, 6},
        {0, 0, 0, 0, 1, 1, 0, half, 0, 0, 1, -1, 0},
    };
    for (const Case& c : cases) {
        Quad q(1, 1);
        q.setPosition(c.x, c.y);
        q.setPivotX(c.px);
        q.setPivotY(c.py);
        q.setScaleX(c.sx);
        q.setScaleY(c.sy);
        q.setRotation(c.rot);
        q.setSkewX(c.skx);
        q.setSkewY(c.sky);
        kit::gpu::Matrix m = q.transformationMatrix();
        EXPECT_NEAR(m.transformX(c.inX, c.inY), c.outX, 1e-5) << c.x << " rot " << c.rot;
        EXPECT_NEAR(m.transformY(c.inX, c.inY), c.outY, 1e-5) << c.x << " rot " << c.rot;
    }
}

TEST_F(DisplayList, ImageSizesToTrimmedFrameAndRecordsItsRegion) {
    auto page = Texture::placeholder(64, 64, "page");
    // The page holds 10 by 12 pixels of a 16 by 20 picture. The frame's negative origin means that
    // these pixels start 2 right and 3 down inside the full picture.
    auto trimmed = Texture::fromTexture(page, {8, 8, 10, 12}, kit::gpu::Rect{-2, -3, 16, 20});
    trimmed->setName("hero");
    auto image = std::make_shared<Image>(trimmed);
    EXPECT_FLOAT_EQ(image->width(), 10); // bounds of the stored pixels
    EXPECT_FLOAT_EQ(trimmed->width(), 16);
    image->setPosition(100, 0);
    stage.addChild(image);
    stage.renderFrame(painter);
    auto drawn = recording.withTexture("hero");
    ASSERT_EQ(drawn.size(), 1u);
    // The trimmed margin is added to the image's position: 100 + 2 and 0 + 3.
    EXPECT_FLOAT_EQ(drawn[0].x, 102);
    EXPECT_FLOAT_EQ(drawn[0].y, 3);
    EXPECT_EQ(drawn[0].kind, DrawKind::Image);
    float u, v;
    trimmed->localToRoot(1, 1, u, v);
    // Local (1, 1) is the far corner of the region: (8 + 10) / 64 across and (8 + 12) / 64 down.
    EXPECT_FLOAT_EQ(u, 18.0f / 64);
    EXPECT_FLOAT_EQ(v, 20.0f / 64);
}

TEST_F(DisplayList, BitmapsBecomePlaceholdersWithoutAGpu) {
    auto texture = Texture::fromBitmap(kit::gpu::Bitmap(12, 7));
    ASSERT_NE(texture, nullptr);
    // A placeholder has no GPU texture but keeps the bitmap's size, so layout still works.
    EXPECT_EQ(texture->gpuTexture(), nullptr);
    EXPECT_EQ(texture->nativeWidth(), 12);
    Image image(texture);
    EXPECT_FLOAT_EQ(image.height(), 7);
}

TEST_F(DisplayList, MeshBatchIsListedAsItsParts) {
    auto page = Texture::placeholder(32, 32, "page");
    auto left = Texture::fromTexture(page, {0, 0, 16, 16});
    left->setName("left");
    auto right = Texture::fromTexture(page, {16, 0, 16, 16});
    right->setName("right");
    Image a(left), b(right);
    b.setPosition(20, 0);
    auto batch = std::make_shared<MeshBatch>();
    ASSERT_TRUE(batch->canAddMesh(a));
    batch->addMesh(a);
    // Both images cut their regions from one page, which lets them share a batch.
    ASSERT_TRUE(batch->canAddMesh(b));
    batch->addMesh(b, nullptr, 0.5f);
    Quad untextured(1, 1);
    // A mesh without a texture is refused while the batch holds textured ones; after clear() the
    // same quad is accepted.
    EXPECT_FALSE(batch->canAddMesh(untextured));
    EXPECT_EQ(batch->numMeshes(), 2);
    EXPECT_EQ(batch->numVertices(), 8);
    EXPECT_EQ(batch->texture()->name(), "page");
    float u, v;
    batch->texCoords(4, u, v);
    // Each quad brings 4 vertices, so vertex 4 is the first corner of the second image, whose
    // region starts at 16 of 32 pixels.
    EXPECT_FLOAT_EQ(u, 0.5f);
    stage.addChild(batch);
    stage.renderFrame(painter);
    auto images = recording.ofKind(DrawKind::Image);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].texture, "left");
    EXPECT_EQ(images[1].texture, "right");
    EXPECT_FLOAT_EQ(images[1].x, 20);
    EXPECT_FLOAT_EQ(images[1].alpha, 0.5f);
    batch->clear();
    EXPECT_TRUE(batch->empty());
    EXPECT_TRUE(batch->canAddMesh(untextured));
}

TEST_F(DisplayList, TextMeshesReportTheirText) {
    struct Label : Mesh {
        DrawKind drawKind() const override { return DrawKind::Text; }
        std::string_view drawText() const override { return "Hello"; }
    };
    struct Glyphs : MeshBatch {
        DrawKind drawKind() const override { return DrawKind::Text; }
        std::string_view drawText() const override { return "Hi"; }
    };
    auto label = std::make_shared<Label>();
    // The triangle reaches from x = 0 to x = 5, which is the width expected in its record.
    label->setGeometry({MeshVertex{0, 0}, MeshVertex{5, 0}, MeshVertex{0, 2}}, {0, 1, 2});
    stage.addChild(label);
    auto glyphs = std::make_shared<Glyphs>();
    Quad h(3, 4), i(1, 4);
    // h covers 0 to 3 and i covers 4 to 5, so the whole batch is 5 wide, gap included.
    i.setX(4);
    glyphs->addMesh(h);
    glyphs->addMesh(i);
    stage.addChild(glyphs);
    stage.renderFrame(painter);
    auto texts = recording.ofKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Hello");
    EXPECT_FLOAT_EQ(texts[0].width, 5);
    EXPECT_EQ(texts[1].text, "Hi");
    EXPECT_FLOAT_EQ(texts[1].width, 5);
    // A batch that reports itself as text is recorded once, and its quads are not listed as parts.
    EXPECT_TRUE(recording.ofKind(DrawKind::Quad).empty());
}

TEST_F(DisplayList, RenderTextureLocksNestAndTolerateImbalance) {
    auto canvas = RenderTexture::create(32, 32);
    canvas->setName("canvas");
    Quad q(2, 2);
    canvas->bundleUnlock(); // without a lock: nothing happens
    EXPECT_FALSE(canvas->locked());
    canvas->bundleLock();
    canvas->bundleLock();
    canvas->draw(q);
    canvas->bundleUnlock();
    // Two locks need two unlocks; after the first, the canvas is still the painter's target.
    EXPECT_TRUE(canvas->locked());
    EXPECT_EQ(painter.target(), canvas.get());
    canvas->bundleUnlock();
    // One unlock too many must not disturb the painter's target or the lock count.
    canvas->bundleUnlock();
    EXPECT_FALSE(canvas->locked());
    EXPECT_EQ(painter.target(), nullptr);
    // Drawing without a lock still goes to the canvas, not to the screen.
    canvas->draw(q);
    auto quads = recording.ofKind(DrawKind::Quad);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].target, "canvas");
    EXPECT_EQ(quads[1].target, "canvas");
    // Out of order unlocks and a texture dying while locked leave the painter sane.
    auto other = RenderTexture::create(8, 8);
    canvas->bundleLock();
    other->bundleLock();
    // The canvas is released beneath the newer lock, so the target stays on other. When other
    // dies, the target falls back to none and not to the canvas, which is no longer locked.
    canvas->bundleUnlock();
    EXPECT_EQ(painter.target(), other.get());
    other.reset();
    EXPECT_EQ(painter.target(), nullptr);
}

TEST_F(DisplayList, MaskDrawsAreNotListed) {
    auto holder = std::make_shared<Sprite>();
    holder->addChild(coloured(7));
    holder->setMask(coloured(9));
    stage.addChild(holder);
    // Only the content, 7, is listed; the mask's quad, 9, is drawn as a mask and leaves no name.
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"7"}));
}

} // namespace

namespace {

// Thousands of objects brought to the top, removed, inserted and swapped keep exactly the
// order a plain list would have, however the container keeps its holes.
TEST(DisplayListOrder, ManyMovesKeepThePlainListOrder) {
    Sprite box;
    // plain is the model: every change to box is repeated on it with simple vector operations.
    std::vector<std::shared_ptr<DisplayObject>> objects, plain;
    for (int i = 0; i < 300; ++i) objects.push_back(std::make_shared<Sprite>());
    auto indexof = [&](const DisplayObject* o) {
        for (std::size_t i = 0; i < plain.size(); ++i)
            if (plain[i].get() == o) return static_cast<int>(i);
        return -1;
    };
    unsigned seed = 7;
    auto next = [&seed](unsigned n) {
        // Unsigned arithmetic wraps by definition, and the fixed seed makes each run take the same
        // steps. The shift skips the lowest bits, which repeat quickly in such a generator. n must
        // not be 0.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 20000; ++step) {
        const auto& o = objects[next(300)];
        const int at = indexof(o.get());
        switch (next(5)) {
        case 0:
        case 1: // drawn again: to the top
            if (at >= 0) plain.erase(plain.begin() + at);
            plain.push_back(o);
            box.addChild(o);
            break;
        case 2:
            if (at >= 0) plain.erase(plain.begin() + at);
            box.removeChild(o.get());
            break;
        case 3: {
            if (at >= 0) plain.erase(plain.begin() + at);
            // Chosen after the erase, so the index counts the list without the object, and
            // addChildAt has to read it the same way. The + 1 allows the end position and keeps
            // the divisor above 0 when the list is empty.
            const int to = static_cast<int>(next(static_cast<unsigned>(plain.size()) + 1));
            plain.insert(plain.begin() + to, o);
            box.addChildAt(o, to);
            break;
        }
        default:
            // Only objects now in the box are swapped. The partner may be the object itself, which
            // must change nothing.
            if (at >= 0 && !plain.empty()) {
                const int other = static_cast<int>(next(static_cast<unsigned>(plain.size())));
                box.swapChildren(o.get(), plain[static_cast<std::size_t>(other)].get());
                std::swap(plain[static_cast<std::size_t>(at)],
                          plain[static_cast<std::size_t>(other)]);
            }
        }
        ASSERT_EQ(box.numChildren(), static_cast<int>(plain.size())) << step;
        // The count is checked at every step, the full order and all indices at every 97th.
        if (step % 97 == 0) {
            ASSERT_EQ(box.children(), plain) << step;
            for (std::size_t i = 0; i < plain.size(); ++i)
                ASSERT_EQ(box.getChildIndex(plain[i].get()), static_cast<int>(i));
        }
    }
    // Both ends are included: indices 10 to 20 are 11 children, hence the erase up to but not
    // including 21.
    box.removeChildren(10, 20);
    plain.erase(plain.begin() + 10, plain.begin() + 21);
    EXPECT_EQ(box.children(), plain);
    // An object's parent is the box exactly when the model still lists it, so removed objects keep
    // no stale parent.
    for (const auto& o : objects) EXPECT_EQ(o->parent() == &box, indexof(o.get()) >= 0);
}

} // namespace
