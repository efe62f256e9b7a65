/*
 * Turns sound recipes and music scores into products whose audio is made only when their function
 * is called. A recipe's lines are rendered by sox as separate layers, summed, faded, brought to
 * the recipe's peak and written as WAV. A score goes through abc2midi and fluidsynth, is folded
 * into one seamless pass, levelled and written as Ogg. Between the tools the audio is raw 32-bit
 * float, read and written through scratch files. The sample rate and channel count given to the
 * tools must therefore match the arithmetic done here.
 */
#include "tools/bake/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

constexpr int kRate = 44100;
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double kMusicRmsDecibels = -24;
/// Leaves room for the encoder's overshoot.
constexpr double kMusicPeakDecibels = -2.5;
/// A sound ends with a fade this long, so that no recipe can end in a click.
constexpr size_t kFadeSamples = kRate / 200;

/// Samples from -1 to 1, with the channels interleaved.
using Samples = std::vector<float>;

Words operator+(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

/// The options with which sox reads or writes `Samples`.
Words RawFormat(int channels) { return {"-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(channels)}; }

// Copies the raw bytes into floats in the machine's own byte order. The division drops an
// incomplete sample at the end.
Samples ReadSamples(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

/// `name` chooses the format by its extension, and `options` refine it.
std::string Encode(const Samples& samples, int channels, const Words& options, const char* name,
                   const fs::path& source) {
  const Scratch scratch;
  WriteFile(scratch.File("mix"), {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  // `-R` keeps sox's random numbers the same from run to run and `-D` turns dithering off, so the
  // same samples give the same file.
  Run(Words{"sox", "-R", "-D"} + RawFormat(channels) + Words{scratch.File("mix")} + options + Words{scratch.File(name)},
      source);
  return ReadFile(scratch.File(name));
}

// Converts decibels to a factor: 0 gives 1, -6 gives about 0.5 and -24 about 0.063.
double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

double Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Needs at least one sample, as it divides by their number. `MakeMusic` sees to that by refusing a
// loop under one second.
double Rms(const Samples& samples) {
  double sum = 0;
  for (const float sample : samples) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

void Amplify(Samples& samples, double gain) {
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

// Each line that is not empty, a comment or the peak is a set of sox arguments for one mono layer.
// All layers start together at the beginning of the sound.
std::string MakeSound(const fs::path& recipe) {
  const Scratch scratch;
  Samples mix;
  // Stands for "not given": 0 is refused below along with positive values. The peak line may come
  // anywhere, and the last one counts.
  double peak_decibels = 0;
  for (const std::string& line : Split(ReadFile(recipe), "\n")) {
    const Words words = Split(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    if (words[0] == "peak") {
      peak_decibels = Numbers(words.back(), 1, recipe)[0];
      continue;
    }
    Run(Words{"sox", "-R", "-r", std::to_string(kRate), "-n"} + RawFormat(1) + Words{scratch.File("layer")} + words,
        recipe);
    const Samples layer = ReadSamples(scratch.File("layer"));
    // Grows the mix to the longest layer so far, padded with silence. It must come before the sum,
    // which writes as many samples as the layer has.
    mix.resize(std::max(mix.size(), layer.size()));
    std::transform(layer.begin(), layer.end(), mix.begin(), mix.begin(), std::plus());
  }
  if (peak_decibels >= 0) throw Error(recipe, "needs a line 'peak DECIBELS', below 0");
  // Also catches a recipe without layers. The gain below divides by the peak, so silence cannot be
  // levelled.
  if (Peak(mix) == 0) throw Error(recipe, "is silent");
  // Runs backwards from the end: the last sample is multiplied by 0, the one before by 1/220, up
  // to 219/220. It comes before the levelling, so the peak is measured on the sound as it will be
  // heard.
  for (size_t i = 0; i < std::min(kFadeSamples, mix.size()); ++i) mix[mix.size() - 1 - i] *= 1.0f * i / kFadeSamples;
  // Summed layers may exceed 1, which floats can hold until here. A mix peaking at 2.0 with a
  // target of -6 decibels is multiplied by about 0.25.
  Amplify(mix, Amplitude(peak_decibels) / Peak(mix));
  return Encode(mix, 1, {"-b", "16", "-e", "signed"}, "sound.wav", recipe);
}

/// The length of one pass, from the score's line "% loop SECONDS".
double LoopSeconds(const fs::path& score) {
  for (const std::string& line : Split(ReadFile(score), "\n")) {
    const Words words = Split(line);
    if (words.size() == 3 && words[0] == "%" && words[1] == "loop") return Numbers(words[2], 1, score)[0];
  }
  // No loop line was found; the caller refuses anything under 1.
  return 0;
}

Samples Perform(const fs::path& score) {
  const Scratch scratch;
  const std::string midi = scratch.File("score.mid");
  // A bar of the wrong length is only a warning, but would put one voice out of step for good.
  const std::string remarks = Run({"abc2midi", score, "-o", midi}, score);
  // The tool's remarks are searched as well, since a score with a warning still yields a MIDI
  // file.
  if (remarks.find("Error") != remarks.npos || remarks.find("Warning") != remarks.npos || !fs::exists(midi)) {
    throw Error(score, remarks);
  }
  Run(Words{"fluidsynth", "-niq", "-r", std::to_string(kRate), "-F", scratch.File("take")} +
          Split("-T raw -O float -C 0 -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.55") +
          Words{kSoundFont, midi},
      score);
  return ReadSamples(scratch.File("take"));
}

std::string MakeMusic(const fs::path& score) {
  const double seconds = LoopSeconds(score);
  if (seconds < 1) throw Error(score, "needs a line '% loop SECONDS'");
  const Samples take = Perform(score);
  // Rounds to whole frames before doubling for stereo, so the length is even and left and right
  // stay in step when the take wraps around. Ten seconds make 441,000 frames, or 882,000 samples.
  Samples loop(2 * static_cast<size_t>(std::lround(seconds * kRate)));
  if (take.size() < loop.size() || Peak(take) == 0) throw Error(score, "is shorter than its loop");
  // What still rings at the end is laid over the start, where the next pass will need it.
  for (size_t i = 0; i < take.size(); ++i) loop[i % loop.size()] += take[i];
  // The smaller gain wins, so the music reaches the wanted loudness unless its peak would pass the
  // limit. With an RMS of 0.1 and a peak of 0.9 the gains are about 0.63 and 0.83, and 0.63 is
  // used. Both are measured after the overlap, which can raise the peak.
  Amplify(loop, std::min(Amplitude(kMusicRmsDecibels) / Rms(loop), Amplitude(kMusicPeakDecibels) / Peak(loop)));
  return Encode(loop, 2, {"-C", "4"}, "music.ogg", score);
}

// Makes one product per source, named after its stem: `hit.sox` becomes `SFX/hit.wav`. The lambda
// captures by value, because `source` and `make` are gone by the time it runs.
std::vector<Product> Products(const std::vector<fs::path>& sources, const std::string& folder, const char* extension,
                              std::string (*make)(const fs::path&)) {
  std::vector<Product> products;
  for (const fs::path& source : sources) {
    products.push_back(
        {folder + source.stem().string() + extension, Hash(ReadFile(source)), [=] { return make(source); }});
  }
  return products;
}

}  // namespace

std::vector<Product> SoundProducts(const fs::path& folder) {
  return Products(FilesIn(folder, ".sox"), "SFX/", ".wav", MakeSound);
}

std::vector<Product> MusicProducts(const fs::path& folder) {
  return Products(FilesIn(folder, ".abc"), "Music/", ".ogg", MakeMusic);
}

}  // namespace bake
