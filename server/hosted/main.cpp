/*
 * Turns the command line into either a running server or one operator command on the same
 * database. `main` reads the options first, then calls `Serve` if no command words are left, or
 * `RunOperatorCommand` if there are some. Exceptions from both end in `Complain` and exit code 1,
 * while a malformed command line gives 2.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>

#include "platform/files.h"
#include "server/hosted/http_front.h"
#include "server/service/operator_commands.h"

namespace {

constexpr char kUsage[] =
    R"(usage: farstride-server --db FILE|postgresql://... --listen HOST:PORT [--cert FILE --key FILE] [--assets DIR]
                        [--limit NAME=VALUE]...
       farstride-server --db FILE|postgresql://... COMMAND

  get PATH                 print what is at PATH
  set PATH JSON            replace it
  push PATH JSON           add a mail or a chat line
  remove PATH              remove it and all below it
  config KEY [VALUE]       print or replace a remote configuration value
  notify SENDER [TEXT]     send a push message to the running games
  account EMAIL PASSWORD   make an e-mail account, or change its password
  token USER_ID            print a token that signs in as that player

A last argument of "-" is read from standard input. See docs/hosting.md.
)";

/// Each hash takes a few tens of milliseconds and 19 MB.
constexpr int kPasswordThreads = 2;

void Complain(const std::string& text) { std::fprintf(stderr, "farstride-server: %s\n", text.c_str()); }

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

std::string ReadInput() {
  std::string text(std::istreambuf_iterator<char>(std::cin), {});
  // Only one newline goes, the one that `echo` or an editor adds; further ones belong to the text.
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

void Serve(const std::string& listen, server::FrontOptions front, const server::ServiceOptions& service) {
  // The last colon is the separator, since an IPv6 host has colons of its own: "[::]:8080" gives
  // the host "[::]", which loses its brackets below, and the port "8080".
  size_t colon = listen.rfind(':');
  if (colon == std::string::npos) throw std::runtime_error("--listen takes HOST:PORT.");
  front.host = listen.substr(0, colon);
  front.port = listen.substr(colon + 1);
  std::erase_if(front.host, [](char letter) { return letter == '[' || letter == ']'; });

  // Better to stop now than to start and answer every player with an error.
  server::Database{service.database};
  if (!Files::Exists(service.asset_dir + "/tables")) Complain("no tables in " + service.asset_dir + "; see --assets");

  // Every player holds a connection.
  rlimit files;
  // Raises the soft limit to the hard one, which needs no privilege.
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  // Otherwise, writing to a connection that the peer has closed could end the whole process;
  // ignored, it is just an error of that write.
  std::signal(SIGPIPE, SIG_IGN);
  server::ServeHttp(front, service);
}

}  // namespace

int main(int argc, char** argv) {
  // Also the list of the options that take a value: a name that is not a key here is refused.
  std::map<std::string, std::string> options = {
      {"--db", ""}, {"--listen", ""}, {"--cert", ""}, {"--key", ""}, {"--assets", Assets::Root()}};
  std::vector<std::string> words;
  server::Limits limits;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    // From the first command word on, everything is a word, so a text or JSON argument may itself
    // begin with "--".
    if (!words.empty() || !word.starts_with("--")) {
      words.push_back(word);
    } else if (word == "--limit" && i + 1 < argc) {
      if (!server::SetLimit(limits, argv[++i])) {
        Complain(std::string("no such limit, or a malformed value: ") + argv[i]);
        return 2;
      }
    } else if (options.contains(word) && i + 1 < argc) {
      options[word] = argv[++i];
    } else {
      // An option whose value is missing ends up here too. Asking for help is no error: it prints
      // to standard output and gives 0 unless the printing fails.
      return word == "--help" ? std::fputs(kUsage, stdout) < 0 : Usage();
    }
  }
  // Exactly one of a command and --listen must be given, and --cert and --key come both or not at
  // all.
  if (options["--db"].empty() || words.empty() == options["--listen"].empty() ||
      options["--cert"].empty() != options["--key"].empty()) {
    return Usage();
  }

  server::ServiceOptions service{.database = options["--db"],
                                 .asset_dir = options["--assets"],
                                 .on_failure = Complain,
                                 .limits = limits,
                                 .password_threads = kPasswordThreads};
  try {
    if (words.empty()) {
      Serve(options["--listen"], {.cert_file = options["--cert"], .key_file = options["--key"]}, service);
    } else {
      if (words.back() == "-") words.back() = ReadInput();
      std::string answer = server::RunOperatorCommand(service, words);
      if (!answer.empty()) std::puts(answer.c_str());
    }
  } catch (const std::exception& error) {
    Complain(error.what());
    return 1;
  }
  return 0;
}
