/*
 * Starts a program with posix_spawn, its standard output and error joined to two pipes, and
 * gathers what it writes. The constructor builds the argument and environment arrays and keeps the
 * read ends; both read methods go through ReadUntil, which appends to the text gathered so far.
 * Wait drains both pipes before it reaps the child. A pid of -1 marks a child that never started
 * or is already reaped, a descriptor of -1 a stream that is closed.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

namespace {

std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry)
        variables.emplace_back(*entry);
    for (const std::string& change : changes) {
        // Without '=' the whole entry is the name, so it only removes. "A=1" erases an inherited
        // "A=0" and is then added; "AB=2" stays, because the '=' is compared too.
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(variables,
                      [&](const std::string& v) { return v.compare(0, name.size() + 1, name + "=") == 0; });
        if (change.find('=') != std::string::npos) variables.push_back(change);
    }
    return variables;
}

// The pointers borrow from texts, which must stay alive and unchanged until the spawn; the closing
// null ends the array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    int out[2], err[2];
    if (pipe(out) != 0) return;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // Only the standard streams reach the child: a write end it kept would hold the streams open
    // for as long as anything it starts runs.
    for (int fd : {out[0], err[0], out[1], err[1]})
        if (fd > STDERR_FILENO) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = Environment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(envp);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argvPointers.data(), envPointers.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write ends, or the reads would never see the end of a stream.
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
}

const std::string& ChildProcess::ReadUntil(int& fd, std::string& into, std::string_view text,
                                           std::size_t from) {
    char buffer[4096];
    // An empty text means reading to the end. Otherwise bytes come one at a time, so the call
    // returns right at the byte that completes the text.
    while (fd >= 0 && (text.empty() || into.find(text, from) == std::string::npos)) {
        const ssize_t n = read(fd, buffer, text.empty() ? sizeof buffer : 1);
        if (n <= 0) {
            close(fd);
            fd = -1;
            break;
        }
        into.append(buffer, static_cast<std::size_t>(n));
    }
    return into;
}

const std::string& ChildProcess::ReadOutputUntil(std::string_view text) {
    return ReadUntil(outFd_, out_, text);
}

const std::string& ChildProcess::ReadErrorUntil(std::string_view text, std::size_t from) {
    return ReadUntil(errFd_, err_, text, from);
}

void ChildProcess::Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

int ChildProcess::Wait() {
    ReadUntil(errFd_, err_, {});
    ReadUntil(outFd_, out_, {});
    if (pid_ <= 0) return -1;
    int status = 0;
    const pid_t waited = waitpid(pid_, &status, 0);
    // Forgetting the reaped pid keeps Signal and the destructor from hitting a process that has
    // since been given the same number.
    pid_ = -1;
    if (waited <= 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
