/*
 * Checks the audio system against SDL_mixer's own state, with SDL's dummy driver in place of a
 * real device. Each test calls Open first, because the driver has to be chosen before the system
 * opens, and the destructor closes it again.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/systems.h"
#include "platform/resources.h"
#include "tests/support/engine_test.h"

namespace {

class AudioTest : public EngineTest {
 protected:
  // The member initializer below has already spawned source_ when this body runs.
  AudioTest() { source_.clip = Resources::LoadClips("Music").at(0); }
  ~AudioTest() override { AudioSystem::Close(); }

  static void Open(const char* driver) {
    // The override priority makes the hint win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    AudioSystem::Open();
  }

  AudioSource& source_ = Spawn<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceEverythingWorksUnheard) {
  Open("none");
  source_.Play();
  source_.PlayOneShot(Resources::LoadClip("SFX/attack"));
  EXPECT_TRUE(source_.playing());
  EXPECT_EQ(Resources::LoadClip("../assets/SFX/attack"), nullptr);
}

TEST_F(AudioTest, ACrowdsBlowsSoundOnceAFrame) {
  Open("dummy");
  const auto play = [this](const char* path) {
    source_.PlayOneShot(Resources::LoadClip(path));
    // Held, so that it does not end before it is counted.
    Mix_Pause(-1);
  };
  // Four blows with two different clips take two channels. In a later frame the same clip may
  // sound again, which makes three.
  for (const char* path : {"SFX/attack", "SFX/attack", "SFX/block", "SFX/attack"}) play(path);
  EXPECT_EQ(Mix_Playing(-1), 2);
  RunSeconds(0.1);
  play("SFX/attack");
  EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(AudioTest, MusicThatIsSwitchedOffStaysSilentAfterTheGameComesBack) {
  Open("dummy");
  source_.loop = true;
  source_.Play();
  AudioSystem::Suspend(true);
  EXPECT_TRUE(Mix_PausedMusic());
  AudioSystem::Suspend(false);
  EXPECT_FALSE(Mix_PausedMusic());

  // Coming back from a suspension must not resume music whose source is disabled; enabling the
  // source does.
  source_.SetEnabled(false);
  AudioSystem::Suspend(true);
  AudioSystem::Suspend(false);
  EXPECT_TRUE(Mix_PausedMusic());
  source_.SetEnabled(true);
  EXPECT_FALSE(Mix_PausedMusic());
}

}  // namespace
