#include "framework/util/encoding.h"

#include "framework/util/text_format.h"

namespace Keltrin::EncodeConst {

constinit const Encoding UTF8{"\xEF\xBB\xBF", TextFormat::ToValidUtf8, TextFormat::ToValidUtf8};
constinit const Encoding UTF8_NoBOM{"", TextFormat::ToValidUtf8, TextFormat::ToValidUtf8};

}  // namespace Keltrin::EncodeConst
