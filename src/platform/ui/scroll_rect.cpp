/*
 * Slides a content box behind a viewport box and keeps a scroll thumb in step. Drags add up in
 * `dragged_`, the wheel adds to `velocity_`, and LateUpdate turns them into one step a frame.
 * Glides and jumps alike end in MoveBy, which clamps the place to the room that Slack finds. Slack
 * reads box sizes, so jumps lay out first.
 */
#include "platform/controls.h"
#include "platform/engine/systems.h"
#include "platform/frame_time.h"

namespace {

/// Speeds are interface pixels a frame. A flung list keeps this much of its speed from one frame to the next.
constexpr float kGlide = 0.95f;
constexpr float kLeastSpeed = 0.2f;
constexpr float kSpeedPerNotch = 7;
constexpr float kShortestThumb = 0.08f;

}  // namespace

Vec2 ScrollRect::Slack() const {
  const Vec2 beyond = content->size() - viewport->size();
  return {horizontal ? std::max(beyond.x, 0.0f) : 0, vertical ? std::max(beyond.y, 0.0f) : 0};
}

void ScrollRect::MoveBy(Vec2 step) {
  const Vec2 slack = Slack(), present = content->anchored_position(), wanted = present + step;
  // With y up, content rises from 0 to show its lower end, but moves left from 0 to show its right
  // end.
  const Vec2 place{std::clamp(wanted.x, -slack.x, 0.0f), std::clamp(wanted.y, 0.0f, slack.y)};
  if (place != present) content->SetAnchoredPosition(place);
  if (!thumb) return;

  float Vec2::*axis = vertical ? &Vec2::y : &Vec2::x;
  thumb->node()->SetActive(slack.*axis > 0.5f);
  // Past this point slack is above zero, as the divisions below need.
  if (slack.*axis <= 0.5f) return;
  const float length = std::max(viewport->size().*axis / content->size().*axis, kShortestThumb);
  Vec2 low{0, 0}, high{1, 1};
  // Content of 800 in a view of 200 has slack 600 and length 0.25; at y = 150 the thumb spans
  // 0.5625 to 0.8125.
  low.*axis = (vertical ? 1 - place.y / slack.y : -place.x / slack.x) * (1 - length);
  high.*axis = low.*axis + length;
  thumb->SetAnchors(low, high);
}

float ScrollRect::vertical_position() const {
  UiSystem::Layout();
  return Slack().y > 0 ? 1 - content->anchored_position().y / Slack().y : 1;
}

void ScrollRect::SetVerticalPosition(float position) {
  content->RebuildLayout();
  velocity_ = {};
  MoveBy({0, (1 - position) * Slack().y - content->anchored_position().y});
}

void ScrollRect::ScrollTo(const Node& target) {
  UiSystem::Layout();
  velocity_ = {};
  const auto in_view = [&](Vec2 point) { return viewport->node()->world().InversePoint(target.world().Point(point)); };
  const Vec2 low = in_view(target.rect()->box().min()), high = in_view(target.rect()->box().max());
  const Rect view = viewport->box();
  MoveBy({std::max(view.x - low.x, 0.0f) + std::min(view.max().x - high.x, 0.0f),
          std::max(view.y - low.y, 0.0f) + std::min(view.max().y - high.y, 0.0f)});
}

void ScrollRect::OnWheel(float notches) { velocity_ += Vec2{notches, -notches} * kSpeedPerNotch; }

void ScrollRect::OnDrag(const PointerEvent& event) {
  const auto in_view = [&](Vec2 screen) {
    return viewport->node()->world().InversePoint(Canvas::ScreenToWorld(screen));
  };
  dragged_ += in_view(event.position) - in_view(event.position - event.delta);
}

void ScrollRect::LateUpdate() {
  const Vec2 step = std::exchange(dragged_, {});
  // Movement left over from a drag that has just ended still counts. Holding still cuts the speed
  // to 0.6 of itself each frame, so a pause before release leaves little glide.
  if (dragging_ || step != Vec2{}) {
    velocity_ = Mathf::Lerp(velocity_, step, 0.4f);
    return MoveBy(step);
  }
  velocity_ = velocity_.Length() < kLeastSpeed ? Vec2{} : velocity_ * kGlide;
  // Runs at zero speed too, so a changed box size is clamped and shown by the thumb.
  MoveBy(velocity_);
}

void ScrollRect::OnDisable() {
  velocity_ = dragged_ = {};
  dragging_ = false;
}
