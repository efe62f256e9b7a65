#pragma once

#include <string>

#include "server/store/database.h"

namespace server::copies {

/// Rolling copies of a store's file, "<path>.copy1" the newest, kept so that a damaged store can be mended. Each is a
/// whole store, as large as the store itself.
constexpr int kCount = 3;

/// Whether the file at `path` is plainly no store before SQLite looks at it: a folder, or a file that is missing or
/// empty where copies show that a store was there.
bool IsBroken(const std::string& path);
bool Exist(const std::string& path);

/// Throws `DamagedStore` unless SQLite finds the open store whole and every player's record in it still reads.
void Check(Database& db);

/// Writes a fresh copy of `db`, which is open on `path`, and lets the oldest go; a damaged store is not copied, and
/// throws `DamagedStore`. A crash leaves every copy whole. Outside a transaction; throws `DatabaseError`.
void Take(Database& db, const std::string& path);

enum class Mended { FromCopy, Anew, NotAtAll };
/// Sets the damaged store and its journal aside as "<path>.damaged" and puts the newest copy that passes `Check` in
/// its place. With no such copy, the store begins anew. The store must be closed.
Mended Mend(const std::string& path);

}  // namespace server::copies
