/*
 * Checks a process-wide preference store that is loaded from prefs.json on first use, changed in
 * memory and written back by Save. The fixture points the application at a temporary data folder
 * and resets the store, so the next call loads from there; resetting again after a save forces a
 * real reread of the file. A variant type with one setter and one getter dispatcher lets the same
 * loops cover each value kind. Further tests put damaged, interrupted or unreadable stores in
 * place first and then check the log, the files left behind and that the store still works.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <ostream>
#include <variant>

#include "Fifo.h"
#include "TempDirectory.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/FileUtil.h"
#include "engine/text/Utf8.h"
#include "support/LogCapture.h"

namespace {

using engine::Application;
using engine::FileUtil;
using engine::LogType;
using engine::PlayerPrefs;
using testsupport::ListNames;
using testsupport::TempDirectory;
using testsupport::WriteRaw;
using DateTime = PlayerPrefs::DateTime;
using namespace std::chrono_literals;

// One value of each kind the store keeps, in the order of the kinds below.
using Value = std::variant<int, float, std::string, bool, DateTime>;
// Indexed by the variant's index, so the order must match Value. One test also uses these names as
// preference keys, which needs them to be distinct.
constexpr const char* kKindNames[] = {"int", "float", "string", "bool", "date-time"};

// Picks the setter from the alternative that the variant holds. The case numbers are positions in
// Value, so a new or moved alternative has to be carried through here, in Get, in kKindNames and
// in kDefaults.
void Set(std::string_view key, const Value& value) {
    switch (value.index()) {
        case 0:
            PlayerPrefs::SetInt(key, std::get<0>(value));
            break;
        case 1:
            PlayerPrefs::SetFloat(key, std::get<1>(value));
            break;
        case 2:
            PlayerPrefs::SetString(key, std::get<2>(value));
            break;
        case 3:
            PlayerPrefs::SetBool(key, std::get<3>(value));
            break;
        case 4:
            PlayerPrefs::SetDateTime(key, std::get<4>(value));
            break;
    }
}

// Reads key with the getter of the given kind, passing that kind's value of `defaults` as default.
Value Get(std::string_view key, std::size_t kind, const std::vector<Value>& defaults) {
    switch (kind) {
        case 0:
            return PlayerPrefs::GetInt(key, std::get<0>(defaults[0]));
        case 1:
            return PlayerPrefs::GetFloat(key, std::get<1>(defaults[1]));
        case 2:
            return PlayerPrefs::GetString(key, std::get<2>(defaults[2]));
        case 3:
            return PlayerPrefs::GetBool(key, std::get<3>(defaults[3]));
        // Takes kind 4, the date-time; any larger number would end up here as well.
        default:
            return PlayerPrefs::GetDateTime(key, std::get<4>(defaults[4]));
    }
}

// Equality that tells -0.0 from 0.0 and takes any NaN for NaN.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (a.index() == 1) {
        const float x = std::get<1>(a), y = std::get<1>(b);
        // NaN compares unequal even to itself, so it needs its own test. Two NaNs match whatever
        // their bits are, while a NaN against a number does not.
        if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
        // Comparing with == would call -0.0 and 0.0 equal. Their bit patterns differ in the sign
        // bit, 0x80000000 against 0, so a lost sign is noticed.
        return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
    }
    return a == b;
}

// Builds the text for failure messages. Booleans print as 1 or 0, and std::to_string gives floats
// six decimals, so the smallest denormal shows as 0.000000 although the comparison is exact.
std::string Describe(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>)
                return "\"" + x + "\"";
            else if constexpr (std::is_same_v<T, DateTime>)
                return std::to_string(x.time_since_epoch().count()) + " ticks";
            else
                return std::to_string(x);
        },
        v);
}

// One fallback per kind, in the order of Value. Each differs from the zero, empty or false
// built-in default, so a getter that ignored its default argument would be caught.
const std::vector<Value> kDefaults = {-7, 2.5f, std::string("fallback"), true, DateTime(123456s)};

class PlayerPrefsTest : public testing::Test {
  protected:
    void SetUp() override { UseDataFolder(temp_ / "data"); }
    // The store and the data path are static and outlive the fixture, so both are put back before
    // the temporary folder disappears.
    void TearDown() override {
        PlayerPrefs::ResetForTests();
        Application::SetPersistentDataPath("");
    }
    // The reset drops what was loaded from the previous folder. Without it the store would keep
    // its old contents, because the folder only matters at the first call after a reset.
    void UseDataFolder(const std::string& folder) {
        Application::SetPersistentDataPath(folder);
        PlayerPrefs::ResetForTests();
    }
    // Saves, forgets everything in memory and reads the file again.
    void SaveAndReload() {
        // ASSERT_TRUE returns from this helper only, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. Without that, a test would go on after a failed save.
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::ResetForTests();
    }
    std::string StoreFile() const { return temp_ / "data/prefs.json"; }

    TempDirectory temp_;
};

TEST_F(PlayerPrefsTest, StoreFileIsInTheDataFolder) {
    EXPECT_EQ(PlayerPrefs::FilePath(), StoreFile());
}

TEST_F(PlayerPrefsTest, EveryValueKindRoundTripsThroughSaveAndReload) {
    struct Case {
        std::string key;
        Value value;
    };
    // Concentrates on values that text formats tend to lose: range limits, a negative zero, a
    // denormal, embedded zero bytes, bytes that are not UTF-8, and times down to nanoseconds or
    // before 1970. JSON has no number for infinity or NaN, so those need a form of their own in
    // the file. Keys get the same treatment, including the empty key. Strings with zero bytes
    // carry an explicit length, as in the 19 bytes of the control character case.
    const std::vector<Case> cases = {
        {"int.zero", 0},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"float.volume", 0.9f},
        {"float.negativeZero", -0.0f},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.lowest", std::numeric_limits<float>::lowest()},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"float.minusInf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"string.empty", std::string()},
        {"string.json", std::string(R"({"room":[1,2],"name":"a\"b"})")},
        {"string.japanese", std::string("ホーム画面")},
        {"string.controlAndNul", std::string("line\nnext\ttab\0after", 19)},
        {"string.notUtf8", std::string("\xff\xfe\xc3(", 4)},
        {"bool.true", true},
        {"bool.false", false},
        {"datetime.epoch", DateTime()},
        {"datetime.recent", DateTime(1700000000s + 123456789ns)},
        {"datetime.beforeEpoch", DateTime(-86400s * 365 * 100)},
        {"datetime.min", DateTime::min()},
        {"datetime.max", DateTime::max()},
        {"", std::string("empty key")},
        {"日本語キー", 42},
        {std::string("key\xff\x01", 5), std::string("value of a key that is not UTF-8")},
    };
    for (const Case& c : cases)
        Set(c.key, c.value);

    ASSERT_NO_FATAL_FAILURE(SaveAndReload());

    for (const Case& c : cases) {
        SCOPED_TRACE("key '" + c.key + "' = " + Describe(c.value));
        // Needed besides the comparison: the value of bool.true equals its fallback, so a lost
        // entry would still read back as true.
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        EXPECT_TRUE(SameValue(Get(c.key, c.value.index(), kDefaults), c.value))
            << "read back " << Describe(Get(c.key, c.value.index(), kDefaults));
    }
}

TEST_F(PlayerPrefsTest, MissingKeysReadAsTheGivenOrBuiltInDefault) {
    for (std::size_t kind = 0; kind < kDefaults.size(); ++kind) {
        SCOPED_TRACE(kKindNames[kind]);
        EXPECT_TRUE(SameValue(Get("absent", kind, kDefaults), kDefaults[kind]));
    }
    // These calls pass no default, so they show the built-in one of each getter.
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    EXPECT_FALSE(PlayerPrefs::GetBool("absent"));
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
    EXPECT_FALSE(FileUtil::Exists(StoreFile())) << "reading creates no file";
}

TEST_F(PlayerPrefsTest, ReadingAValueWithAnotherKindsGetterYieldsThatGettersDefault) {
    // Each stored value differs from the fallback of its kind: 5 against -7, 0.25 against 2.5,
    // false against true. A getter that returned the wrong one of the two is therefore visible.
    const std::vector<Value> stored = {5, 0.25f, std::string("text"), false, DateTime(99s)};
    for (std::size_t kind = 0; kind < stored.size(); ++kind)
        Set(kKindNames[kind], stored[kind]);

    // The first pass reads the values as set in memory, the second as parsed from the file. Five
    // stored kinds read by five getters give 25 pairs per pass, and a kind lost in the file would
    // show only in the second.
    for (const bool reloaded : {false, true}) {
        if (reloaded) {
            ASSERT_NO_FATAL_FAILURE(SaveAndReload());
        }
        for (std::size_t storedKind = 0; storedKind < stored.size(); ++storedKind) {
            for (std::size_t readKind = 0; readKind < stored.size(); ++readKind) {
                SCOPED_TRACE(std::string(kKindNames[storedKind]) + " read as " + kKindNames[readKind] +
                             (reloaded ? " after reload" : ""));
                // There is no conversion between kinds: the int 5 read as a float gives the
                // fallback 2.5, not 5.0.
                const Value expected = storedKind == readKind ? stored[storedKind] : kDefaults[readKind];
                EXPECT_TRUE(SameValue(Get(kKindNames[storedKind], readKind, kDefaults), expected));
            }
        }
    }
}

TEST_F(PlayerPrefsTest, SettingAnotherKindReplacesTheValue) {
    PlayerPrefs::SetInt("k", 3);
    // The int has to be dropped, not kept beside the text, because a store whose entry has two
    // values is refused as corrupt on loading.
    PlayerPrefs::SetString("k", "now text");
    ASSERT_NO_FATAL_FAILURE(SaveAndReload());

    EXPECT_EQ(PlayerPrefs::GetString("k"), "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
}

TEST_F(PlayerPrefsTest, DeletionsPersistThroughSaveAndReload) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetBool("b", true);
    PlayerPrefs::SetString("c", "x");
    ASSERT_NO_FATAL_FAILURE(SaveAndReload());

    PlayerPrefs::DeleteKey("b");
    // Deleting an unknown key has no effect and must not disturb the save that follows.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_NO_FATAL_FAILURE(SaveAndReload());
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetString("c"), "x");

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_NO_FATAL_FAILURE(SaveAndReload());
    for (const char* key : {"a", "b", "c"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // Saving after DeleteAll writes a store without entries; it does not remove the file.
    EXPECT_TRUE(FileUtil::IsFile(StoreFile()));
}

TEST_F(PlayerPrefsTest, ChangesStayInMemoryUntilSave) {
    PlayerPrefs::SetInt("saved", 1);
    ASSERT_NO_FATAL_FAILURE(SaveAndReload());

    PlayerPrefs::SetInt("saved", 2);
    PlayerPrefs::SetInt("unsaved", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 2);
    // Stands in for a restart without a save: the memory is dropped, and the next read gets the 1
    // from the file, not the 2 set since.
    PlayerPrefs::ResetForTests();

    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyTheStoreFile) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Flush());

    // Neither Save nor Flush may leave the temporary of its write behind.
    EXPECT_EQ(ListNames(temp_ / "data"), std::vector<std::string>{"prefs.json"});
}

TEST_F(PlayerPrefsTest, StoreIsReadFromTheDataFolderCurrentAtTheFirstCall) {
    PlayerPrefs::SetString("where", "first");
    ASSERT_TRUE(PlayerPrefs::Save());

    UseDataFolder(temp_ / "second");
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    EXPECT_EQ(PlayerPrefs::FilePath(), temp_ / "second/prefs.json");

    // Going back rereads the first file, which shows that using the second folder neither moved
    // nor changed it.
    UseDataFolder(temp_ / "data");
    EXPECT_EQ(PlayerPrefs::GetString("where"), "first");
}

TEST_F(PlayerPrefsTest, FailedSaveIsLoggedAndKeepsChangesForTheNextSave) {
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));  // loads the (empty) store
    // A folder with the store's own name makes the save fail, since a file cannot replace a
    // folder. The store was loaded before this, so the load does not meet the folder.
    std::filesystem::create_directories(StoreFile());
    PlayerPrefs::SetInt("k", 7);
    {
        testsupport::LogCapture log({"cannot save preferences"});
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(log.OfType(LogType::Error).size(), 1u);
        EXPECT_TRUE(log.Contains(LogType::Error, "[PlayerPrefs]"));
    }
    std::filesystem::remove(StoreFile());

    // No setter is called again, so the 7 can reach the file only if the failed save kept the
    // change as pending.
    ASSERT_NO_FATAL_FAILURE(SaveAndReload());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 7);
}

TEST_F(PlayerPrefsTest, StaleTemporaryBesideNoStoreIsRemovedAndTheStoreStartsEmpty) {
    std::filesystem::create_directories(temp_ / "data");
    ASSERT_NO_FATAL_FAILURE(
        WriteRaw(StoreFile() + ".tmp-Ab12Cd", "{\"version\":1,\"entries\":[{\"key\":\"half"));

    // This first read loads the store, and loading is what clears the leftover. Its content must
    // not be taken for a store, even though no prefs.json exists.
    EXPECT_FALSE(PlayerPrefs::HasKey("half"));
    EXPECT_TRUE(ListNames(temp_ / "data").empty());
}

// The write of a new store is cut off by the death of the process before the rename.
TEST_F(PlayerPrefsTest, WriteInterruptedBeforeTheRenameLeavesThePreviousStoreReadable) {
    PlayerPrefs::SetInt("kept", 41);
    PlayerPrefs::SetString("text", "previous");
    ASSERT_NO_FATAL_FAILURE(SaveAndReload());
    const auto previousBytes = FileUtil::ReadAllBytes(StoreFile());

    const std::string store = StoreFile();
    // The statement runs in a child process. std::_Exit ends it without running destructors, so
    // the writer gets no chance to rename or tidy up, much like a crash. The exit code 9 shows
    // that the child got as far as that line.
    EXPECT_EXIT(
        {
            engine::AtomicFileWriter writer(store);
            writer.Append("{\"version\":1,\"entries\":[{\"key\":\"kept\",\"int\":4");
            std::_Exit(9);
        },
        testing::ExitedWithCode(9), "");
    ASSERT_EQ(ListNames(temp_ / "data").size(), 2u) << "the interrupted write leaves its temporary";

    // The first read since the reset, so it loads the store with the half-written temporary beside
    // it. An earlier read would have loaded before the interruption and proved nothing about it.
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 41);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "previous");
    EXPECT_EQ(ListNames(temp_ / "data"), std::vector<std::string>{"prefs.json"}) << "the leftover is removed";
    EXPECT_EQ(FileUtil::ReadAllBytes(StoreFile()), previousBytes);
}

// The bytes are a std::string so that zero bytes survive. The name becomes part of the test's
// name, for which GoogleTest accepts only letters, digits and underscores.
struct CorruptCase {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this function by argument lookup and uses it to print the parameter, so the raw
// bytes stay out of the test output.
void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerPrefsCorruptStoreTest : public PlayerPrefsTest,
                                    public testing::WithParamInterface<CorruptCase> {};

// Follows one damaged file through its first load, the move to the .corrupt name and a later save.
// The copy must hold the exact original bytes both right after the move and after a new store has
// been written.
TEST_P(PlayerPrefsCorruptStoreTest, IsMovedAsideWithOneErrorAndTheStoreStartsEmpty) {
    std::filesystem::create_directories(temp_ / "data");
    ASSERT_NO_FATAL_FAILURE(WriteRaw(StoreFile(), GetParam().bytes));
    {
        testsupport::LogCapture log({"the preference store"});
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        // A second read must not load or report again, as exactly one error is expected for both
        // calls.
        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);

        const auto errors = log.OfType(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].message.find(StoreFile() + ".corrupt"), std::string::npos) << errors[0].message;
    }
    EXPECT_EQ(FileUtil::ReadAllBytes(StoreFile() + ".corrupt"), GetParam().bytes);
    EXPECT_FALSE(FileUtil::Exists(StoreFile()));

    PlayerPrefs::SetInt("a", 1);
    ASSERT_NO_FATAL_FAILURE(SaveAndReload());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(FileUtil::ReadAllBytes(StoreFile() + ".corrupt"), GetParam().bytes);
}

// The cases run from no JSON at all to well-formed JSON that breaks one rule of the format.
// 2147483648 is one above the largest 32-bit int, 1e300 is far beyond the float maximum of about
// 3.4e38, and 4g is not a pair of hex digits. One bad entry is enough to refuse the whole file.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerPrefsCorruptStoreTest,
    testing::Values(
        CorruptCase{"Empty", ""}, CorruptCase{"NotJson", "{\"version\":1,\"entries\":[{\"key\":"},
        CorruptCase{"Binary", std::string("\x00\x01\xff garbage", 11)}, CorruptCase{"NotAnObject", "[1,2,3]"},
        CorruptCase{"UnknownVersion", R"({"version":2,"entries":[]})"},
        CorruptCase{"EntriesNotAnArray", R"({"version":1,"entries":{"a":1}})"},
        CorruptCase{"EntryWithoutKey", R"({"version":1,"entries":[{"int":1}]})"},
        CorruptCase{"EntryWithTwoValues", R"({"version":1,"entries":[{"key":"a","int":1,"bool":true}]})"},
        CorruptCase{"EntryOfUnknownKind", R"({"version":1,"entries":[{"key":"a","double":1.5}]})"},
        CorruptCase{"IntOutOfRange", R"({"version":1,"entries":[{"key":"a","int":2147483648}]})"},
        CorruptCase{"FloatOutOfRange", R"({"version":1,"entries":[{"key":"a","float":1e300}]})"},
        CorruptCase{"BoolAsNumber", R"({"version":1,"entries":[{"key":"a","bool":1}]})"},
        CorruptCase{"BadHexKey", R"({"version":1,"entries":[{"key_hex":"4g","int":1}]})"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// True when the message holds no control character and no byte that is not UTF-8.
bool IsPrintable(const std::string& message) {
    // Checked first, because the search for two-byte control characters below relies on 0xC2 being
    // a lead byte with a continuation byte after it.
    if (!engine::text::IsValidUtf8(message)) return false;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const auto c = static_cast<unsigned char>(message[i]);
        if (c < 0x20 || c == 0x7F) return false;
        // U+0080 to U+009F are control characters too, encoded as C2 80 to C2 9F. So C2 9B is
        // rejected, while C2 A0, the no-break space, passes.
        if (c == 0xC2 && i + 1 < message.size() && static_cast<unsigned char>(message[i + 1]) < 0xA0)
            return false;
    }
    return true;
}

TEST_F(PlayerPrefsTest, TheCorruptStoreErrorQuotesNoRawBytesOfTheFile) {
    // The first two stores hold raw control bytes, the first also bytes that are not UTF-8. The
    // third is plain ASCII, but its key is written in hex, so a message quoting the decoded key
    // would bring such bytes back. Its int is a string, which gets it refused.
    const std::string kStores[] = {
        std::string("\x1b[2J\xC2\x9B\xFF\x00 garbage", 16),
        "{\"version\":1,\"entries\":[{\"key\":\"\x1b]0;title\x07\"",
        R"({"version":1,"entries":[{"key_hex":"1b5b324a07ff","int":"x"}]})",
    };
    for (const std::string& bytes : kStores) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        std::filesystem::create_directories(temp_ / "data");
        ASSERT_NO_FATAL_FAILURE(WriteRaw(StoreFile(), bytes));
        // Each round needs a fresh load; otherwise the store of the round before would answer from
        // memory and log nothing.
        PlayerPrefs::ResetForTests();
        testsupport::LogCapture log({"cannot be read"});
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        const auto errors = log.OfType(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(IsPrintable(errors[0].message)) << testing::PrintToString(errors[0].message);
        // Removes the store and its moved-aside copy together, so each round starts without traces
        // of the last.
        std::filesystem::remove_all(temp_ / "data");
    }
}

TEST_F(PlayerPrefsTest, AStoreThatIsAFifoIsRefusedWithoutWaitingForAWriter) {
    std::filesystem::create_directories(temp_ / "data");
    const testsupport::Fifo fifo(StoreFile());
    testsupport::LogCapture log({"cannot be read"});
    // The load happens inside this call. A plain open for reading would wait for a writer and
    // never return.
    EXPECT_TRUE(fifo.ReturnsWithoutAWriter([] { EXPECT_FALSE(PlayerPrefs::HasKey("a")); }));
    EXPECT_TRUE(log.Contains(LogType::Error, "not a regular file"));
    PlayerPrefs::SetInt("a", 1);
    ASSERT_NO_FATAL_FAILURE(SaveAndReload());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, SecondCorruptStoreIsMovedAsideWithoutReplacingTheFirstCopy) {
    std::filesystem::create_directories(temp_ / "data");
    testsupport::LogCapture log({"the preference store"});
    ASSERT_NO_FATAL_FAILURE(WriteRaw(StoreFile(), "first"));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::ResetForTests();
    ASSERT_NO_FATAL_FAILURE(WriteRaw(StoreFile(), "second"));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    // The first copy keeps the plain name and the later one gets a number, so no damaged store is
    // lost to the next.
    EXPECT_EQ(FileUtil::ReadAllBytes(StoreFile() + ".corrupt"), "first");
    EXPECT_EQ(FileUtil::ReadAllBytes(StoreFile() + ".corrupt.1"), "second");
    EXPECT_EQ(log.OfType(LogType::Error).size(), 2u);
}

}  // namespace
