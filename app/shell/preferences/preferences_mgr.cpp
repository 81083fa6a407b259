/*
 * Keeps the loaded save record, turns a changed value into a queued key plus an event, and sends
 * the queue on a timer. A setter writes the field, queues the key in m_sync and announces old and
 * new value; OnAutoDelaySave later sends what the record holds by then. USD and credit go the
 * other way round: a request leaves through m_balanceRequests, and the fields change when a reply
 * brings the new balance. InitPreferences has to run before the record is used; until then a flush
 * does nothing and balance replies leave the fields alone.
 */
#include "app/shell/preferences/preferences_mgr.h"

#include "app/shell/buses.h"
#include "app/shell/channel/fb_statistic.h"
#include "app/shell/session/info_ctrl.h"
#include "app/shell/session/login_ctrl.h"
#include "framework/core/module_mgr.h"
#include "framework/core/timer.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/util/log_util.h"
#include "framework/util/text_format.h"

namespace ProjectApp {

using namespace Protocol;

namespace {

// Joins table, index and field name with underscores, which gives the `from` text of both kinds of
// balance request.
std::string Joined(const ConfPos& position) {
  return TextFormat::Format("{0}_{1}_{2}", position[0].ToString(), position[1].ToString(),
                            position[2].ToString());
}

// T picks the bus, so it must be the type that the key's listeners subscribe with: an int key
// announced as std::int64_t would not reach a listener on the int bus.
template <class T>
void Announce(std::string_view key, T oldValue, T newValue) {
  auto& bus = PreferencesDispatcher<T>::Instance();
  // A listener may set another key of this type, so the others must not read the bus's shared record.
  const ChangeValue<T> change = bus.changeValue = {std::move(oldValue), std::move(newValue)};
  bus.Dispatch(std::string(key), change);
}

}  // namespace

void PreferencesMgr::Init() {
  ListenToServer<S2C_info>({this, &PreferencesMgr::OnInfo});
  ListenToServer<S2C_update_usd>({this, &PreferencesMgr::OnUpdateUSD});
  ListenToServer<S2C_update_credit>({this, &PreferencesMgr::OnUpdateCredit});
  ListenToServer<S2C_reg_login>({this, &PreferencesMgr::OnLogin});
  Listen(AppDispatcher::Instance(), AppMsg::App_Pause_True, {this, &PreferencesMgr::ImmediatelySendSave});
  // A first login and a relogin are treated alike: both resend what the server lacks.
  for (const MsgId login : {CtrlMsg::Login_Succeed, CtrlMsg::Login_ReloginSucceed})
    Listen(CtrlDispatcher::Instance(), login, {this, &PreferencesMgr::SendWaitingBalanceRequests});
  m_balanceRequests.Load();
}

void PreferencesMgr::StartUp() {
  m_autoDelaySaveTimer = TimerUtil::GlobalTimer()->AddLoopTimer(PreferencesConst::AutoDelaySaveTimeInterval,
                                                                {this, &PreferencesMgr::OnAutoDelaySave});
}

void PreferencesMgr::Dispose() {
  BaseMgr::Dispose();
  StopListening();
  // Both timers call back into this object, so neither may outlive it. The retry timer is null
  // unless a retry is pending.
  if (m_autoDelaySaveTimer) m_autoDelaySaveTimer->Dispose();
  if (m_paceRetryTimer) m_paceRetryTimer->Dispose();
}

void PreferencesMgr::InitPreferences() {
  const S2C_reg_login_data& login = *ModuleMgr::Instance().GetModel<LoginModel>()->loginData;
  USD = login.basic->USD;
  credit = login.basic->credit;
  // A player without a saved record starts from the defaults, so from here on IsLoaded() is true
  // either way. The event comes last because its listeners may use any property.
  m_preferences = login.preferences.value_or(Preferences{});
  m_data_ver = m_preferences->data_ver;
  SendCtrl(CtrlMsg::Preferences_Inited);
}

void PreferencesMgr::OnAutoDelaySave() {
  // The timer and the pause event can fire before a login has brought a record, and then there is
  // nothing to send. The flush takes m_data_ver by reference and raises it when a new change was
  // queued.
  if (m_preferences) m_sync.Flush(*m_preferences, m_data_ver);
}

// A change is queued for the save before its listeners hear of it, here and below, so that one that throws
// cannot keep it from the server.
template <class T>
void PreferencesMgr::Set(std::string_view key, T& field, const T& value) {
  // Setting an equal value is free: nothing is queued, no event is sent and the data version does
  // not rise.
  if (field == value) return;
  T oldValue = std::exchange(field, value);
  m_sync.Queue(key);
  Announce<T>(key, std::move(oldValue), field);
}

// The setters in the header are inline but the template's body is here, so a key of a new type
// needs its own line or its setter will not link.
template void PreferencesMgr::Set(std::string_view, bool&, const bool&);
template void PreferencesMgr::Set(std::string_view, int&, const int&);
template void PreferencesMgr::Set(std::string_view, std::int64_t&, const std::int64_t&);
template void PreferencesMgr::Set(std::string_view, float&, const float&);
template void PreferencesMgr::Set(std::string_view, double&, const double&);
template void PreferencesMgr::Set(std::string_view, std::string&, const std::string&);

// The record keeps the number as text, but it is compared and announced as a BigInteger, so
// listeners belong on that bus and not on the string one.
void PreferencesMgr::SetBig(std::string_view key, std::string& field, const BigInteger& value) {
  const BigInteger oldValue(field);
  if (oldValue == value) return;
  field = value.ToString();
  m_sync.Queue(key);
  Announce(key, oldValue, value);
}

void PreferencesMgr::SetData_ver(std::int64_t value) {
  if (m_data_ver == value) return;
  // Listeners may read the record, so it holds the new value before they hear of it.
  m_preferences->data_ver = value;
  // The queued key counts as a new change, so the next flush raises the version once more: set to
  // 10, it goes out as 11.
  Set(PreferencesMsg::data_ver, m_data_ver, value);
}

// The collection was edited in place, so no old value is left to compare with: each call queues
// the key and announces it, even if nothing changed.
void PreferencesMgr::SaveCollection(std::string_view key) {
  m_sync.Queue(key);
  Announce<Payload>(key, {}, {});
}

// The data_ver in here is the one loaded or last set, since flushes raise m_data_ver alone;
// Data_ver() gives the current one.
JsonValue PreferencesMgr::ToJson() const { return ToJsonValue(*m_preferences); }

void PreferencesMgr::SetFromJson(std::string_view key, const JsonValue& value) {
  const JsonValue before = ToJson()[key];
  if (before.IsNull()) throw std::invalid_argument("There is no preference " + std::string(key));
  if (key == PreferencesMsg::data_ver) return SetData_ver(value.AsInteger());
  // The conversion works on a copy, so if it throws, the held record, the queue and the listeners
  // have seen nothing.
  Preferences changed = *m_preferences;
  FromJsonValue(JsonValue::Object({{std::string(key), value}}), changed);
  if (before == value) return;
  m_preferences = std::move(changed);
  if (before.IsArray() || before.IsObject()) return SaveCollection(key);

  m_sync.Queue(key);
  // JSON does not tell int from std::int64_t or float from double, so the held value's kind picks
  // the bus and, where that is not enough, the key does. The order matters: the two big numbers
  // are text and must come before the text case, the float key before the general Real case, and
  // the 64-bit key before the narrowing to int. A new key of one of these special types needs a
  // branch here too.
  if (before.GetKind() == JsonValue::Kind::Bool) {
    Announce(key, before.AsBool(), value.AsBool());
  } else if (key == PreferencesMsg::_coin || key == PreferencesMsg::_acc_coin) {
    Announce(key, BigInteger(before.AsText()), BigInteger(value.AsText()));
  } else if (before.IsText()) {
    Announce(key, before.AsText(), value.AsText());
  } else if (key == PreferencesMsg::totalGooglePlayCardReward) {
    Announce(key, before.AsFloat(), value.AsFloat());
  } else if (before.GetKind() == JsonValue::Kind::Real) {
    Announce(key, before.AsDouble(), value.AsDouble());
  } else if (key == PreferencesMsg::lastRedeemTitleTime) {
    Announce(key, before.AsInteger(), value.AsInteger());
  } else {
    Announce(key, static_cast<int>(before.AsInteger()), static_cast<int>(value.AsInteger()));
  }
}

ConfPos PreferencesMgr::GetConfigPos(RecordPos vo, std::string_view fieldName) {
  return {vo.table, vo.index, fieldName};
}

C2S_update_credit PreferencesMgr::CreditRequest(int change, RecordPos vo, std::string_view fieldName) {
  const ConfPos position = GetConfigPos(vo, fieldName);
  C2S_update_credit request;
  request.data = C2S_update_credit_data{change, Joined(position), position};
  return request;
}

void PreferencesMgr::SaveCredit(int change, RecordPos vo, std::string_view fieldName) {
  const C2S_update_credit request = CreditRequest(change, vo, fieldName);
  LogUtil::LogFormat("[PreferencesMgr]SaveCredit: {0} {1}", change, request.data->from);
  SendBalanceRequest(request);
  // Only a spend is reported, when it is asked for and not when it is answered, and with its sign:
  // a change of -30 is passed on as -30.
  if (change < 0) FBStatisticUtil::SpendCreditsEvent(FBMoneyType::Credit, request.data->from, change);
}

// Only hands the request over: unlike SaveCredit it neither flushes the save nor reports a spend.
void PreferencesMgr::HoldCredit(int change, RecordPos vo, std::string_view fieldName) {
  m_balanceRequests.Hold(CreditRequest(change, vo, fieldName));
}

void PreferencesMgr::SaveUSD(float change, RecordPos vo, std::string_view fieldName, RecordPos limitVo,
                             std::string_view limitFieldName, std::optional<RecordPos> totalVo,
                             std::string_view totalFieldName) {
  const ConfPos position = GetConfigPos(vo, fieldName);
  C2S_update_usd request;
  request.data =
      C2S_update_usd_data{change, Joined(position), position, GetConfigPos(limitVo, limitFieldName)};
  if (totalVo) request.data->total_limit_conf_pos = GetConfigPos(*totalVo, totalFieldName);
  LogUtil::LogFormat("[PreferencesMgr]SaveUSD: {0} {1}", change, request.data->from);
  SendBalanceRequest(request);
}

// A catch rests on the saved line, so a change that waits for the flush goes before it.
void PreferencesMgr::SendBalanceRequest(BalanceRequests::Request request) {
  OnAutoDelaySave();
  m_balanceRequests.Send(std::move(request));
}

void PreferencesMgr::SendWaitingBalanceRequests() {
  const Nullable<S2C_reg_login_data>& login = ModuleMgr::Instance().GetModel<LoginModel>()->loginData;
  // Keys last sent with a version above the server's were lost. If coin went out with version 12
  // and the login reply says 11, coin is queued again and the flush below sends it as 13. Without
  // a record on the server the version counts as 0, so whatever was sent with a higher one goes
  // again.
  if (login) m_sync.QueueSentAfter(login->preferences ? login->preferences->data_ver : 0);
  OnAutoDelaySave();
  m_balanceRequests.OnLogin();
}

void PreferencesMgr::OnBalanceAnswer() {
  // One pending retry serves all paced requests, so further answers do not start a second timer.
  if (!m_balanceRequests.IsPaced() || m_paceRetryTimer) return;
  m_paceRetryTimer = TimerUtil::GlobalTimer()->AddTimer(BalanceRequests::kPaceRetrySeconds,
                                                        {this, &PreferencesMgr::RetryPacedBalanceRequests});
}

void PreferencesMgr::RetryPacedBalanceRequests() {
  // Cleared first, because OnBalanceAnswer starts no new timer while this is set; left in place,
  // it would make this retry the last.
  m_paceRetryTimer = nullptr;
  OnAutoDelaySave();
  m_balanceRequests.RetryPaced();
}

void PreferencesMgr::UpdateUSD(double newUSD) {
  // The balance is held twice, here and in the InfoModel, and both must agree before listeners
  // hear of it.
  USD = newUSD;
  ModuleMgr::Instance().GetModel<InfoModel>()->basic().USD = newUSD;
  SendModel(ModelMsg::Database_UpdateUSD);
}

void PreferencesMgr::UpdateCredit(int newCredit) {
  // Only a rise adds to the running total: from 100 to 130 credits, a total of 500 becomes 530,
  // and a later fall to 90 leaves it there. The sum is made in 64 bits and capped, so it cannot
  // overflow an int. This must come before `credit` is overwritten, so listeners of acc_credit
  // still see the old balance.
  if (newCredit > credit) {
    const std::int64_t total = std::int64_t{Acc_credit()} + newCredit - credit;
    SetAcc_credit(static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
  }
  credit = newCredit;
  SendModel(ModelMsg::Database_UpdateCredit);
}

void PreferencesMgr::OnInfo(const S2C_info& reply) {
  if (!reply.err.empty() || !reply.data->basic || !IsLoaded()) return;
  // The parsed struct cannot tell a balance of 0 from one that was not sent, so the raw JSON
  // decides which fields count.
  const JsonValue sent = JsonValue::Parse(reply.GetJson())["data"]["basic"];
  if (sent.Has("USD")) UpdateUSD(reply.data->basic->USD);
  if (sent.Has("credit")) UpdateCredit(reply.data->basic->credit);
}

void PreferencesMgr::OnUpdateUSD(const S2C_update_usd& reply) {
  // The answer is handed over even when it is an error or no record is loaded, since the request
  // it belongs to is waiting for it. Only the new balance depends on success.
  m_balanceRequests.Answer(reply);
  OnBalanceAnswer();
  if (reply.err.empty() && IsLoaded()) UpdateUSD(reply.data->usd);
}

void PreferencesMgr::OnUpdateCredit(const S2C_update_credit& reply) {
  m_balanceRequests.Answer(reply);
  OnBalanceAnswer();
  if (reply.err.empty() && IsLoaded()) UpdateCredit(reply.data->credit);
}

void PreferencesMgr::OnLogin(const S2C_reg_login& reply) {
  if (!reply.err.empty() || !reply.data) return;
  // Concerns only a relogin that was asked for; any other login reply passes without effect here.
  if (LoginCtrl::Instance && LoginCtrl::Instance->isReloginAsked) m_balanceRequests.ExpectBalances();
}

}  // namespace ProjectApp
