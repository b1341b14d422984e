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
bool Pack(const Json& json, std::string& bytes, std::string& error) {
  std::int16_t version = 0;
  Drawing drawing;
  return app::PatternFromJson(json, version, drawing, error) &&
         EncodePattern(version, drawing, CodePage{}, bytes, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return 0;

  std::string bytes;
  std::string error;
  if (!Pack(json, bytes, error)) {
    fuzz::Require(!error.empty(), "a refused document says why");
    return 0;
  }

  std::int16_t version = 0;
  Drawing drawing;
  fuzz::Require(DecodePattern(bytes, CodePage{}, version, drawing, error),
                "a packed file reads", error);
  // dump --metrics prints the same fields plus the metrics, which pack skips.
  const std::string dumped = app::JsonText(app::PatternToJson(version, drawing, true));
  const Json reparsed = Json::parse(dumped, nullptr, false);
  fuzz::Require(!reparsed.is_discarded(), "dump prints valid JSON", dumped);
  std::string repacked;
  fuzz::Require(Pack(reparsed, repacked, error), "dump's JSON packs", error);
  fuzz::Require(repacked == bytes, "dump then pack gives the same file");
  return 0;
}
