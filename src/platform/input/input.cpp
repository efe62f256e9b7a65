/*
 * Turns queued window events into a steady picture of the input for each frame. The `Feed`
 * functions only append closures to the queue. `InputSystem::BeginFrame` clears what lasts one
 * frame, applies events up to the first that ends a frame and works out the touches. The getters
 * then read that one shared state.
 */
#include "platform/input.h"

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/systems.h"

namespace {

struct State {
  bool pressed = false, held = false, released = false;
  Vec2 position;
  float wheel = 0;
  unsigned keys = 0;
  std::string typed, composition;
  Vec3 acceleration;
  /// The fingers that are down, now and a frame ago. The pointer is finger 0.
  std::map<int, Vec2> fingers, fingers_before;
  std::vector<Input::Touch> touches;
  std::optional<Rect> text_entry;
};

struct QueuedEvent {
  /// A press, a release or a key ends its frame's events, so that each is seen, and in the order in which it came.
  bool is_last;
  std::function<void()> apply;
};

State state;
std::deque<QueuedEvent> queue;

// One bit per key, by its place in the enumeration.
unsigned Bit(Key key) { return 1u << static_cast<int>(key); }

// Finger 0 exists only while the pointer is held, so callers must set `held` first.
void MovePointer(Vec2 position) {
  state.position = position;
  if (state.held) state.fingers[0] = position;
}

}  // namespace

void InputSystem::BeginFrame() {
  state.pressed = state.released = false;
  state.wheel = 0;
  state.keys = 0;
  state.typed.clear();
  // Taken before the events, so that the touches can tell how far each finger moved.
  state.fingers_before = state.fingers;
  // The event that ends the frame is still removed. With a move, a press and a release queued,
  // this frame takes the first two and the next one the release.
  for (bool is_last = false; !is_last && !queue.empty(); queue.pop_front()) {
    queue.front().apply();
    is_last = queue.front().is_last;
  }
  state.touches.clear();
  for (const auto& [number, position] : state.fingers) {
    // A finger that was not down a frame ago is entered with its present position, so its delta is
    // zero.
    state.touches.push_back({position, position - state.fingers_before.try_emplace(number, position).first->second});
  }
}

std::optional<Rect> InputSystem::text_entry() { return state.text_entry; }

void InputSystem::Reset() {
  state = {};
  queue.clear();
}

namespace Input {

bool pointer_pressed() { return state.pressed; }
bool pointer_held() { return state.held; }
bool pointer_released() { return state.released; }
Vec2 pointer_position() { return state.position; }
float wheel() { return state.wheel; }
std::span<const Touch> touches() { return state.touches; }
bool KeyPressed(Key key) { return state.keys & Bit(key); }
// Clears the bit and tests the old mask, so a second call in the same frame gives false.
bool ConsumeKey(Key key) { return std::exchange(state.keys, state.keys & ~Bit(key)) & Bit(key); }
Vec3 acceleration() { return state.acceleration; }
const std::string& typed_text() { return state.typed; }
const std::string& composition() { return state.composition; }
void StartTextEntry(Rect caret) { state.text_entry = caret; }

void StopTextEntry() {
  state.text_entry.reset();
  // Unfinished text would otherwise still show in the next field.
  state.composition.clear();
}

namespace Feed {

void PointerMove(Vec2 position) {
  queue.push_back({false, [=] { MovePointer(position); }});
}

void PointerDown(Vec2 position) {
  queue.push_back({true, [=] {
                     state.pressed = state.held = true;
                     MovePointer(position);
                   }});
}

void PointerUp(Vec2 position) {
  queue.push_back({true, [=] {
                     // Reports a release only if the pointer was held, so a stray one after
                     // `Reset` goes unnoticed. With `held` already false, `MovePointer` does not
                     // bring finger 0 back.
                     state.released = std::exchange(state.held, false);
                     state.fingers.erase(0);
                     MovePointer(position);
                   }});
}

void Wheel(float notches) {
  // Adds up, as several turns can fall into one frame.
  queue.push_back({false, [=] { state.wheel += notches; }});
}

void Finger(int number, Vec2 position, bool down) {
  queue.push_back({false, [=] {
                     state.fingers[number] = position;
                     if (!down) state.fingers.erase(number);
                   }});
}

void KeyDown(Key key) {
  queue.push_back({true, [=] { state.keys |= Bit(key); }});
}

void Text(std::string text) {
  queue.push_back({false, [text = std::move(text)] {
                     state.typed += text;
                     // Text that arrives replaces what the input method was still composing.
                     state.composition.clear();
                   }});
}

void Composition(std::string text) {
  queue.push_back({false, [text = std::move(text)] { state.composition = text; }});
}

void Acceleration(Vec3 g) {
  queue.push_back({false, [=] { state.acceleration = g; }});
}

}  // namespace Feed
}  // namespace Input
