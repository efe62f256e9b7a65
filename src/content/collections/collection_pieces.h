#pragma once

#include "content/kit/window.h"

/// All of the collection windows have this size, with a list on the left and the totals on the right.
inline constexpr Vec2 kCollectionWindow{1180, 640};
inline constexpr float kCollectionRowWidth = 874;

struct CollectionBody {
  Ui list, total;
};
CollectionBody MakeCollectionBody(const Frame& window, std::string_view balance_kind);

/// A picture in a well at the left end of a row, which opens something when tapped.
Ui MakePortrait(Ui row, std::string name, float size);

/// "12 / 20" over a bar.
struct CountBar {
  Ui root, fill, text;
};
CountBar MakeCountBar(Ui row);

/// A green button that says "UP" over a smaller line, which it returns.
Ui MakeUpButton(Ui button, std::string line_name);

/// A small muted heading.
Ui MakeCaption(Ui parent, std::string_view key);

void BuildEquipmentWindows(Ui windows);
void BuildShardWindows(Ui windows);
void BuildSpiritsWindow(Ui windows);
void BuildSummonWindows(Ui windows);
