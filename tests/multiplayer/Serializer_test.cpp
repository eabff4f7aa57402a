// The serializer's wire forms and its bounded reads.
#include "multiplayer/serializer/Serializer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

using Vesko::Serializer::Bytes;
using Vesko::Serializer::Serializer;
using Vesko::Serializer::SerializerForLong;
using Vesko::Serializer::SerializerReadError;

namespace {

// Runs one write on an empty buffer, so that each row of a table can build its bytes in place.
Bytes Written(const std::function<void(Bytes&)>& write) {
    Bytes bytes;
    write(bytes);
    return bytes;
}

TEST(Serializer, WritesTheWorkedBytes) {
    struct Case {
        const char* what;
        Bytes written;
        Bytes expected;
    };
    // Numbers go out with the high byte first. A string is a four-byte count and then its bytes in
    // reverse, so "abc" ends 63 62 61; the count is of UTF-8 bytes, which makes é a 2. A null
    // string and an empty one give the same four zeros, so a reader cannot tell them apart.
    const Case cases[] = {
        {"int 1", Written([](Bytes& b) { Serializer::Serialize(std::int32_t{1}, b); }), {0, 0, 0, 1}},
        {"short -2", Written([](Bytes& b) { Serializer::Serialize(std::int16_t{-2}, b); }), {0xFF, 0xFE}},
        {"float 1.0", Written([](Bytes& b) { Serializer::Serialize(1.0f, b); }), {0x3F, 0x80, 0, 0}},
        {"long 1",
         Written([](Bytes& b) { SerializerForLong::Serialize(std::int64_t{1}, b); }),
         {0, 0, 0, 0, 0, 0, 0, 1}},
        {"abc", Written([](Bytes& b) { Serializer::Serialize("abc", b); }), {0, 0, 0, 3, 0x63, 0x62, 0x61}},
        {"null string",
         Written([](Bytes& b) { Serializer::Serialize(static_cast<const char*>(nullptr), b); }),
         {0, 0, 0, 0}},
        {"empty string", Written([](Bytes& b) { Serializer::Serialize(std::string(), b); }), {0, 0, 0, 0}},
        {"é", Written([](Bytes& b) { Serializer::Serialize("\xC3\xA9", b); }), {0, 0, 0, 2, 0xA9, 0xC3}},
        {"byte array {1, 2}",
         Written([](Bytes& b) {
             // Unlike a string's bytes, those of a byte array keep their order.
             Serializer::Serialize(Bytes{1, 2}, b);
         }),
         {0, 0, 0, 2, 1, 2}},
        {"empty int array",
         Written([](Bytes& b) { Serializer::Serialize(std::vector<std::int32_t>{}, b); }),
         {0, 0, 0, 0}},
        {"bool true", Written([](Bytes& b) { Serializer::Serialize(true, b); }), {1}},
        {"ushort", Written([](Bytes& b) { Serializer::Serialize(std::uint16_t{0x0102}, b); }), {1, 2}},
        {"vector2",
         Written([](Bytes& b) { Serializer::Serialize(engine::Vector2(1.0f, -2.0f), b); }),
         {0x3F, 0x80, 0, 0, 0xC0, 0, 0, 0}},
        {"string array",
         Written([](Bytes& b) {
             // The outer count is of strings, and each string then carries its own count: "ab"
             // takes six bytes and "" takes four.
             Serializer::Serialize(std::vector<std::string>{"ab", ""}, b);
         }),
         {0, 0, 0, 2, 0, 0, 0, 2, 0x62, 0x61, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written, c.expected) << c.what;
}

TEST(Serializer, ReadsTheWorkedBytesBackAndAdvancesTheOffset) {
    int offset = 0;
    const Bytes abc = {0, 0, 0, 3, 0x63, 0x62, 0x61};
    EXPECT_EQ(Serializer::DeserializeString(abc, offset), "abc");
    // Four bytes of count and three of text.
    EXPECT_EQ(offset, 7);

    offset = 0;
    EXPECT_EQ(Serializer::DeserializeString(Bytes{0, 0, 0, 2, 0xA9, 0xC3}, offset), "\xC3\xA9");

    offset = 0;
    EXPECT_EQ(Serializer::DeserializeString(Bytes{0, 0, 0, 0}, offset), "");
    EXPECT_EQ(offset, 4);

    offset = 0;
    // The writer puts 1 for true, but the reader takes 2 as true as well.
    EXPECT_TRUE(Serializer::DeserializeBool(Bytes{2}, offset));

    offset = 0;
    EXPECT_TRUE(Serializer::DeserializeIntArray(Bytes{0, 0, 0, 0}, offset).empty());

    offset = 0;
    EXPECT_EQ(Serializer::DeserializeByteArray(Bytes{0, 0, 0, 2, 1, 2}, offset), (Bytes{1, 2}));
    EXPECT_EQ(offset, 6);
}

TEST(Serializer, ACountOfMinusOneReadsAsEmptyAndTheNextReadStartsFourBytesLater) {
    // Four 0xFF bytes are -1 as a signed count. The 7 behind them shows where the next read
    // begins.
    const Bytes bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 7};
    int offset = 0;
    EXPECT_EQ(Serializer::DeserializeString(bytes, offset), "");
    EXPECT_EQ(offset, 4);
    EXPECT_EQ(Serializer::DeserializeInt(bytes, offset), 7);
    offset = 0;
    EXPECT_TRUE(Serializer::DeserializeStringArray(bytes, offset).empty());
    EXPECT_EQ(offset, 4);
}

TEST(Serializer, ShortBytesAndOversizedCountsAreRefusedBeforeAnythingIsRead) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(const Bytes&, int&)> read;
    };
    // Fixed-size reads get one byte too few, and counted reads a count above what is left: two
    // ints need 8 bytes where 4 remain. INT_MAX quaternions of 16 bytes each would wrap to -16 in
    // a 32-bit product, so a size check done that way would let the count through.
    const Case cases[] = {
        {"three bytes for an int",
         {0, 0, 1},
         [](const Bytes& b, int& o) { Serializer::DeserializeInt(b, o); }},
        {"one byte for a short", {1}, [](const Bytes& b, int& o) { Serializer::DeserializeShort(b, o); }},
        {"seven bytes for a long",
         {0, 0, 0, 0, 0, 0, 0},
         [](const Bytes& b, int& o) { SerializerForLong::DeserializeLong(b, o); }},
        {"eleven bytes for a vector3", Bytes(11, 0),
         [](const Bytes& b, int& o) { Serializer::DeserializeVector3(b, o); }},
        {"a string count above the bytes left",
         {0, 0, 0, 3, 0x61, 0x62},
         [](const Bytes& b, int& o) { Serializer::DeserializeString(b, o); }},
        {"a huge byte-array count",
         {0x7F, 0xFF, 0xFF, 0xFF, 1},
         [](const Bytes& b, int& o) { Serializer::DeserializeByteArray(b, o); }},
        {"an int array count the bytes cannot hold",
         {0, 0, 0, 2, 0, 0, 0, 1},
         [](const Bytes& b, int& o) { Serializer::DeserializeIntArray(b, o); }},
        {"a quaternion array count of INT_MAX",
         {0x7F, 0xFF, 0xFF, 0xFF},
         [](const Bytes& b, int& o) { Serializer::DeserializeQuaternionArray(b, o); }},
        {"an empty buffer for a byte", {}, [](const Bytes& b, int& o) { Serializer::DeserializeByte(b, o); }},
    };
    for (const Case& c : cases) {
        int offset = 0;
        EXPECT_THROW(c.read(c.bytes, offset), SerializerReadError) << c.what;
        // The offset stays at 0 even where the count itself could be read, so a failed read leaves
        // the caller's position as it was.
        EXPECT_EQ(offset, 0) << c.what;
    }
}

TEST(Serializer, ExtremeValuesRoundTrip) {
    // All values share one buffer, and the bytes carry no type marks, so the reads below must
    // follow the order of these writes exactly.
    Bytes bytes;
    Serializer::Serialize(std::int32_t{INT_MIN}, bytes);
    Serializer::Serialize(std::uint32_t{UINT_MAX}, bytes);
    Serializer::Serialize(std::int16_t{SHRT_MIN}, bytes);
    Serializer::Serialize(std::uint16_t{USHRT_MAX}, bytes);
    Serializer::Serialize(-0.0f, bytes);
    SerializerForLong::Serialize(std::int64_t{LLONG_MIN}, bytes);
    // 1e38 is close to the largest float, and -1e-38 is below the smallest normal one, so a
    // conversion that flushes tiny values to zero would show here.
    Serializer::Serialize(engine::Quaternion(1e38f, -1e-38f, 3.5f, -7.25f), bytes);
    Serializer::Serialize(std::vector<bool>{true, false, true}, bytes);
    Serializer::Serialize(std::vector<float>{1.5f, -2.5f}, bytes);
    Serializer::Serialize(std::vector<engine::Vector3>{{1, 2, 3}}, bytes);

    int offset = 0;
    EXPECT_EQ(Serializer::DeserializeInt(bytes, offset), INT_MIN);
    EXPECT_EQ(Serializer::DeserializeUInt(bytes, offset), UINT_MAX);
    EXPECT_EQ(Serializer::DeserializeShort(bytes, offset), SHRT_MIN);
    EXPECT_EQ(Serializer::DeserializeUShort(bytes, offset), USHRT_MAX);
    // -0.0 compares equal to 0.0, so only the sign bit can show that the sign survived.
    EXPECT_TRUE(std::signbit(Serializer::DeserializeFloat(bytes, offset)));
    EXPECT_EQ(SerializerForLong::DeserializeLong(bytes, offset), LLONG_MIN);
    const engine::Quaternion q = Serializer::DeserializeQuaternion(bytes, offset);
    EXPECT_EQ(q.x, 1e38f);
    EXPECT_EQ(q.y, -1e-38f);
    EXPECT_EQ(q.w, -7.25f);
    EXPECT_EQ(Serializer::DeserializeBoolArray(bytes, offset), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Serializer::DeserializeFloatArray(bytes, offset), (std::vector<float>{1.5f, -2.5f}));
    const auto vectors = Serializer::DeserializeVector3Array(bytes, offset);
    ASSERT_EQ(vectors.size(), 1u);
    EXPECT_EQ(vectors[0].z, 3.0f);
    // Ending exactly at the buffer's size proves that the reads used up all that was written.
    EXPECT_EQ(offset, static_cast<int>(bytes.size()));
}

TEST(Serializer, JoinBytesConcatenatesInOrder) {
    Bytes bytes = {1};
    // This form appends to what the buffer already holds; the empty part adds nothing, and no
    // counts are put between parts.
    Serializer::JoinBytes(bytes, std::vector<Bytes>{{2, 3}, {}, {4}});
    EXPECT_EQ(bytes, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(Serializer::JoinBytes(std::vector<Bytes>{{5}, {6, 7}}), (Bytes{5, 6, 7}));
}

}  // namespace
