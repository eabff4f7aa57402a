// Colyseus' frames and matchmaking answers as the client reads them: the seat reservation and
// its refusals, each server frame with its Colyseus type encoding, msgpack values and the bytes
// that must be refused rather than trusted.
#include "engine/net/ColyseusProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine::colyseus;

// One matchmaking answer and what must come of it. When refusal is set, it is the exact what() of
// the MatchmakeError: the code, " : " and the text.
struct SeatCase {
    const char* name;
    const char* body;
    const char* refusal;  // null: a seat
};

// A body that is neither a full seat nor a full refusal is reported under code 0 with one fixed
// text. A numeric roomId is not turned into a string, and a code without its error text is not
// passed on as that code.
const SeatCase kSeatCases[] = {
    {"a seat", R"({"room":{"roomId":"r1","processId":"p1","name":"korvo"},"sessionId":"s1"})", nullptr},
    {"a seat on a public address",
     R"({"room":{"roomId":"r1","processId":"p1","publicAddress":"10.0.0.9:2567"},"sessionId":"s1"})",
     nullptr},
    {"the server's refusal", R"({"code":4212,"error":"room \"r1\" is locked"})",
     "4212 : room \"r1\" is locked"},
    {"not JSON", "<html>", "0 : malformed seat reservation"},
    {"no roomId", R"({"room":{"processId":"p1"},"sessionId":"s1"})", "0 : malformed seat reservation"},
    {"no sessionId", R"({"room":{"roomId":"r1","processId":"p1"}})", "0 : malformed seat reservation"},
    {"a number as roomId", R"({"room":{"roomId":7},"sessionId":"s1"})", "0 : malformed seat reservation"},
    {"a code without text", R"({"code":4212})", "0 : malformed seat reservation"},
};

// A parse that returns where a refusal is due reaches ADD_FAILURE. An exception of another type is
// not caught here and fails the test as well.
TEST(ColyseusProtocolTest, SeatReservationsAreReadOrRefusedWithCodeAndText) {
    for (const SeatCase& c : kSeatCases) {
        SCOPED_TRACE(c.name);
        if (!c.refusal) {
            const SeatReservation seat = ParseSeatReservation(c.body);
            EXPECT_EQ(seat.roomId, "r1");
            EXPECT_EQ(seat.sessionId, "s1");
            continue;
        }
        try {
            ParseSeatReservation(c.body);
            ADD_FAILURE() << "accepted";
        } catch (const MatchmakeError& error) {
            EXPECT_STREQ(error.what(), c.refusal);
        }
    }
}

// The path is processId then roomId, and the room's name "korvo" does not show up in it.
// Percent-encoding keeps an id inside its own part of the URL: "room 1" becomes room%201, and the
// slash in "s/1" becomes %2F.
TEST(ColyseusProtocolTest, TheSeatUrlTakesThePublicAddressOverTheHostAndEncodesTheIds) {
    SeatReservation seat{"room 1", "proc", "korvo", "", "s/1"};
    EXPECT_EQ(SeatUrl(seat, "127.0.0.1:2567"), "ws://127.0.0.1:2567/proc/room%201?sessionId=s%2F1");
    seat.publicAddress = "10.0.0.9:2567";
    EXPECT_EQ(SeatUrl(seat, "127.0.0.1:2567"), "ws://10.0.0.9:2567/proc/room%201?sessionId=s%2F1");
}

// The join frame holds two strings, each behind a plain length byte: 2 then "ab", 4 then "none".
// The other frames head their strings in msgpack style, where 0xa2 means two bytes follow. The
// error code checks the byte order: 0x74 + 0x10 * 256 = 116 + 4096 = 4212.
TEST(ColyseusProtocolTest, ServerFramesAreReadWithLittleEndianTypeFields) {
    const ServerFrame join = ParseServerFrame({10, 2, 'a', 'b', 4, 'n', 'o', 'n', 'e'});
    EXPECT_EQ(std::get<JoinFrame>(join).reconnectionToken, "ab");
    EXPECT_EQ(std::get<JoinFrame>(join).serializerId, "none");

    // 4212 as Colyseus writes it: 0xcd, then little-endian.
    const ServerFrame error = ParseServerFrame({11, 0xcd, 0x74, 0x10, 0xa2, 'n', 'o'});
    EXPECT_EQ(std::get<ErrorFrame>(error).code, 4212);
    EXPECT_EQ(std::get<ErrorFrame>(error).text, "no");

    // After the type, the rest of the frame is the body as it stands, with no length or msgpack
    // head of its own.
    const ServerFrame bytes = ParseServerFrame({17, 0xa1, 'p', 1, 2, 3});
    EXPECT_EQ(std::get<BytesFrame>(bytes).type, "p");
    EXPECT_EQ(std::get<BytesFrame>(bytes).body, (Bytes{1, 2, 3}));

    // The lobby's "+": [roomId, {clients: 2}] in plain msgpack.
    const ServerFrame data = ParseServerFrame(
        {13, 0xa1, '+', 0x92, 0xa2, 'r', '1', 0x81, 0xa7, 'c', 'l', 'i', 'e', 'n', 't', 's', 0x02});
    // A reference into data, which therefore has to stay in scope. The bytes read as an array of
    // two (0x92), a two-byte string (0xa2), then a map of one pair (0x81) whose key has seven
    // bytes (0xa7).
    const MsgpackValue& value = std::get<DataFrame>(data).value;
    ASSERT_NE(value.AsArray(), nullptr);
    EXPECT_EQ(*value.AsArray()->at(0).AsString(), "r1");
    EXPECT_EQ(*value.AsArray()->at(1).Find("clients")->AsInteger(), 2);
    EXPECT_TRUE(std::holds_alternative<LeaveFrame>(ParseServerFrame({12})));
}

// The lengths that lie are the important cases. 0xdd announces 0x7fffffff array elements with no
// byte behind it, and 0xdb announces 0x1000 = 4096 characters where one follows, so a count has to
// be held against the bytes left before it is used.
TEST(ColyseusProtocolTest, BrokenFramesAreRefusedBeforeAnythingIsTrusted) {
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"unknown code", {99}},
        {"join cut short", {10, 5, 'a'}},
        {"error code as text", {11, 0xa1, 'x', 0xa0}},
        {"type past the end", {17, 0xa5, 'p'}},
        {"type not UTF-8", {17, 0xa1, 0xff}},
        {"msgpack array counting more than the bytes", {13, 0xa1, 'r', 0xdd, 0x7f, 0xff, 0xff, 0xff}},
        {"msgpack string past the end", {13, 0xa1, 'r', 0xdb, 0x00, 0x00, 0x10, 0x00, 'a'}},
        {"bytes after the msgpack value", {13, 0xa1, 'r', 0x01, 0x02}},
        {"an unknown msgpack head", {13, 0xa1, 'r', 0xc1}},
    };
    for (const auto& [name, frame] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ParseServerFrame(frame), ProtocolError);
    }
    // Nesting deeper than 32 arrays.
    Bytes deep = {13, 0xa1, 'r'};
    // 0x91 is an array of one element, so 40 of them around the integer 1 are well formed and end
    // exactly with the frame. Depth is the one reason left to refuse it.
    deep.insert(deep.end(), 40, 0x91);
    deep.push_back(0x01);
    EXPECT_THROW(ParseServerFrame(deep), ProtocolError);
}

// A type of up to 31 bytes fits its length into the head, 0xa0 + 1 = 0xa1 for "f". Forty bytes do
// not, so the head becomes 0xd9 with the length in a byte of its own.
TEST(ColyseusProtocolTest, ByteMessagesCarryTheirTypeAsAShortString) {
    EXPECT_EQ(EncodeBytesMessage("f", {7}), (Bytes{17, 0xa1, 'f', 7}));
    const Bytes longType = EncodeBytesMessage(std::string(40, 'x'), {});
    EXPECT_EQ(longType[1], 0xd9);
    EXPECT_EQ(longType[2], 40);
}

}  // namespace
