/*
 * Compares the digests and encodings with known values, including the places where their text
 * forms differ from the usual ones.
 */
#include "lib/utils/Base64.h"
#include "lib/utils/MD5.h"

#include <gtest/gtest.h>

namespace lib {

TEST(MD5, MatchesThePublishedDigests)
{
    EXPECT_TRUE(MD5::SelfTest());
    EXPECT_EQ(MD5::encrypt(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::DigestHex("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    // The 16 bytes give 22 characters, and the usual two padding signs are left off.
    EXPECT_EQ(MD5::DigestBase64("abc"), "kAFQmDzST7DWlj99KOF/cg");
    // The digest is written as a number, so its leading zero is missing and 31 digits remain.
    EXPECT_EQ(MD5::DigestInAlphabet("a", "0123456789abcdef"), "cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(MD5::HmacHex("Jefe", "what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
    // A key of 80 bytes exceeds the block of 64 and is hashed first.
    EXPECT_EQ(MD5::HmacHex(std::string(80, '\xAA'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd");
}

TEST(Base64, HasTwoAlphabetsAndRoundTripsEveryLength)
{
    const std::vector<std::uint8_t> bytes{0xFB, 0xFF};
    // The bits fall into the groups 62, 63 and 60, and the first two are where the alphabets
    // differ.
    EXPECT_EQ(Base64::encodeByteArray(bytes, false), "+/8=");
    EXPECT_EQ(Base64::encodeByteArray(bytes, true), "-.8=");
    EXPECT_EQ(Base64::decodeToByteArray("-.8=", true), bytes);
    // The texts are 0, 1, 3, 4 and 11 bytes long, which covers each remainder of a division by 3
    // and so each amount of padding.
    for (const char* text : {"", "K", "Kō", "Kōh", "Kōhaku 鯉"})
        EXPECT_EQ(Base64::decode(Base64::encode(text, true), true), text);
}

} // namespace lib
