/*
 * Turns PNG and JPEG bytes into bitmaps, and bitmaps into PNG bytes. decodeImage() chooses the
 * decoder by the first bytes and puts the source's name into whatever runtime error comes out.
 * Both decoders read the header first and check the size before they ask for pixels. Bitmaps hold
 * colours multiplied by their alpha while PNG files hold them straight, so the PNG functions
 * convert in both directions.
 */
#include "platform/host/ImageFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>

// It needs the declarations of <cstdio>.
#include <jpeglib.h>

namespace host {

namespace {

constexpr std::uint64_t MAX_SIDE = 8192;
constexpr std::uint64_t MAX_PIXELS = 4096 * 4096;
/// A progressive JPEG has about ten scans; one made to waste time has thousands.
constexpr int MAX_JPEG_SCANS = 100;

// The product is formed only once both sides are within bounds, so it cannot overflow. A picture
// of 8192 x 2048 is exactly at the limit and passes; 8192 x 2049 does not.
Bitmap bitmapOfSize(std::uint64_t width, std::uint64_t height)
{
    if (width > MAX_SIDE || height > MAX_SIDE || width * height > MAX_PIXELS)
        throw std::runtime_error("the picture is too large");
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Frees what libpng holds for a read even when bitmapOfSize() throws between its beginning and its
// end.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void check(int succeeded) const
    {
        if (!succeeded)
            throw std::runtime_error(message);
    }
};

Bitmap decodePng(std::string_view bytes)
{
    PngImage image;
    image.check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    Bitmap bitmap = bitmapOfSize(image.width, image.height);
    // Set after the beginning of the read, which fills in the file's own format; this asks the
    // library to convert to four 8-bit channels.
    image.format = PNG_FORMAT_RGBA;
    // Without this, a 16-bit picture that does not state its encoding is taken as linear, and its
    // brightness comes out different.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.check(png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr));
    for (Pixel& pixel : bitmap.pixels()) {
        if (pixel.a != 255) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25728 / 255, about
            // 100.9, which becomes 101 and not 100.
            pixel.r = (pixel.r * pixel.a + 127) / 255;
            pixel.g = (pixel.g * pixel.a + 127) / 255;
            pixel.b = (pixel.b * pixel.a + 127) / 255;
        }
    }
    return bitmap;
}

/// The library reports errors by a long jump, so whatever needs destroying lives here and not on the way.
class JpegDecoder {
public:
    JpegDecoder()
    {
        _info.err = jpeg_std_error(&_errors);
        _info.client_data = this;
        // The library's own handler would end the process.
        _errors.error_exit = giveUp;
        // Negative levels are warnings about corrupt data, after which the library would carry on
        // with a partly wrong picture; here they end the decoding.
        _errors.emit_message = [](j_common_ptr info, int level) {
            const bool isDamage = level < 0;
            if (isDamage)
                giveUp(info);
        };
        // A file with several scans is read through inside jpeg_start_decompress(), which calls
        // this along the way, so the limit takes effect before any row is put out.
        _progress.progress_monitor = [](j_common_ptr info) {
            if (of(info)._info.input_scan_number > MAX_JPEG_SCANS)
                std::longjmp(of(info)._escape, 1);
        };
    }
    JpegDecoder(const JpegDecoder&) = delete;
    // Also works when creation failed early, because _info starts out zeroed.
    ~JpegDecoder() { jpeg_destroy_decompress(&_info); }

    Bitmap decode(std::string_view bytes)
    {
        // After a long jump, control comes back here with 1, and the exception starts in this
        // frame instead of passing through the library's C frames.
        if (setjmp(_escape))
            throw std::runtime_error(_message);
        jpeg_create_decompress(&_info);
        // Must follow the creation, which clears the struct except for the error manager and
        // client_data.
        _info.progress = &_progress;
        jpeg_mem_src(&_info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&_info, TRUE);
        _bitmap = bitmapOfSize(_info.image_width, _info.image_height);
        _info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&_info);
        while (_info.output_scanline < _info.output_height) {
            JSAMPROW row = &_bitmap.pixels()[_info.output_scanline * _info.output_width].r;
            jpeg_read_scanlines(&_info, &row, 1);
        }
        return std::move(_bitmap);
    }

private:
    static JpegDecoder& of(j_common_ptr info) { return *static_cast<JpegDecoder*>(info->client_data); }

    [[noreturn]] static void giveUp(j_common_ptr info)
    {
        info->err->format_message(info, of(info)._message);
        std::longjmp(of(info)._escape, 1);
    }

    jpeg_decompress_struct _info{};
    jpeg_error_mgr _errors{};
    jpeg_progress_mgr _progress{};
    std::jmp_buf _escape;
    // The scan limit jumps without formatting a message, so this initial text is what it reports.
    char _message[JMSG_LENGTH_MAX] = "too many scans";
    Bitmap _bitmap;
};

} // namespace

Bitmap decodeImage(std::string_view bytes, std::string_view sourceName)
{
    try {
        if (bytes.starts_with("\x89PNG"))
            return decodePng(bytes);
        if (bytes.starts_with("\xFF\xD8"))
            return JpegDecoder().decode(bytes);
        throw std::runtime_error("it is neither a PNG nor a JPEG");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot read the picture " + std::string(sourceName) + ": " + error.what());
    }
}

Bitmap loadImage(const core::Path& path)
{
    return decodeImage(core::readFile(path), path.string());
}

std::string encodePng(const Bitmap& bitmap)
{
    std::vector<Pixel> straight(bitmap.pixels().begin(), bitmap.pixels().end());
    for (Pixel& pixel : straight) {
        if (pixel.a != 255) {
            const Colour colour = pixel.colour();
            pixel = {colour.red(), colour.green(), colour.blue(), pixel.a};
        }
    }

    PngImage image;
    image.width = bitmap.width();
    image.height = bitmap.height();
    image.format = PNG_FORMAT_RGBA;
    // An upper bound that serves as the buffer's capacity; the write replaces it with the length
    // used, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    image.check(png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

void savePng(const Bitmap& bitmap, const core::Path& path)
{
    core::replaceFile(path, encodePng(bitmap));
}

} // namespace host
