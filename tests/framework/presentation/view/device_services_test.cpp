/*
 * Device-facing helpers are driven here against recorded or real output: a fake motor channel, a
 * clip encoded by ffmpeg, and screenshots read back from disk. Scratch files carry the process id,
 * so test processes running side by side don't overwrite each other's. Playback and captures
 * proceed with the frame loop, so their results are checked after frames have run. Failures are
 * expected in the captured log, not as exceptions.
 */
#include <unistd.h>

#include <fstream>

#include "framework/net/channel/channel.h"
#include "framework/presentation/screenshot_mgr.h"
#include "framework/presentation/vibration_helper.h"
#include "framework/presentation/video_player_component.h"
#include "framework/util/log_util.h"
#include "framework/util/path_util.h"
#include "framework/util/prefs_util.h"
#include "platform/core/frame_loop.h"
#include "platform/render/drawing.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/pixels.h"

using namespace Keltrin;
using namespace Testing;

namespace {

/// A file of this process alone in a folder that all tests share; removed afterwards.
struct ScratchFile {
  ScratchFile(const std::filesystem::path& folder, std::string_view extension)
      : name(fmt::format("test-{}{}", getpid(), extension)), path(folder / name) {
    std::filesystem::create_directories(folder);
  }
  ~ScratchFile() { std::filesystem::remove(path); }

  // The name must stay declared before the path, since members are initialised in this order and
  // the path is built from the name.
  std::string name;
  std::filesystem::path path;
};

struct MotorChannel : BaseChannel {
  void vibrate(std::int64_t milliseconds, int amplitude) override {
    calls.push_back(fmt::format("{} ms at {}", milliseconds, amplitude));
  }
  void virateCancel() override { calls.push_back("cancel"); }

  std::vector<std::string> calls;
};

TEST(VibrationHelper, SwitchGatesEveryKindAndIsStored) {
  using namespace VibrationHelper;
  auto motor = std::make_unique<MotorChannel>();
  // The reference is taken before the move and stays valid after it, because moving the unique_ptr
  // hands over the pointer and leaves the channel where it is.
  const std::vector<std::string>& motorCalls = motor->calls;
  Channel::Init(std::move(motor));
  std::vector<HapticType> felt;
  Haptics::motor.Add([&](HapticType type) { felt.push_back(type); });
  for (const bool isOpen : {true, false}) {
    SetIsOpenVibration(isOpen);
    // A zero duration or a zero amplitude never reaches the motor; 15 ms at amplitude 1 is the
    // smallest strength that is let through here.
    PlatformVibrate(0, 255);
    PlatformVibrate(15, 0);
    PlatformVibrate(15, 1);
    PlatformCancelVibrate();
    DeviceVibrate();
    Vibrate();
    HapticLv0();
    HapticLv7();
  }
  // Everything recorded stems from the first pass. With the switch off even the cancel is held
  // back, and the four haptic calls add nothing.
  EXPECT_THAT(motorCalls, testing::ElementsAre("15 ms at 1", "cancel"));
  EXPECT_THAT(felt, testing::ElementsAre(HapticType::Buzz, HapticType::Default, HapticType::HeavyImpact));
  // Off is stored as 2, not as 0, so the stored number can't be read as a plain bool.
  EXPECT_EQ(PrefsUtil::ReadInt("Common_isOpenVibration"), 2);
}

// The next run in the process finds the switch as a new process does, whatever its stored settings say.
TEST(VibrationHelper, AQuitTurnsTheSwitchBackOn) {
  VibrationHelper::SetIsOpenVibration(false);
  FrameLoop::Shutdown();
  FrameLoop::Reset();
  EXPECT_TRUE(VibrationHelper::IsOpenVibration());
}

// The members are complete before the constructor's body runs, so the log already captures while
// the player is initialised. The callback counts endings, which lets a test tell one ending from
// several.
struct Video : testing::Test {
  Video() {
    LogUtil::EnableLog(true);
    player->Init(AddCamera(), [this] { ++ends; });
  }

  ScratchFile clip{PathUtil::StreamingAssetsPath() + "video", ".mp4"};
  Handle<VideoPlayerComponent> player = SceneObject::Create("video")->AddComponent<VideoPlayerComponent>();
  int ends = 0;
  LogCapture log;
};

TEST_F(Video, ShowsItsFramesFittedInsideAtItsSpeedThenEnds) {
  // 0.8 s of red and 0.8 s of blue, with a sound track: half a second each at the playing speed.
  const std::string command = fmt::format(
      "ffmpeg -v error -y -filter_complex 'color=red:50x50:d=0.8[a];color=blue:50x50:d=0.8[b];[a][b]concat;"
      "sine=d=1.6' -c:v mpeg4 -bf 2 '{}'",
      clip.path.string());
  // ffmpeg must be found on the path; without a clip the rest would mean nothing, so the test
  // stops here.
  ASSERT_EQ(std::system(command.c_str()), 0);
  player->Play(clip.name);
  // The clip runs at 1.6 times its speed: 0.45 s shows its 0.72 s mark, still red, and 0.95 s its
  // 1.52 s mark, blue and just short of the end at 1.6.
  RunSeconds(0.45);
  const Bitmap screen = Drawing::Capture();
  // The square clip fills the 720 width of a 1280 high screen, leaving bands of (1280 - 720) / 2 =
  // 280 rows. Row 290 is picture and row 270 is band. The colour tolerance allows for lossy
  // encoding.
  EXPECT_THAT(screen.At(0, 290), IsNearColor(kRed, 12));
  EXPECT_EQ(screen.At(0, 270), kBlack);
  RunSeconds(0.5);
  EXPECT_THAT(Drawing::Capture().At(360, 640), IsNearColor(kBlue, 12));
  EXPECT_EQ(ends, 0);
  RunSeconds(0.2);
  EXPECT_EQ(ends, 1);
  // The player is gone once the clip has ended, so the handle turns false and the picture
  // disappears.
  EXPECT_FALSE(player);
  EXPECT_EQ(Drawing::Capture().At(360, 640), kBlack);
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(Video, FileThatIsNoVideoIsLoggedAndEndsOnce) {
  std::ofstream(clip.path) << "not a video";
  player->Play(clip.name);
  RunFrames(10);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player);
  EXPECT_THAT(log.lines,
              testing::ElementsAre(testing::StartsWith("[VideoPlayerComponent]Error:Cannot play")));
}

TEST(ScreenshotMgr, WritesTheScreenOrARectangleFromTheBottomLeftAfterTheFrame) {
  AddCamera();
  // At 100 pixels a unit this centre falls 50 pixels from the left and 50 from the bottom, which
  // is row 1230 counted from the top.
  AddSprite(PlainSprite(kRed), {-3.1f, -5.9f, 0});
  ScreenshotMgr& shots = ScreenshotMgr::Instance();
  const std::string whole = PathUtil::RawDataPath() + "Screenshot.png";
  shots.CaptureScreenshot();
  // The call merely requests the capture; the file is written when the frame has been run.
  EXPECT_FALSE(std::filesystem::exists(whole));
  RunFrames();
  EXPECT_EQ(Bitmap::Load(whole).value().At(50, 1230), kRed);

  const ScratchFile custom(PathUtil::ProjectPath(), ".png");
  shots.fileName = custom.name;
  shots.captureX = shots.captureY = 90;
  shots.captureWidth = shots.captureHeight = 20;
  shots.CustomCaptureScreenshot();
  RunFrames();
  const Bitmap part = Bitmap::Load(custom.path).value();
  EXPECT_EQ(part.Width(), 20);
  // The rectangle starts at 90 from the bottom left, while bitmap rows count from the top. Pixel
  // (9, 10) is therefore screen pixel (99, 99), the sprite's last corner; one step up or right
  // leaves it.
  EXPECT_EQ(part.At(9, 10), kRed);
  EXPECT_EQ(part.At(9, 9), kBlack);
  EXPECT_EQ(part.At(10, 10), kBlack);

  LogCapture log;
  shots.fileName = "no/such/folder.png";
  shots.CaptureScreenshot();
  RunFrames();
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
