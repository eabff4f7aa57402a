#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include "engine/crypto/CryptoError.h"

namespace {

using namespace engine::crypto;

struct Base64Case {
    Bytes bytes;
    const char* text;
};

// The standard's test vectors, plus bytes that use the two symbols outside letters and digits.
const Base64Case kRoundTrips[] = {
    {ToBytes(""), ""},
    {ToBytes("f"), "Zg=="},
    {ToBytes("fo"), "Zm8="},
    {ToBytes("foo"), "Zm9v"},
    {ToBytes("foob"), "Zm9vYg=="},
    {ToBytes("fooba"), "Zm9vYmE="},
    {ToBytes("foobar"), "Zm9vYmFy"},
    {{0xFF, 0xFE}, "//4="},
    {{0xFB, 0xFF}, "+/8="},
    {{0x00}, "AA=="},
    {ToBytes(":"), "Og=="},
};

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    for (const Base64Case& c : kRoundTrips) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes);
    }
    EXPECT_EQ(Base64Encode(std::string_view("foobar")), "Zm9vYmFy");
}

TEST(Base64, EveryByteValueSurvivesARoundTrip) {
    Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t length = 250; length <= all.size(); ++length) {
        Bytes part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Base64Decode(Base64Encode(part)), part) << length;
    }
}

TEST(Base64, SkipsLineBreaksAndSpaces) {
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy\n"), ToBytes("foobar"));
    EXPECT_EQ(Base64Decode(" Zm8 =\t"), ToBytes("fo"));
    EXPECT_EQ(Base64Decode(" \n"), Bytes{});
}

TEST(Base64, RejectsTextThatIsNotStandardBase64) {
    const char* const kInvalid[] = {
        "Zg",        // no padding
        "Zg=",       // short padding
        "Zm9vY",     // incomplete quartet
        "Z===",      // padding in the second place
        "====",      // padding only
        "Zm=v",      // a symbol after padding inside a quartet
        "Zg==Zg==",  // data after the padded end
        "Zg==\n=",   // extra padding after the end
        "Zm9v!",     // character outside the alphabet
        "Zm-_",      // URL-safe alphabet
        "Zh==",      // set bits after the last whole byte
        "Zm9=",      // same, with one padding symbol
    };
    for (const char* text : kInvalid) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TryBase64Decode(text).has_value());
        EXPECT_THROW(Base64Decode(text), CryptoError);
    }
    EXPECT_FALSE(TryBase64Decode(std::string_view("Zg\0=", 4)).has_value());
}

}  // namespace
