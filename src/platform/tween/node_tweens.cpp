/*
 * Builds the node movements on Custom: the outer lambda runs once when the delay is over and reads
 * the starting value, and the inner one it returns sets the node at every step. Both hold a bare
 * node pointer, which relies on TweenSystem::Step ending a tween whose target is gone before
 * applying it. Hops, punches and shakes also read linear_progress(), which is right only while
 * their own tween is being applied.
 */
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/tween/tween_state.h"

namespace Tweens {
namespace {

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

Tween Both(Node* node, Getter get, Setter set, Vec2 to, float duration) {
  return Custom(node, duration, [=]() -> Apply {
    return [=, from = (node->*get)()](float t) { (node->*set)(Mathf::Lerp(from, to, t)); };
  });
}

Tween OneAxis(Node* node, Getter get, Setter set, float Vec2::*axis, float to, float duration) {
  return Custom(node, duration, [=]() -> Apply {
    return [=, from = (node->*get)().*axis](float t) {
      // Reads the whole vector anew at each step and replaces one axis, so that tweens of the
      // other axis, such as ScaleX beside ScaleY, can run at the same time.
      Vec2 value = (node->*get)();
      value.*axis = Mathf::Lerp(from, to, t);
      (node->*set)(value);
    };
  });
}

Tween Hop(Node* node, Getter get, Setter set, Vec2 to, float height, int jumps, float duration) {
  return Custom(node, duration, [=]() -> Apply {
    return [=, from = (node->*get)()](float t) {
      // Each hop is a parabola that peaks at `height` when phase is 0.5: with 2 jumps, progress
      // 0.25 gives 4 * height * 0.5 * 0.5. At progress 1 the phase is back at 0, so the node lands
      // on `to`.
      const float phase = std::fmod(linear_progress() * static_cast<float>(jumps), 1.0f);
      (node->*set)(Mathf::Lerp(from, to, t) + Vec2{0, 4 * height * phase * (1 - phase)});
    };
  });
}

/// Swings through offsets that begin and end at rest.
template <class T>
T Along(const std::vector<T>& offsets, float t) {
  const float place = t * static_cast<float>(offsets.size() - 1);
  // At t = 1 `place` is the last index, which has no successor, so the last pair is used with a
  // fraction of 1. Needs at least two offsets. With four of them, t = 0.5 gives place 1.5: halfway
  // in time from offset 1 to 2, eased to 0.75 of the way.
  const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
  return Mathf::Lerp(offsets[index], offsets[index + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(index)));
}

/// Scatters -1 to 1 without drawing on the game's generator, so that looks never change a roll.
float Scatter(int index) { return std::sin(static_cast<float>((Time::frame() + index * 131) % 997) * 12.9898f); }

int SwingCount(int vibrato, float duration) {
  // Rounds down, 10 a second for 0.25 seconds giving 2; at least one swing keeps the callers from
  // dividing by zero.
  return std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
}

}  // namespace

Tween Move(Node* node, Vec2 to, float duration) {
  return Both(node, &Node::position, &Node::SetPosition, to, duration);
}

Tween LocalMove(Node* node, Vec2 to, float duration) {
  return Both(node, &Node::local_position, &Node::SetLocalPosition, to, duration);
}

Tween LocalMoveY(Node* node, float to, float duration) {
  return OneAxis(node, &Node::local_position, &Node::SetLocalPosition, &Vec2::y, to, duration);
}

Tween Scale(Node* node, Vec2 to, float duration) {
  return Both(node, &Node::local_scale, &Node::SetLocalScale, to, duration);
}

Tween Scale(Node* node, float to, float duration) { return Scale(node, {to, to}, duration); }

Tween ScaleX(Node* node, float to, float duration) {
  return OneAxis(node, &Node::local_scale, &Node::SetLocalScale, &Vec2::x, to, duration);
}

Tween ScaleY(Node* node, float to, float duration) {
  return OneAxis(node, &Node::local_scale, &Node::SetLocalScale, &Vec2::y, to, duration);
}

Tween Rotate(Node* node, float to, float duration) {
  return Custom(node, duration, [=]() -> Apply {
    return [=, from = node->local_rotation()](float t) { node->SetLocalRotation(Mathf::Lerp(from, to, t)); };
  });
}

Tween Jump(Node* node, Vec2 to, float height, int jumps, float duration) {
  return Hop(node, &Node::position, &Node::SetPosition, to, height, jumps, duration);
}

Tween LocalJump(Node* node, Vec2 to, float height, int jumps, float duration) {
  return Hop(node, &Node::local_position, &Node::SetLocalPosition, to, height, jumps, duration);
}

Tween PunchRotation(Node* node, float degrees, float duration, int vibrato, float elasticity) {
  const int swings = SwingCount(vibrato, duration);
  std::vector<float> offsets{0};
  for (int i = 0; i < swings; ++i) {
    // Even swings go the full way and odd ones back by `elasticity`, all shrinking in step: 30
    // degrees, 3 swings and 0.5 give 30, -10, 10.
    offsets.push_back(degrees * (i % 2 ? -elasticity : 1) * static_cast<float>(swings - i) /
                      static_cast<float>(swings));
  }
  offsets.push_back(0);
  return Custom(node, duration, [=]() -> Apply {
    return
        [=, rest = node->local_rotation()](float) { node->SetLocalRotation(rest + Along(offsets, linear_progress())); };
  });
}

Tween ShakeScale(Node* node, float duration, float strength, int vibrato, float randomness, bool fade_out) {
  const int swings = SwingCount(vibrato, duration);
  std::vector<Vec2> offsets{{}};
  float angle = 180 * Scatter(swings);
  for (int i = 0; i < swings; ++i) {
    const float left = fade_out ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1;
    offsets.push_back(Mathf::Rotate({strength * left, 0}, angle));
    // Half a turn sends the next wobble to the other side, and the scatter keeps it off a straight
    // line.
    angle += 180 + randomness * Scatter(i);
  }
  // Ends at no offset, so the scale returns to what it was at the start.
  offsets.push_back({});
  return Custom(node, duration, [=]() -> Apply {
    return [=, rest = node->local_scale()](float) { node->SetLocalScale(rest + Along(offsets, linear_progress())); };
  });
}

}  // namespace Tweens
