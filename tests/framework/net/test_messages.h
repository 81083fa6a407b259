#pragma once

#include "framework/net/json_proto.h"

namespace Testing {

struct Note {
  int number = 0;
  std::optional<std::string> firebase_token;

  JSON_RECORD(number, firebase_token)
};

struct C2S_note : Keltrin::C2SJsonProto<Note> {
  static constexpr const char* kType = "C2S_note";
  explicit C2S_note(Note note = {}) : C2SJsonProto(kType) { data = note; }
};

struct S2C_note : Keltrin::S2CJsonProto<Note> {
  static constexpr const char* kType = "S2C_note";
  explicit S2C_note(Note note = {}) : S2CJsonProto(kType) { data = note; }
};

}  // namespace Testing
