/*
 * Shows the latest log lines over the whole canvas, coloured by level and refreshed twice a
 * second. Show builds the tree under the world node unless one exists, and a routine on the text
 * refills it. The close button destroys the root, and the viewer reference is all that tells
 * whether the log is open.
 */
#include "platform/controls.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/text/rich_text.h"
#include "platform/utf8.h"

namespace {

constexpr int kAboveEverything = 1000;
constexpr size_t kLines = 30;
/// More letters than any line has room for.
constexpr size_t kLineLength = 200;
constexpr float kRefreshSeconds = 0.5f;

Ref<Node> viewer;

std::string LatestLines() {
  const auto& lines = Debug::RecentLines();
  std::string text;
  // The min prevents an unsigned wrap: 100 lines start at index 70, 12 lines at 0.
  for (size_t i = lines.size() - std::min(lines.size(), kLines); i < lines.size(); ++i) {
    const char* color = lines[i].level == Debug::Level::Info    ? "white"
                        : lines[i].level == Debug::Level::Error ? "red"
                                                                : "yellow";
    // Markup is parsed away before the cut, so no tag is split and no colour leaks into later
    // lines. Cutting decoded letters also keeps UTF-8 sequences whole.
    const std::u32string letters = ParseRichText(lines[i].text, {}).letters.substr(0, kLineLength);
    // Keeps each log entry on one row.
    const std::string line = Utf8::Replace(Utf8::Encode(letters), "\n", " ");
    text += std::string("<color=") + color + ">" + RichText::Escape(line) + "</color>\n";
  }
  return text;
}

/// In real time, since the log matters most when the game stands still.
Routine Co_Refresh(Text* lines) {
  while (true) {
    lines->SetText(LatestLines());
    co_await Wait{kRefreshSeconds, true};
  }
}

Text& AddText(Node& parent, const char* name, float font_size, Align alignment) {
  Node& node = parent.AddChild(name);
  // Leaves 16 less than the parent on both axes, so the label of the 56 wide button is 40 wide.
  RectTransform::Of(node).SetSize(parent.rect()->size() - Vec2{16, 16});
  auto& text = node.Add<Text>();
  text.overflow = Text::Overflow::Ellipsis;
  text.wrap = false;
  text.SetFontSize(font_size);
  text.SetAlignment(alignment);
  return text;
}

void Build(Node& root) {
  RectTransform::Of(root).SetSize(kCanvasSize);
  root.Add<Canvas>(kAboveEverything);
  auto& backdrop = root.Add<Image>();
  backdrop.SetColor({0, 0, 0, 0.85f});
  // Lets the backdrop count as a hit, so a press on it does not go on to the canvases behind.
  backdrop.raycast_target = true;

  Text& lines = AddText(root, "txt_lines", 18, Align::UpperLeft);
  lines.font = "Etc/NanumGothicBold";
  lines.InvokeReal(0, [&lines] { lines.StartRoutine(Co_Refresh(&lines)); });

  Node& close = root.AddChild("btn_close");
  RectTransform::Of(close).SetSize({56, 56});
  close.SetLocalPosition(kCanvasSize / 2 - Vec2{36, 36});
  auto& face = close.Add<Image>();
  face.SetColor({0.8f, 0.2f, 0.2f, 1});
  face.raycast_target = true;
  close.Add<Button>().on_click.Add([&root] { root.Destroy(); });
  AddText(close, "Text", 30, Align::MiddleCenter).SetText("X");
}

}  // namespace

void LogViewer::Show() {
  if (!viewer) viewer = &Scene::world().AddChild("LogViewer", Build);
}

bool LogViewer::shown() { return viewer; }
