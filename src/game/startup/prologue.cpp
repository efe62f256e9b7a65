/*
 * Fades the story's lines in one after another, unless this device has the mark of having seen
 * them, and goes on to the next scene. The telling runs as a routine while the per-frame update
 * sets the time scale that hurries it. Both ways out pass through NextScene, which resets the
 * scale and sets the mark.
 */
#include "game/startup/prologue.h"

#include "foundation/wait_ex.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/utf8.h"
#include "platform/widgets.h"

namespace {

constexpr const char* kSeenKey = "prologue";
constexpr float kHurriedScale = 15;
constexpr float kPause = 1.5f, kLineTime = 3;

}  // namespace

void Prologue::Start() {
  if (Prefs::GetInt(kSeenKey) == 1) return NextScene();
  StartRoutine(Co_Tell());
}

void Prologue::Update() {
  Time::SetScale(Input::pointer_held() ? kHurriedScale : 1);
  if (Input::KeyPressed(Key::R)) Prefs::SetInt(kSeenKey, 0);
}

Routine Prologue::Co_Tell() {
  go_story->SetActive(true);
  for (const Node* child : prologue->children()) child->Get<Text>()->CrossFadeAlpha(0, 0, false);
  const std::vector<std::string> lines = Utf8::Split(prologueText, '\n');
  co_await WaitEx::GetWait(kPause);
  for (int i = 0; i < std::ssize(lines); ++i) {
    // An empty line takes no time, but still uses up its index, so the later lines keep their own
    // child nodes.
    if (lines[i].empty()) continue;
    Text& text = *prologue->child(i).Get<Text>();
    text.SetText(lines[i]);
    text.CrossFadeAlpha(1, kLineTime, false);
    co_await WaitEx::GetWait(kLineTime);
  }
  co_await WaitEx::GetWait(kPause);
  NextScene();
}

void Prologue::NextScene() {
  // No more updates: a pointer that is still down would carry its time scale into the game.
  SetEnabled(false);
  Time::SetScale(1);
  Prefs::SetInt(kSeenKey, 1);
  Scene::Load(nextSceneName);
}
