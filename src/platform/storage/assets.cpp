/*
 * Resolves relative paths against one assets folder, and reads or lists what is there. Reading and
 * listing both go through `Path`, which answers a refused path with an empty string.
 */
#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/utf8.h"

namespace Assets {
namespace {

std::string& RootFolder() {
  std::error_code error;
  // Worked out once: a program at /opt/game/bin/run gets /opt/game/assets.
  static std::string root =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
  return root;
}

}  // namespace

void SetRoot(std::string folder) { RootFolder() = std::move(folder); }
const std::string& Root() { return RootFolder(); }

std::string Path(std::string_view relative) {
  const std::vector<std::string> steps = Utf8::Split(relative, '/');
  // Only a whole step counts, so "a..b" passes and "a/../b" does not.
  const bool climbs = std::find(steps.begin(), steps.end(), "..") != steps.end();
  if (climbs || relative.starts_with('/') || relative.find('\0') != relative.npos) return {};
  return Root() + "/" + std::string(relative);
}

std::optional<std::string> ReadText(std::string_view relative) { return Files::Read(Path(relative)); }

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
  std::vector<std::string> paths;
  std::error_code error;
  // On an error, such as a missing folder, the loop has no entries and the list is empty.
  for (const auto& entry : std::filesystem::directory_iterator(Path(folder), error)) {
    const std::string path = std::filesystem::path(folder) / entry.path().filename();
    if (entry.is_regular_file(error) && path.ends_with(ending)) paths.push_back(path);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace Assets
