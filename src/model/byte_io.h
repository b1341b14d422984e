// Little-endian primitives over a byte buffer, as the program's files store
// them. The reader checks every read against the bytes left and sticks at the
// first failure, so a caller may read a run of fields and test once.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace vz {

// A float's bits and back. Not std::bit_cast: the browser build's C++
// library has none.
inline std::uint32_t FloatBits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
inline float FloatOfBits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes, std::size_t offset = 0)
      : bytes_(bytes), pos_(offset <= bytes.size() ? offset : bytes.size()) {}

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  bool Ok() const { return ok_; }

  bool ReadI16(std::int16_t& value) { return ReadRaw(value); }
  bool ReadI32(std::int32_t& value) { return ReadRaw(value); }
  bool ReadU16(std::uint16_t& value) { return ReadRaw(value); }
  bool ReadF32(float& value) {
    std::uint32_t bits = 0;
    if (!ReadRaw(bits)) return false;
    value = FloatOfBits(bits);
    return true;
  }
  bool ReadBytes(std::size_t count, std::string& out) {
    if (!ok_ || count > Remaining()) return ok_ = false;
    out.assign(bytes_.data() + pos_, count);
    pos_ += count;
    return true;
  }
  // True when the next bytes are `expected`; consumes nothing.
  bool LooksAt(std::string_view expected) const {
    return ok_ && bytes_.substr(pos_, expected.size()) == expected;
  }
  void Skip(std::size_t count) {
    if (count > Remaining())
      ok_ = false;
    else
      pos_ += count;
  }

 private:
  template <class T>
  bool ReadRaw(T& value) {
    if (!ok_ || sizeof(T) > Remaining()) return ok_ = false;
    unsigned char b[sizeof(T)];
    std::memcpy(b, bytes_.data() + pos_, sizeof(T));
    std::make_unsigned_t<T> v = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) v = static_cast<decltype(v)>((v << 8) | b[i]);
    value = static_cast<T>(v);
    pos_ += sizeof(T);
    return true;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

class ByteWriter {
 public:
  void I16(std::int16_t v) { Raw(static_cast<std::uint16_t>(v)); }
  void U16(std::uint16_t v) { Raw(v); }
  void I32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v)); }
  void F32(float v) { Raw(FloatBits(v)); }
  void Bytes(std::string_view b) { out_.append(b); }

  std::string& Buffer() { return out_; }

 private:
  template <class U>
  void Raw(U v) {
    char bytes[sizeof(U)];
    for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    out_.append(bytes, sizeof(U));
  }

  std::string out_;
};

}  // namespace vz
