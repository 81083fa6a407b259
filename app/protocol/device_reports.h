#pragma once

#include "app/protocol/protocol_base.h"

namespace ProjectApp::Protocol {

struct C2S_push_data {
  std::string type;
  std::string content;
  std::optional<std::string> title;
  int start = 0;     ///< Seconds since 1970, or 0.
  int end = 0;       ///< When a repeating push stops, or 0.
  int interval = 0;  ///< 0 for a single push.

  JSON_RECORD(type, content, title, start, end, interval)
};

/// Schedules a push notification.
struct C2S_push : C2SJsonProto<C2S_push_data> {
  static constexpr const char* kType = WSNetMsg::C2S_push;
  C2S_push() : C2SJsonProto(kType) { data.emplace(); }
};

struct S2C_push : S2CJsonProto<JsonValue> {
  static constexpr const char* kType = WSNetMsg::S2C_push;
  S2C_push() : S2CJsonProto(kType) {}
};

struct C2S_clear_push_data {
  std::vector<std::string> types;

  JSON_RECORD(types)
};

/// Cancels the scheduled pushes of these types.
struct C2S_clear_push : C2SJsonProto<C2S_clear_push_data> {
  static constexpr const char* kType = WSNetMsg::C2S_clear_push;
  C2S_clear_push() : C2SJsonProto(kType) { data.emplace(); }
};

struct C2S_ad_event_data {
  std::optional<std::string> sdk;
  std::optional<std::string> type;
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::optional<std::string> event;

  JSON_RECORD(sdk, type, id, name, event)
};

/// An advert event, as the host reported it.
struct C2S_ad_event : C2SJsonProto<C2S_ad_event_data> {
  static constexpr const char* kType = WSNetMsg::C2S_ad_event;
  C2S_ad_event() : C2SJsonProto(kType) {}
};

struct C2S_adwords_data {
  std::string referrer;

  JSON_RECORD(referrer)
};

/// The install referrer.
struct C2S_adwords : C2SJsonProto<C2S_adwords_data> {
  static constexpr const char* kType = WSNetMsg::C2S_adwords;
  C2S_adwords() : C2SJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
