#pragma once

#include "platform/math.h"

/// The one look of every screen. Sizes are interface pixels.
namespace Theme {

inline constexpr Color kInk = Color::Hex(0x2a1f33);
inline constexpr Color kPanel = Color::Hex(0x2f2950);
inline constexpr Color kRow = Color::Hex(0x3b3466);
inline constexpr Color kWell = Color::Hex(0x1d1830);
inline constexpr Color kButton = Color::Hex(0x4a4180);
inline constexpr Color kBackdrop = Color::Hex(0x0c0818, 0.6f);

/// Gold marks what is selected, green what can be bought, red a badge or a cost too high.
inline constexpr Color kGold = Color::Hex(0xffc93c);
inline constexpr Color kGreen = Color::Hex(0x6fdb6a);
inline constexpr Color kRed = Color::Hex(0xff5a5f);
inline constexpr Color kBlue = Color::Hex(0x62c8ff);
/// For captions and other second-rank texts.
inline constexpr Color kMuted = Color::Hex(0xbfb7e6);

inline constexpr float kTitleText = 30;
inline constexpr float kLargeText = 26;
inline constexpr float kText = 22;
inline constexpr float kSmallText = 18;
inline constexpr float kTinyText = 16;

inline constexpr float kGap = 8;
inline constexpr float kMargin = 20;
inline constexpr float kTitleBar = 66;

}  // namespace Theme

/// The sorting orders of the canvases, from the back to the front.
namespace Layer {
enum : int {
  kFloatingTexts,
  kWindows,
  kRewards,
  kTitle,
  kDialogs,
  kTooltips,
  kAd,
  kBusy,
  /// Over the busy overlay, so that a player without a network can still quit.
  kMessageBox,
  kScreenSaver,
  kToasts,
  kSparks
};
}
