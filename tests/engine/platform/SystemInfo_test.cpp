/*
 * Checks the facts reported about the machine and, above all, its unique identifier. The
 * identifier is a digest derived from a machine id file, or from a generated id kept in the data
 * folder when no usable file exists. The tests choose the candidate files through ResetForTests,
 * which also makes the next request work the identifier out again, and they use a temporary data
 * folder to see what is stored.
 */
#include "engine/platform/SystemInfo.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <algorithm>

#include "TempDirectory.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtil.h"
#include "support/LogCapture.h"

namespace {

using engine::Application;
using engine::FileUtil;
using engine::SystemInfo;
using testsupport::TempDirectory;
using testsupport::WriteRaw;

// Accepts exactly 64 lowercase hex digits, which is 256 bits; uppercase digits fail.
bool IsLowerHexDigest(const std::string& id) {
    return id.size() == 64 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

class SystemInfoTest : public testing::Test {
  protected:
    void SetUp() override { Application::SetPersistentDataPath(temp_ / "data"); }
    void TearDown() override {
        SystemInfo::ResetForTests();
        Application::SetPersistentDataPath("");
    }
    // The identifier as computed for a machine whose id file holds `content`.
    std::string IdentifierForMachineId(const std::string& content) {
        // The counter gives each call its own file, machine-id-0, then machine-id-1, so comparing
        // identifiers within one test never rereads an older file.
        const std::string file = temp_ / ("machine-id-" + std::to_string(files_++));
        WriteRaw(file, content);
        // A function that returns a value cannot use the ASSERT macros, so a failed write is
        // looked up here. The empty result then fails the digest check.
        if (HasFatalFailure()) return {};
        SystemInfo::ResetForTests({file});
        return SystemInfo::deviceUniqueIdentifier();
    }

    TempDirectory temp_;
    int files_ = 0;
};

TEST_F(SystemInfoTest, DeviceFactsAreFilledIn) {
    utsname names{};
    ASSERT_EQ(uname(&names), 0);

    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    // rfind with position 0 tries only the start of the text, so this checks that the description
    // begins with the system name.
    EXPECT_EQ(SystemInfo::operatingSystem().rfind(names.sysname, 0), 0u) << SystemInfo::operatingSystem();
    EXPECT_NE(SystemInfo::operatingSystem().find(names.release), std::string::npos);
    EXPECT_FALSE(SystemInfo::deviceName().empty());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
}

TEST_F(SystemInfoTest, IdentifierOfThisMachineIsAStableDigest) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsLowerHexDigest(id)) << id;
    // Forgets the computed identifier, so the second call has to arrive at the same digest afresh.
    SystemInfo::ResetForTests();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(SystemInfoTest, IdentifierDependsOnTheMachineIdOnlyAndHidesIt) {
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    const std::string id = IdentifierForMachineId(machineId + "\n");

    EXPECT_TRUE(IsLowerHexDigest(id)) << id;
    // The digest must not carry the raw machine id in readable form.
    EXPECT_EQ(id.find(machineId), std::string::npos);
    EXPECT_EQ(IdentifierForMachineId("  " + machineId), id) << "surrounding white space does not count";
    EXPECT_NE(IdentifierForMachineId("fedcba9876543210fedcba9876543210\n"), id);
    EXPECT_FALSE(FileUtil::Exists(temp_ / "data/device-id"))
        << "nothing is stored when the machine has an id";
}

TEST_F(SystemInfoTest, WithoutAMachineIdAGeneratedIdentifierIsKeptInTheDataFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> machineIdFiles;
    };
    TempDirectory files;
    ASSERT_NO_FATAL_FAILURE(WriteRaw(files / "empty", "\n"));
    ASSERT_NO_FATAL_FAILURE(WriteRaw(files / "uninitialized", "uninitialized\n"));
    // Four ways to have no usable id: no candidate files, a path that does not exist, a file with
    // nothing but a line break, and one with the word uninitialized in place of an id.
    const std::vector<Case> cases = {{"NoFiles", {}},
                                     {"MissingFile", {files / "missing"}},
                                     {"EmptyFile", {files / "empty"}},
                                     {"UninitializedFile", {files / "uninitialized"}}};
    std::vector<std::string> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own data folder, because an id kept by one case would otherwise be
        // picked up by the next.
        Application::SetPersistentDataPath(temp_ / c.name);
        SystemInfo::ResetForTests(c.machineIdFiles);

        const std::string id = SystemInfo::deviceUniqueIdentifier();
        EXPECT_TRUE(IsLowerHexDigest(id)) << id;
        EXPECT_TRUE(FileUtil::IsFile(temp_ / (std::string(c.name) + "/device-id")));

        // After this reset the same identifier can come only from the device-id file, since the
        // generated id is no longer in memory.
        SystemInfo::ResetForTests(c.machineIdFiles);
        EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id) << "the kept id gives the same identifier again";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << "each data folder gets its own id";
        seen.push_back(id);
    }
}

TEST_F(SystemInfoTest, DamagedKeptIdIsReplacedWithAWarning) {
    FileUtil::CreateDirectories(temp_ / "data");
    ASSERT_NO_FATAL_FAILURE(WriteRaw(temp_ / "data/device-id", "not an id"));
    // With an empty list there is no machine id to use, so the damaged file in the data folder is
    // what gets read.
    SystemInfo::ResetForTests({});
    testsupport::LogCapture log;

    const std::string id = SystemInfo::deviceUniqueIdentifier();

    EXPECT_TRUE(IsLowerHexDigest(id)) << id;
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "device-id"));
    EXPECT_NE(FileUtil::ReadAllBytes(temp_ / "data/device-id"), "not an id");
    // Shows that the replacement was stored and can be read: had it existed only in memory, the
    // next call would generate another.
    SystemInfo::ResetForTests({});
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

}  // namespace
