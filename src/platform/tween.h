#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/event.h"
#include "platform/math.h"

class Node;
struct TweenState;

enum class Ease { Linear, OutSine, OutQuad, OutCubic, OutExpo, OutBack, InOutBack, OutElastic, OutBounce };

/// The eased progress for a progress from 0 to 1.
float Evaluate(Ease ease, float t);

/// A handle to a running tween. It eases `OutQuad` in game time unless told otherwise, takes its starting values when
/// its delay is over, and survives the deactivation of its target but not its destruction.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// Ignores the time scale.
  Tween& SetReal(bool real = true);
  Tween& OnComplete(Action action);

  bool playing() const;
  /// Stops it where it stands, without completing.
  void Kill();

 private:
  friend class Sequence;

  std::weak_ptr<TweenState> state_;
};

/// Plays tweens one after another: `Sequence(node).Append(Tweens::Scale(…)).AppendInterval(2).AppendCallback(…)`.
class Sequence {
 public:
  Sequence() = default;
  explicit Sequence(const Entity* target) : target_(target->entity_id()) {}

  Sequence& Append(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action action);
  void Kill();

 private:
  EntityId target_;
  std::vector<Tween> steps_;
  float length_ = 0;
};

namespace Tweens {

/// Sets the tweened value for an eased progress.
using Apply = std::function<void(float)>;

/// Any tween. `begin` runs when the delay is over: it reads the starting values and returns what moves them.
Tween Custom(const Entity* target, float duration, std::function<Apply()> begin);

/// Stops every tween of one node or component.
void Kill(const Entity* target);

Tween Move(Node* node, Vec2 to, float duration);
Tween LocalMove(Node* node, Vec2 to, float duration);
Tween LocalMoveY(Node* node, float to, float duration);
Tween Scale(Node* node, Vec2 to, float duration);
Tween Scale(Node* node, float to, float duration);
Tween ScaleX(Node* node, float to, float duration);
Tween ScaleY(Node* node, float to, float duration);
/// To a local angle in degrees.
Tween Rotate(Node* node, float to, float duration);
/// Hops `height` above the straight way. The ease shapes the way, not the hops.
Tween Jump(Node* node, Vec2 to, float height, int jumps, float duration);
Tween LocalJump(Node* node, Vec2 to, float height, int jumps, float duration);
/// Swings about the present angle, `vibrato` times a second, and dies down. `elasticity` scales the back swings.
Tween PunchRotation(Node* node, float degrees, float duration, int vibrato, float elasticity);
/// Wobbles about the present scale, `vibrato` times a second. Each wobble strays up to `randomness` degrees from the
/// opposite of the one before.
Tween ShakeScale(Node* node, float duration, float strength, int vibrato, float randomness, bool fade_out);

/// For anything with `color()` and `SetColor`: graphics and sprite renderers.
template <class T>
Tween Tint(T& target, Color to, float duration) {
  return Custom(&target, duration, [&target, to]() -> Apply {
    return [&target, from = target.color(), to](float t) { target.SetColor(Mathf::Lerp(from, to, t)); };
  });
}

/// For an image's fill amount.
template <class T>
Tween Fill(T& image, float to, float duration) {
  return Custom(&image, duration, [&image, to]() -> Apply {
    return [&image, from = image.fill(), to](float t) { image.SetFill(Mathf::Lerp(from, to, t)); };
  });
}

}  // namespace Tweens
