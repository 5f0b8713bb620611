/*
 * Draws small scenes offscreen and probes single pixels to check blending, slicing, clipping,
 * texture mapping, render textures and custom meshes. Most tests end in expectPixels(), which also
 * loses the graphics context and demands the very same picture again. The sources are flat colours
 * and a chequered sheet whose corners differ, so a flipped, shifted or wrongly cut result shows in
 * a probe. The last test looks at cost instead, counting draw calls and memory allocations.
 */
#include "platform/allocations/AllocationCounter.h"
#include "platform/scene/Image.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Painter.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/SlicedImage.h"
#include "platform/scene/TriangleImage.h"
#include "support/OffscreenStage.h"

namespace scene {
namespace {

using support::hasColour;
using support::plainTexture;

constexpr Colour RED = 0xFF0000;
constexpr Colour GREEN = 0x00FF00;
constexpr Colour BLUE = 0x0000FF;

/// Three cells by three, of 8 pixels each.
TexturePtr chequers()
{
    // Row by row from the top left: red starts the sheet and yellow ends it, so turning it upside
    // down would show. The U is needed because std::array deduces its type only from elements of
    // one type.
    constexpr std::array COLOURS{RED, GREEN, BLUE, GREEN, WHITE, GREEN, BLUE, GREEN, 0xFFFF00U};
    host::Bitmap bitmap(24, 24);
    for (int cell = 0; cell < 9; ++cell)
        bitmap.copyPixels(host::Bitmap(8, 8, {COLOURS[cell]}), cell % 3 * 8, cell / 3 * 8);
    return Texture::fromBitmap(bitmap);
}

struct RenderingTest : testing::Test, support::OffscreenStage {
    struct Probe {
        int x;
        int y;
        Colour colour;
    };

    RenderingTest() : OffscreenStage(300, 400) {}

    /// Before and after a lost context.
    void expectPixels(std::initializer_list<Probe> probes)
    {
        const host::Bitmap picture = stage->takePicture();
        for (const auto& [x, y, colour] : probes)
            EXPECT_TRUE(hasColour(picture, x, y, colour));
        // What lived on the graphics card is gone after this, so the second picture passes only if
        // textures, buffers and shaders are built again.
        device.loseContext();
        EXPECT_TRUE(stage->takePicture() == picture) << "differs after a lost context";
    }
};

TEST_F(RenderingTest, BlendsTintsAndBrightensDownTheTree)
{
    stage->setColour(0x404080);
    // Each group holds a half-transparent image over an opaque quad, so a group's setting is
    // checked on both kinds of pixel.
    const auto column = [&](double x) {
        auto group = show<Sprite>();
        group->setX(x);
        group->addChild(make<Image>(plainTexture(10, 10, {0xFF8000, 0.5})));
        group->addChild(make<Quad>(10, 10, 0x808000))->setY(10);
        return group;
    };
    column(0);
    column(10)->setAlpha(0.5);
    column(20)->setBlendMode(BlendMode::Add);
    column(30)->setBlendMode(BlendMode::Multiply);
    column(40)->setBrightness(0.25);
    const auto large = show<Image>(plainTexture(200, 200));
    large->setY(100);
    large->setColour(GREEN);
    show<Image>(plainTexture(200, 200, {RED, 0.5}))->setPosition(100, 100);

    // Red in the top row over a background of 0x40: plain, 0.5 * 255 + 0.5 * 64 = 0xA0; with the
    // group's alpha the share falls to 0.25 and gives 0x70; adding gives 128 + 64 = 0xC0.
    expectPixels({{5, 5, 0xA06040},
                  {15, 5, 0x705060},
                  {25, 5, 0xC08080},
                  {35, 5, 0x403040},
                  {45, 5, 0xA08060},
                  {5, 15, 0x808000},
                  {15, 15, 0x606040},
                  {25, 15, 0xC0C080},
                  {35, 15, 0x202000},
                  {45, 15, 0xC0C040},
                  {50, 150, GREEN},
                  {150, 150, 0x807F00}});
}

TEST_F(RenderingTest, SlicesKeepTheirEnds)
{
    show<SlicedImage>(SlicedTexture::nine(chequers(), {8, 8, 8, 8}))->setSize(100, 60);
    const auto bar = show<SlicedImage>(SlicedTexture::horizontal(chequers(), 8, 8));
    bar->setY(100);
    // Twice the sheet's height of 24, so the ends grow to 16 wide and the blue one starts at 184.
    bar->setSize(200, 48);
    const auto squeezed = show<SlicedImage>(SlicedTexture::nine(chequers(), {8, 8, 8, 8}));
    squeezed->setY(200);
    // The two ends need 16 but get 8, so each shrinks to 4: red at 2, blue at 5, and no middle.
    squeezed->setSize(8, 24);

    expectPixels({{6, 6, RED},
                  {16, 4, GREEN},
                  {50, 30, WHITE},
                  {93, 53, 0xFFFF00},
                  {101, 53, 0},
                  {14, 104, RED},
                  {30, 104, GREEN},
                  {186, 104, BLUE},
                  {2, 204, RED},
                  {5, 204, BLUE}});
}

TEST_F(RenderingTest, NestedClipsCutInALetterboxedScaledStage)
{
    resize(500, 400);
    stage->setStageSize({150, 200});
    const auto outer = show<Sprite>();
    outer->setPosition(10, 10);
    outer->setClipRect(core::Rect{0, 0, 40, 40});
    const auto inner = outer->addChild(make<Sprite>());
    // Reaches out of the outer clip above and to the right. What both allow is 20 to 40 across and
    // 0 to 20 down.
    inner->setClipRect(core::Rect{20, -20, 100, 40});
    inner->addChild(make<Quad>(500, 500, RED))->alignPivot();
    show<Quad>(5, 5, BLUE)->setPosition(100, 100);

    // The smaller of 500 / 150 and 400 / 200. With the outer offset of 10 the visible part runs
    // from pixel 60 to 99 and from 20 to 59; the probes sit on both sides of those edges.
    EXPECT_EQ(stage->pixelScale(), 2);
    expectPixels({{60, 20, RED}, {99, 59, RED}, {59, 20, 0}, {60, 19, 0}, {100, 59, 0}, {99, 60, 0}, {205, 205, BLUE}});
}

TEST_F(RenderingTest, MapsRegionsRepeatsTrianglesAndDisplacement)
{
    // A region of a region adds up to (16, 16) in the sheet, the yellow cell.
    const TexturePtr corner = chequers()->region({8, 8, 16, 16})->region({8, 8, 8, 8});
    show<Image>(corner);
    // Repeating wraps at the edges of the whole texture, which a region of it cannot use.
    EXPECT_THROW(corner->setRepeats(true), std::logic_error);

    const auto tiles = show<Image>(chequers());
    tiles->texture()->setRepeats(true);
    // Starts one sheet to the left and spans two, so 48 pixels show it twice and red comes back at
    // 24.
    tiles->setTextureCoordinates({-1, 0, 2, 1});
    tiles->setY(20);
    tiles->setWidth(48);

    const auto triangle = show<TriangleImage>(corner);
    // Texture coordinates run from 0 to 1 within the region, so the triangle is yellow throughout.
    // Its long side is where x + (y - 50) = 40: the probe at (10, 60) lies inside and (30, 80)
    // outside.
    triangle->setTriangles(std::array<core::Point, 3>{{{0, 50}, {40, 50}, {0, 90}}},
                           std::array<core::Point, 3>{{{0, 0}, {1, 0}, {0, 1}}}, std::array<std::uint16_t, 3>{0, 1, 2});

    const auto warped = show<Image>(chequers());
    warped->setPosition(100, 100);
    // Full red over the image, and none around it.
    host::Bitmap map(40, 40, {0});
    map.copyPixels(host::Bitmap(18, 18, {RED}), 14, 14);
    // Undisturbed, the image would cover 100 to 124. Red at 96 and nothing at 120 can therefore
    // come only from the displacement.
    warped->setDisplacement(
        {{.map = Texture::fromBitmap(map), .offset = {-20, -20}, .strength = 8, .imageScale = 0.5}});

    expectPixels({{4, 4, 0xFFFF00},
                  {4, 24, RED},
                  {20, 24, BLUE},
                  {28, 24, RED},
                  {10, 60, 0xFFFF00},
                  {30, 80, 0},
                  {96, 96, RED},
                  {104, 104, WHITE},
                  {120, 120, 0}});
}

TEST_F(RenderingTest, ARenderTextureIsUprightAndIsDrawnAgainByItsOwner)
{
    const auto canvas = std::make_shared<RenderTexture>(core::Size{30, 30}, 2);
    const auto paint = [&] { canvas->draw(*make<Image>(chequers()), core::Matrix::translation(6, 0)); };
    paint();
    // The canvas cannot recover its content by itself: what was drawn into it is lost with the
    // context, so the owner paints again before the second picture is taken.
    stage->listen(Stage::CONTEXT_RESTORED, *stage, paint);
    stage->setColour(0x202020);
    show<Image>(canvas);

    expectPixels({{2, 4, 0x202020}, {10, 4, RED}, {26, 20, 0xFFFF00}, {26, 28, 0x202020}});
    // The canvas has two pixels to a unit, so this is the point (10, 4) probed above.
    EXPECT_TRUE(hasColour(canvas->readBack(), 20, 8, RED));
    canvas->clear();
    EXPECT_TRUE(canvas->readBack() == host::Bitmap(60, 60));
}

TEST_F(RenderingTest, TakesAPictureOfOneObjectInItsOwnFrame)
{
    const auto group = make<Sprite>();
    // Neither the turn nor the alpha may show in the picture, but the clip does: it ends at y = 4,
    // which is pixel (4 + 12) * 2 = 32, so row 40 is empty.
    group->setRotation(1);
    group->setAlpha(0.1);
    group->setClipRect(core::Rect{-12, -12, 24, 16});
    group->addChild(make<Image>(chequers()))->alignPivot();

    const host::Bitmap picture = stage->takePicture(*group, 2, core::Rect{-12, -12, 24, 24});
    EXPECT_EQ(picture.rect(), (core::Rect{0, 0, 48, 48}));
    EXPECT_TRUE(hasColour(picture, 8, 8, RED));
    EXPECT_EQ(picture.pixel(8, 40).a, 0);
}

// Draws a green triangle with its own shader and mesh, outside the batches that quads and images
// share. The painter supplies the matrix and the alpha through uniforms, and the constants carry
// the colour. Multiplying all four channels by the alpha gives premultiplied output.
class Wedge final : public DisplayObject {
    static constexpr Shader SHADER{
        "wedge",
        {"aPosition"},
        "uniform mat4 uMatrix; attribute vec4 aPosition; void main() { gl_Position = uMatrix * aPosition; }",
        "uniform vec4 uConstants[1]; uniform float uAlpha; void main() { gl_FragColor = uConstants[0] * uAlpha; }"};

    core::Rect boundsThrough(const core::Matrix& matrix) const override { return matrix.boundsOf({0, 0, 40, 40}); }
    void render(Painter& painter) override { painter.drawMesh(_mesh, SHADER, nullptr, std::array{0.F, 1.F, 0.F, 1.F}); }

    // One attribute of two floats for each vertex; OpenGL fills the missing z with 0 and w with 1.
    Mesh _mesh{{2}, {0, 0, 40, 0, 0, 40}, {0, 1, 2}};
};

TEST_F(RenderingTest, ACustomMeshTakesItsTurnAmongBatchedThings)
{
    show<Quad>(50, 50, RED);
    const auto wedge = show<Wedge>();
    wedge->setPosition(5, 5);
    wedge->setAlpha(0.5);
    show<Quad>(10, 10, BLUE);
    // The red quad must be drawn before the wedge and the blue one after it, or blending and
    // overlap would differ. (40, 40) lies within the wedge's bounds but beyond its long side, so
    // it stays red.
    expectPixels({{7, 7, BLUE}, {15, 15, 0x808000}, {40, 40, RED}});
}

TEST_F(RenderingTest, ThreeHundredMovingSpritesOfOneAtlasAreOneCallAndAllocateNothing)
{
    const TexturePtr sheet = chequers();
    for (int i = 0; i < 300; ++i) {
        const auto image = show<Sprite>()->addChild(make<Image>(sheet->region({i % 3 * 8.0, 0, 8, 8})));
        image->setPosition(i, i);
        image->setColour(static_cast<Colour>(i));
        // Captures a plain reference: a shared pointer held by the image's own listener would keep
        // the image alive for good.
        image->listen(Image::ENTER_FRAME, *image, [&object = *image] { object.setRotation(object.rotation() + 0.1); });
        // A leg lasts 6 steps, so turns also fall within the 10 measured frames.
        tween(*image, 0.1).alpha(0.5).repeat(Tween::FOREVER).reverse();
    }
    const auto frames = [&] {
        const allocations::AllocationCounter counter;
        for (int frame = 0; frame < 10; ++frame) {
            step();
            device.drawFrame();
        }
        return counter.count();
    };
    EXPECT_GT(frames(), 0) << "the first frame grows the buffers";
    // Only a second round can be free of allocations, since the first has already grown the
    // buffers to size.
    EXPECT_EQ(frames(), 0);
    // Position, turn, tint and alpha differ between the images, yet none of these may split the
    // batch; the regions share one texture.
    EXPECT_EQ(stage->drawCalls(), 1);
}

} // namespace
} // namespace scene
