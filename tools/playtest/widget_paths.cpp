/*
 * Turns widget paths into live nodes and nodes back into paths, and reports widgets as JSON.
 * MatchPath walks the tree from Scene::world(), while ListWidgets starts at the node it is given
 * and labels each widget through PathOf. Paths carry names only, so a listed path can match
 * several like-named nodes.
 */
#include "tools/playtest/widget_paths.h"

#include "platform/controls.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace {

bool Matches(const Node& node, std::string_view step) {
  if (node.name == step) return true;
  // Class names begin with a capital, and working them out is slow.
  if (step.empty() || step[0] < 'A' || step[0] > 'Z') return false;
  return std::any_of(node.components().begin(), node.components().end(),
                     [step](const auto& component) { return component->ClassName() == step; });
}

// An inactive child hides its whole subtree.
void Collect(const Node& parent, std::string_view path, std::vector<Node*>& matches) {
  const size_t slash = path.find('/');
  for (Node* child : parent.children()) {
    if (!child->active()) continue;
    const bool is_match = Matches(*child, path.substr(0, slash));
    if (is_match && slash != path.npos) {
      Collect(*child, path.substr(slash + 1), matches);
      // The rest of the path already searches every depth below this child. Trying the same step
      // deeper too would add duplicates: with A > A > B, "A/B" would yield B twice.
      continue;
    }
    if (is_match) matches.push_back(child);
    Collect(*child, path, matches);
  }
}

// Needs a node with a rect, which ListWidgets checks first.
Json Describe(const Node& node) {
  Json classes = Json::Array();
  for (const auto& component : node.components()) {
    if (component.get() != node.rect()) classes.Push(component->ClassName());
  }
  const Rect box = node.rect()->ScreenBox();
  // Screen y grows upward, so the top edge is y + height: on a 1080-high screen, y 100 and height
  // 50 give 930.
  const Vec2 corner = FlipY({box.x, box.y + box.height});
  Json rect = Json::Array();
  for (const float value : {corner.x, corner.y, box.width, box.height}) rect.Push(std::lround(value));

  Json widget = Json::Object({{"path", PathOf(node)}, {"classes", classes}, {"rect", rect}});
  if (const auto* text = node.Get<Text>()) widget.Set("text", text->text());
  if (const auto* field = node.Get<InputField>()) widget.Set("text", field->text());
  if (const auto* control = node.Get<Selectable>()) widget.Set("interactable", control->interactable());
  if (const auto* toggle = node.Get<Toggle>()) widget.Set("on", toggle->is_on());
  return widget;
}

}  // namespace

std::vector<Node*> MatchPath(std::string_view path) {
  std::vector<Node*> matches;
  Collect(Scene::world(), path, matches);
  return matches;
}

std::string PathOf(const Node& node) {
  const bool is_top = node.parent() == &Scene::root() || node.parent() == &Scene::world() || !node.parent();
  return is_top ? node.name : PathOf(*node.parent()) + "/" + node.name;
}

// A node without a rect is left out, but its children are still visited.
void ListWidgets(const Node& node, Json& widgets) {
  if (!node.active()) return;
  if (node.rect()) widgets.Push(Describe(node));
  for (const Node* child : node.children()) ListWidgets(*child, widgets);
}

// Its own inverse, so one function converts both ways: at height 1080, 200 becomes 880 and 880
// becomes 200.
Vec2 FlipY(Vec2 pixel) { return {pixel.x, static_cast<float>(Screen::height()) - pixel.y}; }
