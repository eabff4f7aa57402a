/*
 * Checks a text format for scripted input and the player that feeds it into the engine. Parsing
 * yields either a script or an error that names the line; events are sorted by frame, and those
 * tied to a mark are kept in a list of their own. The player is fed before each frame with the
 * number of the coming frame, and the tests read what Input then reports. Marked events wait until
 * their mark is reported and count their frames from there, and quit events only raise a flag for
 * the caller to read.
 */
#include "engine/ui/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/UiFixture.h"
#include "support/TempDirectory.h"

namespace {

using namespace engine;
using Kind = InputScriptEvent::Kind;

// The text mixes what the parser must accept: comments, a blank line, tabs, extra spaces and a
// CRLF ending. The "up" of frame 12 stands before its "down" of frame 10, so finger states must be
// checked in frame order, not in the order of the lines.
TEST(InputScriptTest, EventsAreReadInFrameOrderKeepingTheOrderWithinAFrame) {
    const auto parsed = InputScript::Parse(
        "# a tap and the back key\n"
        "12 up 0 10.5 20\r\n"
        "  10\tdown 0 10 20   # press\n"
        "\n"
        "11 move 0 10.5 20\n"
        "12 key Escape\n"
        "12 down 3 -4 100000\n"
        "13 text Forest   Team\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& events = parsed.script->events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[0].frame, 10);
    // The number counts comment and blank lines too and survives the sorting, so messages can
    // point at the source text.
    EXPECT_EQ(events[0].line, 3);
    EXPECT_EQ(events[1].kind, Kind::Move);
    EXPECT_EQ(events[2].kind, Kind::Up);
    EXPECT_EQ(events[2].position, Vector2(10.5f, 20.0f));
    EXPECT_EQ(events[3].kind, Kind::Key);
    EXPECT_EQ(events[3].key, KeyCode::Escape);
    // The three events of frame 12 keep the order of their lines: up, key, down. This one also
    // shows that points outside the screen are accepted.
    EXPECT_EQ(events[4].finger, 3);
    EXPECT_EQ(events[5].kind, Kind::Text);
    EXPECT_EQ(events[5].text, "Forest Team") << "words joined by one space";
    EXPECT_EQ(parsed.script->lastFrame(), 13);
    // A script without events is valid and its last frame is 0.
    EXPECT_EQ(InputScript::Parse("# nothing\n").script->lastFrame(), 0);
}

TEST(InputScriptTest, BadLinesAreRefusedNamingTheLineAndTheFault) {
    // Each case needs only a part of its message. In the case with a "move" at frame 4, the move
    // comes first in frame order although its line is second, so it is refused as a finger that is
    // not down. Marked events go through the same finger checks. Control bytes are shown as "?",
    // and that literal is split because two question marks before a quote could be read as a
    // trigraph.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 down 0 1 1\nx down 0 1 1", "line 2: the frame 'x' is not a number from 1 to 100000000"},
        {"0 down 0 1 1", "line 1: the frame '0' is not a number"},
        {"+3 down 0 1 1", "line 1: the frame '+3'"},
        {"100000001 key Escape", "line 1: the frame '100000001'"},
        {"5", "line 1: an event (down, move, up, key, text or quit) is missing"},
        {"5 text", "line 1: 'text' takes the text to type"},
        {"5 quit now", "line 1: 'quit' takes nothing after it"},
        {"5 quit after", "line 1: 'quit' takes nothing after it"},
        {"5 quit after Battle", "line 1: the mark 'Battle' is not a word of small letters"},
        {"5 quit after battle now", "line 1: 'quit' takes nothing after it"},
        {"0 quit after battle", "line 1: the frame '0' is not a number"},
        {"5 up 0 1 1 after battle", "line 1: finger 0 lifts while it is not down"},
        {"5 down 0 1 1 after joined\n6 down 0 1 1 after joined", "line 2: finger 0 goes down again"},
        {"5 tap 0 1 1", "line 1: unknown event 'tap'"},
        {"5 down 0 1", "line 1: 'down' takes a finger and a point"},
        {"5 down 10 1 1", "line 1: the finger '10' is not a number from 0 to 9"},
        {"5 down 0 1 nan", "line 1: the coordinate 'nan'"},
        {"5 down 0 1e9 1", "line 1: the coordinate '1e9'"},
        {"5 key", "line 1: 'key' takes one key name"},
        {"5 key Home", "line 1: unknown key 'Home'"},
        {"5 up 0 1 1", "line 1: finger 0 lifts while it is not down"},
        {"5 down 1 1 1\n4 move 1 1 1", "line 2: finger 1 moves while it is not down"},
        {"5 down 1 1 1\n6 down 1 2 2", "line 2: finger 1 goes down again before it is up"},
        {"5 key \x01\x02",
         "line 1: unknown key '?"
         "?'"},
    };
    for (const auto& c : cases) {
        const auto parsed = InputScript::Parse(c.text);
        EXPECT_FALSE(parsed.script) << c.text;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.text << " -> " << parsed.error;
    }
}

TEST(InputScriptTest, AFileIsReadUpToItsLimit) {
    testsupport::TempDirectory dir;
    // Stops the test if the file cannot be written, so that a failed write is not mistaken for a
    // failed load.
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(dir / "ok.txt", "3 key Return\n"));
    EXPECT_TRUE(InputScript::Load((dir / "ok.txt")).script);
    // One byte over the limit. The content is a single comment and would parse well, so only the
    // size can cause the error.
    ASSERT_NO_FATAL_FAILURE(
        testsupport::WriteRaw(dir / "big.txt", std::string(InputScript::kMaxFileBytes + 1, '#')));
    EXPECT_NE(InputScript::Load((dir / "big.txt")).error.find("larger than"), std::string::npos);
    const auto missing = InputScript::Load((dir / "none.txt"));
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(dir / "bad.txt", "3 key Home\n"));
    // Errors from Load put the file name in front of the line that Parse reports.
    EXPECT_NE(InputScript::Load((dir / "bad.txt")).error.find("bad.txt\", line 1"), std::string::npos);
}

class InputScriptPlayerTest : public enginetest::UiTest {
  protected:
    // Runs frames and writes one journal entry for each: the frame number, then phase@x,y for each
    // touch, then the Escape key and typed text if there were any.
    void Run(InputScriptPlayer& player, long frames) {
        for (long i = 0; i < frames; ++i) {
            // Frame() raises the frame count, so the events of the coming frame must be fed before
            // it runs, under a number one higher than the current count.
            player.FeedUpTo(Time::frameCount() + 1);
            Frame();
            std::string seen = std::to_string(Time::frameCount()) + ":";
            for (const Touch& touch : Input::touches())
                seen += " " + std::to_string(static_cast<int>(touch.phase)) + "@" +
                        std::to_string(static_cast<int>(touch.position.x)) + "," +
                        std::to_string(static_cast<int>(touch.position.y));
            if (Input::GetKeyDown(KeyCode::Escape)) seen += " escape";
            if (!Input::inputString().empty()) seen += " typed " + Input::inputString();
            journal_.push_back(seen);
        }
    }
    std::vector<std::string> journal_;
};

TEST_F(InputScriptPlayerTest, EventsReachInputInTheirFramesWithTheOriginAtTheBottomLeft) {
    auto parsed =
        InputScript::Parse("2 down 0 10 790\n3 move 0 30 790\n4 up 0 30 790\n4 key Escape\n4 text ab\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    InputScriptPlayer player(std::move(*parsed.script));
    Run(player, 5);
    // The output is 400 x 800: y 790 from the top is 10 from the bottom.
    EXPECT_EQ(journal_, (std::vector<std::string>{"1:", "2: 0@10,10", "3: 1@30,10",
                                                  "4: 3@30,10 escape typed ab", "5:"}));
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayerTest, AQuitIsRequestedWhenItsFrameIsFedAndOnlyTheFirstCounts) {
    auto parsed = InputScript::Parse("2 down 0 10 790\n4 quit\n6 quit\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    InputScriptPlayer player(std::move(*parsed.script));
    player.FeedUpTo(3);
    EXPECT_FALSE(player.quitRequested());
    // Feeding up to 7 takes in both quits at once. The first one counts, and the frame reported is
    // the event's own 4, not the 7 that was fed.
    player.FeedUpTo(7);
    EXPECT_TRUE(player.quitRequested());
    EXPECT_EQ(player.quitFrame(), 4);
}

TEST(InputScriptTest, EventsAfterAMarkAreKeptApartFromThePlainOnes) {
    // Finger 0 is used both by the plain events and after "joined". Their finger states are kept
    // apart, or the down of one group would clash with that of the other.
    const auto parsed = InputScript::Parse(
        "4 down 0 1 1\n# the battle\n1500 quit after battle\n9 up 0 1 1\n"
        "3 up 0 2 2 after joined\n1 down 0 2 2 after joined\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    EXPECT_EQ(parsed.script->events().size(), 2u);
    // Frames after a mark do not count here, although 1500 is the largest number in the text.
    EXPECT_EQ(parsed.script->lastFrame(), 9);
    const auto& marked = parsed.script->markedEvents();
    // The list is grouped by mark first, so the quit at frame 1500 stands before the events of
    // frames 1 and 3 of the other mark.
    ASSERT_EQ(marked.size(), 3u);
    EXPECT_EQ(marked[0].mark, "battle");
    EXPECT_EQ(marked[0].kind, Kind::Quit);
    EXPECT_EQ(marked[0].frame, 1500);
    EXPECT_EQ(marked[0].line, 3);
    EXPECT_EQ(marked[1].mark, "joined");
    EXPECT_EQ(marked[1].kind, Kind::Down) << "by frame within the mark: the down goes first";
    EXPECT_EQ(marked[2].kind, Kind::Up);
}

TEST_F(InputScriptPlayerTest, EventsAfterAMarkCountFromTheFirstReportOfItsMark) {
    auto parsed = InputScript::Parse(
        "2 down 0 10 790 after joined\n3 up 0 10 790 after joined\n"
        "5 quit after battle\n3 quit after other\n");
    ASSERT_TRUE(parsed.script) << parsed.error;
    InputScriptPlayer player(std::move(*parsed.script));
    Run(player, 3);
    // No mark yet: nothing is fed.
    EXPECT_EQ(journal_, (std::vector<std::string>{"1:", "2:", "3:"}));
    // With the mark at frame 4, the events at 2 and 3 fall on frames 6 and 7. The second report
    // must be ignored; counting from 5 would move them to 7 and 8.
    player.ReachMark("joined", 4);
    player.ReachMark("joined", 5);
    Run(player, 4);
    EXPECT_EQ(journal_, (std::vector<std::string>{"1:", "2:", "3:", "4:", "5:", "6: 0@10,10", "7: 3@10,10"}));
    EXPECT_FALSE(player.quitRequested());
    // The quit is due at 50 + 5 = 55, so feeding up to 54 must not trigger it yet.
    player.ReachMark("battle", 50);
    player.FeedUpTo(54);
    EXPECT_FALSE(player.quitRequested());
    player.FeedUpTo(55);
    EXPECT_TRUE(player.quitRequested());
    EXPECT_EQ(player.quitFrame(), 55);
    EXPECT_TRUE(player.finished()) << "the events of a mark never reached wait for nothing";
}

}  // namespace
