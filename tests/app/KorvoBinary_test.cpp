// Runs the built korvo executable as a user would.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "LocalServerProcess.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

extern char** environ;

namespace {

struct RunResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// Starts korvo with its stdout and stderr on pipes.
pid_t Spawn(const std::vector<std::string>& arguments, int& outFd, int& errFd) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> all{KORVO_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, KORVO_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    outFd = out[0];
    errFd = err[0];
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

RunResult RunKorvo(const std::vector<std::string>& arguments) {
    RunResult run;
    int outFd = -1, errFd = -1;
    const pid_t pid = Spawn(arguments, outFd, errFd);
    if (pid < 0) return run;
    run.err = ReadAll(errFd);
    run.out = ReadAll(outFd);
    run.exitCode = Wait(pid);
    return run;
}

int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// A run of characters that looks like a token, an id or a login body: 32 or more hexadecimal
// digits, or 40 or more Base64 characters.
bool HoldsSecretLikeRun(const std::string& text) {
    int hex = 0, base64 = 0;
    for (char c : text) {
        const bool isHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        const bool isBase64 =
            isHex || (c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z') || c == '+' || c == '/' || c == '=';
        hex = isHex ? hex + 1 : 0;
        base64 = isBase64 ? base64 + 1 : 0;
        if (hex >= 32 || base64 >= 40) return true;
    }
    return false;
}

struct BinaryCase {
    std::vector<std::string> arguments;
    int exitCode;
    bool oneErrorLine;
};

}  // namespace

TEST(KorvoBinaryTest, ExitCodesAndErrorLinesFollowTheCommandLine) {
    const std::vector<BinaryCase> cases = {
        {{"--headless", "--frames", "3"}, 0, false},
        {{"--headless", "--frames", "0", "--data-dir", "/tmp/korvo-binary-test"}, 0, false},
        {{"--help"}, 0, false},
        {{"--frames", "x"}, 2, true},
        {{"--frames", "-1"}, 2, true},
        {{"--frames"}, 2, true},
        {{"--bogus"}, 2, true},
        {{"--headless", "--screenshot", "out.png"}, 2, true},
        {{"--headless", "--frames", "1", "--screenshot"}, 2, true},
    };
    for (const BinaryCase& c : cases) {
        std::string joined;
        for (const std::string& a : c.arguments)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const RunResult run = RunKorvo(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.oneErrorLine) {
            EXPECT_EQ(CountLines(run.err), 1) << run.err;
            EXPECT_EQ(run.err.rfind("korvo: ", 0), 0u) << run.err;
            EXPECT_TRUE(run.out.empty());
        } else {
            EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
        }
    }
}

TEST(KorvoBinaryTest, HeadlessScreenshotWritesTheWelcomeScreenWithItsTextOnThePanelAsAPngOfTheWindowSize) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "out.png";
    const RunResult run = RunKorvo({"--headless", "--frames", "3", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 1100);
    // The welcome text is dark on the light panel in the middle of the screen (480 x 300 pixels at
    // half the reference size); the panel's top strip holds no text.
    const auto panelLight = [&](int x, int y) {
        return image->pixel(x, y)[0] > 200 && image->pixel(x, y)[1] > 200;
    };
    const auto textDark = [&](int x, int y) {
        return image->pixel(x, y)[0] < 100 && image->pixel(x, y)[1] < 100 && image->pixel(x, y)[2] < 120;
    };
    EXPECT_TRUE(panelLight(40, 410));
    EXPECT_TRUE(panelLight(500, 690));
    int dark = 0, darkInTopStrip = 0;
    for (int y = 410; y < 690; ++y)
        for (int x = 40; x < 500; ++x)
            if (textDark(x, y)) (y < 470 ? darkInTopStrip : dark) += 1;
    EXPECT_GT(dark, 500);
    EXPECT_EQ(darkInTopStrip, 0);
    // Outside the panel and the header only the background.
    EXPECT_FALSE(panelLight(10, 300));
    EXPECT_EQ(image->pixel(10, 300)[0], image->pixel(500, 800)[0]);
}

TEST(KorvoBinaryTest, HelpListsEveryOption) {
    const RunResult run = RunKorvo({"--help"});
    for (const char* option : {"--headless", "--frames", "--data-dir", "--help", "--screenshot", "--font",
                               "--backend-url", "--dev-account-login"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(KorvoBinaryTest, WithoutAFrameCountItRunsUntilSigintOrSigtermAndThenExitsCleanly) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        int outFd = -1, errFd = -1;
        const pid_t pid = Spawn({"--headless"}, outFd, errFd);
        ASSERT_GT(pid, 0);
        // The start line comes after the signal handlers are in place.
        std::string err;
        char c;
        while (err.find("Running in scene \"GameMain\"") == std::string::npos && read(errFd, &c, 1) == 1)
            err.push_back(c);
        ASSERT_NE(err.find("Running in scene \"GameMain\""), std::string::npos) << err;
        kill(pid, signal);
        err += ReadAll(errFd);
        ReadAll(outFd);
        EXPECT_EQ(Wait(pid), 0) << err;
    }
}

TEST(KorvoBinaryTest, TheDeveloperLoginLogsAnAccountLoginAgainstTheLocalBackEndWithoutAnyToken) {
    testsupport::LocalServerProcess server(KORVO_SERVER_BINARY);
    ASSERT_GT(server.BackendPort(), 0);
    testsupport::TempDirectory data;
    const RunResult run = RunKorvo({"--headless", "--frames", "1200", "--data-dir", data.Path(),
                                    "--dev-account-login", "--backend-url", server.BackendUrl()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Dev] Account login: ok, newly created"), std::string::npos) << run.err;
    const std::string serverLog = server.Log();
    EXPECT_NE(serverLog.find("[backend] AccountLogin -> 200"), std::string::npos) << serverLog;
    EXPECT_FALSE(HoldsSecretLikeRun(run.err)) << run.err;
    EXPECT_FALSE(HoldsSecretLikeRun(run.out)) << run.out;
    EXPECT_FALSE(HoldsSecretLikeRun(serverLog)) << serverLog;
    EXPECT_TRUE(HoldsSecretLikeRun("token 3f786850e387550fdab836ed7e6dc881de23001b"));
}

TEST(KorvoBinaryTest, TheDeveloperLoginReportsAnUnreachableBackEndAsAFailure) {
    testsupport::TempDirectory data;
    const RunResult run = RunKorvo({"--headless", "--frames", "1200", "--data-dir", data.Path(),
                                    "--dev-account-login", "--backend-url", "http://127.0.0.1:9/api/"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Dev] Account login: failed"), std::string::npos) << run.err;
}
