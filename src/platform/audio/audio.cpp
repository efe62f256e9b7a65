/*
 * Plays one music track and many short effects through SDL_mixer. `Resources` turns paths into
 * clips, and sources play them. At most one source, `musician`, owns the music, and calls from
 * other sources to stop it or set its volume leave it alone. Without a device `music` stays null,
 * which the mixer calls are guarded by, while ownership is still tracked.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/engine/systems.h"
#include "platform/files.h"
#include "platform/frame_time.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

constexpr int kChannels = 24;
/// A crowd's blows would add up to a roar: the same effect is not started again within this many frames.
constexpr uint64_t kRepeatFrames = 3;

struct Effect {
  Mix_Chunk* chunk = nullptr;
  uint64_t quiet_until = 0;
};

bool is_open = false;
// Map entries do not move when others are added, so the clip pointers handed out stay valid.
std::map<std::string, AudioClip, std::less<>> clips;
std::map<const AudioClip*, Effect> effects;
Mix_Music* music = nullptr;
/// The source whose clip is the music.
Ref<AudioSource> musician;

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void StopMusic() {
  if (music) Mix_FreeMusic(std::exchange(music, nullptr));
  musician = nullptr;
}

}  // namespace

void AudioSystem::Open() {
  is_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!is_open) return Debug::LogWarning(std::string("Playing without sound: ") + SDL_GetError());
  Mix_AllocateChannels(kChannels);
}

void AudioSystem::Suspend(bool suspended) {
  // The music of a disabled source is already paused and must not be resumed along with the app.
  if (music && musician && musician->running()) suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioSystem::Close() {
  // Makes a second call, or one after a failed `Open`, do nothing. Music and chunks are freed
  // before the mixer closes.
  if (!std::exchange(is_open, false)) return;
  StopMusic();
  for (const auto& [clip, effect] : std::exchange(effects, {})) Mix_FreeChunk(effect.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const AudioClip* Resources::LoadClip(std::string_view path) {
  if (const auto known = clips.find(path); known != clips.end()) return &known->second;
  for (const char* ending : {".wav", ".ogg"}) {
    const std::string file = Assets::Path(std::string(path) + ending);
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    if (Files::Exists(file)) return &(clips[std::string(path)] = {std::string(path.substr(path.rfind('/') + 1)), file});
  }
  return nullptr;
}

std::vector<const AudioClip*> Resources::LoadClips(std::string_view folder) {
  std::vector<const AudioClip*> found;
  for (const std::string& file : Assets::List(folder)) {
    if (const AudioClip* clip = LoadClip(file.substr(0, file.rfind('.')))) found.push_back(clip);
  }
  return found;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
  if (music && playing()) Mix_VolumeMusic(MixVolume(volume_));
}

void AudioSource::Play() {
  StopMusic();
  if (!clip) return;
  // Set before the device is checked, so `playing` answers the same without sound.
  musician = this;
  if (!is_open) return;
  music = Mix_LoadMUS(clip->file.c_str());
  if (!music) return Debug::LogError("Cannot play " + clip->name + ": " + Mix_GetError());
  // A disabled source starts its track mute and paused; `OnEnable` then sets the volume and
  // resumes it.
  Mix_VolumeMusic(running() ? MixVolume(volume_) : 0);
  Mix_PlayMusic(music, loop ? -1 : 1);
  if (!running()) Mix_PauseMusic();
}

void AudioSource::Stop() {
  if (playing()) StopMusic();
}

// Tells who owns the music, not whether it is heard: it stays true during a pause and after an
// unlooped track has ended.
bool AudioSource::playing() const { return musician == this; }

void AudioSource::PlayOneShot(const AudioClip* clip_to_play) {
  if (!is_open || !running() || !clip_to_play) return;
  Effect& effect = effects[clip_to_play];
  if (Time::frame() < effect.quiet_until) return;
  // An effect started in frame 100 is refused in 101 and 102 and may start again in 103. Set
  // before loading, this also limits how often a broken file is retried and logged.
  effect.quiet_until = Time::frame() + kRepeatFrames;
  if (!effect.chunk) effect.chunk = Mix_LoadWAV(clip_to_play->file.c_str());
  if (!effect.chunk) return Debug::LogError("Cannot play " + clip_to_play->name + ": " + Mix_GetError());
  Mix_VolumeChunk(effect.chunk, MixVolume(volume_));
  // -1 takes a free channel; when all are busy, the effect is dropped.
  Mix_PlayChannel(-1, effect.chunk, 0);
}

void AudioSource::OnEnable() {
  SetVolume(volume_);
  if (music && playing()) Mix_ResumeMusic();
}

void AudioSource::OnDisable() {
  if (music && playing()) Mix_PauseMusic();
}
