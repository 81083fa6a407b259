/*
 * Plays a half-second clip through an audio source, first with no device and then into a file that
 * stands for the loudspeaker. Without a device the tests move time on by running frames; with one
 * they wait in real time and look for sound or silence in the newest bytes. The driver is chosen
 * through the environment, which has to be set before the device is opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/device/data_folder.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"
#include "tests/support/test_assets.h"

namespace Platform {
namespace {

using Testing::RunSeconds;

Handle<AudioSource> HalfSecondBeep() {
  Testing::UseTestAssets();
  const auto source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
  source->SetClip(Assets::Require<AudioClip>("Audio/probe_beep"));
  return source;
}

TEST(AudioTest, WithoutADeviceASourceStillKeepsItsPlace) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  ASSERT_FALSE(Audio::OpenDevice());
  const auto source = HalfSecondBeep();

  source->Play();
  RunSeconds(0.3);
  source->Pause();
  source->SetEnabled(false);
  RunSeconds(1);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);
  // Play goes on from 0.3 seconds: 0.1 more makes 0.4 of the clip's 0.5, and a further 0.15 makes
  // 0.55, past its end. Had it started over, it would still be playing at 0.25.
  source->Play();
  RunSeconds(0.1);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.15);
  EXPECT_FALSE(source->IsPlaying());
  // Going on after a pause is not a new entry in the history.
  EXPECT_EQ(Audio::History().size(), 1u);

  source->loop = true;
  source->Play();
  RunSeconds(2);
  EXPECT_TRUE(source->IsPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
}

/// SDL's "disk" driver writes to a file what a loudspeaker would get.
TEST(AudioTest, ASoundReachesTheDeviceUntilItsSourceIsDestroyed) {
  const auto recording = DataFolder::Path() / "speaker.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  ASSERT_TRUE(Audio::OpenDevice());
  // Polls for up to about ten seconds, as the device writes at its own pace. Any byte other than
  // zero counts as loud. While the file is shorter than 1024 bytes the seek fails, nothing is read
  // and the buffer counts as silent.
  const auto comesToBe = [&](bool loud) {
    for (int attempt = 0; attempt < 500; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::string latest(1024, '\0');
      std::ifstream(recording)
          .seekg(-std::ssize(latest), std::ios::end)
          .read(latest.data(), std::ssize(latest));
      if ((latest.find_first_not_of('\0') != latest.npos) == loud) return true;
    }
    return false;
  };

  const auto source = HalfSecondBeep();
  source->loop = true;
  source->Play();
  EXPECT_TRUE(comesToBe(true));
  Audio::SetSuspended(true);
  EXPECT_TRUE(comesToBe(false));
  Audio::SetSuspended(false);
  EXPECT_TRUE(comesToBe(true));
  source->Destroy();
  EXPECT_TRUE(comesToBe(false));
  Audio::CloseDevice();
}

}  // namespace
}  // namespace Platform
