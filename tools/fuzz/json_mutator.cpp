// Changed bytes seldom stay JSON, and would test little but the parser. So most mutations change one value of
// one line instead.

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::json;

// A draw divisible by this goes straight to the byte mutation, so about three in four try to
// change a JSON value first.
constexpr unsigned kByteMutationOneIn = 4;

// Lists the value itself and then everything nested in it, depth first: {"a":[1,2]} gives the
// object, the array, 1 and 2. The pointers reach into the message, so they hold only until it is
// restructured.
void Gather(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& member : value) Gather(member, values);
}

/// False when the line is not JSON.
bool ChangeValue(std::string& line, std::minstd_rand& random) {
  static const Json awkward = Json::parse(R"([
    null, true, false, 0, 1, 2, 3, -1, 7, 100, 0.5, -0.01, 2147483647, -2147483648, 4294967296,
    9223372036854775807, -9223372036854775808, 1e30, -1e308, "", "0", "{0}{", "../x", "\u0000", "鱼", "[b]<", [],
    [null], [{}], {}])");

  Json message = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (message.is_discarded()) return false;
  std::vector<Json*> values;
  Gather(message, values);
  // Four times in five an awkward value, otherwise one from the same message. It is a copy,
  // because the target may be the source itself or a container around it.
  const Json replacement =
      random() % 5 ? awkward[random() % awkward.size()] : *values[random() % values.size()];
  *values[random() % values.size()] = replacement;
  line = message.dump();
  return true;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  std::istringstream input(std::string(data, data + size));
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) lines.push_back(line);

  if (!lines.empty() && random() % kByteMutationOneIn &&
      ChangeValue(lines[random() % lines.size()], random)) {
    std::string changed;
    for (const std::string& line : lines) changed += line + '\n';
    // A result that has grown past maxSize is dropped. `data` still holds the input then, and the
    // byte mutation below starts from that.
    if (changed.size() <= maxSize)
      return static_cast<std::size_t>(std::ranges::copy(changed, data).out - data);
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
