#pragma once

#include "content/kit/window.h"

/// All of the collection windows have this size, with a list on the left and the totals on the right.
inline constexpr Vec2 kCollectionWindow{1180, 640};
inline constexpr float kCollectionRowWidth = 874;
/// Light enough behind a picture to show its ink outline, and its black shape while it is not owned.
inline constexpr Color kPortraitColor = Color::Hex(0x6a60a8);

struct CollectionBody {
  Ui list, total;
};
CollectionBody MakeCollectionBody(const Frame& window, std::string_view balance_kind);

/// A picture in a well at the left end of a row, which opens something when tapped.
Ui MakePortrait(Ui row, std::string name, float size);

/// "12 / 20" in a well, over a thin bar: a count that is short turns red, and could not be read on the bar itself.
struct CountBar {
  Ui root, fill, text;
};
inline constexpr float kCountBarHeight = 30;
CountBar MakeCountBar(Ui row);

/// A green button that says "UP" over a smaller line, which it returns.
Ui MakeUpButton(Ui button, std::string line_name);

/// A small muted heading.
Ui MakeCaption(Ui parent, std::string_view key);

void BuildEquipmentWindows(Ui windows);
void BuildShardWindows(Ui windows);
void BuildSpiritsWindow(Ui windows);
void BuildSummonWindows(Ui windows);
