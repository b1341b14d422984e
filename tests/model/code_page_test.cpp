#include "model/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace vz {
namespace {

std::string Encoded(const TextCodec& codec, const std::string& utf8) {
  std::string bytes;
  const Status encoded = codec.Encode(utf8, bytes);
  EXPECT_TRUE(encoded.Ok()) << encoded.Error();
  return bytes;
}

TEST(CodePage, ChineseTextUsesTheDoubleByteCodes) {
  struct Case {
    const char* page;
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"GB18030", "中文", "\xD6\xD0\xCE\xC4"},
      {"GB18030", "A点,1,2", "A\xB5\xE3,1,2"},
      {"GB18030", "€", "\xA2\xE3"},
      {"GB18030", "😀", "\x94\x39\xFC\x36"},  // four-byte form, beyond GBK
      {"BIG5", "中文", "\xA4\xA4\xA4\xE5"},
      {"BIG5", "", ""},
  };
  for (const Case& c : cases) {
    TextCodec codec(CodePage{c.page});
    ASSERT_EQ(codec.Usable().Error(), "");
    EXPECT_EQ(Encoded(codec, c.utf8), c.bytes) << c.page << " " << c.utf8;
    EXPECT_EQ(codec.Decode(c.bytes), c.utf8) << c.page << " " << c.utf8;
  }
}

TEST(CodePage, UndecodableBytesSurviveARoundTrip) {
  TextCodec codec(CodePage{});
  const std::string cases[] = {
      "\x80",                  // the old Windows euro byte, not GB18030
      "\xFF\xFE",              // never valid
      "ok\x81",                // lead byte cut off at the end
      "\x81\x30",              // four-byte form cut short
      "\xD6\xD0\xFF\xCE\xC4",  // damage between good characters
  };
  for (const std::string& bytes : cases) {
    const std::string text = codec.Decode(bytes);
    EXPECT_EQ(Encoded(codec, text), bytes);
  }
  std::string expected;
  AppendUtf8(kRawByteBase + 0x80, expected);
  EXPECT_EQ(codec.Decode("\x80"), expected);
}

TEST(CodePage, TheRawByteCharactersThemselvesDoNotCollide) {
  // A file may genuinely hold the code of a character from the range used for
  // raw bytes; it must still come back as the same bytes.
  TextCodec codec(CodePage{});
  std::string utf8;
  AppendUtf8(kRawByteBase + 0x41, utf8);
  std::string bytes;
  ASSERT_TRUE(codec.Encode(utf8, bytes).Ok());
  ASSERT_EQ(bytes.size(), 1u) << "raw-byte characters write their byte";
  const std::string genuine = "\xFE\x39\xFE\x39";  // some four-byte code
  EXPECT_EQ(Encoded(codec, codec.Decode(genuine)), genuine);
}

TEST(CodePage, CharactersTheCodePageLacksAreAnErrorNotALoss) {
  TextCodec big5(CodePage{"BIG5"});
  std::string bytes;
  const Status lacking = big5.Encode("汉字", bytes);
  EXPECT_FALSE(lacking.Ok());
  EXPECT_NE(lacking.Error().find("U+6C49"), std::string::npos) << lacking.Error();
  EXPECT_NE(lacking.Error().find("BIG5"), std::string::npos) << lacking.Error();

  TextCodec gb(CodePage{});
  for (const std::string bad : {"\xC3", "\xED\xA0\x80", "\xC0\xAF", "\xF8\x88\x80\x80\x80"}) {
    const Status malformed = gb.Encode(bad, bytes);
    EXPECT_FALSE(malformed.Ok());
    EXPECT_EQ(malformed.Error(), "text is not valid UTF-8");
  }
}

TEST(CodePage, ACodecUsedForAWholeFileConvertsAsAFreshOneDoes) {
  // One codec converts every string of a file and keeps what it converted;
  // each character, met again in any order, must give the bytes a codec of
  // its own gives, and a character the page lacks must stay an error.
  for (const char* page : {"GB18030", "BIG5"}) {
    TextCodec shared(CodePage{page});
    for (int round = 0; round < 2; ++round) {
      for (char32_t c = 0x4E00; c < 0x5200; c += 3) {
        std::string utf8;
        AppendUtf8(c, utf8);
        TextCodec fresh(CodePage{page});
        std::string expected, bytes;
        const bool encodable = fresh.Encode(utf8, expected).Ok();
        ASSERT_EQ(shared.Encode(utf8 + "A" + utf8, bytes).Ok(), encodable) << page << " " << utf8;
        if (!encodable) continue;
        EXPECT_EQ(bytes, expected + "A" + expected) << page << " " << utf8;
        EXPECT_EQ(shared.Decode(expected + "\xFF" + expected), fresh.Decode(expected + "\xFF" + expected))
            << page << " " << utf8;
      }
    }
  }
}

TEST(CodePage, UnknownOrNonAsciiCodePagesAreRefused) {
  EXPECT_NE(TextCodec(CodePage{"NO-SUCH-PAGE"}).Usable().Error(), "");
  EXPECT_NE(TextCodec(CodePage{"UTF-16LE"}).Usable().Error(), "");
}

}  // namespace
}  // namespace vz
