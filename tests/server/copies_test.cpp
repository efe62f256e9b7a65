#include "server/store/copies.h"

#include <sqlite3.h>

#include "platform/files.h"
#include "tests/server/store_test.h"

namespace {

using server::DamagedStore;
using server::Database;

/// Swaps the first two rows of a table's only page on the disk. Each row still reads, so no statement notices; only
/// SQLite's check does, and a copy made from the pages takes the damage with it.
void SwapFirstRows(const std::string& path, int64_t page) {
  constexpr int64_t kPageSize = 4096;
  constexpr int64_t kFirstCellPointer = 8;
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  char pointers[4];
  file.seekg((page - 1) * kPageSize + kFirstCellPointer).read(pointers, 4);
  const char swapped[4] = {pointers[2], pointers[3], pointers[0], pointers[1]};
  file.seekp((page - 1) * kPageSize + kFirstCellPointer).write(swapped, 4);
}

/// What another connection does by writing: the store's own connection reads its pages from the disk again.
void WriteBeside(const std::string& path) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other, "PRAGMA user_version = 1", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
}

TEST_F(ScratchTest, AStoreDamagedWhileOpenIsNeverCopiedOverItsGoodCopies) {
  Database store(database);
  store.Run("INSERT INTO nodes VALUES ('a', '1'), ('b', '2'), ('c', '3')");
  server::copies::Take(store, database);
  const std::string good = Files::Read(database + ".copy1").value();
  store.Text("PRAGMA wal_checkpoint(TRUNCATE)");
  SwapFirstRows(database, store.Number("SELECT rootpage FROM sqlite_schema WHERE name = 'nodes'").value());
  WriteBeside(database);
  EXPECT_EQ(store.Text("SELECT value FROM nodes WHERE path = 'a'"), "1");

  EXPECT_THROW(server::copies::Take(store, database), DamagedStore);
  EXPECT_TRUE(Files::Read(database + ".copy1") == good) << "the good copy was pushed out";
  EXPECT_FALSE(Files::Exists(database + ".copy2"));
}

}  // namespace
