/*
 * Starts the read of one table and, once its records are indexed, lets the table format them
 * before the registry counts it.
 */
#include "framework/resources/base_vo_model.h"

#include "framework/core/app_const.h"
#include "framework/resources/res_mgr.h"
#include "framework/util/log_util.h"

namespace Keltrin {

void VOModel::Init() {
  LogUtil::LogFormat("[Config]Parse: {0} - {1}", VOName(), DescName());
  m_assetPath = "Data/Config/" + AppConst::ConfigInternalVersion;
  const JsonConfigParser reading(m_assetPath, std::string(VOName()),
                                 [this](const JsonConfigParser& parser) { OnDataLoaded(parser); });
}

void VOModel::ParseComplete([[maybe_unused]] const JsonConfigParser& parser) {
  // Formatting comes before counting, because counting the last table sends modules and listeners
  // to read the data.
  CustomFormatData();
  ConfigMgr::Instance().OnOnceConfigComplete();
}

void VOModel::ReleaseAsset() { ResMgr::Instance().Unload(m_assetPath); }

}  // namespace Keltrin
