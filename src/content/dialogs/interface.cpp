/*
 * Sets up the interface's canvases and the manager they share. BuildInterface adds UM and its
 * companions to the windows' root, lets the caller fill that root, then adds the canvases for
 * later overlays, sparks, the loading sign and the screen saver. RegisterDialogs is a separate
 * step that registers the templates of the dialogs.
 */
#include "content/dialogs/dialogs.h"
#include "content/kit/window.h"
#include "content/pieces.h"
#include "platform/particles.h"
#include "platform/resources.h"
#include "ui/popups/fade.h"
#include "ui/popups/loading.h"
#include "ui/widgets/ui_util.h"
#include "ui/windows/um.h"

namespace {

// Holds what the arrows and the touch ring have in common; callers set the rest on the returned
// system.
ParticleSystem& Sparks(Ui canvas, std::string name, std::string_view sprite, Color color) {
  auto& sparks = canvas.node().AddChild(std::move(name)).Add<ParticleSystem>();
  sparks.sprite = SceneSprite(sprite);
  sparks.start_color = color;
  sparks.real_time = true;
  sparks.duration = 0;
  return sparks;
}

ParticleSystem& Arrows(Ui canvas, std::string name, std::string_view sprite, Color color, float direction) {
  ParticleSystem& arrows = Sparks(canvas, std::move(name), sprite, color);
  arrows.burst = 7;
  arrows.area = {0.2f, 0.1f};
  // The direction is in degrees, 90 for up and -90 for down. With no spread the arrows all go the
  // same way.
  arrows.direction = direction;
  arrows.spread = 0;
  arrows.start_size = 0.08f;
  arrows.end_size = 0.7f;
  arrows.start_speed = 0.45f;
  return arrows;
}

void BuildSparks(Node& scene, UM& manager) {
  const Ui canvas = Ui::OnCanvas(scene.AddChild("Sparks"), Layer::kSparks);
  manager.ps_up = &Arrows(canvas, "ps_up", "FX/arrow_up", Theme::kGreen, 90);
  manager.ps_down = &Arrows(canvas, "ps_down", "UI/arrow_down", Theme::kRed, -90);
  ParticleSystem& ring = Sparks(canvas, "touchFX", "FX/ring", {1, 1, 1, 0.7f});
  ring.start_size = 0.05f;
  ring.end_size = 3.6f;
  // Without speed or variation the ring stays where it was touched and only changes size during
  // its quarter of a second.
  ring.start_speed = ring.variation = 0;
  ring.lifetime = 0.25f;
  ring.fade_out = 0.8f;
  manager.touchFX = &ring;
}

void BuildLoading(Node& scene) {
  const Ui root = Ui::OnCanvas(scene.AddChild("Loading"), Layer::kBusy);
  auto& loading = root.Add<Loading>();
  // Overlay, band and message are each hidden on their own. Showing the overlay alone dims the
  // screen and blocks presses; the spinner and the message have to be switched on as well.
  const Ui overlay = root.Solid("go", Theme::kBackdrop.WithAlpha(0.45f)).Blocking().Hidden();
  loading.go = overlay;
  // The spinner brings a dark band with it, on which the message can be read.
  const Ui band = overlay.Solid("circle", Theme::kWell.WithAlpha(0.92f)).Size(kCanvasSize.x, 230).Hidden();
  loading.circle = band;
  Turns(band.Picture("spinner", "UI/spinner").Pin(Align::MiddleCenter, {88, 88}, {0, -40}), -300);
  // A child of the overlay and not of the band, so it can be shown without the spinner. It spans
  // 24 to 104 px below the middle, within the band's half height of 115.
  loading.txt = overlay.Label("txt", "", Theme::kLargeText).Pin(Align::MiddleCenter, {960, 80}, {0, 64}).Hidden();
}

}  // namespace

void RegisterDialogs() {
  RegisterPrompts();
  RegisterPopups();
  RegisterToasts();
  RegisterFlavour();
  RegisterFloatings();
}

void BuildInterface(Node& scene, const std::function<void(Ui)>& fill) {
  const Ui root = Ui::OnCanvas(scene.AddChild("UM"), Layer::kWindows);
  auto& manager = root.Add<UM>();
  root.Add<CommonKeyActivity>();
  root.Add<Fade>();
  root.Add<UIUtil>();
  manager.cam = &scene.AddChild("UICamera").Add<Camera>();
  manager.cam->is_ui = true;
  // Runs once the manager, its companions and the camera are in place. The particle systems are
  // not yet assigned at this point, because BuildSparks comes later.
  fill(root);

  // For overlays that are made later and bring no canvas of their own.
  Ui::OnCanvas(scene.AddChild("Canvas"), Layer::kDialogs).Add<IamCanvas>();
  BuildSparks(scene, manager);
  BuildLoading(scene);
  BuildScreenSaver(scene);
}
