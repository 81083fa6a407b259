/*
 * Checks when the audio manager starts, withholds or resumes sounds by reading the platform's
 * history of started sounds. `Heard` empties that history, so an expectation covers just what
 * began since the previous call. Simulated time is run forward to let clips end or overlap.
 */
#include "framework/presentation/audio_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/ui/stage.h"
#include "tests/support/frames.h"
#include "tests/support/test_assets.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunSeconds;

// Each lasts half a second.
const std::string kBeep = "probe_beep";
const std::string kHum = "probe_hum";

class AudioMgrTest : public testing::Test {
 protected:
  AudioMgrTest() {
    Testing::UseTestAssets();
    audio.Init();
  }

  /// What started since the last call.
  static std::vector<std::string> Heard() {
    std::vector<std::string> names;
    for (const Audio::Played& sound : std::exchange(Audio::History(), {})) names.push_back(sound.name);
    return names;
  }

  AudioMgr& audio = AudioMgr::Instance();
};

TEST_F(AudioMgrTest, MusicStartsOnceAndWaitsWhileItIsSwitchedOff) {
  audio.PlayBGM(kHum);
  // Looks at the history without draining it, so this start still counts in `Heard` below.
  EXPECT_TRUE(Audio::History().at(0).loop);
  audio.PlayBGM(kHum);
  // A missing clip neither stops the music nor makes the manager forget what is playing, so the
  // next request for it starts nothing.
  audio.PlayBGM("none");
  audio.PlayBGM(kHum);
  EXPECT_THAT(Heard(), ElementsAre(kHum));
  audio.StopBGM();
  audio.PlayBGM(kHum);
  EXPECT_THAT(Heard(), ElementsAre(kHum));

  // Switched off and on again, the music goes on rather than starting over.
  const Handle<AudioSource> music = audio.Object().GetComponent<AudioSource>();
  audio.SetIsOpenBGM(false);
  RunSeconds(0.1);
  EXPECT_FALSE(music->IsPlaying());
  audio.SetIsOpenBGM(true);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_THAT(Heard(), IsEmpty());

  audio.SetIsOpenBGM(false);
  // Music asked for while the switch is off is remembered and starts when the switch goes on.
  audio.PlayBGM(kBeep);
  EXPECT_THAT(Heard(), IsEmpty());
  audio.SetIsOpenBGM(true);
  EXPECT_THAT(Heard(), ElementsAre(kBeep));
}

TEST_F(AudioMgrTest, TheEffectSwitchStopsOnlyNewSoundsAndMutesTheUIAtTheNextStart) {
  audio.PlayOnceEffect(audio.NewAudioSource(), kHum, true);
  audio.SetIsOpenEffect(false);
  audio.PlayOnceEffect(kBeep);
  audio.PlayDynamicEffect(kBeep);
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre(kHum));
  // The half-second clip still plays after a second because it loops, and `NewAudioSource` hands
  // back the source used above.
  EXPECT_TRUE(audio.NewAudioSource()->IsPlaying());

  EXPECT_EQ(Gui::Stage::Settings().soundVolume, 1);
  audio.InitAudioMode();
  EXPECT_EQ(Gui::Stage::Settings().soundVolume, 0);
}

TEST_F(AudioMgrTest, AFullEffectNeverCutsOffAnother) {
  audio.PlayOnceEffect(kBeep);
  audio.PlayOnceEffect(kBeep);
  // Refused rather than queued: when the beeps have ended, nothing starts until the effect is
  // asked for again.
  audio.PlayFullOnceEffect(kHum);
  EXPECT_THAT(Heard(), ElementsAre(kBeep, kBeep));
  RunSeconds(0.6);
  audio.PlayFullOnceEffect(kHum);
  EXPECT_THAT(Heard(), ElementsAre(kHum));
}

TEST_F(AudioMgrTest, OverlappingEffectsGetAChannelEachAndADelayedOneKeepsIts) {
  const auto channels = [&] {
    return audio.Object().Find("DynamicAudioSource")->GetComponentsInChildren<AudioSource>().size();
  };
  audio.PlayDynamicEffect(kHum, 0.5);
  audio.PlayDynamicEffect(kBeep);
  audio.PlayDynamicEffect(kBeep);
  RunSeconds(0.4);
  EXPECT_THAT(Heard(), ElementsAre(kBeep, kBeep));
  RunSeconds(0.2);
  EXPECT_THAT(Heard(), ElementsAre(kHum));
  // At 0.6 s both beeps are over while the hum, started at 0.5 s, still plays. This beep reuses a
  // free channel, so the count stays at three.
  audio.PlayDynamicEffect(kBeep);
  EXPECT_EQ(channels(), 3u);
}

TEST_F(AudioMgrTest, AMissingButtonSoundLeavesThePreviousOne) {
  audio.InitDefaultButtonSound("");
  audio.InitDefaultButtonSound("none");
  EXPECT_EQ(Gui::Stage::Settings().buttonSound->Name(), "ui_ButtonDefault");
}

}  // namespace
}  // namespace Keltrin
