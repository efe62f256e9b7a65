/*
 * Draws every canvas as a tree, parents before children, then lets Gui::on_draw listeners draw on
 * top. The batch's clip is shared state that DrawTree narrows at a masking node and puts back
 * after its children, while the look from controls is passed down by value and so reaches only
 * what is below. Gui::Label finds its batch through `gui_batch`.
 */
#include "platform/controls.h"
#include "platform/engine/systems.h"
#include "platform/render.h"
#include "platform/render/batch.h"
#include "platform/text/glyph_page.h"
#include "platform/text/text_layout.h"
#include "platform/ui/covered_widgets.h"

namespace {

/// A row's badge or marker may stick out of it by this many world units.
constexpr float kRowOverhang = 0.05f;

/// Set while `Gui::on_draw` is raised.
Batch* gui_batch = nullptr;

void DrawRenderers(const Node& node, Batch& batch) {
  for (const auto& component : node.components()) {
    const auto* renderer = dynamic_cast<const Renderer*>(component.get());
    if (!renderer || !renderer->running()) continue;
    batch.Group(batch.visible());
    renderer->Draw(batch);
  }
}

void DrawTree(const Node& node, Batch& batch, WidgetLook look) {
  const RectTransform* rect = node.rect();
  const std::optional<Rect> outer_clip = batch.clip();
  // An interface node says by a flag whether it has renderers, which spares most nodes the search
  // through their components; a node without a rect is always searched.
  if (!rect || rect->parts.has_renderer) DrawRenderers(node, batch);
  if (rect) {
    const RectTransform::Parts& parts = rect->parts;
    const bool is_row = outer_clip && node.parent()->rect() && node.parent()->rect()->parts.arranges;
    // Leaves out the row with all below it. Returning here is harmless to the clip, which this
    // node has not changed yet.
    if (is_row && !node.world().Bounds(rect->box()).Grown(kRowOverhang).Overlaps(*outer_clip)) return;
    look = LookOf(node, look);
    if (parts.graphic)
      parts.graphic->Draw(batch, look.squeeze ? *look.squeeze * node.world() : node.world(), look.tint);
    // Cut to what is visible already, so that a mask within a mask can only narrow the clip.
    if (parts.masks) batch.SetClip(node.world().Bounds(rect->box()).Intersection(batch.visible()));
  }
  // Rows scrolled out of a clip are left out, which could leave a place that a row was to cover showing.
  const bool may_leave_out = !(batch.clip() && rect && rect->parts.arranges);
  const std::vector<Node*>& children = node.children();
  for (size_t i = 0; i < children.size(); ++i) {
    const Node& child = *children[i];
    // A canvas is drawn from its own root by UiSystem::Draw; going into it here as well would draw
    // it twice.
    if (!child.active() || (child.rect() && child.rect()->parts.canvas)) continue;
    if (may_leave_out && HiddenByNext(children, i, batch, look)) continue;
    DrawTree(child, batch, look);
  }
  if (rect && rect->parts.masks) batch.SetClip(outer_clip);
}

void FitTexts(const Node& node) {
  // The cast of a null graphic gives null, so nodes without a picture pass through to their
  // children.
  if (const auto* text = dynamic_cast<const Text*>(node.rect() ? node.rect()->parts.graphic : nullptr)) text->Fit();
  for (const Node* child : node.children()) {
    if (child->active()) FitTexts(*child);
  }
}

}  // namespace

void UiSystem::Draw(Batch& batch) {
  // Must come first, for the drawing below reads the boxes of the nodes.
  Layout();
  GlyphPage::BeginPicture();
  for (const Canvas* canvas : Canvas::InOrder()) DrawTree(*canvas->node(), batch, {});
  gui_batch = &batch;
  Shielded(Gui::on_draw());
  gui_batch = nullptr;
}

void Widgets::Refresh() {
  UiSystem::Layout();
  for (const Canvas* canvas : Canvas::InOrder()) FitTexts(*canvas->node());
}

Event<>& Gui::on_draw() {
  static Event<> event;
  return event;
}

void Gui::Label(Rect box, std::string_view text, float font_size, Color color) {
  // Outside of Gui::on_draw there is no batch to draw into, so the call does nothing.
  if (!gui_batch) return;
  // The difference of two screen points is the world size of one pixel, whatever the camera's
  // place.
  const Vec2 origin = Canvas::ScreenToWorld({0, 0}), pixel = Canvas::ScreenToWorld({1, 1}) - origin;
  TextLayout layout;
  layout.Shape(text, {.size = font_size});
  layout.Wrap(TextLayout::kUnbounded, 1);
  // Turns a box measured from the top of the screen into one measured from the bottom: y 10 and
  // height 20 on a screen 600 high give 570.
  layout.Draw(*gui_batch, {{pixel.x, 0}, {0, pixel.y}, origin},
              {box.x, static_cast<float>(Screen::height()) - box.y - box.height, box.width, box.height},
              Align::UpperLeft, {.color = color, .outline = Colors::kBlack, .pixels_per_unit = 1});
}
