// Courseware files (.vzc): one Course record at byte 0 and no version: the
// course's name as a string, its pages as an array block of strings (element
// 0 unused), and the page count as an int16. As stored, the name is the full
// path the file was saved under and the pages are bare file names of pattern
// files lying beside the courseware; in memory both are full paths.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/byte_io.h"
#include "model/code_page.h"
#include "model/result.h"

namespace vz {

struct Course {
  std::string CourseName;
  std::vector<std::string> Pages{std::string()};  // [0] unused; pages 1..PageCount
  std::int16_t PageCount = 0;

  bool operator==(const Course&) const = default;
};

// The page count the arrays hold: PageCount cut to the stored pages.
int StoredPageCount(const Course& course);

// Appends the record. Fails when the count does not fit the pages or a text
// cannot be encoded or is longer than a string field holds.
Status EncodeCourse(const Course& course, const TextCodec& codec, ByteWriter& out);

// The record at the reader's position. The page count must name stored
// pages only.
Result<Course> DecodeCourse(ByteReader& in, const TextCodec& codec);

// A whole file: the record at byte 0. Bytes behind it are ignored, as
// earlier versions rewrote courses without shortening the file.
Result<Course> ReadCourseFile(const std::string& path, const CodePage& page = {});

// Saves the record alone, atomically (see SaveFileAtomically).
Status WriteCourseFile(const std::string& path, const Course& course, const CodePage& page = {});

}  // namespace vz
