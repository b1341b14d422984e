// The JSON that `vzkit pack` turns into a pattern file. Whatever it accepts
// must write a file that `vzkit dump` prints back as JSON that packs to the
// very same bytes: the two commands are each other's inverse.
#include <cstdint>
#include <string>

#include "app/pattern_json.h"
#include "check.h"
#include "model/pattern_file.h"

using namespace vz;
using Json = nlohmann::ordered_json;

namespace {

// What `vzkit pack` does with a parsed document: false when it refuses it.
Result<std::string> Pack(const Json& json) {
  Result<PatternBytes> pattern = app::PatternFromJson(json);
  if (!pattern.Ok()) return pattern.Failure();
  return EncodePattern(pattern->Version, pattern->Record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return 0;

  const Result<std::string> bytes = Pack(json);
  if (!bytes.Ok()) {
    fuzz::Require(!bytes.Error().empty(), "a refused document says why");
    return 0;
  }

  const Result<PatternBytes> read = DecodePattern(*bytes);
  fuzz::Require(read.Ok(), "a packed file reads", read.Error());
  // dump --metrics prints the same fields plus the metrics, which pack skips.
  const std::string dumped = app::JsonText(app::PatternToJson(read->Version, read->Record, true));
  const Json reparsed = Json::parse(dumped, nullptr, false);
  fuzz::Require(!reparsed.is_discarded(), "dump prints valid JSON", dumped);
  const Result<std::string> repacked = Pack(reparsed);
  fuzz::Require(repacked.Ok(), "dump's JSON packs", repacked.Error());
  fuzz::Require(*repacked == *bytes, "dump then pack gives the same file");
  return 0;
}
