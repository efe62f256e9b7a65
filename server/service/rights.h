#pragma once

#include <string>

#include "server/store/paths.h"

/// What a player may do with the paths of the store. Everything else is for operators.
namespace server::rights {

bool IsChatRoom(const Path& path);
bool MayRead(const std::string& uid, const Path& path);
bool MaySet(const std::string& uid, const Path& path);
bool MayRemove(const std::string& uid, const Path& path);
bool MayListenToValue(const std::string& uid, const Path& path);
bool MayListenToChildren(const Path& path);

/// Refuses with 403 unless `allowed`.
void Require(bool allowed);

}  // namespace server::rights
