/*
 * Connects the layouts of the packages with their C++ classes and can list the classes that match
 * nothing. One call goes through the binders, and each hands its classes with their URLs to the
 * toolkit's object factory. From then on a component with a registered URL is built as its class
 * and binds its fields. Both functions work on the same factory table, so the list has nothing to
 * show before the binding has run.
 */
#include "app/ui_packages/all_binders.h"

#include "app/ui_packages/C501_invite/C501_invite.h"
#include "app/ui_packages/C502_wakeUp/C502_wakeUp.h"
#include "app/ui_packages/C503_redeem/C503_redeem.h"
#include "app/ui_packages/C504_raffle/C504_raffle.h"
#include "app/ui_packages/C505_tips/C505_tips.h"
#include "app/ui_packages/C506_rewardAni/C506_rewardAni.h"
#include "app/ui_packages/CS601_taskAchievements/CS601_taskAchievements.h"
#include "app/ui_packages/CS602_rateUs/CS602_rateUs.h"
#include "app/ui_packages/CS603_gameWindows/CS603_gameWindows.h"
#include "app/ui_packages/CS604_checkIn/CS604_checkIn.h"
#include "app/ui_packages/CS605_congratulation/CS605_congratulation.h"
#include "app/ui_packages/CS606_sprintActivity/CS606_sprintActivity.h"
#include "app/ui_packages/CS607_broadcast/CS607_broadcast.h"
#include "app/ui_packages/CS608_loading/CS608_loading.h"
#include "app/ui_packages/CS609_basicInfo/CS609_basicInfo.h"
#include "app/ui_packages/CS610_paypalTrial/CS610_paypalTrial.h"
#include "app/ui_packages/CS611_googleplayCard/CS611_googleplayCard.h"
#include "app/ui_packages/G001_playing/G001_playing.h"
#include "app/ui_packages/G002_pull/G002_pull.h"
#include "app/ui_packages/G003_map/G003_map.h"
#include "app/ui_packages/G004_setting/G004_setting.h"
#include "app/ui_packages/G006_result/G006_result.h"
#include "app/ui_packages/G007_profit/G007_profit.h"
#include "app/ui_packages/G008_reward/G008_reward.h"
#include "app/ui_packages/G009_fish/G009_fish.h"
#include "platform/ui/package.h"

namespace UI {

// A package left out here has its components built as plain toolkit classes, and CreateInstance()
// then throws. A new package needs an include and a line here.
void BindAllPackages() {
  C501_invite::C501_inviteBinder::BindAll();
  C502_wakeUp::C502_wakeUpBinder::BindAll();
  C503_redeem::C503_redeemBinder::BindAll();
  C504_raffle::C504_raffleBinder::BindAll();
  C505_tips::C505_tipsBinder::BindAll();
  C506_rewardAni::C506_rewardAniBinder::BindAll();
  CS601_taskAchievements::CS601_taskAchievementsBinder::BindAll();
  CS602_rateUs::CS602_rateUsBinder::BindAll();
  CS603_gameWindows::CS603_gameWindowsBinder::BindAll();
  CS604_checkIn::CS604_checkInBinder::BindAll();
  CS605_congratulation::CS605_congratulationBinder::BindAll();
  CS606_sprintActivity::CS606_sprintActivityBinder::BindAll();
  CS607_broadcast::CS607_broadcastBinder::BindAll();
  CS608_loading::CS608_loadingBinder::BindAll();
  CS609_basicInfo::CS609_basicInfoBinder::BindAll();
  CS610_paypalTrial::CS610_paypalTrialBinder::BindAll();
  CS611_googleplayCard::CS611_googleplayCardBinder::BindAll();
  G001_playing::G001_playingBinder::BindAll();
  G002_pull::G002_pullBinder::BindAll();
  G003_map::G003_mapBinder::BindAll();
  G004_setting::G004_settingBinder::BindAll();
  G006_result::G006_resultBinder::BindAll();
  G007_profit::G007_profitBinder::BindAll();
  G008_reward::G008_rewardBinder::BindAll();
  G009_fish::G009_fishBinder::BindAll();
}

std::vector<std::string> UnmatchedUrls(const Gui::Package& package) {
  std::vector<std::string> urls = Gui::ObjectFactory::RegisteredUrls();
  // The predicate picks what to drop: URLs of other packages, and URLs that the package does have.
  // For a package with the id 0z5omklt, the URL of G002_pull's com_pull goes at once by its
  // prefix, without a lookup. The URL of G003_map's com_place passes the prefix test and goes if
  // the lookup finds its item; otherwise it stays in the result.
  std::erase_if(urls, [&](const std::string& url) {
    return !url.starts_with("ui://" + package.Id()) || Gui::Package::GetItemByUrl(url);
  });
  return urls;
}

}  // namespace UI
