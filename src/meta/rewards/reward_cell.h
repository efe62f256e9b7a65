/*
 * Draws a reward's icon and amount into a cell, which must have both children with an `Image` and
 * a `Text`.
 */
#pragma once

#include "game/records/resource.h"
#include "platform/format.h"
#include "platform/widgets.h"
#include "ui/widgets/ui_util.h"

/// Fills a cell's children "img_icon" and "txt_count".
inline void ShowRewardIn(const Node& cell, const Resource& reward) {
  cell.Find("img_icon")->Get<Image>()->SetSprite(UIUtil::GetIcon(reward.r));
  cell.Find("txt_count")->Get<Text>()->SetText(Format("x{0:n0}", reward.n));
}
