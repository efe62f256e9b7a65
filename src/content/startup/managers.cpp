/*
 * Creates the player and the service objects as named child nodes of a scene, with one component
 * on each, and copies settings from `Config` into them. The two builders are independent, so the
 * player can be added to a different scene from the managers.
 */
#include "content/pieces.h"
#include "content/startup/startup.h"
#include "foundation/shipped_tables.h"
#include "game/device/bgm.h"
#include "game/device/sfx.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/services/ads_mng.h"
#include "game/services/backend_mng.h"
#include "game/services/mobile_noti.h"
#include "game/services/network_mng.h"
#include "game/tables/game_data.h"
#include "platform/config.h"
#include "platform/files.h"
#include "platform/resources.h"

void BuildPlayer(Node& scene) {
  User& user = scene.AddChild("User").Add<User>();
  user.isUsingServer = Config::GetBool("use_server", true);
  user.isCryptClient = Config::GetBool("encipher_record");
  user.savePW = Config::Get("record_password");
  user.isBackUp = Config::GetBool("daily_backup", true);
  user.isNewData = Config::GetBool("editor_new_record");
  user.isSkipTutorial = Config::GetBool("editor_skip_guide");
}

void BuildManagers(Node& scene) {
  scene.AddChild("GM").Add<GM>().state = GameState::Stage;

  GameData& tables = scene.AddChild("GameData").Add<GameData>();
  tables.isServer = Config::GetBool("remote_tables", true);
  // Shipped tables are loaded only when `remote_tables` is false; otherwise `textAsset` is left
  // untouched here.
  if (!tables.isServer) tables.textAsset = ShippedTables(Assets::Root());

  // Static members, so they can be filled in before the component exists, whatever it reads on
  // being added.
  BackendMng::editorID = Config::Get("editor_id");
  BackendMng::editorPW = Config::Get("editor_password");
  scene.AddChild("BackendMng").Add<BackendMng>();
  scene.AddChild("NetworkMng").Add<NetworkMng>();

  BGM& music = scene.AddChild("BGM").Add<BGM>();
  // One load serves both lists, so they start out with the same clips.
  music.clips_main = music.clips_battle = Resources::LoadClips("Music");
  scene.AddChild("SFX").Add<SFX>();
  scene.AddChild("AdsMng").Add<AdsMng>();
  scene.AddChild("MobileNoti").Add<MobileNoti>();
}
