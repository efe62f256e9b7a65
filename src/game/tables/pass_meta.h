#pragma once

#include <string_view>
#include <vector>

#include "game/records/resource.h"

/// One tier of a pass: its goal, and its free and premium rewards.
struct PassMeta {
  /// The two tracks, named after the field of `UserData` that they follow.
  static const std::vector<PassMeta> stageHigh, lv_soul;
  /// By that name; throws `std::invalid_argument` for any other.
  static const std::vector<PassMeta>& Track(std::string_view field_name);

  int id = 0;
  int req = 0;
  Resource free, pass;
  RECORD_FIELDS(id, req, free, pass)
};
