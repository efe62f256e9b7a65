#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game_process.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/node.h"

struct DriverOptions {
  /// Without a data folder the driver makes a temporary one, and removes it at the end.
  Options game{.headless = true, .seed = 1};
  /// The local time at launch.
  DateTime now{2027, 3, 1, 12, 0, 0, DateTime::Kind::Local};
  std::string language = "English";
  /// Unless null, merged over a new player's record and stored before launch.
  Json record;
};

/// Plays the whole game without a display, on a virtual clock. One in the life of a process. Points are pixels of a
/// shot, from the top left. Whatever cannot be done throws `std::runtime_error`, saying why.
class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();

  /// Goes through logo, prologue, terms and Start, until the fight runs.
  void Start();
  void Step();
  /// Lets real time pass.
  void Wait(double seconds);

  /// Scrolls the widget into view, presses, releases, and lets one more frame pass.
  void Tap(const std::string& path) { Hold(path, 0); }
  void Tap(Vec2 point) { Hold(point, 0); }
  void Hold(const std::string& path, double seconds);
  void Hold(Vec2 point, double seconds);
  /// False, with nothing done, where `Tap` would throw.
  bool TryTap(const std::string& path);
  bool TryTap(Node& widget);
  void Drag(Vec2 from, Vec2 to);
  void Back();
  void Type(const std::string& text);

  /// Pauses, moves the clock, and regains the focus.
  void Away(double seconds);

  /// The first active match; null when there is none.
  static Node* Find(const std::string& path);
  /// Of the first match, or of the first text under it.
  static std::string TextOf(const std::string& path);
  static Json WidgetList(const std::string& path);
  static void Shot(const std::string& file);
  static Json Record();
  static Json Fight();
  static std::vector<std::string> ProblemList();

  uint64_t seed() const { return *options_.game.seed; }
  const std::string& data_dir() const { return options_.game.data_dir; }
  /// Removes a temporary data folder and exits at once, saving nothing.
  [[noreturn]] void Kill();

 private:
  /// A point at which a press reaches the widget; else none, and why not.
  static std::optional<Vec2> Aim(Node& widget, std::string& obstacle);
  void Launch();
  void Close();
  void StoreRecord();
  void RemoveTemporaryFolder() const;

  DriverOptions options_;
  bool owns_folder_ = false;
  DateTime launch_utc_;
  /// Frames played, and time spent away.
  int64_t frames_ = 0;
  TimeSpan skipped_;
  std::unique_ptr<GameProcess> game_;
};
