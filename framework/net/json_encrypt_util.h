#pragma once

#include <string>
#include <string_view>

#include "framework/net/json_proto.h"

/// The two forms of a frame. A secure link carries a message's JSON as it is. A plain link carries bytes: a
/// length n, n characters of filler, and the AES cipher text of the JSON.
namespace Keltrin::JsonEncryptUtil {

std::string NoEncryptJsonProto(const BaseJsonProto& jsonProtoMsg, ProtoWriter type);
std::string EncryptJsonProto(const BaseJsonProto& jsonProtoMsg, ProtoWriter type);

/// `protoLength`, the length of the type name, and the package name's length decide how much filler there is.
std::string Encrypt(std::size_t protoLength, std::string_view json);

/// Throws when the frame ends inside its filler or inside a cipher block.
std::string Decrypt(std::string_view data);
inline std::string DecryptJsonProto(std::string_view data) { return Decrypt(data); }

std::string GetRandomChars(int length);

}  // namespace Keltrin::JsonEncryptUtil
