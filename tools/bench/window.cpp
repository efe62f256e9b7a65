#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "meta/boons/choice_panel.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/window/frame_pacer.h"
#include "tools/bench/busiest_fight_scene.h"
#include "tools/bench/drifters.h"
#include "ui/screen_saver.h"
#include "ui/windows/um.h"

// Pictures presented in a real window with the rasteriser on, timed by the CPU of the whole process: its drawing
// threads as well as ours, but not the display server's. Run under `xvfb-run -s "-screen 0 1280x720x24"`, with
// LIBGL_ALWAYS_SOFTWARE=1 to measure the software rasteriser. A process holds one game and opens one window, so that
// each case runs once, in a process of its own: `--benchmark_filter=Window/Saver`.

namespace {

constexpr int kPictures = 600;
/// Frames for which a window that was just opened settles.
constexpr int kOpeningFrames = 60;
constexpr int kSaverSeconds = 10;

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Counts the cores kept busy, and the pixels that the pictures shaded, from its making to `Report`.
class Usage {
 public:
  void CountPicture() { pixels_ += static_cast<double>(Screen::pixels_shaded()); }
  void Report(benchmark::State& state, double pictures) const {
    state.counters["cores"] = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_) / (Seconds(CLOCK_MONOTONIC) - wall_);
    state.counters["pixels_shaded"] = pixels_ / pictures;
  }

 private:
  double cpu_ = Seconds(CLOCK_PROCESS_CPUTIME_ID), wall_ = Seconds(CLOCK_MONOTONIC), pixels_ = 0;
};

/// A window can be opened only before any picture was drawn in the process; otherwise the case says why not.
bool IsFirst(benchmark::State& state) {
  if (Screen::pictures_drawn() == 0) return true;
  state.SkipWithError("Each case of a window needs a process of its own: choose it with --benchmark_filter");
  return false;
}

/// The fight in a window, or none when no window can be opened; the case then says why.
std::unique_ptr<BusiestFightScene> OpenFight(benchmark::State& state) {
  if (!IsFirst(state)) return nullptr;
  try {
    auto fight = std::make_unique<BusiestFightScene>(false);
    fight->WarmUp(10);
    return fight;
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
    return nullptr;
  }
}

/// Each iteration one step of the game and one picture.
void Present(benchmark::State& state, BusiestFightScene& fight) {
  Usage usage;
  for ([[maybe_unused]] auto _ : state) {
    fight.Step();
    Display::Draw();
    usage.CountPicture();
  }
  usage.Report(state, static_cast<double>(state.iterations()));
  if (!fight.lasted()) state.SkipWithError("The fight did not last");
}

void Sprites2000(benchmark::State& state) {
  if (!IsFirst(state)) return;
  try {
    Display::Open({.title = "bench"});
  } catch (const std::runtime_error& error) {
    return state.SkipWithError(error.what());
  }
  Scene::root().AddChild("camera").Add<Camera>();
  AddDrifters(Scene::root(), kDrifters);
  Engine::Step();
  Display::Draw();
  Usage usage;
  for ([[maybe_unused]] auto _ : state) {
    Engine::Step();
    Display::Draw();
    usage.CountPicture();
  }
  usage.Report(state, static_cast<double>(state.iterations()));
  Engine::Reset();
  Display::Close();
}

void BusiestFight(benchmark::State& state) {
  if (std::unique_ptr<BusiestFightScene> fight = OpenFight(state)) Present(state, *fight);
}

void BoonWindow(benchmark::State& state) {
  std::unique_ptr<BusiestFightScene> fight = OpenFight(state);
  if (!fight) return;
  ChoicePanel& panel = *UM::Get<ChoicePanel>();
  panel.Show(false, 0, 0);
  for (int i = 0; i < kOpeningFrames; ++i) fight->Step();
  Present(state, *fight);
  if (!panel.isActive()) state.SkipWithError("The boon window closed");
}

/// Each iteration one second of the saver, as the game paces it: its CPU time over its real time is its share of a
/// core.
void Saver(benchmark::State& state) {
  std::unique_ptr<BusiestFightScene> fight = OpenFight(state);
  if (!fight) return;
  ScreenSaver::inst()->SetActive(true);
  const auto now = [] { return Seconds(CLOCK_MONOTONIC); };
  FramePacer pacer(now());
  Usage usage;
  double pictures = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (const double end = now() + 1; now() < end; ++pictures) {
      for (int due = pacer.TakeFrames(now(), Application::target_frame_rate()); due > 0; --due) fight->Step();
      Display::Draw();
      usage.CountPicture();
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer.next_picture() - now()));
    }
  }
  usage.Report(state, pictures);
  state.counters["pictures"] = {pictures, benchmark::Counter::kIsRate};
  if (!ScreenSaver::inst()->isActive) state.SkipWithError("The saver went off");
}

void Measured(benchmark::internal::Benchmark* b) {
  b->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Sprites2000)->Name("Window/Sprites2000")->Apply(Measured)->Iterations(kPictures);
BENCHMARK(BusiestFight)->Name("Window/BusiestFight")->Apply(Measured)->Iterations(kPictures);
BENCHMARK(BoonWindow)->Name("Window/BoonWindow")->Apply(Measured)->Iterations(kPictures / 2);
BENCHMARK(Saver)->Name("Window/Saver")->Apply(Measured)->Iterations(kSaverSeconds);

}  // namespace
