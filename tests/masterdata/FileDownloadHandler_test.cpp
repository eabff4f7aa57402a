/*
 * Checks that a download reaches its target file only when the whole body has arrived and passed
 * its checks. The tests drive the handler by hand in the order of a transfer: the announced
 * length, the data, then the completion result. The target starts out holding "first", so its
 * content afterwards tells whether it was replaced, and a listing of the folder shows whether a
 * partial file was left behind. A refusal while data arrives has to last, because the tests still
 * report success at the end.
 */
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MasterDataTestSupport.h"
#include "engine/crypto/Digest.h"
#include "masterdata/FileDownloadHandler.h"

using Orvex::FileDownloadHandler;

namespace {

namespace fs = std::filesystem;

std::vector<std::byte> Bytes(const std::string& text) {
    std::vector<std::byte> bytes;
    for (char c : text)
        bytes.push_back(static_cast<std::byte>(c));
    return bytes;
}

// The order of a directory listing is unspecified, so comparing the result with a vector is
// reliable only while a single name is expected.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(FileDownloadHandler, NoDataStopsTheTransferAndProgressIsZeroUntilTheLengthIsKnown) {
    masterdatatest::TempDataDirectory dir;
    FileDownloadHandler handler(dir / "file.bin", 262144);
    const auto data = Bytes("abcd");
    EXPECT_FALSE(handler.ReceiveData(nullptr, 4));
    EXPECT_FALSE(handler.ReceiveData(data.data(), 0));
    EXPECT_FALSE(handler.ReceiveData(data.data(), -1));
    EXPECT_EQ(handler.GetProgress(), 0.0f);
    // These 4 bytes arrive before the length is known. They still count once it is announced: 4 of
    // 16 gives 0.25.
    EXPECT_TRUE(handler.ReceiveData(data.data(), 4));
    EXPECT_EQ(handler.GetProgress(), 0.0f);
    handler.ReceiveContentLength(16);
    EXPECT_FLOAT_EQ(handler.GetProgress(), 0.25f);
    EXPECT_EQ(handler.BufferSize(), 262144u);
}

TEST(FileDownloadHandler, TheTargetIsReplacedOnlyByACompleteBody) {
    struct Case {
        const char* name;
        std::uint64_t announced;  // 0: no length announced
        std::string body;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"announced length", 6, "second", true},
        {"no length", 0, "second", true},
        {"shorter than announced", 12, "second", false},
        {"longer than announced", 3, "second", false},
    };
    for (const Case& c : cases) {
        masterdatatest::TempDataDirectory dir;
        const std::string target = dir / "file.bin";
        masterdatatest::WriteFile(target, "first");
        {
            FileDownloadHandler handler(target, 1024);
            // 0 stands for a response without a length, so the call is left out instead of
            // announcing a length of 0.
            if (c.announced) handler.OnContentLength(c.announced);
            const auto bytes = Bytes(c.body);
            // Without a required size in the checks, even the body that is longer than announced
            // (6 bytes against 3) is accepted here; the mismatch is refused only at OnComplete.
            ASSERT_TRUE(handler.OnData(bytes));
            EXPECT_EQ(masterdatatest::ReadFile(target), "first") << c.name << ": replaced before the end";
            handler.OnComplete(engine::HttpResult::Success);
            EXPECT_EQ(handler.IsCompleted(), c.complete) << c.name;
            EXPECT_EQ(handler.Error().empty(), c.complete) << c.name;
        }
        EXPECT_EQ(masterdatatest::ReadFile(target), c.complete ? c.body : "first") << c.name;
        EXPECT_EQ(Names(dir.Path() + "/."), (std::vector<std::string>{"file.bin"})) << c.name;
    }
}

TEST(FileDownloadHandler, AFailedOrCancelledTransferLeavesTheTargetAndNoPartialFile) {
    for (bool cancel : {false, true}) {
        masterdatatest::TempDataDirectory dir;
        const std::string target = dir / "file.bin";
        masterdatatest::WriteFile(target, "first");
        FileDownloadHandler handler(target, 1024);
        handler.OnContentLength(10);
        const auto bytes = Bytes("half!");
        ASSERT_TRUE(handler.OnData(bytes));
        if (cancel) {
            handler.Cancel();
            // After a cancel the data is swallowed with a true result, and the success reported
            // next must not complete the file.
            EXPECT_TRUE(handler.ReceiveData(bytes.data(), 5));  // dropped
            handler.OnComplete(engine::HttpResult::Success);
        } else {
            handler.OnComplete(engine::HttpResult::DataProcessingError);
        }
        EXPECT_FALSE(handler.IsCompleted());
        EXPECT_EQ(masterdatatest::ReadFile(target), "first");
        // The handler is still alive here, so the partial file has to be gone by the end of
        // OnComplete and not only after the destructor.
        EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"file.bin"}));
    }
}

TEST(FileDownloadHandler, TheChecksDecideWhetherTheBodyReplacesTheTarget) {
    const std::string body = "second";
    const std::string sha256 = engine::crypto::Sha256HexUpper(body);
    struct Case {
        const char* name;
        Orvex::DownloadChecks checks;
        std::uint64_t announced;  // Content-Length; 0: none
        bool dataAccepted;
        const char* error;  // empty: the target is replaced
    };
    constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();
    // The reason written to error must reach the caller: the last case expects it inside the
    // handler's own message.
    const auto verifyFails = [](const std::string&, std::string* error) {
        *error = "no versions table";
        return false;
    };
    // The checks are listed as required size, SHA-256, limit and verification; nullopt leaves a
    // check out. What is already too much is refused as data arrives: 6 bytes against a size of 5
    // or a limit of 4 make OnData return false. A body that is too short, has another hash or
    // fails verification can be judged only at the end, so OnData still returns true there.
    const std::vector<Case> cases = {
        {"size and hash", {6, sha256, kNoLimit, {}}, 6, true, ""},
        {"a shorter body",
         {7, std::nullopt, kNoLimit, {}},
         0,
         true,
         "received 6 bytes, the announced content size is 7"},
        {"a longer body",
         {5, std::nullopt, kNoLimit, {}},
         0,
         false,
         "longer than 5 bytes (the announced content size)"},
        {"a Content-Length other than the size",
         {5, std::nullopt, kNoLimit, {}},
         6,
         false,
         "the response announces 6 bytes, the content size is 5"},
        {"another hash",
         {std::nullopt, engine::crypto::Sha256HexLower("first"), kNoLimit, {}},
         0,
         true,
         "SHA-256 of the body"},
        {"over the limit",
         {std::nullopt, std::nullopt, 4, {}},
         0,
         false,
         "longer than 4 bytes (the download limit)"},
        {"a Content-Length over the limit",
         {std::nullopt, std::nullopt, 4, {}},
         6,
         false,
         "more than the limit of 4"},
        {"a failed verification",
         {std::nullopt, std::nullopt, 100, verifyFails},
         6,
         true,
         "not the expected file: no versions table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        masterdatatest::TempDataDirectory dir;
        const std::string target = dir / "file.bin";
        masterdatatest::WriteFile(target, "first");
        std::string verified;
        Orvex::DownloadChecks checks = c.checks;
        // Cases without a verification of their own get one that accepts the file and keeps what
        // it read from the temporary path, which proves that the full body was on disk when
        // verification ran.
        if (!checks.verify)
            checks.verify = [&verified](const std::string& temporary, std::string*) {
                verified = masterdatatest::ReadFile(temporary);
                return true;
            };
        FileDownloadHandler handler(target, 1024, checks);
        if (c.announced) handler.OnContentLength(c.announced);
        EXPECT_EQ(handler.OnData(Bytes(body)), c.dataAccepted);
        handler.OnComplete(engine::HttpResult::Success);
        EXPECT_EQ(handler.IsCompleted(), std::string(c.error).empty());
        // The expected text is only a part of the message, so the wording around it may change
        // without breaking the case.
        EXPECT_NE(handler.Error().find(c.error), std::string::npos) << handler.Error();
        EXPECT_EQ(masterdatatest::ReadFile(target), handler.IsCompleted() ? body : "first");
        if (handler.IsCompleted()) {
            EXPECT_EQ(verified, body) << "verified before the replace";
        }
        EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"file.bin"}));
    }
}
