/*
 * Gives a stage its light, pictures and music and shows the sparks of hits. DressWorld needs
 * `stageMeta` chosen already, as the biome's key names its pictures. RaiseCurtain starts the music
 * and fades in from black.
 */
#include "battle/stage/stage.h"
#include "battle/world/back_manager.h"
#include "battle/world/background_props.h"
#include "battle/world/grounds.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "game/device/bgm.h"
#include "meta/main_screen/main_scene_panel.h"
#include "platform/format.h"
#include "platform/particles.h"
#include "ui/popups/fade.h"
#include "ui/windows/um.h"

void Stage::DressWorld() {
  constexpr int kPropsInABiome = 5;
  // For the key "lake" the suffixes give "BG-assets/lake", then the same with _0 to _4, _tile0 and
  // _tile1, so a new biome needs eight pictures.
  const auto picture = [this](const std::string& suffix) {
    return ResourcesStore::LoadSprite("BG-assets/" + stageMeta->key + suffix);
  };
  globalLight->color = stageMeta->color;
  BackManager::inst()->SetEnvColor(stageMeta->color);
  BackManager::inst()->bg->SetSprite(picture(""));
  std::vector<const Sprite*> props;
  for (int i = 0; i < kPropsInABiome; ++i) props.push_back(picture(Format("_{0}", i)));
  for (BackgroundProps* layer : {bg_distant, bg_close, bg_closer}) layer->Init(props);
  bg_ground->Init(picture("_tile0"), picture("_tile1"), stageMeta->isFloating);
}

void Stage::RaiseCurtain() {
  if (const auto& clips = BGM::inst()->clips_main; !clips.empty()) BGM::Play(RandomEx::Sample(clips));
  Fade::Dim(Colors::kBlack);
  Fade::FadeOut(Colors::kBlack, 0.4f, 0.4f);
  UM::Scene<MainScenePanel>()->Refresh_Stage();
}

void Stage::EmitHit(SpellElement element, Vec2 at, int count) {
  // `pss_attack` is indexed by the element's value, so it needs one system for each element, in
  // the enum's order.
  ParticleSystem& sparks = *pss_attack.at(static_cast<size_t>(element));
  sparks.node()->SetPosition(at);
  sparks.Emit(count);
}
