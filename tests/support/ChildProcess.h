#pragma once
// A program run as a child process with its standard output and error on pipes, for tests of the
// built executables.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class ChildProcess {
  public:
    // Starts program with the arguments (the program's path is passed as the first). Entries of
    // `environment` of the form "NAME=value" replace or add to the inherited variables; an entry
    // "NAME" removes one.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    // Kills and reaps a child still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    // Reads the stream until `text` has appeared in it (at or after byte `from` of what was read) or
    // the stream ends; everything read so far.
    const std::string& ReadOutputUntil(std::string_view text);
    const std::string& ReadErrorUntil(std::string_view text, std::size_t from = 0);
    void Signal(int signal) const;
    // Reads the error and then the output stream to their ends and waits: the exit code, or -1
    // when the child did not exit normally.
    int Wait();

    const std::string& Output() const { return out_; }
    const std::string& Error() const { return err_; }

  private:
    static const std::string& ReadUntil(int& fd, std::string& into, std::string_view text,
                                        std::size_t from = 0);

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
};

}  // namespace testsupport
