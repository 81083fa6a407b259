#pragma once

#include "app/protocol/operation_config.h"
#include "app/protocol/player_info.h"
#include "app/protocol/preferences.h"

namespace ProjectApp::Protocol {

/// The device, as the device channel describes it.
struct Info {
  std::string pg;
  std::string ver;
  int ver_code = 0;
  int sdk_int = 0;
  std::string lang;
  std::string dev_fac;
  std::string dev_model;
  std::string network;
  std::string resolution;
  std::string channel;
  int root = 0;  ///< 1 on a rooted device, else 0.
  std::string imsi;
  int tz = 0;  ///< Whole hours from UTC.
  std::string os_ver;

  JSON_RECORD(pg, ver, ver_code, sdk_int, lang, dev_fac, dev_model, network, resolution, channel, root, imsi,
              tz, os_ver)
};

/// Who is logging in.
struct CryptInfo {
  std::string aid;
  std::optional<std::string> rc;
  std::string umid;
  std::string hash;
  std::optional<std::string> uid;  ///< Remembered from an earlier login.
  bool crack_conf = false;         ///< The cached operation configuration does not open.

  JSON_RECORD(aid, rc, umid, hash, uid, crack_conf)
};

struct GameSettingsReqInfo {
  std::optional<std::string> hash;  ///< Of the cached game settings.
  bool zip = false;                 ///< Asks for them compressed.

  JSON_RECORD(hash, zip)
};

struct C2S_reg_login_data {
  std::string pg;
  int ver_code = 0;
  Nullable<Info> info;
  Nullable<CryptInfo> crypt_info;
  std::vector<std::string> network_config;  ///< "Proxy" and "VPN", where they apply.
  std::optional<std::string> conf_hash;     ///< Of the cached operation configuration.
  bool d = true;                            ///< A debug build.
  bool relogin = false;
  bool game_settings = false;
  Nullable<GameSettingsReqInfo> game_settings_info;  ///< Only on a secure link.
  std::vector<std::string> extra_fields;             ///< The parts of the player info wanted in the reply.

  JSON_RECORD(pg, ver_code, info, crypt_info, network_config, conf_hash, d, relogin, game_settings,
              game_settings_info, extra_fields)
};

struct C2S_reg_login : C2SJsonProto<C2S_reg_login_data> {
  static constexpr const char* kType = WSNetMsg::C2S_reg_login;
  C2S_reg_login() : C2SJsonProto(kType) {}
};

/// An offer to update the app.
struct Update {
  bool must = false;  ///< The game cannot go on without it.
  std::string ver;
  std::string pg;
  std::string log;  ///< Change notes for the player.
  std::optional<std::string> url;
  std::optional<std::string> md5;

  JSON_RECORD(must, ver, pg, log, url, md5)
};

struct GameSettingsInfo {
  std::string hash;
  std::string zip;  ///< Base64 of zlib data, or empty when the cached copy is current.
  int cur_ver = 0;
  int latest_ver = 0;

  JSON_RECORD(hash, zip, cur_ver, latest_ver)
};

struct S2C_reg_login_data {
  double must_delay = 0;  ///< Seconds to wait when the login is refused with "RELOGIN MUST DELAY".
  std::string uid;
  int login_cnt = 0;  ///< A new player has 1 here and in `login_days`.
  int login_days = 0;
  std::string ip_country;
  std::string country;
  std::string rc;
  std::string rating_ui;
  Nullable<Update> update;
  std::string ui;
  std::string unlock_game;
  bool b = false;
  std::string invite_code;
  int now = 0;  ///< The server's time, in seconds since 1970.
  int reg_time = 0;
  Nullable<Basic> basic;
  Nullable<Personal> personal;
  Nullable<Preferences> preferences;
  double gifts_credit_exchange_rate = 0;  ///< Diamonds to the dollar.
  double tz = 0;
  bool need_app_list = false;
  Nullable<InviteWakeup> invite_wakeup;
  std::string conf_hash;
  Nullable<Conf> conf;                            ///< Null when the request's hash is current.
  std::string game_settings_url;                  ///< Used on a plain link.
  Nullable<GameSettingsInfo> game_settings_info;  ///< Used on a secure link.
  Nullable<S2C_info_data> extra_fields;

  JSON_RECORD(must_delay, uid, login_cnt, login_days, ip_country, country, rc, rating_ui, update, ui,
              unlock_game, b, invite_code, now, reg_time, basic, personal, preferences,
              gifts_credit_exchange_rate, tz, need_app_list, invite_wakeup, conf_hash, conf,
              game_settings_url, game_settings_info, extra_fields)
};

struct S2C_reg_login : S2CJsonProto<S2C_reg_login_data> {
  static constexpr const char* kType = WSNetMsg::S2C_reg_login;
  S2C_reg_login() : S2CJsonProto(kType) {}
};

struct S2C_unlogined : S2CJsonProto<JsonValue> {
  static constexpr const char* kType = WSNetMsg::S2C_unlogined;
  S2C_unlogined() : S2CJsonProto(kType) {}
};

struct S2C_except : S2CJsonProto<JsonValue> {
  static constexpr const char* kType = WSNetMsg::S2C_except;
  S2C_except() : S2CJsonProto(kType) {}
};

struct C2S_heartbeat_data : EmptyRecord {};
/// Sent with null data.
struct C2S_heartbeat : C2SJsonProto<C2S_heartbeat_data> {
  static constexpr const char* kType = WSNetMsg::C2S_heartbeat;
  C2S_heartbeat() : C2SJsonProto(kType) {}
};

struct S2C_heartbeat_data {
  int time = 0;  ///< The server's time, in seconds since 1970.

  JSON_RECORD(time)
};

struct S2C_heartbeat : S2CJsonProto<S2C_heartbeat_data> {
  static constexpr const char* kType = WSNetMsg::S2C_heartbeat;
  S2C_heartbeat() : S2CJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
