/*
 * Packs and unpacks whole strings with zlib. Both directions set up a stream and hand it to Pump,
 * which collects the output in chunks and releases the stream.
 */
#include "lib/serialisation/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <new>

namespace lib {

namespace {

constexpr int DEFAULT_MEMORY_LEVEL = 8;

int WindowBits(DeflateFraming framing)
{
    // A negative window size is how zlib is told to leave out header and checksum.
    return framing == DeflateFraming::Raw ? -MAX_WBITS : MAX_WBITS;
}

/// Runs the whole input through a stream that is ready, and ends the stream.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, std::size_t mostBytes, int flush,
                                int (*step)(z_stream*, int), int (*end)(z_stream*))
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    int status = Z_OK;
    // Input that runs out early makes zlib return something other than Z_OK, which ends the loop
    // without Z_STREAM_END and so gives none.
    while (status == Z_OK && output.size() <= mostBytes) {
        Bytef chunk[1 << 14];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        output.append(chunk, stream.next_out);
    }
    end(&stream);
    // The limit is tested again because the stream may end in the very chunk that exceeds it.
    return status == Z_STREAM_END && output.size() <= mostBytes ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::string Deflate(std::string_view bytes, DeflateFraming framing)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(framing), DEFAULT_MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // With npos as the limit, the size can't be the reason for a missing result.
    return Pump(stream, bytes, std::string::npos, Z_FINISH, deflate, deflateEnd).value();
}

std::optional<std::string> Inflate(std::string_view stream, std::size_t mostBytes, DeflateFraming framing)
{
    z_stream state{};
    if (inflateInit2(&state, WindowBits(framing)) != Z_OK)
        throw std::bad_alloc();
    return Pump(state, stream, mostBytes, Z_NO_FLUSH, inflate, inflateEnd);
}

} // namespace lib
