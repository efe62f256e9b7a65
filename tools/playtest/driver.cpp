/*
 * Runs the game inside this process and moves it on frame by frame, with a wall clock computed
 * from the number of frames. Input methods feed an event and then call Step, through which all
 * played time passes. Actions on a path find a widget, let Aim choose a pixel where a press would
 * reach it, and press there. The constructor installs the clock before launching, and Close
 * removes it once the game is destroyed.
 */
#include "tools/playtest/driver.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "platform/controls.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/input.h"
#include "platform/online.h"
#include "platform/problems.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "tools/playtest/widget_paths.h"

namespace {

/// Real seconds for which the virtual clock stands still while a hosted backend answers.
constexpr double kHostedAnswerSeconds = 10;
constexpr int kDragFrames = 12;
/// Texts are fitted only when drawn, so without pictures they are checked this often.
constexpr int kFramesBetweenTextChecks = 300;

Node& Require(const std::string& path) {
  Node* node = Driver::Find(path);
  if (!node) throw std::runtime_error("Nothing matches " + path);
  return *node;
}

// Unlike Find, this passes over matches that have no rectangle or no pointer handler, so a label
// matching the same path does not hide the button behind it. Aim relies on the rectangle being
// there.
Node* FirstThatTakesTaps(const std::string& path) {
  for (Node* node : MatchPath(path)) {
    if (node->rect() && node->Get<PointerHandler>()) return node;
  }
  return nullptr;
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)), launch_utc_(options_.now.ToUniversalTime()) {
  if (options_.game.data_dir.empty()) {
    std::string folder = std::filesystem::temp_directory_path() / "farstride-XXXXXX";
    // mkdtemp replaces the X's in place, so the string holds the real name afterwards. Ownership
    // is noted only after success, and a folder given by the caller is never removed.
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make a temporary folder");
    options_.game.data_dir = folder;
    owns_folder_ = true;
  }
  // After 90 frames and no time away the clock shows launch plus 1.5 seconds. The whole count is
  // converted each time, so rounding does not build up. The lambda holds this driver, which is why
  // Close has to clear the source.
  WallClock::SetSource([this] { return launch_utc_ + skipped_ + TimeSpan(frames_ * TimeSpan::kTicksPerSecond / 60); });
  Device::SetSystemLanguage(options_.language);
  try {
    Launch();
  } catch (...) {
    // The destructor does not run when a constructor throws, so the clock and the folder are
    // cleaned up here.
    Close();
    throw;
  }
}

void Driver::Launch() {
  game_ = std::make_unique<GameProcess>(options_.game);
  Device::SetUniqueId(Format("playtest-{0}", *options_.game.seed));
  Device::SetUrlOpener([](const std::string&) { return true; });
  // Stored before the game launches, so that the record is in place when the game starts.
  if (!options_.record.IsNull()) StoreRecord();
  game_->Launch();
  Step();
}

Driver::~Driver() { Close(); }

void Driver::Close() {
  // The game goes first, while its clock and data folder still exist.
  game_.reset();
  WallClock::SetSource({});
  RemoveTemporaryFolder();
}

void Driver::RemoveTemporaryFolder() const {
  std::error_code ignored;
  if (owns_folder_) std::filesystem::remove_all(data_dir(), ignored);
}

void Driver::Kill() {
  RemoveTemporaryFolder();
  // No destructors run from here on, so the folder had to be removed before.
  _exit(0);
}

void Driver::Step() {
  if (Engine::has_quit()) throw std::runtime_error("The game has quit");
  ++frames_;
  Engine::Step();
  if (!options_.game.server_url.empty()) Online::Drain(kHostedAnswerSeconds);
  if (frames_ % kFramesBetweenTextChecks == 0) Widgets::Refresh();
}

void Driver::Wait(double seconds) {
  // Rounds to the nearest frame: 0.5 seconds is 30 frames, while 0.005 seconds or a negative time
  // is none. A quit ends the wait quietly; the next direct Step throws.
  for (int64_t left = std::llround(seconds * 60); left > 0 && !Engine::has_quit(); --left) Step();
}

std::optional<Vec2> Driver::Aim(Node& widget, std::string& obstacle) {
  if (const auto* control = widget.Get<Selectable>(); control && !control->interactable()) {
    obstacle = "is disabled";
    return {};
  }
  Widgets::Refresh();
  // Goes through all ancestors, so nested scroll areas are handled from the inside out. The box is
  // read only afterwards, since scrolling moves the widget.
  for (Node* above = widget.parent(); above; above = above->parent()) {
    if (auto* scroll = above->Get<ScrollRect>()) scroll->ScrollTo(widget);
  }
  // The middle first; a backdrop is only free near its edges.
  const Rect box = widget.rect()->ScreenBox();
  // The places are fractions of the box: with its minimum at (10, 20) and a size of 200 by 100,
  // {0.5, 0.8} gives (110, 100). A point counts only if the receiver is this very widget.
  for (const Vec2 place : {Vec2{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.02f, 0.5f}, {0.98f, 0.5f}}) {
    const Vec2 point = box.min() + box.size() * place;
    if (Pointer::ReceiverAt(point) == &widget) return FlipY(point);
  }
  const Graphic* cover = Pointer::GraphicAt(box.center());
  obstacle = cover ? "is covered by " + PathOf(*cover->node()) : "is out of reach";
  return {};
}

void Driver::Hold(const std::string& path, double seconds) {
  Node* widget = FirstThatTakesTaps(path);
  if (!widget) throw std::runtime_error("Nothing that takes taps matches " + path);
  std::string obstacle;
  const auto point = Aim(*widget, obstacle);
  if (!point) throw std::runtime_error(PathOf(*widget) + " " + obstacle);
  Hold(*point, seconds);
}

// The press gets a frame of its own, so the game sees it before the release. With zero seconds a
// tap takes three frames: one pressed, then two after the release was fed.
void Driver::Hold(Vec2 point, double seconds) {
  Input::Feed::PointerDown(FlipY(point));
  Step();
  Wait(seconds);
  Input::Feed::PointerUp(FlipY(point));
  Wait(2.0 / 60);
}

bool Driver::TryTap(const std::string& path) {
  Node* widget = FirstThatTakesTaps(path);
  return widget && TryTap(*widget);
}

bool Driver::TryTap(Node& widget) {
  std::string obstacle;
  const auto point = widget.active() ? Aim(widget, obstacle) : std::nullopt;
  if (point) Tap(*point);
  return point.has_value();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::Feed::PointerDown(FlipY(from));
  Step();
  // Starts at 1 because the press already happened at the start point. Over 120 pixels each frame
  // moves 10, and the twelfth lands exactly on the end.
  for (int i = 1; i <= kDragFrames; ++i) {
    Input::Feed::PointerMove(FlipY(Mathf::Lerp(from, to, static_cast<float>(i) / kDragFrames)));
    Step();
  }
  Input::Feed::PointerUp(FlipY(to));
  Step();
}

void Driver::Back() {
  Input::Feed::KeyDown(Key::Escape);
  Step();
}

void Driver::Type(const std::string& text) {
  const auto fields = Scene::FindAll<InputField>();
  // Also throws when there are no entry fields at all, since none_of is true for an empty list.
  if (std::none_of(fields.begin(), fields.end(), [](const InputField* field) { return field->focused(); })) {
    throw std::runtime_error("No entry field has the focus");
  }
  Input::Feed::Text(text);
  Step();
}

void Driver::Away(double seconds) {
  Engine::Pause();
  // Requests still open at the pause get their chance to finish before the clock jumps. The jump
  // adds to earlier ones and plays no frames.
  Online::Drain(kHostedAnswerSeconds);
  skipped_ = skipped_ + TimeSpan::FromSeconds(seconds);
  Engine::Resume();
  Step();
}

Node* Driver::Find(const std::string& path) {
  const std::vector<Node*> matches = MatchPath(path);
  return matches.empty() ? nullptr : matches.front();
}

std::string Driver::TextOf(const std::string& path) {
  const Text* text = Require(path).GetInChildren<Text>();
  if (!text) throw std::runtime_error(path + " has no text");
  return text->text();
}

Json Driver::WidgetList(const std::string& path) {
  Widgets::Refresh();
  Json widgets = Json::Array();
  ListWidgets(path.empty() ? Scene::world() : Require(path), widgets);
  return widgets;
}

void Driver::Shot(const std::string& file) {
  if (!Screen::SavePng(Screen::Capture(), file)) throw std::runtime_error("Cannot write " + file);
}

std::vector<std::string> Driver::ProblemList() {
  Widgets::Refresh();
  return Problems::All();
}
