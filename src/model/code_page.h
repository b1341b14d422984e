// Text conversion between the program's UTF-8 and the double-byte code page
// that pattern files store their strings in.
//
// Reading never loses a byte: a byte sequence the code page cannot decode (or
// that would not encode back to the same bytes) becomes one private-use
// character per byte, U+100000 + byte, and writing turns those characters
// back into the original bytes. So a file read and written again is
// byte-identical even when it holds damaged text. Writing a character the
// code page has no bytes for is an error, never a silent substitution.
#pragma once

#include <iconv.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/result.h"

namespace vz {

// A code page by its iconv name. GB18030 decodes every GBK file to the same
// text and can encode every character; BIG5 reads traditional-Chinese files.
struct CodePage {
  std::string Name = "GB18030";
};

inline constexpr char32_t kRawByteBase = 0x100000;  // U+100000 + byte for undecodable bytes

// Converts in both directions with one pair of iconv handles, so a whole file
// is converted without reopening the converter for every string. Each
// character is converted by iconv once per codec and then taken from a
// table: a pattern repeats the same few names (and a text its characters)
// thousands of times, and iconv's reset-convert-flush per character cost more
// than the rest of the encoding. A codec is used by one thread at a time.
// A code page's decoder read backwards: each character's two-byte code, and
// those characters sorted.
struct ReverseCodes {
  std::unordered_map<char32_t, std::string> TwoByte;
  std::vector<char32_t> Sorted;
};

class TextCodec {
 public:
  explicit TextCodec(const CodePage& page);
  ~TextCodec();
  TextCodec(const TextCodec&) = delete;
  TextCodec& operator=(const TextCodec&) = delete;

  // Whether the code page could be opened, and why not.
  const Status& Usable() const { return usable_; }

  // Code-page bytes to UTF-8; never fails (see the file comment).
  std::string Decode(std::string_view bytes) const;
  // UTF-8 to code-page bytes, replacing `bytes`; fails for a character the
  // code page cannot hold and for malformed UTF-8.
  Status Encode(std::string_view utf8, std::string& bytes) const;
  // The same, appended to `bytes`; on failure `bytes` may hold part of the
  // text behind what it held before.
  Status EncodeAppend(std::string_view utf8, std::string& bytes) const;

 private:
  struct CodeBytes {
    char Bytes[4];
    unsigned char Size;
  };
  bool EncodeChar(char32_t c, std::string& bytes) const;
  bool ConvertChar(char32_t c, std::string& bytes) const;

  std::string name_;
  Status usable_;
  iconv_t decoder_ = reinterpret_cast<iconv_t>(-1);
  iconv_t encoder_ = reinterpret_cast<iconv_t>(-1);
  // Where the C library decodes the code page but cannot encode it (the
  // browser's): the decoder's table read backwards, shared by all codecs.
  const ReverseCodes* reverse_ = nullptr;
  // Characters converted so far and the double-byte codes read so far (lead
  // byte << 8 | trail byte) that decode to a character writing back to them.
  mutable std::unordered_map<char32_t, CodeBytes> encoded_;
  mutable std::unordered_map<std::uint16_t, char32_t> decodedPairs_;
};

// Appends the UTF-8 form of a code point.
void AppendUtf8(char32_t c, std::string& out);

}  // namespace vz
