#include "LogCapture.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/services/Installed.h"

namespace testsupport {
namespace {
int g_captures = 0;

bool IsErrorType(engine::LogType type) {
    return type == engine::LogType::Error || type == engine::LogType::Exception ||
           type == engine::LogType::Assert;
}

void FailUnexpected(const std::string& message, engine::LogType type) {
    ADD_FAILURE() << "unexpected " << engine::ToString(type) << " log entry: " << message;
}

class UnexpectedErrorListener : public testing::EmptyTestEventListener {
    int id_ = 0;
    void OnTestStart(const testing::TestInfo&) override {
        id_ = engine::Debug::AddLogCallback(
            [](const std::string& message, const std::string&, engine::LogType type) {
                if (g_captures == 0 && IsErrorType(type)) FailUnexpected(message, type);
            });
    }
    void OnTestEnd(const testing::TestInfo&) override { engine::Debug::RemoveLogCallback(id_); }
};

// A fatal failure on the test's thread ends the test, also from inside a helper function: the
// test does not run on into state the failed step left (freed objects, a wait that never ended).
// Other threads (servers, audio) only record theirs.
class FatalFailureStopsTheTest : public testing::EmptyTestEventListener {
    const std::thread::id testThread_ = std::this_thread::get_id();
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.fatally_failed() && std::this_thread::get_id() == testThread_)
            throw testing::AssertionException(result);
    }
};

std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? plain.get() : name;
}

// Fails a test that leaves a service installed (Installed<I>): tests install with
// Installed<I>::Scope. The installation is removed, so the next test starts without it.
class LeftInstallationListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const engine::installed_detail::Slot& slot : engine::installed_detail::Slots()) {
            if (!slot.isInstalled()) continue;
            ADD_FAILURE() << "the test left an installation of " << Demangled(slot.type->name())
                          << " behind (install with Installed<I>::Scope)";
            slot.reset();
        }
    }
};
}  // namespace

LogCapture::LogCapture() : LogCapture(std::vector<std::string>{}) {}

LogCapture::LogCapture(std::vector<std::string> expected) : expected_(std::move(expected)) {
    ++g_captures;
    id_ = engine::Debug::AddLogCallback(
        [this](const std::string& message, const std::string& stack, engine::LogType type) {
            entries_.push_back({message, stack, type});
            if (IsErrorType(type) && !IsExpected(message)) FailUnexpected(message, type);
        });
}

bool LogCapture::IsExpected(const std::string& message) const {
    for (auto& fragment : expected_)
        if (message.find(fragment) != std::string::npos) return true;
    return false;
}

LogCapture::~LogCapture() {
    engine::Debug::RemoveLogCallback(id_);
    --g_captures;
}

std::vector<LogEntry> LogCapture::OfType(engine::LogType type) const {
    std::vector<LogEntry> out;
    for (auto& e : entries_)
        if (e.type == type) out.push_back(e);
    return out;
}

bool LogCapture::Contains(engine::LogType type, const std::string& fragment) const {
    for (auto& e : entries_)
        if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Debug::SetEchoToStderr(false);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new testsupport::UnexpectedErrorListener);
    listeners.Append(new testsupport::LeftInstallationListener);
    // Last, so that every other listener sees the failure first.
    listeners.Append(new testsupport::FatalFailureStopsTheTest);
    return RUN_ALL_TESTS();
}
