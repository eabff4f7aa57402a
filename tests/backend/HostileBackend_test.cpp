// The title's back-end calls against a hostile back end: whatever it answers, each call ends in a
// failure, never a success, and nothing hangs.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "HostileServer.h"
#include "backend/records/BackendEnums.h"

using testsupport::HostileAnswer;
using Kind = testsupport::HostileAnswer::Kind;

namespace {

// Builds balanced brackets, so that Deep(2) is "[[]]": the text is valid JSON at whatever depth,
// and only the nesting puts a strain on the parser.
std::string Deep(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Each answer is served to each call in turn, and its name goes into the trace of a failure. The
// deep and the 8 MiB answers carry a complete successful login envelope, so a client that merely
// ignored the excess would report success. The padding of 8u << 20 = 8388608 spaces is legal JSON
// whitespace, which leaves size as the only oddity.
const std::vector<std::pair<const char*, HostileAnswer>> kHostileAnswers = {
    {"truncated JSON", HostileAnswer::Of(R"({"status":"200","data":{"userId":"u)")},
    {"wrong types", HostileAnswer::Of(R"({"status":200,"code":"seven","data":[1]})")},
    {"deep nesting", HostileAnswer::Of(R"({"status":"200","data":{"userId":"u","sessionToken":"t"},"x":)" +
                                       Deep(100000) + "}")},
    {"an answer of 8 MiB", HostileAnswer::Of(R"({"status":"200","data":{"userId":"u","sessionToken":"t"}})" +
                                             std::string(8u << 20, ' '))},
    {"a 200 with an error envelope", HostileAnswer::Of(R"({"status":"400","code":12,"error":"refused"})")},
    {"a body cut short", HostileAnswer::Of(Kind::Truncated, R"({"status":"200")")},
    {"a reset", HostileAnswer::Of(Kind::Reset)},
    {"a redirect loop", HostileAnswer::Of(Kind::RedirectLoop)},
    {"10 GB announced", HostileAnswer::Of(Kind::HugeLength)},
    {"an endless body", HostileAnswer::Of(Kind::Endless)},
};

// The calls of the title, each reduced to whether it succeeded.
engine::Task<bool> AccountLoginSucceeds(ServerAccessManager* facade) {
    const auto result = co_await facade->AccountLoginAsync({});
    co_return !result.Error.has_value();
}
// Serves both RegisterPlayer and LoginPlayer: the facade has one login call, and the preceding
// AccountLogin answer decides which function it goes on to.
engine::Task<bool> LoginSucceeds(ServerAccessManager* facade) {
    const std::pair<bool, bool> result = co_await facade->LoginAsync();
    co_return result.first;
}
// The awaited task carries no value, so the outcome is read from the facade, and only after the
// await has finished.
engine::Task<bool> TermsSucceed(ServerAccessManager* facade) {
    co_await facade->SetTermsConfirmedAsync();
    co_return facade->IsSuccess();
}
engine::Task<bool> MovieSucceeds(ServerAccessManager* facade) {
    co_await facade->SetMovieWatchedAsync(KorvoFunctionApp::MovieFlagType::Opening);
    co_return facade->IsSuccess();
}

struct StartupCall {
    // The function that answers with hostility.
    const char* function;
    engine::Task<bool> (*run)(ServerAccessManager*);
    // For calls after the account login: whether the sound login answers a new account.
    bool newlyCreated = false;
};

// The order of the fields matters to these initialisers: the third value is the newlyCreated flag,
// which steers the login to RegisterPlayer when true and to LoginPlayer when false.
const StartupCall kCalls[] = {
    {"AccountLogin", &AccountLoginSucceeds}, {"RegisterPlayer", &LoginSucceeds, true},
    {"LoginPlayer", &LoginSucceeds, false},  {"SetTermsConfirmed", &TermsSucceed},
    {"setMovieWatched", &MovieSucceeds},
};

class HostileBackendTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        SetBackendUrl(hostile_.Url("/api/"));
    }

    // Runs the call to its end, answering the network-error popup with a return to the title;
    // whether it succeeded (an exception is a failure).
    bool Succeeds(const StartupCall& call) {
        // The popup is looked for on each check, since a call may open it more than once and would
        // otherwise wait for an answer for good.
        engine::Task<bool> task = call.run(facade_);
        EXPECT_TRUE(FramesUntil([&] {
            if (prompt_->IsOpen()) prompt_->Answer(NetworkErrorChoice::BackToTitle);
            return task.IsCompleted();
        })) << "the call did not end";
        // A call that hangs must not be asked for its result. The false returned here would
        // satisfy the test's EXPECT_FALSE, so it is the expectation above that reports the hang.
        if (!task.IsCompleted()) return false;
        try {
            return task.GetResult();
        } catch (const std::exception&) {
            return false;
        }
    }

    testsupport::HostileServer hostile_;
};

}  // namespace

TEST_F(HostileBackendTest, EveryCallOfTheTitleFailsOnEveryHostileAnswer) {
    for (const StartupCall& call : kCalls) {
        for (const auto& [name, answer] : kHostileAnswers) {
            SCOPED_TRACE(std::string(call.function) + ": " + name);
            // Drops the account state of the previous combination, so that each one starts with
            // its own account login.
            AuthAccessManager::Destroy();
            // The sound login has to be set before the hostile answer: for AccountLogin both have
            // the same path, and the later one must win.
            hostile_.Answer("/api/AccountLogin",
                            HostileAnswer::Of(std::string(R"({"status":"200","data":{"userId":"u1",)") +
                                              R"("sessionToken":"session-1","newlyCreated":)" +
                                              (call.newlyCreated ? "true" : "false") + "}}"));
            const std::string path = std::string("/api/") + call.function;
            hostile_.Answer(path, answer);
            // The server lives through all 50 combinations and its counts add up, so only growth
            // shows that this call arrived. Without that check, a call failing before it reached
            // the hostile function would pass as well.
            const int before = hostile_.Requests(path);
            EXPECT_FALSE(Succeeds(call));
            EXPECT_GT(hostile_.Requests(path), before) << "the hostile answer was reached";
        }
    }
}
