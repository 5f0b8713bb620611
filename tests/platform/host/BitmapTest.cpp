/*
 * Checks the software pictures: composing, cropping, noise, blurs, drawing through transforms, and
 * reading PNG and JPEG data. Pixels hold colour already multiplied by alpha, which explains many
 * of the expected numbers. Two of the blur tests compare a faster or differently arranged path
 * with the plain one instead of listing pixels. The image tests build their input in memory with
 * an encoder and then damage or enlarge it, so no sample files are needed.
 */
#include "platform/host/Canvas.h"
#include "platform/host/ImageFile.h"

#include <gmock/gmock.h>
#include <jpeglib.h>

namespace {

using host::Bitmap;
using host::Colour;
using host::Pixel;

Bitmap noise(int width, int height)
{
    Bitmap bitmap(width, height);
    bitmap.fillNoise(10, 10, 7);
    return bitmap;
}

// Builds JPEG data in memory with libjpeg, as input for the decoder tests.
std::string encodeJpeg(Bitmap bitmap)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the compressor is created. The standard one ends
    // the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the memory itself, and the caller has to
    // free it after the bytes are copied out.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = bitmap.width();
    info.image_height = bitmap.height();
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that has to be set before this call.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < bitmap.height(); ++y) {
        // The library reads the row as plain bytes, which works because a pixel is four bytes in
        // the order r, g, b, a.
        JSAMPROW row = &bitmap.pixels()[y * bitmap.width()].r;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

TEST(BitmapTest, ASkinIsComposedFromBaseSpotsAndMask)
{
    Bitmap spots(3, 1);
    spots.setPixel(0, 0, Pixel::of({0x00FF00, 0.5}));
    spots.recolour(0x0000FF);
    Bitmap mask(2, 1, {0xFF0000});
    mask.setPixel(1, 0, Pixel::of({0x40FFFF}));

    Bitmap skin(3, 1);
    host::Canvas canvas(skin);
    canvas.fillRect(skin.rect(), Colour{0xFF0000});
    canvas.drawBitmap(spots);
    skin.copyChannel(mask, host::Channel::Red, host::Channel::Alpha);

    // In the first pixel, blue at half alpha leaves 127 of the red and adds 128. In the second,
    // the mask's red of 0x40 becomes the alpha, and the colour is scaled down to 64 with it. The
    // third lies beyond the two-pixel mask and stays as it was.
    EXPECT_THAT(std::vector(skin.pixels().begin(), skin.pixels().end()),
                testing::ElementsAre(Pixel{127, 0, 128, 255}, Pixel{64, 0, 0, 64}, Pixel{255, 0, 0, 255}));
}

TEST(BitmapTest, CopiesAreCutAtEveryEdge)
{
    const Bitmap source = noise(20, 20);
    // Starting at x = -2 shifts the source two columns to the right, so it fills columns 2 to 21.
    // From row 15 only five rows are left, rows 0 to 4. Everything around them stays transparent.
    const Bitmap piece = source.cropped(-2, 15, 30, 10);
    EXPECT_EQ(piece.pixel(2, 0), source.pixel(0, 15));
    EXPECT_EQ(piece.pixel(21, 4), source.pixel(19, 19));
    for (const auto& [x, y] : {std::pair{1, 0}, {22, 0}, {2, 5}})
        EXPECT_EQ(piece.pixel(x, y), Pixel{});
    EXPECT_EQ(source.cropped(50, 50, 2, 2), Bitmap(2, 2));
}

TEST(BitmapTest, NoiseVariesAndTiles)
{
    const Bitmap bitmap = noise(64, 48);
    const auto [darkest, lightest] = std::ranges::minmax(bitmap.pixels(), {}, &Pixel::r);
    EXPECT_GT(lightest.r - darkest.r, 100);
    for (int i = 0; i < 48; ++i) {
        // Opposite edges have to be close in value, so that copies laid side by side show no seam.
        EXPECT_NEAR(bitmap.pixel(0, i).r, bitmap.pixel(63, i).r, 16);
        EXPECT_NEAR(bitmap.pixel(i, 0).r, bitmap.pixel(i, 47).r, 16);
    }
}

TEST(BitmapTest, ABlurSpreadsAlongItsAxisAndKeepsTheAmount)
{
    Bitmap bitmap(21, 3);
    bitmap.setPixel(10, 1, {255, 255, 255, 255});
    // A radius of 0 leaves the other axis alone, so the rows above and below stay empty. The sum
    // of alpha may drift a little because each pixel is rounded.
    bitmap.blur(4, 0);
    int amount = 0;
    for (const Pixel pixel : bitmap.pixels())
        amount += pixel.a;
    EXPECT_NEAR(amount, 255, 4);
    EXPECT_GT(bitmap.pixel(7, 1).a, 0);
    EXPECT_EQ(bitmap.pixel(7, 1), bitmap.pixel(13, 1));
    EXPECT_EQ(bitmap.pixel(10, 0).a, 0);
}

/// Down the columns, a blur reads whole rows at a time, and along the rows one row: the two must still agree, on a
/// picture taller and wider than a pass's reach and on one that the reach goes beyond.
TEST(BitmapTest, ABlurDownTheColumnsIsTheBlurAlongTheRowsTurned)
{
    // Swaps x and y, so applying it twice gives back the picture it started from.
    const auto turned = [](const Bitmap& bitmap) {
        Bitmap result(bitmap.height(), bitmap.width());
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                result.setPixel(y, x, bitmap.pixel(x, y));
        return result;
    };
    for (const auto& [width, height, radius] : {std::tuple{41, 67, 4.6}, {5, 9, 30.0}, {300, 2, 1.0}}) {
        Bitmap picture = noise(width, height);
        // Every channel different, and partly transparent.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Pixel grey = picture.pixel(x, y);
                picture.setPixel(x, y,
                                 {static_cast<std::uint8_t>(grey.r / 2), static_cast<std::uint8_t>(x % 7 * 9),
                                  static_cast<std::uint8_t>(y % 5 * 11), grey.r});
            }
        Bitmap across = turned(picture);
        picture.blur(0, radius);
        across.blur(radius, 0);
        // The comparison is exact, so both directions have to round in the same way.
        EXPECT_EQ(picture, turned(across)) << width << " x " << height;
    }
}

TEST(BitmapTest, ASilhouetteBlursAsAnyPictureOfItsColour)
{
    Bitmap letters(30, 20);
    {
        host::Canvas canvas(letters);
        canvas.fillRect({6, 4, 9, 11}, Colour{0x000000});
        canvas.fillDisc({20, 10}, 5, Colour{0x000000, 0.6});
    }
    Bitmap blurred = letters;
    blurred.recolour(0x3080C0);
    blurred.blur(3, 2);
    // Only the shape's alpha matters here, and the colour is given afterwards. Alpha must
    // therefore match the general blur exactly, while the colours may differ by 1 through
    // rounding.
    letters.blurSilhouette(3, 2, 0x3080C0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const Pixel want = blurred.pixel(x, y), got = letters.pixel(x, y);
            EXPECT_EQ(got.a, want.a);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                EXPECT_NEAR(got.*channel, want.*channel, 1) << x << ", " << y;
        }
    // The rectangle starts at x = 6, so alpha at x = 4 proves that the blur spread and that the
    // loop did not merely compare two unblurred pictures.
    EXPECT_GT(letters.pixel(4, 10).a, 0);
}

TEST(CanvasTest, DrawsThroughTransformsAndOutlivesAFlatOne)
{
    Bitmap bitmap(40, 40);
    host::Canvas canvas(bitmap);
    const Bitmap green(2, 2, {0x00FF00});
    // A scale of 0 has no inverse. Drawing through it must leave the bitmap untouched and the
    // canvas fit for the next transform.
    canvas.drawBitmap(green, core::Matrix::scaling(0, 0));
    canvas.setTransform(core::Matrix::scaling(0, 1));
    canvas.fillRect(bitmap.rect(), Colour{0xFFFFFF});
    EXPECT_EQ(bitmap, Bitmap(40, 40));

    canvas.setTransform(core::Matrix::scaling(2, 2));
    // At scale 2 the disc is centred on (20, 20) with radius 18. Pixel (20, 35) is about 15 away,
    // or 0.83 of the radius, which is past the last stop and therefore pure blue.
    canvas.fillDisc({10, 10}, 9, host::RadialGradient{{10, 10}, 9, {{0.2, {0xFF0000}}, {0.6, {0x0000FF}}}});
    // The shift is scaled as well: 18 becomes 36, so the two green pixels cover columns 36 to 39,
    // and column 35 stays empty.
    canvas.drawBitmap(green, core::Matrix::translation(18, 0));
    EXPECT_EQ(bitmap.pixel(20, 20), Pixel::of({0xFF0000}));
    EXPECT_EQ(bitmap.pixel(20, 35), Pixel::of({0x0000FF}));
    EXPECT_EQ(bitmap.pixel(36, 3), Pixel::of({0x00FF00}));
    EXPECT_EQ(bitmap.pixel(35, 3), Pixel{});
}

TEST(ImageFileTest, ReadsPngExactlyAndJpegClosely)
{
    Bitmap bitmap(16, 9, {0xC04010, 0.5});
    bitmap.setPixel(3, 2, Pixel::of({0x123456}));
    EXPECT_EQ(host::decodeImage(host::encodePng(bitmap), "koi.png"), bitmap);

    // JPEG is lossy, hence the tolerance, and it carries no alpha, so the result must be opaque.
    const Pixel pixel = host::decodeImage(encodeJpeg({16, 9, {0xC04010}}), "koi.jpg").pixel(15, 8);
    EXPECT_NEAR(pixel.r, 0xC0, 3);
    EXPECT_NEAR(pixel.b, 0x10, 3);
    EXPECT_EQ(pixel.a, 255);
}

TEST(ImageFileTest, DamagedAndOversizedPicturesAreNamed)
{
    const std::string png = host::encodePng(noise(64, 64));
    const std::string jpeg = encodeJpeg(noise(64, 64));
    std::string flipped = png;
    flipped[png.size() / 2] ^= 0x55;
    // Empty data, an unsupported format, cuts in the header and in the body, changed bits, and
    // pictures that are whole but 9000 pixels wide all have to fail with the given name in the
    // message.
    const std::string cases[] = {"",
                                 "GIF89a",
                                 png.substr(0, 20),
                                 png.substr(0, png.size() / 2),
                                 flipped,
                                 jpeg.substr(0, 30),
                                 jpeg.substr(0, jpeg.size() - 100),
                                 host::encodePng({9000, 1}),
                                 encodeJpeg({9000, 1})};
    // The loop has to take references, because the case number is worked out from the element's
    // address in the array.
    for (const std::string& bytes : cases)
        EXPECT_THAT([&] { host::decodeImage(bytes, "banner.img"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("banner.img")))
            << "case " << &bytes - cases;
}

} // namespace
