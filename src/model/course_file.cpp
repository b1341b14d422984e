/*
 * Reads and writes one courseware record in this order: the name string, then the pages as an
 * array block, then the page count. The array block is a dimension count followed, when that count
 * is 1, by element count, lower bound 0 and each string; an empty Pages vector is stored as
 * dimension count 0. Strings are a 16-bit byte length followed by code-page bytes from a
 * TextCodec, which ReadCourseFile and WriteCourseFile each open for one call. DecodeCourse reads
 * and checks the whole record before it decodes any text.
 */
#include "model/course_file.h"

#include <algorithm>

#include "model/file_io.h"

namespace vz {
namespace {

// The largest byte length the 16-bit length prefix can state.
constexpr std::size_t kMaxString = 65535;
// Each stored string takes at least its 2-byte length, so with 10 bytes left at most 5 elements
// can follow; this lets a huge element count be refused before any memory is reserved for it.
constexpr std::size_t kMinStringBytes = 2;

Status WriteString(const std::string& text, const char* field, const TextCodec& codec,
                   ByteWriter& out) {
  std::string bytes;
  if (Status encoded = codec.Encode(text, bytes); !encoded.Ok()) {
    return Status::Failure(std::string(field) + ": " + encoded.Error());
  }
  // Checked on the encoded bytes, not the UTF-8 length, since the code-page bytes are what fill
  // the field.
  if (bytes.size() > kMaxString) {
    return Status::Failure(std::string(field) + ": " + std::to_string(bytes.size()) +
                           " bytes do not fit a string field");
  }
  out.U16(static_cast<std::uint16_t>(bytes.size()));
  out.Bytes(bytes);
  return {};
}

// Hands back raw code-page bytes; decoding waits until the whole record has been accepted.
bool ReadString(ByteReader& in, std::string& bytes) {
  std::uint16_t length = 0;
  return in.ReadU16(length) && in.ReadBytes(length, bytes);
}

Status Early(const ByteReader& in, const char* field) {
  return Status::Failure(std::string("record ends early in ") + field + " (byte " +
                         std::to_string(in.Position()) + ")");
}

}  // namespace

// Pages of 3 elements with PageCount 7 give 2; an empty Pages gives max(-1, 0) = 0, and a negative
// count also gives 0.
int StoredPageCount(const Course& course) {
  const int stored = static_cast<int>(course.Pages.size()) - 1;
  return std::clamp<int>(course.PageCount, 0, std::max(stored, 0));
}

Status EncodeCourse(const Course& course, const TextCodec& codec, ByteWriter& out) {
  const std::size_t start = out.Buffer().size();
  // Cuts the buffer back to where this record began, so a failed encode leaves `out` as it was
  // before the call.
  auto fail = [&](Status why) {
    out.Buffer().resize(start);
    return why;
  };
  // The decoder's rule, so a written record reads back: 0 always fits, even with no array;
  // otherwise the count must be below the number of stored elements.
  if (course.PageCount < 0 ||
      (course.PageCount > 0 && static_cast<std::size_t>(course.PageCount) >= course.Pages.size())) {
    return fail(Status::Failure("PageCount: " + std::to_string(course.PageCount) +
                                " does not fit the " + std::to_string(course.Pages.size()) +
                                " stored elements"));
  }
  if (Status s = WriteString(course.CourseName, "CourseName", codec, out); !s.Ok()) return fail(s);
  // An empty vector is the absent array, stored as dimension count 0.
  if (course.Pages.empty()) {
    out.I16(0);
  } else {
    out.I16(1);
    // The element count includes the unused element 0, and the lower bound is always 0.
    out.I32(static_cast<std::int32_t>(course.Pages.size()));
    out.I32(0);
    for (std::size_t i = 0; i < course.Pages.size(); ++i) {
      const std::string field = "Pages[" + std::to_string(i) + "]";
      if (Status s = WriteString(course.Pages[i], field.c_str(), codec, out); !s.Ok()) {
        return fail(s);
      }
    }
  }
  out.I16(course.PageCount);
  return {};
}

Result<Course> DecodeCourse(ByteReader& in, const TextCodec& codec) {
  Course course;
  // The default Course holds one empty page; clearing it lets a record with no array decode to an
  // empty vector, as EncodeCourse wrote it.
  course.Pages.clear();
  std::string name;
  if (!ReadString(in, name)) return Early(in, "CourseName");
  std::int16_t dimensions = 0;
  if (!in.ReadI16(dimensions)) return Early(in, "Pages");
  if (dimensions != 0 && dimensions != 1) {
    return Status::Failure("Pages: array has " + std::to_string(dimensions) +
                           " dimensions, expected 0 or 1");
  }
  std::vector<std::string> pages;
  if (dimensions == 1) {
    std::int32_t count = 0;
    std::int32_t lowerBound = 0;
    if (!in.ReadI32(count) || !in.ReadI32(lowerBound)) return Early(in, "Pages");
    if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / kMinStringBytes) {
      return Status::Failure("Pages: element count " + std::to_string(count) +
                             " does not fit the bytes left");
    }
    if (lowerBound != 0) {
      return Status::Failure("Pages: array lower bound " + std::to_string(lowerBound) +
                             ", expected 0");
    }
    // Element 0 is always stored; an array without it is no course's.
    if (count == 0) return Status::Failure("Pages: array of no elements");
    pages.resize(static_cast<std::size_t>(count));
    for (std::string& page : pages) {
      if (!ReadString(in, page)) return Early(in, "Pages");
    }
  }
  // PageCount is checked against the elements actually read, element 0 included, the same rule
  // EncodeCourse enforces.
  if (!in.ReadI16(course.PageCount)) return Early(in, "PageCount");
  if (course.PageCount < 0 ||
      (course.PageCount > 0 && static_cast<std::size_t>(course.PageCount) >= pages.size())) {
    return Status::Failure("PageCount: " + std::to_string(course.PageCount) + " but " +
                           std::to_string(pages.size()) + " elements stored (element 0 included)");
  }
  // Decode cannot fail, so turning the text into UTF-8 only after every check leaves nothing to
  // undo.
  course.CourseName = codec.Decode(name);
  for (const std::string& page : pages) course.Pages.push_back(codec.Decode(page));
  return course;
}

Result<Course> ReadCourseFile(const std::string& path, const CodePage& page) {
  const Result<std::string> bytes = ReadWholeFile(path);
  if (!bytes.Ok()) return bytes.Failure();
  // An empty file gets its own message rather than "record ends early in CourseName".
  if (bytes->empty()) return Status::Failure(path + ": empty file");
  TextCodec codec(page);
  if (!codec.Usable().Ok()) return codec.Usable();
  ByteReader in(*bytes);
  Result<Course> course = DecodeCourse(in, codec);
  if (!course.Ok()) return Status::Failure(path + ": " + course.Error());
  return course;
}

Status WriteCourseFile(const std::string& path, const Course& course, const CodePage& page) {
  TextCodec codec(page);
  if (!codec.Usable().Ok()) return codec.Usable();
  ByteWriter out;
  if (Status encoded = EncodeCourse(course, codec, out); !encoded.Ok()) {
    return Status::Failure("cannot save " + path + ": " + encoded.Error());
  }
  return SaveFileAtomically(path, out.Buffer());
}

}  // namespace vz
