#include "model/code_page.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>

#include "model/gb18030_four_byte.h"

namespace vz {
namespace {

const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

char32_t ReadUtf32Le(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<char32_t>(u[0] | (u[1] << 8) | (u[2] << 16) | (u[3] << 24));
}

bool IsRawByteChar(char32_t c) { return c >= kRawByteBase && c <= kRawByteBase + 0xFF; }

// Reads one code point from UTF-8, rejecting overlong forms, surrogates and
// values above U+10FFFF. Advances `pos` on success.
bool NextUtf8(std::string_view s, std::size_t& pos, char32_t& c) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    c = lead;
    ++pos;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07, min = 0x10000;
  } else {
    return false;
  }
  if (pos + extra >= s.size()) return false;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return false;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  pos += extra + 1;
  return true;
}

std::string CharName(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

// One character decoded from exactly these bytes, or 0.
char32_t DecodeWhole(iconv_t decoder, const std::string& bytes) {
  char* inPtr = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char out[8];
  char* outPtr = out;
  std::size_t outLeft = sizeof out;
  iconv(decoder, nullptr, nullptr, nullptr, nullptr);
  if (iconv(decoder, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
      inLeft != 0 || outLeft != 4) {
    return 0;
  }
  return ReadUtf32Le(out);
}

// Every double-byte sequence decoded once; the first sequence of a character
// is its encoding. GB18030's four-byte codes are found when first needed
// (model/gb18030_four_byte.h).
const ReverseCodes& ReverseTable(const std::string& name, iconv_t decoder) {
  static std::map<std::string, ReverseCodes> tables;
  auto found = tables.find(name);
  if (found != tables.end()) return found->second;
  ReverseCodes& codes = tables[name];
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const std::string bytes{char(lead), char(trail)};
      const char32_t c = DecodeWhole(decoder, bytes);
      if (c >= 0x80 && codes.TwoByte.emplace(c, bytes).second) codes.Sorted.push_back(c);
    }
  }
  std::sort(codes.Sorted.begin(), codes.Sorted.end());
  return codes;
}

bool IsGb18030(const std::string& name) { return name == "GB18030"; }

}  // namespace

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

TextCodec::TextCodec(const CodePage& page) : name_(page.Name) {
  decoder_ = iconv_open("UTF-32LE", name_.c_str());
  encoder_ = iconv_open(name_.c_str(), "UTF-32LE");
  if (decoder_ != kNoHandle && encoder_ == kNoHandle) {
    reverse_ = &ReverseTable(name_, decoder_);
    if (reverse_->TwoByte.empty()) reverse_ = nullptr;
  }
  if (decoder_ == kNoHandle || (encoder_ == kNoHandle && reverse_ == nullptr)) {
    usable_ = Status::Failure("unknown code page \"" + name_ + "\"");
    return;
  }
  // Bytes below 0x80 are copied without the converter, which is only right
  // for code pages that keep ASCII as it is.
  for (char32_t c = 0x20; c < 0x7F; ++c) {
    std::string bytes;
    if (!EncodeChar(c, bytes) || bytes.size() != 1 || static_cast<char32_t>(bytes[0]) != c) {
      usable_ = Status::Failure("code page \"" + name_ + "\" does not keep ASCII text as it is");
      return;
    }
  }
}

TextCodec::~TextCodec() {
  if (decoder_ != kNoHandle) iconv_close(decoder_);
  if (encoder_ != kNoHandle) iconv_close(encoder_);
}

bool TextCodec::EncodeChar(char32_t c, std::string& bytes) const {
  if (c < 0x80 && encoder_ == kNoHandle) {
    bytes += static_cast<char>(c);
    return true;
  }
  if (const auto found = encoded_.find(c); found != encoded_.end()) {
    bytes.append(found->second.Bytes, found->second.Size);
    return true;
  }
  const std::size_t start = bytes.size();
  if (!ConvertChar(c, bytes)) return false;
  // Only the code page's own forms (at most four bytes) are kept.
  const std::size_t size = bytes.size() - start;
  if (size <= 4) {
    CodeBytes code{};
    bytes.copy(code.Bytes, size, start);
    code.Size = static_cast<unsigned char>(size);
    encoded_.emplace(c, code);
  }
  return true;
}

bool TextCodec::ConvertChar(char32_t c, std::string& bytes) const {
  if (encoder_ == kNoHandle) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
      return true;
    }
    if (reverse_ == nullptr) return false;
    if (const auto found = reverse_->TwoByte.find(c); found != reverse_->TwoByte.end()) {
      bytes += found->second;
      return true;
    }
    if (IsGb18030(name_) && c < 0x10000) {
      const std::string four = Gb18030FourByteCode(decoder_, reverse_->Sorted, c);
      bytes += four;
      return !four.empty();
    }
    if (IsGb18030(name_) && c >= 0x10000 && c <= 0x10FFFF) {
      std::uint32_t n = c - 0x10000;
      const char b4 = char(0x30 + n % 10);
      n /= 10;
      const char b3 = char(0x81 + n % 126);
      n /= 126;
      const char b2 = char(0x30 + n % 10);
      const char b1 = char(0x90 + n / 10);
      bytes += {b1, b2, b3, b4};
      return true;
    }
    return false;
  }
  char in[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 24) & 0xFF)};
  char out[16];
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = sizeof in;
  std::size_t outLeft = sizeof out;
  iconv(encoder_, nullptr, nullptr, nullptr, nullptr);
  if (iconv(encoder_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    return false;
  }
  // Flush any shift state so the character stands on its own.
  if (iconv(encoder_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    return false;
  }
  bytes.append(out, outPtr);
  return true;
}

std::string TextCodec::Decode(std::string_view bytes) const {
  std::string text;
  text.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[pos]);
    if (byte < 0x80 || decoder_ == kNoHandle) {
      AppendUtf8(byte < 0x80 ? byte : kRawByteBase + byte, text);
      ++pos;
      continue;
    }
    // A double-byte code met before is looked up; one whose second byte is
    // a digit may be the start of a four-byte code and is always converted.
    const bool pair = pos + 1 < bytes.size() && !(bytes[pos + 1] >= '0' && bytes[pos + 1] <= '9');
    const auto key = static_cast<std::uint16_t>(
        pair ? (byte << 8) | static_cast<unsigned char>(bytes[pos + 1]) : 0);
    if (pair) {
      if (const auto found = decodedPairs_.find(key); found != decodedPairs_.end()) {
        AppendUtf8(found->second, text);
        pos += 2;
        continue;
      }
    }
    // One character at a time: an output room of one UTF-32 unit tells how
    // many input bytes that character took.
    char* inPtr = const_cast<char*>(bytes.data() + pos);
    std::size_t inLeft = bytes.size() - pos;
    char out[4];
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    iconv(decoder_, nullptr, nullptr, nullptr, nullptr);
    iconv(decoder_, &inPtr, &inLeft, &outPtr, &outLeft);
    const std::size_t used = (bytes.size() - pos) - inLeft;
    bool ok = used > 0 && outLeft == 0;
    char32_t c = ok ? ReadUtf32Le(out) : 0;
    if (ok) {
      // Keep the character only when it writes back to exactly these bytes;
      // otherwise reading and writing again would change the file.
      std::string again;
      ok = !IsRawByteChar(c) && EncodeChar(c, again) && std::string_view(again) == bytes.substr(pos, used);
    }
    if (ok) {
      // A stateless code page decodes a complete code the same wherever it
      // stands, so what two bytes gave once they give again.
      if (pair && used == 2) decodedPairs_.emplace(key, c);
      AppendUtf8(c, text);
      pos += used;
    } else {
      AppendUtf8(kRawByteBase + byte, text);
      ++pos;
    }
  }
  return text;
}

Status TextCodec::Encode(std::string_view utf8, std::string& bytes) const {
  bytes.clear();
  return EncodeAppend(utf8, bytes);
}

Status TextCodec::EncodeAppend(std::string_view utf8, std::string& bytes) const {
  bytes.reserve(bytes.size() + utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      // ASCII runs are copied whole.
      std::size_t end = pos + 1;
      while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80) ++end;
      bytes.append(utf8.data() + pos, end - pos);
      pos = end;
      continue;
    }
    char32_t c = 0;
    if (!NextUtf8(utf8, pos, c)) return Status::Failure("text is not valid UTF-8");
    if (IsRawByteChar(c)) {
      bytes += static_cast<char>(c - kRawByteBase);
    } else if (!EncodeChar(c, bytes)) {
      std::string shown;
      AppendUtf8(c, shown);
      return Status::Failure("character " + CharName(c) + " (" + shown +
                             ") cannot be stored in code page " + name_);
    }
  }
  return {};
}

}  // namespace vz
