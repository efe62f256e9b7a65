#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

/// A run of farstride-server, for the load run and the tests. It ends with this object, or with our own process.
class ServerProcess {
 public:
  /// `program` may be another build of the server, to compare with.
  explicit ServerProcess(std::vector<std::string> arguments, std::string program = FARSTRIDE_SERVER) {
    arguments.insert(arguments.begin(), std::move(program));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start the server");
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      closefrom(STDERR_FILENO + 1);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
  }
  ServerProcess(const ServerProcess&) = delete;

  ~ServerProcess() {
    End(SIGKILL);
    std::fclose(output_);
  }

  pid_t pid() const { return pid_; }

  /// The next line that it prints; empty at the end.
  std::string ReadLine() {
    std::string line;
    for (int letter; (letter = std::fgetc(output_)) != EOF && letter != '\n';) line += static_cast<char>(letter);
    return line;
  }

  /// Waits until it listens.
  std::string ReadUrl() {
    std::string line = ReadLine();
    if (line.empty()) throw std::runtime_error("the server did not start");
    return line.substr(line.rfind(' ') + 1);
  }

  /// Sends the signal, unless that is 0, and waits. True if it ended well.
  bool End(int signal) {
    if (pid_ <= 0) return false;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return status == 0;
  }

 private:
  pid_t pid_ = 0;
  std::FILE* output_ = nullptr;
};
