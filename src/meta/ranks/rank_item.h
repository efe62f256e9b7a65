#pragma once

#include <string>

#include "platform/widgets.h"

struct RankData;

/// One row of a leaderboard.
class RankItem : public Component {
 public:
  Ref<Text> txt_rank, txt_name, txt_point, txt_msg;
  Ref<Image> img_icon;

  /// `suffix` follows the points.
  void Init(const RankData& data, const std::string& suffix);
};
