#pragma once

#include <memory>
#include <string>

#include "framework/util/json_record.h"
#include "framework/util/nullable.h"

namespace Keltrin {

/// The envelope of every message between the game and its server. A message class derives from one of the two
/// templates below and gives its type name as `kType`.
struct BaseJsonProto {
  explicit BaseJsonProto(std::string typeName = {}) : type(std::move(typeName)) {}
  virtual ~BaseJsonProto() = default;

  std::string type;

  JSON_RECORD(type)
};

struct BaseC2SJsonProto : BaseJsonProto {
  using BaseJsonProto::BaseJsonProto;

  /// `WSNetMgr::Send`: false, and nothing goes out, unless the link is up and the player is logged in.
  bool Send() const;
};

struct BaseS2CJsonProto : BaseJsonProto {
  using BaseJsonProto::BaseJsonProto;

  /// The text that the message was read from.
  const std::string& GetJson() const { return m_json; }
  void SetJson(std::string rawJson) { m_json = std::move(rawJson); }

  std::string err;  ///< Empty on success. A reply with an error is delivered all the same.

  JSON_RECORD_DERIVED(BaseJsonProto, err)

 private:
  std::string m_json;
};

/// A message to the server. Its payload is null until it is filled: `message.data.emplace().code = code`.
template <class T>
struct C2SJsonProto : BaseC2SJsonProto {
  using BaseC2SJsonProto::BaseC2SJsonProto;

  Nullable<T> data;

  JSON_RECORD_DERIVED(BaseC2SJsonProto, data)
};

template <class T>
struct S2CJsonProto : BaseS2CJsonProto {
  using BaseS2CJsonProto::BaseS2CJsonProto;

  Nullable<T> data;

  JSON_RECORD_DERIVED(BaseS2CJsonProto, data)
};

/// An outgoing message class, as the link's registry holds it. Throws for a message of another class.
using ProtoWriter = JsonValue (*)(const BaseJsonProto& message);
/// An incoming message class. Throws `JsonError` for JSON that does not fit it.
using ProtoReader = std::unique_ptr<BaseS2CJsonProto> (*)(const JsonValue& json);

template <class Msg>
JsonValue WriteProto(const BaseJsonProto& message) {
  return ToJsonValue(dynamic_cast<const Msg&>(message));
}

template <class Msg>
std::unique_ptr<BaseS2CJsonProto> ReadProto(const JsonValue& json) {
  auto message = std::make_unique<Msg>();
  FromJsonValue(json, *message);
  return message;
}

}  // namespace Keltrin
