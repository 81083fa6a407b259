/*
 * Passes the singleton of each listed table to `ConfigMgr` under the table's own name.
 */
#include "app/shell/config/config_mgr_register.h"

#include "app/shell/config/feature_tables.h"
#include "app/shell/config/fishing_tables.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/config/task_table.h"

namespace ProjectApp {
namespace {

// `ConfigMgr` receives the very instance that the rest of the code reaches through
// `Table::Instance()`, so both work on the same table.
template <class Table>
void Register() {
  Table& table = Table::Instance();
  ConfigMgr::Instance().AddConfigVOModel(table.VOName(), table);
}

}  // namespace

// The calls fix the reading order, so a new table's place in this list matters.
void ConfigMgrRegister::AutoRegisterConfig() {
  Register<AppCommonVOModel>();
  Register<CheckInVOModel>();
  Register<CoinDepthVOModel>();
  Register<CommonVOModel>();
  Register<DepthVOModel>();
  Register<DriftVOModel>();
  Register<FishVOModel>();
  Register<GiftCardVOModel>();
  Register<GPCardVOModel>();
  Register<LanguageVOModel>();
  Register<MissionVOModel>();
  Register<PropertyConsumeVOModel>();
  Register<PropertyVOModel>();
  Register<RedeemVOModel>();
  Register<RewardBoxVOModel>();
  Register<rewardsMaxVOModel>();
  Register<ShareConfigVOModel>();
  Register<TaskVOModel>();
}

}  // namespace ProjectApp
