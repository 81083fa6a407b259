#pragma once

#include <nlohmann/json.hpp>

namespace Server {

using Json = nlohmann::json;

}  // namespace Server
