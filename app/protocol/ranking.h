/*
 * Defines the JSON messages that ask the server for a ranking and bring it back. The request names
 * a ranking and can ask for the personal row alone. The reply holds the current season and the
 * previous one, either of which may be null. Both messages hand their own kType to the base they
 * derive from.
 */
#pragma once

#include "app/protocol/protocol_base.h"

namespace ProjectApp::Protocol {

/// The names of the rankings.
struct Rank_V2_Const {
  static constexpr const char* credit = "credit";
  static constexpr const char* max_score = "max_score";
  static constexpr const char* commission = "commission";
};

/// One row of a ranking.
struct UserInfoData {
  int score = 0;
  int num = 0;  ///< The place.
  std::string name;
  int change_num = 0;  ///< The change of place.
  std::string icon;
  int sub_score = 0;

  JSON_RECORD(score, num, name, change_num, icon, sub_score)
};

struct CurSeason {
  std::string num;
  std::vector<UserInfoData> ranking;
  Nullable<UserInfoData> personal_ranking;

  JSON_RECORD(num, ranking, personal_ranking)
};

struct PreSeason {
  std::string num;
  std::vector<UserInfoData> ranking;

  JSON_RECORD(num, ranking)
};

struct C2S_ranking_v2_data {
  std::string name;
  bool personal_only = false;

  JSON_RECORD(name, personal_only)
};

struct C2S_ranking_v2 : C2SJsonProto<C2S_ranking_v2_data> {
  static constexpr const char* kType = WSNetMsg::C2S_ranking_v2;
  C2S_ranking_v2() : C2SJsonProto(kType) {}

  // Replaces the whole record, so the ranking asked for is max_score whatever was set before. The
  // braces fill the fields in declaration order: name first, then personal_only.
  void InitData(bool onlyPerson) { data = C2S_ranking_v2_data{Rank_V2_Const::max_score, onlyPerson}; }
};

struct S2C_ranking_v2_data {
  int next_season_time = 0;
  Nullable<CurSeason> cur_season;
  Nullable<PreSeason> pre_season;

  JSON_RECORD(next_season_time, cur_season, pre_season)
};

struct S2C_ranking_v2 : S2CJsonProto<S2C_ranking_v2_data> {
  static constexpr const char* kType = WSNetMsg::S2C_ranking_v2;
  S2C_ranking_v2() : S2CJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
