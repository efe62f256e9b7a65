#pragma once

#include <filesystem>
#include <string>

#include "server/store/database.h"

/// Takes out of a world the column that this build adds to the tables of nicknames, the key that a nickname's
/// lookalikes share, so that an older build, which writes whole rows of its own shape, can be measured on the same
/// world. This build puts the column back, and fills it in, when it next opens the world.
inline void ShapeForOlderBuild(const std::string& database) {
  server::Database db(database);
  db.Transact([&] {
    for (std::string table : {"players", "nick_claims"}) {
      db.Run("DROP INDEX IF EXISTS " + table + "_by_key");
      db.Run("ALTER TABLE " + table + " DROP COLUMN nick_key");
    }
  });
}

/// Whether `program` is the server of this build, which needs no reshaping.
inline bool IsThisBuild(const std::string& program) { return std::filesystem::equivalent(program, FARSTRIDE_SERVER); }

/// Readies the world for `program`, where that is an older build.
inline void ShapeFor(const std::string& program, const std::string& database) {
  if (!IsThisBuild(program)) ShapeForOlderBuild(database);
}
