#include <GLES3/gl3.h>
#include <SDL.h>
#include <png.h>

#include <stdexcept>

#include "platform/engine.h"
#include "platform/engine/systems.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render/batch.h"
#include "platform/render/sprite_library.h"
#include "platform/render/still_picture.h"
#include "platform/render/world_drawing.h"
#include "platform/text/glyph_page.h"
#include "platform/ui_layout.h"
#include "platform/window/window.h"

#if __has_feature(address_sanitizer)
/// The software rasteriser never frees a few of its blocks.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so"; }
#endif

namespace {

/// Pages that were not drawn for this many pictures are dropped, so that the biomes do not pile up.
constexpr uint64_t kPicturesToKeepPages = 1800;
/// The option that holds the player's last choice between the whole screen and a window.
constexpr std::string_view kFullScreenKey = "fullscreen";

Display::Options options;
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
/// The game's picture within the window's pixels, and those pixels themselves.
Rect picture{0, 0, kCanvasSize.x, kCanvasSize.y};
Vec2 drawable = kCanvasSize;
float pixels_per_point = 1;
uint64_t pictures = 0;
int calls = 0;
/// The last picture was drawn, and not left as it was.
bool drew = false;
/// What stayed the same of the canvases in the last pictures, kept off the screen.
StillPicture still;
/// The window's pixels were lost, or the picture moved in it, since it was last drawn.
bool must_redraw = true;
/// `Textures::changes` when the picture on screen was drawn.
uint64_t drawn_texture_changes = 0;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

void FitPicture(int width, int height) {
  drawable = {static_cast<float>(width), static_cast<float>(height)};
  const Vec2 size = kCanvasSize * std::min(drawable.x / kCanvasSize.x, drawable.y / kCanvasSize.y);
  picture = {std::floor((drawable.x - size.x) / 2), std::floor((drawable.y - size.y) / 2), std::round(size.x),
             std::round(size.y)};
}

void SetIcon() {
  Textures::Bitmap icon = CutOutSprite("Title/icon");
  if (icon.width == 0) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void MakeWindow(bool headless) {
  if (headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    // There can be no Wayland display, and its library would print a complaint of its own.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  // Without a display SDL falls back on drawing unseen, which is of no use to a player who did not ask for it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    throw std::runtime_error("There is no display to open a window on");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  const bool fullscreen = !headless && options.fullscreen.value_or(Prefs::GetInt(kFullScreenKey) != 0);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window || !(context = SDL_GL_CreateContext(window))) Fail("OpenGL ES 3 is not available");
  SDL_SetWindowMinimumSize(window, 320, 180);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  GameWindow::Measure();
}

void GatherCanvases(Batch& batch) {
  const Vec2 half_view = kCanvasSize / (2 * kPixelsPerUnit);
  batch.Begin({{1 / half_view.x, 0}, {0, 1 / half_view.y}}, picture, Colors::kWhite);
  UiSystem::Draw(batch);
}

/// Gathers the picture and draws it, unless `may_skip` and it is the one on screen once more: which happens while an
/// opaque layer over the whole screen, the saver's, holds still. Says whether it drew.
bool Paint(bool may_skip) {
  // The canvases and the world of this picture and of the one before, by turns.
  static Batch canvases[2], worlds[2];
  // The world was gathered for the picture before.
  static bool showed_world = false;
  if (!window) MakeWindow(true);
  ++pictures;
  Batch &ui = canvases[pictures % 2], &before = canvases[(pictures + 1) % 2];
  Batch &world = worlds[pictures % 2], &world_before = worlds[(pictures + 1) % 2];
  ui.KeepPieces(still.keeps_pieces());
  ui.SealAfter(still.seal());
  GatherCanvases(ui);
  // Letters of earlier pictures have filled the page; emptied, it has room for those of this one.
  if (GlyphPage::has_overflowed()) GatherCanvases(ui);
  const bool shows_world = !ui.hides_view();
  // What an opaque layer hides costs nothing to gather or draw.
  if (shows_world) {
    world.KeepPieces(still.keeps_world_pieces());
    world.SealAfter(still.world_seal());
    WorldDrawing::Gather(world, picture.min(), ui.covered_from_bottom());
  }
  const bool world_was_shown = std::exchange(showed_world, shows_world);
  const uint64_t texture_changes = Textures::changes();
  if (may_skip && !shows_world && !must_redraw && before.hides_view() && texture_changes == drawn_texture_changes &&
      ui.SameAs(before)) {
    // Nothing was drawn, and nothing was shaded.
    calls = 0;
    drew = false;
    return false;
  }

  const bool covered = ui.hides_view() || (world.hides_view() && world.viewport() == picture);
  calls = still.Draw({.world = shows_world ? &world : nullptr,
                      .world_before = world_was_shown ? &world_before : nullptr,
                      .canvases = ui,
                      .canvases_before = before,
                      .size = drawable,
                      .clears = !covered || picture != Rect{0, 0, drawable.x, drawable.y},
                      .fresh = must_redraw || texture_changes != drawn_texture_changes});
  drew = true;
  must_redraw = false;
  drawn_texture_changes = Textures::changes();
  // The pages of a world that a layer hides stay, so that it comes back without waiting for them to be read again.
  if (shows_world && pictures % kPicturesToKeepPages == 0) Textures::DropOlderThan(pictures - kPicturesToKeepPages + 1);
  return true;
}

}  // namespace

namespace GameWindow {

SDL_Window* handle() { return window; }

void Measure() {
  int width = 0, height = 0, points = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  SDL_GetWindowSize(window, &points, nullptr);
  if (width <= 0 || height <= 0 || points <= 0) return;
  pixels_per_point = static_cast<float>(width) / static_cast<float>(points);
  FitPicture(width, height);
  Repaint();
}

void Repaint() { must_redraw = true; }

Vec2 ToScreen(Vec2 point) {
  return Vec2{point.x * pixels_per_point, drawable.y - point.y * pixels_per_point} - picture.min();
}
Vec2 FromScreen(Vec2 pixel) { return Vec2{pixel.x + picture.x, drawable.y - pixel.y - picture.y} / pixels_per_point; }

void ToggleFullScreen() {
  const bool fullscreen = !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
  if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return Debug::LogWarning(std::string("The screen cannot be switched: ") + SDL_GetError());
  }
  Prefs::SetInt(kFullScreenKey, fullscreen ? 1 : 0);
  Measure();
}

}  // namespace GameWindow

namespace Display {

void Open(const Options& wanted) {
  options = wanted;
  FitPicture(options.width, options.height);
  if (options.headless) return;
  MakeWindow(false);
  SetIcon();
  AudioSystem::Open();
}

void Close() {
  AudioSystem::Close();
  // An unseen context stays for the rest of the process: programs and glyphs live in it, and a test may open it again.
  if (!window || options.headless) return;
  Textures::DropOlderThan(pictures + 1);
  still.Forget();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_Quit();
}

bool Draw() {
  if (!Paint(true)) return false;
  SDL_GL_SwapWindow(window);
  // An unseen picture is not swapped anywhere, and its work would otherwise pile up.
  if (options.headless) glFinish();
  return true;
}

void SetClipboard(const std::string& text) {
  if (window) SDL_SetClipboardText(text.c_str());
}

}  // namespace Display

namespace Screen {

int width() { return static_cast<int>(picture.width); }
int height() { return static_cast<int>(picture.height); }
uint64_t pictures_drawn() { return pictures; }
int draw_calls() { return calls; }
double pixels_shaded() { return drew ? still.pixels_shaded() : 0; }

Pixels Capture() {
  Paint(false);
  Pixels pixels{width(), height()};
  std::vector<uint8_t> rgba(static_cast<size_t>(width()) * height() * 4);
  glReadPixels(static_cast<int>(picture.x), static_cast<int>(picture.y), width(), height(), GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  pixels.rgb.resize(rgba.size() / 4 * 3);
  uint8_t* target = pixels.rgb.data();
  for (int y = height() - 1; y >= 0; --y) {
    for (int x = 0; x < width(); ++x) target = std::copy_n(&rgba[(y * width() + x) * 4], 3, target);
  }
  return pixels;
}

bool SavePng(const Pixels& pixels, const std::string& file) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(pixels.width),
                  .height = static_cast<png_uint_32>(pixels.height),
                  .format = PNG_FORMAT_RGB};
  return png_image_write_to_file(&image, file.c_str(), 0, pixels.rgb.data(), 0, nullptr);
}

}  // namespace Screen
