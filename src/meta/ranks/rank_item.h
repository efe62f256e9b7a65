#pragma once

#include <string>
#include <vector>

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

/// Fills the rows with the stage leaderboard, its stages counted from 1, and hides those left over.
void ShowStageBoard(const std::vector<Ref<RankItem>>& rows, std::vector<RankData> entries);

/// The helm picture of an id that came from another player; a plain one for an id that names none.
const Sprite* StrangersPortrait(std::string_view helm_id);

namespace Util {

/// The name of the league's icon for a rank among `total`; empty for the first place.
std::string ClassifyTier(int total, int rank);

}  // namespace Util
