/*
 * Turns a reached level and a spending into Facebook events and hands them to `ChannelMgr`,
 * keeping no state of its own.
 */
#include "app/shell/channel/fb_statistic.h"

#include "app/shell/channel/channel_mgr.h"

namespace ProjectApp {

void FBStatisticUtil::AchieveLevelEvent(const std::string& level) {
  ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_ACHIEVED_LEVEL,
                                     ChannelMgr::FBParameters{{FBStatisticConst::EVENT_PARAM_LEVEL, level}});
}

void FBStatisticUtil::SpendCreditsEvent(FBMoneyType contentType, const std::string& contentId,
                                        double totalValue) {
  const ChannelMgr::FBParameters parameters{
      {FBStatisticConst::EVENT_PARAM_CONTENT_TYPE, contentType == FBMoneyType::Coin ? "Coin" : "Credit"},
      {FBStatisticConst::EVENT_PARAM_CONTENT_ID, contentId}};
  // The amount travels as the value to sum, outside the parameters, and keeps its sign: a spending
  // of 20 sends -20.
  ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_SPENT_CREDITS, totalValue, parameters);
}

}  // namespace ProjectApp
