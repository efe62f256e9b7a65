#pragma once

#include <vector>

#include "content/kit/ui.h"

class ItemSlot;
class UITabs;

/// A titled frame in the middle of a dimmed screen.
struct Frame {
  /// The backdrop, which fills the screen.
  Ui root;
  /// The title bar, for extras such as a balance; its text; and the close button "btn_close".
  Ui bar, title, close;
  /// What is left of the frame below the bar and within the margins: 40 px narrower and 102 px lower than the frame.
  Ui body;
};

/// Dresses `root` as a frame. The close button and a tap on the backdrop run `on_close`; without one the button is
/// hidden and the backdrop only stops presses.
Frame Framed(Ui root, std::string_view title, Vec2 size, Action on_close);

template <class T>
struct Window : Frame {
  T& panel;
};

/// A framed window of class `T`. It starts active, so that its creation hooks run; the UI manager then hides it.
template <class T>
Window<T> MakeWindow(Ui parent, std::string name, std::string_view title, Vec2 size) {
  const Ui root = parent.Group(std::move(name));
  T& panel = root.Add<T>();
  return {Framed(root, title, size, [&panel] { panel.Hide(); }), panel};
}

/// Makes a node swell into view whenever it is shown, also while the game stands still.
void PopsIn(Ui ui, float from_scale = 0.92f);
/// Keeps a node turning, also while the game stands still. Anticlockwise is positive.
void Turns(Ui ui, float degrees_a_second);

struct TabPage {
  /// The button's name and caption.
  std::string name, caption;
  /// Shown only while the tab is open; may be none.
  std::vector<Ref<Node>> objects;
};

/// Fills `strip` with a row of tab buttons, the open one in gold.
UITabs& MakeTabs(Ui strip, const std::vector<TabPage>& pages, float tab_width = 150);

/// A red badge on the top right corner of `owner`, switched by its name.
void MakeBadge(Ui owner, std::string name);

/// An icon followed by an amount, centred together in their box.
struct Price {
  Ui root, icon, amount;
};
Price MakePrice(Ui parent, std::string amount_name, std::string_view icon_sprite, float text_size = Theme::kText);

/// A pill that always shows one balance of the player, such as "gem" or "soul".
Ui MakeBalance(Ui parent, const std::string& kind);

/// A picture and a line in the middle of `view`, shown while `list` has no active row.
void MakeEmptyHint(Ui view, Ui list, std::string_view sprite, std::string_view text);

/// The square that shows any item or reward.
ItemSlot& MakeItemSlot(Ui parent, std::string name, float size = 96);
