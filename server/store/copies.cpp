#include "server/store/copies.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"

namespace server::copies {
namespace {

namespace fs = std::filesystem;

std::string CopyPath(const std::string& path, int number) { return Format("{0}.copy{1}", path, number); }

/// Renames are only lasting once the folder is on the disk too.
bool Sync(const std::string& path) {
  int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  bool synced = fsync(file) == 0;
  close(file);
  return synced;
}

std::string FolderOf(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

/// The first column of the first row, or empty.
std::string Ask(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  std::string answer;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    if (const unsigned char* text = sqlite3_column_text(statement, 0)) answer = reinterpret_cast<const char*>(text);
  }
  sqlite3_finalize(statement);
  return answer;
}

/// A record is only ever stored once it reads, so one that no longer does was garbled on the disk, inside a page that
/// SQLite still finds whole.
bool Reads(std::string_view record) {
  try {
    Json::Parse(record);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

bool RecordsRead(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  bool read = sqlite3_prepare_v2(db, "SELECT record FROM players", -1, &statement, nullptr) == SQLITE_OK;
  int step = SQLITE_DONE;
  while (read && (step = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    read = text && Reads({text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))});
  }
  sqlite3_finalize(statement);
  return read && step == SQLITE_DONE;
}

/// Whether SQLite reads the file as a whole store, without writing to it. A file too short to be a database reads as
/// an empty one, so the store's own tables must be there too.
bool IsWhole(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  sqlite3* db = nullptr;
  bool whole = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
               Ask(db, "PRAGMA quick_check") == "ok" &&
               Ask(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'signing_key'") == "1" && RecordsRead(db);
  sqlite3_close(db);
  return whole;
}

}  // namespace

bool IsBroken(const std::string& path) {
  std::error_code error;
  // A store may be kept elsewhere through a link.
  fs::file_status status = fs::status(path, error);
  // A missing file is what a crash while mending leaves.
  if (!fs::exists(status)) return Exist(path);
  if (!fs::is_regular_file(status)) return true;
  return fs::file_size(path, error) == 0 && Exist(path);
}

bool Exist(const std::string& path) {
  for (int number = 1; number <= kCount; ++number) {
    if (Files::Exists(CopyPath(path, number))) return true;
  }
  return false;
}

void Check(Database& db) {
  if (std::string verdict = db.Text("PRAGMA quick_check").value_or(""); verdict != "ok") {
    throw DamagedStore("the store is damaged: " + verdict);
  }
  for (const Database::Row& row : db.Select(1, "SELECT record FROM players")) {
    if (!Reads(row[0])) throw DamagedStore("the store is damaged: a player's record no longer reads");
  }
}

void Take(Database& db, const std::string& path) {
  // A copy of a damaged store can come out damaged too, or whole with the damage inside, and would push a good copy
  // out.
  Check(db);
  const std::string draft = path + ".copy.new";
  std::error_code error;
  fs::remove(draft, error);
  // The copy holds what the store holds, so it is as private; the copying takes an empty file.
  int file = open(draft.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (file < 0) throw DatabaseError("cannot write a copy of the store");
  close(file);
  try {
    db.Run("VACUUM INTO :file", {draft});
  } catch (const DatabaseError&) {
    fs::remove(draft, error);
    throw;
  }
  if (!Sync(draft)) throw DatabaseError("cannot write a copy of the store");
  for (int number = kCount - 1; number >= 1; --number) {
    if (Files::Exists(CopyPath(path, number))) fs::rename(CopyPath(path, number), CopyPath(path, number + 1), error);
  }
  fs::rename(draft, CopyPath(path, 1), error);
  if (error) throw DatabaseError("cannot keep a copy of the store: " + error.message());
  Sync(FolderOf(path));
}

Mended Mend(const std::string& path) {
  std::error_code error;
  std::optional<std::string> aside;
  if (fs::exists(fs::symlink_status(path, error))) {
    aside = Files::SetAside(path, "damaged");
    if (!aside) return Mended::NotAtAll;
  }
  // The journal belongs to the damaged file: played into a copy, it would damage that too. A crash while mending may
  // have set the file aside already and left its journal.
  for (const char* journal : {"-wal", "-shm"}) {
    if (!Files::Exists(path + journal)) continue;
    if (aside) {
      fs::rename(path + journal, *aside + journal, error);
      if (error) return Mended::NotAtAll;
    } else if (!Files::SetAside(path + journal, "damaged")) {
      return Mended::NotAtAll;
    }
  }
  Mended mended = Mended::Anew;
  for (int number = 1; number <= kCount; ++number) {
    const std::string copy = CopyPath(path, number);
    if (!IsWhole(copy)) continue;
    std::optional<std::string> content = Files::Read(copy);
    if (!content || !Files::WriteAtomically(path, *content)) return Mended::NotAtAll;
    mended = Mended::FromCopy;
    break;
  }
  Sync(FolderOf(path));
  return mended;
}

}  // namespace server::copies
