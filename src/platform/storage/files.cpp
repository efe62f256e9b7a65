/*
 * Reads and replaces whole files through POSIX calls, and holds the one data folder that the
 * process has open. `DataFolder::Open` first closes the previous folder, then takes a lock file in
 * the new one; the path is set only once the lock is held and is empty otherwise.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/format.h"
#include "platform/log.h"

namespace {

std::string open_folder;
// Stays open for as long as the folder is in use, since the lock lasts as long as the descriptor;
// -1 when there is none.
int folder_lock = -1;

bool WriteAll(int file, std::string_view content) {
  // A write may take only part of the content or be interrupted by a signal; both go round again
  // with what is left.
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> Files::Read(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string content;
  char chunk[16384];
  ssize_t count = 0;
  while ((count = read(file, chunk, sizeof chunk)) > 0) content.append(chunk, count);
  close(file);
  // A failure midway drops what was read. An empty file gives an empty string, not null.
  if (count < 0) return std::nullopt;
  return content;
}

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The old file stays whole until the rename replaces it in one step. The sync comes before the
// rename, so that the name does not pass to content not yet on disk.
bool Files::WriteAtomically(const std::string& path, std::string_view content) {
  const std::string draft = path + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  const bool written =
      file >= 0 && WriteAll(file, content) && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
  if (!written) {
    // Comes before the unlink and the close, which may change errno.
    Debug::LogError(Format("Cannot write {0}: {1}", path, std::strerror(errno)));
    unlink(draft.c_str());
  }
  if (file >= 0) close(file);
  return written;
}

std::optional<std::string> Files::SetAside(const std::string& path, std::string_view why) {
  std::string aside = Format("{0}.{1}", path, why);
  // A rename would replace an existing file, so a free name is sought: "save.bad", then
  // "save.bad2", then "save.bad3".
  for (int number = 2; Exists(aside); ++number) aside = Format("{0}.{1}{2}", path, why, number);
  if (rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  return aside;
}

std::string DataFolder::DefaultPath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored and the home folder is used.
  if (data_home && data_home[0] == '/') return std::string(data_home) + "/farstride";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/farstride";
}

// Returns the message to show on failure, and null on success.
std::optional<std::string> DataFolder::Open(const std::string& folder) {
  Close();
  std::error_code error;
  // True only if the folder was made just now; one that existed keeps its permissions.
  if (std::filesystem::create_directories(folder, error)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  }
  if (error) return Format("Cannot make the data folder {0}: {1}", folder, error.message());
  folder_lock = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (folder_lock < 0) return Format("Cannot write to the data folder {0}: {1}", folder, std::strerror(errno));
  // Fails at once instead of waiting when the lock is taken. The system drops the lock when its
  // holder exits, so a lock file left behind by a crash does not block the next start.
  if (flock(folder_lock, LOCK_EX | LOCK_NB) != 0) {
    Close();
    return Format("The game is already running on the data folder {0}", folder);
  }
  open_folder = folder;
  return std::nullopt;
}

void DataFolder::Close() {
  if (folder_lock >= 0) close(folder_lock);
  folder_lock = -1;
  open_folder.clear();
}

const std::string& DataFolder::path() { return open_folder; }
