/*
 * Holds what the bake steps share: file access, parsing, hashing, child programs, parallel jobs
 * and a temporary folder. Failures surface as exceptions, mostly an Error that names the place at
 * fault, so callers can chain calls without checking results. RunAll gathers what its jobs throw
 * and throws it again as one message. Apart from Scratch, which owns a folder on disk, nothing
 * here keeps state between calls.
 */
#include "tools/bake/support.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>

namespace bake {

std::string ReadFile(const fs::path& file) {
  g_autofree char* bytes = nullptr;
  gsize size = 0;
  if (!g_file_get_contents(file.c_str(), &bytes, &size, nullptr)) throw Error(file, "cannot be read");
  return {bytes, size};
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  // A bare file name has an empty parent path; making it absolute first gives a real folder to
  // create.
  fs::create_directories(fs::absolute(file).parent_path());
  // Written aside and renamed, so that nobody ever reads half a file.
  if (!g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT, 0666,
                                nullptr)) {
    throw Error(file, "cannot be written");
  }
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no specified order, so sorting is what makes the list repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

Words Split(std::string_view text, std::string_view separators) {
  Words words;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    // After the last word `end` is npos: substr stops at the end of the text, and this search
    // gives npos too, which ends the loop.
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::vector<double> Numbers(const std::string& text, size_t count, const std::string& where) {
  std::vector<double> numbers;
  for (const std::string& word : Split(text, ", x")) {
    double& number = numbers.emplace_back();
    const char* end = word.data() + word.size();
    // The whole word must be used up: "1280x720" was split into 1280 and 720, but "12a" is
    // refused, as are inf and nan, which from_chars accepts.
    if (std::from_chars(word.data(), end, number).ptr != end || !std::isfinite(number)) {
      throw Error(where, "'" + word + "' is not a number");
    }
  }
  if (numbers.size() != count) throw Error(where, "expected " + std::to_string(count) + " numbers in '" + text + "'");
  return numbers;
}

std::string Hash(std::string_view bytes) {
  g_autofree char* hash =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  return hash;
}

std::string Run(const Words& command, const std::string& where) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  g_autofree char* out = nullptr;
  g_autofree char* err = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                    &error)) {
    throw Error(where, error->message);
  }
  const std::string printed = std::string(out) + err;
  if (status != 0) throw Error(where, command[0] + " failed: " + printed);
  return printed;
}

void RunAll(const std::vector<Job>& jobs) {
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  // A set reports equal messages once, in an order that does not depend on the threads' timing.
  std::set<std::string> failures;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        failures.insert(error.what());
      }
    }
  };
  std::vector<std::thread> threads;
  // The calling thread works too, so ten jobs on four cores start three threads. An unknown core
  // count is 0, which leaves all the work to the caller.
  while (threads.size() + 1 < std::min<size_t>(jobs.size(), std::thread::hardware_concurrency())) {
    threads.emplace_back(work);
  }
  work();
  for (std::thread& thread : threads) thread.join();

  std::string report;
  for (const std::string& failure : failures) report += (report.empty() ? "" : "\n") + failure;
  if (!report.empty()) throw std::runtime_error(report);
}

Scratch::Scratch() {
  g_autofree char* folder = g_dir_make_tmp("farstride-bake-XXXXXX", nullptr);
  if (!folder) throw Error(g_get_tmp_dir(), "cannot hold a temporary folder");
  folder_ = folder;
}

Scratch::~Scratch() {
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

}  // namespace bake
