#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::text::IsValidUtf8;
using engine::text::Printable;

TEST(Utf8, TellsWellFormedTextFromOtherBytes) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case kCases[] = {
        {"", true},
        {"plain ASCII", true},
        {"こんにちは", true},
        {"\xF0\x9F\x98\x80", true},      // U+1F600
        {std::string("a\0b", 3), true},  // NUL is a character
        {"\xC3", false},                 // cut sequence
        {"\xC0\xAF", false},             // overlong '/'
        {"\xE0\x80\xAF", false},         // overlong
        {"\xED\xA0\x80", false},         // surrogate U+D800
        {"\xF4\x90\x80\x80", false},     // above U+10FFFF
        {"\xFF", false},
        {"\x80", false},  // continuation without a lead
        {"ok\xE3\x81", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(Printable(c.bytes));
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    }
}

TEST(Utf8, PrintableEscapesControlsAndStrayBytesAndKeepsText) {
    EXPECT_EQ(Printable("--bad"), "--bad");
    EXPECT_EQ(Printable("日本語 ok"), "日本語 ok");
    EXPECT_EQ(Printable("\x1b[2J\x07"), "\\x1B[2J\\x07");
    EXPECT_EQ(Printable(std::string("a\0b\r\n\x7f", 6)), "a\\x00b\\x0D\\x0A\\x7F");
    EXPECT_EQ(Printable("\xC2\x9B"
                        "31m"),
              "\\xC2\\x9B31m");                    // U+009B, the 8-bit CSI
    EXPECT_EQ(Printable("\xC2\xA0"), "\xC2\xA0");  // U+00A0 prints
    EXPECT_EQ(Printable("\xFF\xC3(x"), "\\xFF\\xC3(x");
    EXPECT_EQ(Printable("C:\\x41"), "C:\\\\x41");
    // A cut sequence is escaped byte by byte; the result is plain ASCII.
    const std::string printable = Printable("\x01\xFE\\\xE3\x81");
    EXPECT_EQ(printable, "\\x01\\xFE\\\\\\xE3\\x81");
    EXPECT_TRUE(IsValidUtf8(printable));
}

}  // namespace
