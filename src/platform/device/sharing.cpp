/*
 * Passes links and shared text to handlers that the program installs, and offers a link opener
 * that starts a desktop program. Without a handler, OpenUrl and Share return false.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/device.h"
#include "platform/log.h"

namespace Device {
namespace {

std::function<bool(const std::string&)> url_opener;
std::function<void(const std::string&)> clipboard_writer;

}  // namespace

bool OpenUrl(const std::string& url) {
  // The prefixes are matched exactly, in lower case and from the first character.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Debug::LogWarning("Not a web or mail link: \"" + url + "\"");
    return false;
  }
  return url_opener && url_opener(url);
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) { url_opener = std::move(opener); }

bool OpenOnDesktop(const std::string& url) {
  std::string program = "xdg-open";
  std::string link = url;
  // The argument list needs writable strings, hence the local copies, and ends with null. No shell
  // is involved, so the link stays one argument.
  char* const arguments[] = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    Debug::LogWarning("No program to open " + url);
    return false;
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  // True means that the program was started, not that it opened the link.
  return true;
}

bool Share(std::string_view subject, std::string_view text) {
  if (!clipboard_writer) return false;
  // The line break is added just when there is a subject to set apart.
  clipboard_writer(std::string(subject) + (subject.empty() ? "" : "\n") + std::string(text));
  return true;
}

void SetClipboardWriter(std::function<void(const std::string&)> writer) { clipboard_writer = std::move(writer); }

}  // namespace Device
