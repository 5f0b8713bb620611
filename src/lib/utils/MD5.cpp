/*
 * Computes MD5 digests and HMACs and writes them as hex, as Base64 or in an alphabet of the
 * caller's choice. Digest pads the message and feeds it to Absorb block by block, and Hmac is
 * built on Digest. Both return 16 raw bytes, and a separate step turns these into text; the hex
 * and Base64 forms also depend on the HexFormat and Base64Padding settings.
 */
#include "lib/utils/MD5.h"

#include "lib/utils/Base64.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>

namespace lib::MD5 {

namespace {

constexpr std::size_t BLOCK_BYTES = 64;
using State = std::array<std::uint32_t, 4>;

void AppendLittleEndian(std::string& bytes, std::uint64_t number, int count)
{
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(number >> 8 * i);
}

void Absorb(State& state, std::string_view block)
{
    static constexpr int ROTATIONS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < BLOCK_BYTES; ++i)
        words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(block[i])} << i % 4 * 8;

    State work = state;
    for (int step = 0; step < 64; ++step) {
        // A copy, because work is overwritten below from these old values.
        const auto [a, b, c, d] = work;
        const int round = step / 16;
        const std::uint32_t mixed[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // The word index is taken modulo 16 below: step 17 is in round 1 and reads word (5 * 17 +
        // 1) % 16 = 6.
        const int word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        // The step's constant is the whole part of |sin(step + 1)| times 2^32, with the angle in
        // radians; step 0 gives 0xD76AA478.
        const auto sine = static_cast<std::uint32_t>(std::abs(std::sin(step + 1)) * 0x1p32);
        work = {d, b + std::rotl(a + mixed[round] + sine + words[word[round] % 16], ROTATIONS[round][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] += work[i];
}

std::string Digest(std::string_view text)
{
    std::string message = std::string(text) + '\x80';
    // Leaves exactly eight bytes of the last block for the length. "abc" with its marker has 4
    // bytes, gets 52 zeros to reach 56, and the length in bits fills the block to 64.
    message.append(-(message.size() + 8) % BLOCK_BYTES, '\0');
    AppendLittleEndian(message, text.size() * 8, 8);

    State state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (std::size_t start = 0; start < message.size(); start += BLOCK_BYTES)
        Absorb(state, std::string_view(message).substr(start, BLOCK_BYTES));

    std::string digest;
    for (const std::uint32_t word : state)
        AppendLittleEndian(digest, word, 4);
    return digest;
}

std::string Hmac(std::string_view key, std::string_view data)
{
    const auto padded = [key](char pad) {
        // A key of exactly 64 bytes is used as it is; a longer one shrinks to its 16-byte digest.
        // The resize then fills up with zeros.
        std::string block = key.size() > BLOCK_BYTES ? Digest(key) : std::string(key);
        block.resize(BLOCK_BYTES);
        for (char& byte : block)
            byte = static_cast<char>(byte ^ pad);
        return block;
    };
    return Digest(padded(0x5C) + Digest(padded(0x36).append(data)));
}

std::string AsHex(const std::string& digest)
{
    std::string hex;
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return HexFormat == HEX_FORMAT_UPPERCASE ? core::asciiUpper(hex) : hex;
}

std::string AsBase64(const std::string& digest)
{
    return core::replaceAll(Base64::encode(digest, false), "=", Base64Padding);
}

// Reads the digest as one big number, first byte highest, and writes it in the base given by the
// alphabet's length. The bytes 1, 0 with the digits 0 to 9 give "256". Leading zeros are not
// written, so the length varies, and a number of zero gives empty text.
std::string InAlphabet(std::string number, std::string_view alphabet)
{
    const std::u32string digits = core::decodeUtf8(alphabet);
    std::u32string text;
    // Long division, which leaves the quotient in place and gives the last digit.
    while (digits.size() > 1 && number.find_first_not_of('\0') != number.npos) {
        std::size_t rest = 0;
        for (char& byte : number) {
            rest = rest * 256 + static_cast<std::uint8_t>(byte);
            byte = static_cast<char>(rest / digits.size());
            rest %= digits.size();
        }
        text.insert(text.begin(), digits[rest]);
    }
    return core::encodeUtf8(text);
}

} // namespace

std::string DigestHex(std::string_view text)
{
    return AsHex(Digest(text));
}

std::string DigestBase64(std::string_view text)
{
    return AsBase64(Digest(text));
}

std::string DigestInAlphabet(std::string_view text, std::string_view alphabet)
{
    return InAlphabet(Digest(text), alphabet);
}

std::string HmacHex(std::string_view key, std::string_view data)
{
    return AsHex(Hmac(key, data));
}

std::string HmacBase64(std::string_view key, std::string_view data)
{
    return AsBase64(Hmac(key, data));
}

std::string HmacInAlphabet(std::string_view key, std::string_view data, std::string_view alphabet)
{
    return InAlphabet(Hmac(key, data), alphabet);
}

// Compares in lowercase, so HexFormat must not be set to uppercase when this runs.
bool SelfTest()
{
    return DigestHex("abc") == "900150983cd24fb0d6963f7d28e17f72";
}

} // namespace lib::MD5
