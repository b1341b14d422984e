// Courseware files as they come from disk: the course record, which must
// write back to the bytes it was read from, and the page names resolved as
// the player resolves them.
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "model/course_file.h"

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const TextCodec codec{CodePage{}};
  ByteReader in(bytes);
  const Result<Course> course = DecodeCourse(in, codec);
  if (!course.Ok()) {
    fuzz::Require(!course.Error().empty(), "a failed read says why");
    return 0;
  }
  fuzz::Require(StoredPageCount(*course) == course->PageCount,
                "the page count names stored pages only");
  ByteWriter out;
  const Status written = EncodeCourse(*course, codec, out);
  fuzz::Require(written.Ok(), "a record that reads also writes", written.Error());
  fuzz::Require(out.Buffer() == bytes.substr(0, in.Position()),
                "writing what was read gives the same bytes");
  return 0;
}
