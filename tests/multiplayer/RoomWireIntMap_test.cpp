// The integer map on the room wire: kind 5, a count, then key and value of each entry in order;
// a map that does not read (a key twice, a count above the bytes, bytes after it) is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiplayer/transport/RoomWire.h"

namespace {

using KorvoRoomWire::Bytes;
using KorvoRoomWire::RoomValue;

TEST(RoomWireIntMap, AMapWritesItsEntriesInOrderAndReadsBackTheSame) {
    const PropertyIntMap levels{{10000, 3}, {5, -2}};
    const RoomValue value = KorvoRoomWire::EncodeValue(levels);
    EXPECT_EQ(value.kind, 5);
    EXPECT_EQ(value.bytes,
              (Bytes{0, 0, 0, 2, 0, 0, 0x27, 0x10, 0, 0, 0, 3, 0, 0, 0, 5, 0xff, 0xff, 0xff, 0xfe}));
    EXPECT_EQ(std::get<PropertyIntMap>(KorvoRoomWire::DecodeValue(value)), levels);
    EXPECT_TRUE(
        std::get<PropertyIntMap>(KorvoRoomWire::DecodeValue(KorvoRoomWire::EncodeValue(PropertyIntMap{})))
            .empty());
}

TEST(RoomWireIntMap, AMapThatDoesNotReadIsRefusedNamingWhy) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a key twice",
         {0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 2},
         "holds the key 5 twice"},
        {"more entries than bytes", {0x7f, 0xff, 0xff, 0xff, 0, 0, 0, 5}, "counts more entries than bytes"},
        {"bytes after it", {0, 0, 0, 0, 9}, "has bytes after it"},
        {"half an entry", {0, 0, 0, 1, 0, 0, 0, 5}, "an integer map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            KorvoRoomWire::DecodeValue(RoomValue{5, c.bytes});
            ADD_FAILURE() << "read";
        } catch (const KorvoRoomWire::RoomWireError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace
