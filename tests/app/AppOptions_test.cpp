/*
 * Feeds ParseAppOptions argument lists and checks the AppOptionsParse that comes back: its options
 * when the list is good, its error text when it is not. A good list leaves the error empty, so the
 * tests look at the error before trusting the fields or go straight to a field whose value only a
 * successful parse would give. Calls share no state here, which lets a test parse an empty list at
 * any point to see the defaults. Options that depend on another one are tried in two ways: with
 * the other present and a bad value, then with a good value and the other absent or different, so
 * that each complaint is seen by itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AppOptions.h"

namespace {

// Starts from the defaults and sets just the four fields that the table test compares. An absent
// frame count is std::nullopt, which differs from a count of 0.
AppOptions Options(bool headless, std::optional<long long> frames, std::string dataDir, bool help) {
    AppOptions options;
    options.headless = headless;
    options.frames = frames;
    options.dataDir = std::move(dataDir);
    options.help = help;
    return options;
}

// One row of the table below. The expected options are read for valid rows only, so rejected rows
// carry defaults as filler.
struct OptionsCase {
    std::vector<std::string> arguments;
    bool valid;
    AppOptions expected = AppOptions();
};

// Brackets keep an empty argument visible: {"--frames", ""} prints as [--frames][], while
// {"--frames"} prints as [--frames]. Without them the two failing rows would look the same in a
// trace.
std::string Joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& a : arguments)
        text += "[" + a + "]";
    return text;
}

}  // namespace

TEST(AppOptionsTest, ParsesTheOptionsAndRejectsUnknownOnesAndBadValues) {
    // Both spellings, "--name value" and "--name=value", appear among the valid rows. 9000000000
    // does not fit 32 bits and must survive whole, while 99999999999999999999 is beyond long long
    // and must be refused rather than wrapped or clamped. A sign, trailing letters or an empty
    // string also spoil a number, and a flag such as --headless refuses a value. The row with
    // a.png fails although its value is fine, because --screenshot also needs a frame count.
    const std::vector<OptionsCase> cases = {
        {{}, true, AppOptions()},
        {{"--headless", "--frames", "3"}, true, Options(true, 3, "", false)},
        {{"--frames=0"}, true, Options(false, 0, "", false)},
        {{"--frames", "9000000000"}, true, Options(false, 9000000000LL, "", false)},
        {{"--data-dir", "/tmp/korvo data"}, true, Options(false, std::nullopt, "/tmp/korvo data", false)},
        {{"--data-dir=rel/dir", "--help"}, true, Options(false, std::nullopt, "rel/dir", true)},
        {{"--frames", "x"}, false, AppOptions()},
        {{"--frames", "-1"}, false, AppOptions()},
        {{"--frames", "+3"}, false, AppOptions()},
        {{"--frames", "3x"}, false, AppOptions()},
        {{"--frames", ""}, false, AppOptions()},
        {{"--frames", "99999999999999999999"}, false, AppOptions()},
        {{"--frames"}, false, AppOptions()},
        {{"--data-dir"}, false, AppOptions()},
        {{"--data-dir="}, false, AppOptions()},
        {{"--headless=yes"}, false, AppOptions()},
        {{"--bogus"}, false, AppOptions()},
        {{"--screenshot", "a.png"}, false, AppOptions()},
        {{"--screenshot="}, false, AppOptions()},
        {{"--font"}, false, AppOptions()},
        {{"--input"}, false, AppOptions()},
        {{"--input="}, false, AppOptions()},
        {{"-h"}, false, AppOptions()},
        {{"--dev-account-login=1"}, false, AppOptions()},
        {{"--backend-url"}, false, AppOptions()},
        {{"--backend-url="}, false, AppOptions()},
        {{"--room-service-url"}, false, AppOptions()},
        {{"--room-service-url="}, false, AppOptions()},
        {{"frames"}, false, AppOptions()},
    };
    for (const OptionsCase& c : cases) {
        // Names the row in the message of a failed check, as all rows share the same expectations.
        SCOPED_TRACE(Joined(c.arguments));
        const AppOptionsParse parsed = ParseAppOptions(c.arguments);
        // A rejected row is judged by its error alone; its options are not compared, so nothing
        // here fixes what they hold after a failure.
        if (!c.valid) {
            EXPECT_FALSE(parsed.error.empty());
            EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line";
            continue;
        }
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.headless, c.expected.headless);
        EXPECT_EQ(parsed.options.frames, c.expected.frames);
        EXPECT_EQ(parsed.options.dataDir, c.expected.dataDir);
        EXPECT_EQ(parsed.options.help, c.expected.help);
    }
}

TEST(AppOptionsTest, TheDeveloperLoginIsAFlagAndTheBackendUrlTakesAValue) {
    // The URL must come back unchanged, including its path and final slash. The flag in front and
    // the one behind show that the option consumes exactly one argument.
    const AppOptionsParse parsed =
        ParseAppOptions({"--dev-account-login", "--backend-url", "http://127.0.0.1:9/api/", "--headless"});
    // ASSERT leaves the test here on a failed parse and prints the parser's message, instead of
    // reporting a string of wrong fields.
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.options.devAccountLogin);
    EXPECT_EQ(parsed.options.backendUrl, "http://127.0.0.1:9/api/");
    EXPECT_FALSE(ParseAppOptions({}).options.devAccountLogin);
    EXPECT_EQ(ParseAppOptions({"--room-service-url=http://127.0.0.1:8"}).options.roomServiceUrl,
              "http://127.0.0.1:8");
    EXPECT_EQ(ParseAppOptions({}).options.roomServiceUrl, "");
}

TEST(AppOptionsTest, ScreenshotFontAndInputTakeAFileAndTheScreenshotNeedsAFrameCount) {
    // Mixes the two spellings in one list, so a value joined by "=" must not make the parser
    // swallow the argument after it.
    const AppOptionsParse parsed =
        ParseAppOptions({"--frames", "3", "--screenshot", "out.png", "--font=/f.ttf", "--input", "demo.txt"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.options.screenshot, "out.png");
    EXPECT_EQ(parsed.options.font, "/f.ttf");
    EXPECT_EQ(parsed.options.input, "demo.txt");
    // The same screenshot without a count is refused, and the message has to point to the option
    // that is lacking.
    EXPECT_NE(ParseAppOptions({"--screenshot", "out.png"}).error.find("'--frames N'"), std::string::npos);
}

TEST(AppOptionsTest, ScreenshotAtTakesFramesAndFilesInOrderNotPastTheFrameCount) {
    // The option may be repeated and the entries keep the order of the command line. A value is
    // split at its first colon: "300:a:b.png" gives frame 300 and file "a:b.png". Frame 300 with
    // 300 frames is still allowed, so the limit is inclusive.
    const AppOptionsParse parsed = ParseAppOptions(
        {"--frames", "300", "--screenshot-at", "120:early.png", "--screenshot-at=300:a:b.png"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // Must be an ASSERT, because the lines below index both entries.
    ASSERT_EQ(parsed.options.screenshotsAt.size(), 2u);
    EXPECT_EQ(parsed.options.screenshotsAt[0].frame, 120);
    EXPECT_EQ(parsed.options.screenshotsAt[0].file, "early.png");
    EXPECT_EQ(parsed.options.screenshotsAt[1].frame, 300);
    EXPECT_EQ(parsed.options.screenshotsAt[1].file, "a:b.png");
    // Unlike --screenshot, this option carries its own frame and so stands without --frames.
    EXPECT_TRUE(ParseAppOptions({"--screenshot-at", "5:x.png"}).error.empty()) << "no frame count needed";
    // The frame must be a whole number from 1 and the file must not be empty. The first two values
    // have no colon, "5:" has no file and ":x.png" no frame; the others have a frame that is zero,
    // negative or followed by a letter.
    for (const char* bad : {"", "x.png", "0:x.png", "-1:x.png", "5:", ":x.png", "5x:x.png"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(ParseAppOptions({"--screenshot-at", bad}).error.find("FRAME:FILE"), std::string::npos);
    }
    // Frame 11 of 10 is the first one past the limit. The message is compared whole, so rewording
    // it in the parser means changing it here too.
    EXPECT_EQ(ParseAppOptions({"--frames", "10", "--screenshot-at", "11:x.png"}).error,
              "korvo: '--screenshot-at' frame 11 is past '--frames 10'");
}

TEST(AppOptionsTest, TheRenderDeviceIsSdlOrNullAndTheNullOneTakesNoScreenshots) {
    EXPECT_EQ(ParseAppOptions({}).options.renderDevice, AppOptions::RenderDevice::Sdl);
    EXPECT_EQ(ParseAppOptions({"--headless", "--render-device", "sdl"}).options.renderDevice,
              AppOptions::RenderDevice::Sdl);
    const AppOptionsParse null = ParseAppOptions({"--headless", "--render-device=null", "--frames", "5"});
    ASSERT_TRUE(null.error.empty()) << null.error;
    EXPECT_EQ(null.options.renderDevice, AppOptions::RenderDevice::Null);
    // The match is exact and case-sensitive, which is why "NULL" is refused although "null" is
    // valid.
    for (const char* bad : {"", "offscreen", "NULL"})
        EXPECT_EQ(ParseAppOptions({"--render-device", bad}).error,
                  "korvo: option '--render-device' needs 'sdl' or 'null'")
            << bad;
    EXPECT_EQ(ParseAppOptions({"--render-device", "null"}).error,
              "korvo: '--render-device null' needs '--headless' (it opens no window)");
    // --headless and --frames are supplied so that the device is the one remaining objection;
    // without them another rule could answer first.
    EXPECT_EQ(
        ParseAppOptions({"--headless", "--render-device", "null", "--frames", "5", "--screenshot", "x.png"})
            .error,
        "korvo: '--screenshot' needs '--render-device sdl': the null device draws nothing");
    EXPECT_EQ(ParseAppOptions({"--headless", "--render-device", "null", "--screenshot-at", "2:x.png"}).error,
              "korvo: '--screenshot-at' needs '--render-device sdl': the null device draws nothing");
    // The counterpart of the refused list above with only the device changed: running headless
    // does not in itself rule out screenshots.
    EXPECT_TRUE(
        ParseAppOptions({"--headless", "--render-device", "sdl", "--frames", "5", "--screenshot", "x.png"})
            .error.empty());
}

TEST(AppOptionsTest, DevSceneTakesAName) {
    EXPECT_EQ(ParseAppOptions({"--dev-scene", "PhysicsSandbox"}).options.devScene, "PhysicsSandbox");
    EXPECT_EQ(ParseAppOptions({"--dev-scene=PhysicsSandbox"}).options.devScene, "PhysicsSandbox");
    EXPECT_EQ(ParseAppOptions({}).options.devScene, "");
    // A missing name and an empty one after "=" are both errors, so an empty devScene after a good
    // parse means that the option was not given.
    EXPECT_NE(ParseAppOptions({"--dev-scene"}).error.find("'--dev-scene' needs a scene name"),
              std::string::npos);
    EXPECT_FALSE(ParseAppOptions({"--dev-scene="}).error.empty());
}

TEST(AppOptionsTest, DevQuestTakesAQuestIdOfOneOrMore) {
    EXPECT_EQ(ParseAppOptions({"--dev-quest", "10001"}).options.devQuest, 10001);
    EXPECT_EQ(ParseAppOptions({}).options.devQuest, std::nullopt);
    // 2147483648 is one more than the largest signed 32-bit value, 2147483647, so it must be
    // refused and not wrap to a negative id.
    for (const char* bad : {"0", "-3", "x", "", "2147483648"})
        EXPECT_NE(ParseAppOptions({"--dev-quest", bad}).error.find("'--dev-quest' needs a quest id"),
                  std::string::npos)
            << bad;
}

TEST(AppOptionsTest, DevBossAttacksTakesOnlyAllAndNeedsTheBossArena) {
    EXPECT_TRUE(
        ParseAppOptions({"--dev-scene", "BossArena", "--dev-boss-attacks", "all"}).options.devBossAttacksAll);
    EXPECT_FALSE(ParseAppOptions({"--dev-scene", "BossArena"}).options.devBossAttacksAll);
    // The scene is right in all three lists, leaving the value as the only fault: missing, wrongly
    // capitalised or empty. The vector type is written out because a range-for cannot deduce an
    // element type from nested braces.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--dev-scene", "BossArena", "--dev-boss-attacks"},
          std::vector<std::string>{"--dev-scene", "BossArena", "--dev-boss-attacks", "All"},
          std::vector<std::string>{"--dev-scene", "BossArena", "--dev-boss-attacks="}})
        EXPECT_NE(ParseAppOptions(bad).error.find("'--dev-boss-attacks' takes 'all'"), std::string::npos)
            << Joined(bad);
    // Now the value is right and the scene is wrong, which must bring the other message.
    EXPECT_NE(ParseAppOptions({"--dev-scene", "SkillArena", "--dev-boss-attacks", "all"})
                  .error.find("'--dev-boss-attacks' needs '--dev-scene BossArena'"),
              std::string::npos);
}

TEST(AppOptionsTest, DevTapItemTakesAKindNumberAndNeedsTheTapItemsScene) {
    EXPECT_EQ(ParseAppOptions({"--dev-scene", "TapItems", "--dev-tap-item", "94"}).options.devTapItem, 94);
    // The dependent option comes before its scene here, so the scene can only be checked once the
    // whole list has been read.
    EXPECT_EQ(ParseAppOptions({"--dev-tap-item=154", "--dev-scene=TapItems"}).options.devTapItem, 154);
    EXPECT_FALSE(ParseAppOptions({"--dev-scene", "TapItems"}).options.devTapItem);
    // Kinds are given by number from 1; a name such as "Bomb" is not looked up.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--dev-scene", "TapItems", "--dev-tap-item"},
          std::vector<std::string>{"--dev-scene", "TapItems", "--dev-tap-item", "0"},
          std::vector<std::string>{"--dev-scene", "TapItems", "--dev-tap-item", "Bomb"},
          std::vector<std::string>{"--dev-scene", "TapItems", "--dev-tap-item", "-94"}})
        EXPECT_NE(ParseAppOptions(bad).error.find("'--dev-tap-item' needs a tap-item kind number"),
                  std::string::npos)
            << Joined(bad);
    EXPECT_NE(ParseAppOptions({"--dev-scene", "SkillArena", "--dev-tap-item", "94"})
                  .error.find("'--dev-tap-item' needs '--dev-scene TapItems'"),
              std::string::npos);
}

TEST(AppOptionsTest, DevTapSkillTakesAKindNameAndNeedsTheTapSkillArena) {
    EXPECT_EQ(ParseAppOptions({"--dev-scene", "TapSkillArena", "--dev-tap-skill", "TapSkillDecoy"})
                  .options.devTapSkill,
              "TapSkillDecoy");
    // Again the option precedes the scene it needs, this time with the "=" spelling for both.
    EXPECT_EQ(
        ParseAppOptions({"--dev-tap-skill=TapSkillPetRify", "--dev-scene=TapSkillArena"}).options.devTapSkill,
        "TapSkillPetRify");
    EXPECT_TRUE(ParseAppOptions({"--dev-scene", "TapSkillArena"}).options.devTapSkill.empty());
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--dev-scene", "TapSkillArena", "--dev-tap-skill"},
          std::vector<std::string>{"--dev-scene", "TapSkillArena", "--dev-tap-skill="}})
        EXPECT_NE(ParseAppOptions(bad).error.find("'--dev-tap-skill' needs a tap-skill kind name"),
                  std::string::npos)
            << Joined(bad);
    EXPECT_NE(ParseAppOptions({"--dev-scene", "SkillArena", "--dev-tap-skill", "TapSkillDecoy"})
                  .error.find("'--dev-tap-skill' needs '--dev-scene TapSkillArena'"),
              std::string::npos);
}

TEST(AppOptionsTest, DevArenaSkillsTakesItsListAsGivenAndNeedsTheSkillArena) {
    // The list is stored as one string and comes back with its commas and colons; the field holds
    // no split entries.
    EXPECT_EQ(ParseAppOptions({"--dev-scene", "SkillArena", "--dev-arena-skills", "Rock:3,Thunder:1"})
                  .options.devArenaSkills,
              "Rock:3,Thunder:1");
    EXPECT_EQ(ParseAppOptions({"--dev-arena-skills=Rock:3", "--dev-scene=SkillArena"}).options.devArenaSkills,
              "Rock:3");
    EXPECT_EQ(ParseAppOptions({"--dev-scene", "SkillArena"}).options.devArenaSkills, "");
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--dev-scene", "SkillArena", "--dev-arena-skills"},
          std::vector<std::string>{"--dev-scene", "SkillArena", "--dev-arena-skills="}})
        EXPECT_NE(ParseAppOptions(bad).error.find("'--dev-arena-skills' needs Kind:level entries"),
                  std::string::npos)
            << Joined(bad);
    // Leaving the scene out and naming a different one must be refused with the same message.
    for (const std::vector<std::string>& elsewhere :
         {std::vector<std::string>{"--dev-arena-skills", "Rock:3"},
          std::vector<std::string>{"--dev-scene", "SpearArena", "--dev-arena-skills", "Rock:3"}})
        EXPECT_NE(
            ParseAppOptions(elsewhere).error.find("'--dev-arena-skills' needs '--dev-scene SkillArena'"),
            std::string::npos)
            << Joined(elsewhere);
}

TEST(AppOptionsTest, TheArenasWeaponAndBuffsAreTakenAsGivenAndNeedTheSkillArena) {
    // The weapon is turned into a number while the buffs stay text, so "1361,1362" is expected
    // back as it was typed.
    const AppOptions options = ParseAppOptions({"--dev-scene", "SkillArena", "--dev-arena-weapon", "10008",
                                                "--dev-arena-buffs", "1361,1362"})
                                   .options;
    EXPECT_EQ(options.devArenaWeapon, 10008);
    EXPECT_EQ(options.devArenaBuffs, "1361,1362");
    EXPECT_FALSE(ParseAppOptions({"--dev-scene", "SkillArena"}).options.devArenaWeapon.has_value());
    // The same bounds as for a quest id: at least 1 and no more than a signed 32-bit integer can
    // hold. The scene is present so that only the id can be at fault.
    for (const char* bad : {"0", "-3", "x", "", "2147483648"})
        EXPECT_NE(ParseAppOptions({"--dev-scene", "SkillArena", "--dev-arena-weapon", bad})
                      .error.find("'--dev-arena-weapon' needs an equipment id, 1 or more"),
                  std::string::npos)
            << bad;
    EXPECT_NE(ParseAppOptions({"--dev-scene", "SkillArena", "--dev-arena-buffs="})
                  .error.find("'--dev-arena-buffs' needs buff skill ids separated by commas"),
              std::string::npos);
    // Pairs each argument list with its own message, as the two options complain under different
    // names.
    struct Elsewhere {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Elsewhere& c :
         {Elsewhere{{"--dev-arena-weapon", "10008"}, "'--dev-arena-weapon' needs '--dev-scene SkillArena'"},
          Elsewhere{{"--dev-scene", "SpearArena", "--dev-arena-buffs", "1361"},
                    "'--dev-arena-buffs' needs '--dev-scene SkillArena'"}})
        EXPECT_NE(ParseAppOptions(c.args).error.find(c.error), std::string::npos) << Joined(c.args);
}

TEST(AppOptionsTest, TheDeveloperStartTakesASeedAndTheEnemiesSwitch) {
    const AppOptions options =
        ParseAppOptions({"--dev-quest", "90001", "--seed", "4294967295", "--dev-enemies", "on"}).options;
    // The seed is read as an unsigned 32-bit number and kept as the signed value with the same
    // bits: 4294967295 is 0xFFFFFFFF, which is -1.
    EXPECT_EQ(options.seed, -1);
    EXPECT_TRUE(options.devEnemies);
    EXPECT_FALSE(ParseAppOptions({"--dev-enemies", "off"}).options.devEnemies);
    // 4294967296 is 2 to the power 32, the first number too large. "-1" is refused as input even
    // though a stored seed can be -1.
    for (const char* bad : {"-1", "x", "", "4294967296"})
        EXPECT_NE(ParseAppOptions({"--seed", bad}).error.find("'--seed' needs a number"), std::string::npos)
            << bad;
    EXPECT_NE(ParseAppOptions({"--dev-enemies", "yes"}).error.find("'--dev-enemies' needs 'on' or 'off'"),
              std::string::npos);
}

TEST(AppOptionsTest, TheStateHashIsAFlagOfTheDeveloperBattle) {
    const AppOptionsParse parsed = ParseAppOptions({"--dev-battle", "preset.json", "--state-hash"});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.options.stateHash);
    EXPECT_FALSE(ParseAppOptions({"--dev-battle", "preset.json"}).options.stateHash);
    // The flag has no effect of its own to fall back on: without a developer battle it is an
    // error, not silently ignored.
    EXPECT_EQ(ParseAppOptions({"--state-hash"}).error,
              "korvo: option '--state-hash' needs '--dev-battle FILE'");
    // The battle file is given, so the complaint must be about the value attached to the flag.
    EXPECT_EQ(ParseAppOptions({"--dev-battle", "preset.json", "--state-hash=on"}).error,
              "korvo: option '--state-hash' takes no value (see --help)");
}

TEST(AppOptionsTest, TheErrorNamesTheOffendingArgument) {
    // For an unknown option the message quotes the option; for a bad value it quotes the value,
    // here 'x'.
    EXPECT_NE(ParseAppOptions({"--bogus"}).error.find("'--bogus'"), std::string::npos);
    EXPECT_NE(ParseAppOptions({"--frames", "x"}).error.find("'x'"), std::string::npos);
    EXPECT_NE(AppUsage().find("--frames N"), std::string::npos);
}

TEST(AppOptionsTest, TheErrorShowsControlBytesOfTheArgumentEscaped) {
    // Bytes outside printable ASCII must be shown as \x and two uppercase hex digits, so that
    // printing the error cannot send control sequences to a terminal. ESC becomes \x1B, BEL \x07
    // and the byte 0xFF \xFF, while the printable characters between them stay.
    const std::string unknown = ParseAppOptions({"--x\x1b]0;owned\x07\xff"}).error;
    EXPECT_NE(unknown.find("'--x\\x1B]0;owned\\x07\\xFF'"), std::string::npos) << unknown;
    // Carriage return and line feed are escaped too, which keeps the error on one line even when
    // the argument has several.
    const std::string badValue = ParseAppOptions({"--frames", "1\r\n2"}).error;
    EXPECT_NE(badValue.find("'1\\x0D\\x0A2'"), std::string::npos) << badValue;
    for (const std::string& error : {unknown, badValue})
        for (char c : error)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
                << static_cast<int>(static_cast<unsigned char>(c));
}

TEST(AppOptionsTest, TheBackgroundTakesAFrameAndSecondsAndTheVanishAFrame) {
    const AppOptions background = ParseAppOptions({"--dev-background", "1500:5"}).options;
    EXPECT_EQ(background.devBackgroundFrame, 1500);
    EXPECT_DOUBLE_EQ(background.devBackgroundSeconds, 5.0);
    EXPECT_DOUBLE_EQ(ParseAppOptions({"--dev-background=1:0.5"}).options.devBackgroundSeconds, 0.5);
    EXPECT_EQ(ParseAppOptions({"--dev-vanish-at", "1500"}).options.devVanishAt, 1500);
    EXPECT_FALSE(ParseAppOptions({}).options.devBackgroundFrame.has_value());
    EXPECT_FALSE(ParseAppOptions({}).options.devVanishAt.has_value());
    // The frame starts at 1 and both parts are required. Seconds may have a fraction, as 0.5
    // above, but not a sign or an exponent, and 601 is already too long.
    for (const char* bad : {"1500", "0:5", "x:5", "1500:", "1500:-1", "1500:1e3", "1500:601", ":5", ""})
        EXPECT_NE(
            ParseAppOptions({"--dev-background", bad}).error.find("'--dev-background' needs FRAME:SECONDS"),
            std::string::npos)
            << bad;
    for (const char* bad : {"0", "-3", "x", ""})
        EXPECT_NE(ParseAppOptions({"--dev-vanish-at", bad}).error.find("'--dev-vanish-at' needs a frame"),
                  std::string::npos)
            << bad;
}

TEST(AppOptionsTest, TheRoomMembersOfTheJoinedMarkAreTwoToFour) {
    // Two members is the default as well as the lowest count. The refused 1 and 5 lie just outside
    // the range, and 3.5 shows that a fraction is not cut down to 3.
    EXPECT_EQ(ParseAppOptions({}).options.devRoomMembers, 2);
    EXPECT_EQ(ParseAppOptions({"--dev-room-members", "4"}).options.devRoomMembers, 4);
    for (const char* bad : {"1", "5", "x", "", "3.5"})
        EXPECT_NE(
            ParseAppOptions({"--dev-room-members", bad}).error.find("'--dev-room-members' needs a count"),
            std::string::npos)
            << bad;
}

TEST(AppOptionsTest, TheThrowAtFrameOptionTakesAFrameNumberFromOne) {
    EXPECT_EQ(ParseAppOptions({"--dev-throw-at-frame", "30"}).options.devThrowAtFrame, 30);
    // 1 is the lowest frame accepted and 0, below, the first one refused.
    EXPECT_EQ(ParseAppOptions({"--dev-throw-at-frame=1"}).options.devThrowAtFrame, 1);
    EXPECT_FALSE(ParseAppOptions({}).options.devThrowAtFrame.has_value());
    for (const char* bad : {"0", "-3", "x", ""})
        EXPECT_NE(
            ParseAppOptions({"--dev-throw-at-frame", bad}).error.find("'--dev-throw-at-frame' needs a frame"),
            std::string::npos)
            << bad;
    // With nothing after the option there is no value to quote, yet the parse must still fail.
    EXPECT_FALSE(ParseAppOptions({"--dev-throw-at-frame"}).error.empty());
}
