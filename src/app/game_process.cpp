/*
 * Starts the game's parts in the order in which they depend on each other, and takes them down
 * again in the destructor. The backend is either a hosted server or a built-in one with its
 * database in the data folder. Once running, a frame callback drives the backend, due
 * notifications and the regular saving of preferences.
 */
#include "app/game_process.h"

#include <stdexcept>

#include "app/hooks.h"
#include "content/content.h"
#include "foundation/string_ex.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/http/transport.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/online.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "server/built_in.h"
#include "ui/toasts/toast_group.h"

namespace {

constexpr double kLastSaveSeconds = 5;
/// Often enough that a kill loses no option, and seldom enough that a full disk does not flood the log.
constexpr uint64_t kFramesBetweenPrefsSaves = 120;
constexpr uint64_t kFramesBetweenNetworkChecks = 60;

/// Only a hosted backend needs a network, so only then does the game mind losing it.
void WatchNetwork(const std::string& url) {
  // The address is captured by value, since the callback outlives the call that adds it.
  Engine::on_frame().Add([url] {
    if (Time::frame() % kFramesBetweenNetworkChecks == 0) Device::SetReachable(HasNetworkFor(url));
  });
}

// An address from the command line wins over the one in the settings; if both are empty, the
// built-in backend is used.
void StartBackend(const Options& options) {
  const Online::Options online{
      .data_dir = DataFolder::path(),
      .server_url = options.server_url.empty() ? Config::Get("server_url") : options.server_url,
      .ca_file = Config::Get("ca_file"),
      .translate_url = Config::Get("translate_url"),
  };
  if (!online.server_url.empty()) {
    if (!options.headless) WatchNetwork(online.server_url);
    return Online::Start(online);
  }

  server::BuiltInOptions built_in{
      .database = DataFolder::path() + "/backend.db",
      .asset_dir = Assets::Root(),
      .seed = options.seed,
      .on_mended = [](const std::string& notice) { ToastGroup::Notice(StringEx::TryL(notice)); }};
  // The test account is filled in only in the development mode.
  if (options.editor) {
    built_in.test_email = Config::Get("editor_id");
    built_in.test_password = Config::Get("editor_password");
  }
  Online::Start(online, server::MakeBuiltInBackend(std::move(built_in)));
}

}  // namespace

GameProcess::GameProcess(const Options& options) {
  // Comes first, because the settings, the preferences and the built-in database all take their
  // place from this folder.
  if (const auto failure = DataFolder::Open(options.data_dir.empty() ? DataFolder::DefaultPath() : options.data_dir)) {
    throw std::runtime_error(*failure);
  }
  Config::Load(DataFolder::path());
  Prefs::Open(DataFolder::path());
  Device::SetEditor(options.editor);
  // Before the backend and the content start, so that what they draw from `Random` already follows
  // the seed.
  if (options.seed) Random::Seed(*options.seed);

  Display::Open(
      {std::string(Device::kProductName), options.width, options.height, options.fullscreen, options.headless});
  Device::SetClipboardWriter(Display::SetClipboard);
  if (!options.headless) {
    Device::SetUrlOpener(Device::OpenOnDesktop);
    Notifications::SetBackend(Notifications::DesktopBackend(std::string(Device::kProductName)));
  }

  // Needs the settings loaded above, which may name the server.
  StartBackend(options);
  InstallHooks();
  RegisterContent();
  Engine::on_frame().Add([] {
    Online::Update();
    Notifications::ShowDue();
    if (Time::frame() % kFramesBetweenPrefsSaves == 0) Prefs::Save();
  });
}

// The order matters: the backend must still run while `Drain` waits for the last save, and the
// folder closes after all that writes into it.
GameProcess::~GameProcess() {
  Application::Quit();
  Engine::Step();
  // Saved before a wait of up to five seconds, and again after `Reset` for what changed in
  // between.
  Prefs::Save();
  if (!Online::Drain(kLastSaveSeconds)) Debug::LogError("The backend did not confirm the last save in time");
  Engine::Reset();
  Prefs::Save();
  Online::Stop();
  Notifications::SetBackend(nullptr);
  Display::Close();
  DataFolder::Close();
}

void GameProcess::Launch() { Scene::Load("init"); }
