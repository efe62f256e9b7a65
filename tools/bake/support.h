#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;
using Job = std::function<void()>;

/// Stops the bake. The message starts with the file at fault.
struct Error : std::runtime_error {
  Error(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files with this extension directly in `folder`, sorted; none when there is no such folder.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension);

/// Cuts at any of the separators and drops empty pieces.
Words Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Reads exactly `count` numbers, or throws an error at `where`.
std::vector<double> Numbers(const std::string& text, size_t count, const std::string& where);

/// SHA-256, in hexadecimal.
std::string Hash(std::string_view bytes);

/// Runs a program to its end and returns all that it printed. A failure throws an error at `where`.
std::string Run(const Words& command, const std::string& where);

/// Runs every job, on all cores, then throws one error that lists all their failures.
void RunAll(const std::vector<Job>& jobs);

/// A folder for files that only live between two steps. Removed with the object.
class Scratch {
 public:
  Scratch();
  Scratch(const Scratch&) = delete;
  ~Scratch();

  std::string File(std::string_view name) const { return folder_ / name; }

 private:
  fs::path folder_;
};

}  // namespace bake
