/*
 * Fades the logo in over two seconds, then loads the title scene.
 */
#include "game/startup/init_scene.h"

#include "platform/engine.h"
#include "platform/scene.h"

void InitScene::Start() {
  logo->CrossFadeAlpha(1, 2, true);
  Invoke(3, [] { Scene::Load("title"); });
}

void SceneSetting::Awake() { Application::SetTargetFrameRate(60); }
