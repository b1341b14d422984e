// Piece library bytes: the entry layout, the scan's stopping rules, adding
// and removing pieces, the older layout and damaged files.
#include "model/piece_library_file.h"

#include <gtest/gtest.h>

#include <string>

#include "model/pattern_file.h"
#include "sample_drawing.h"

namespace vz {
namespace {

using testing::Point;
using testing::SampleDrawing;

// One codec for the default code page is built on first use and shared by every helper and test.
const TextCodec& Codec() {
  static const TextCodec codec{CodePage{}};
  return codec;
}

// A one-shape drawing: a filled polygon with VertexCount 4. Its vertex list starts with a header
// vertex at 0,0, then the four corners of a unit square with its top-left at (left, top). The id
// lets otherwise equal squares differ.
Drawing Square(float left, float top, std::int16_t id = 1) {
  Drawing d = MakeBlankDrawing();
  Shape s;
  s.Id = id;
  s.Kind = kPolygon;
  s.VertexCount = 4;
  s.Vertices = {Point("", 0, 0), Point("", left, top), Point("", left + 1, top),
                Point("", left + 1, top - 1), Point("", left, top - 1)};
  s.FillColor = 0x00FFAA00;
  d.Shapes.push_back(s);
  d.ShapeCount = 1;
  return d;
}

// A piece that holds only a label and no shapes; the scan still counts it as a piece.
Drawing LabelPiece(const std::string& text) {
  Drawing d = MakeBlankDrawing();
  TextLabel label;
  label.Id = 1;
  label.FontSize = 240;
  label.Text = text;
  d.Labels.push_back(label);
  d.LabelCount = 1;
  return d;
}

// The drawing is taken by value, so setting the mark leaves the caller's copy alone. A failed
// encode is recorded, but whatever was written is still returned.
std::string Entry(Drawing d, std::int16_t mark) {
  d.PieceMark = mark;
  ByteWriter out;
  EXPECT_TRUE(EncodePieceEntry(d, Codec(), out).Ok());
  return out.Buffer();
}

// A library as StorePiece leaves it after storing each piece in turn.
std::string Stored(const std::vector<Drawing>& pieces) {
  std::string bytes;
  for (const Drawing& piece : pieces) {
    // Each store rescans the bytes built so far, so AppendPiece always sees the marks the previous
    // store left.
    const Result<std::string> next = AppendPiece(bytes, ScanLibraryBytes(bytes, Codec()), piece,
                                                 Codec());
    EXPECT_TRUE(next.Ok()) << next.Error();
    bytes = *next;
  }
  return bytes;
}

// Lists each entry's PieceMark in file order.
std::vector<std::int16_t> Marks(std::string_view bytes) {
  std::vector<std::int16_t> marks;
  for (const LibraryEntry& e : SplitLibraryEntries(bytes, Codec()).Entries)
    marks.push_back(e.Record.PieceMark);
  return marks;
}

// The older layout shows as a negative label count; in a blank entry it
// lies behind the count copies, the mark, the shapes and the groups.
std::string OldLayoutEntry() {
  std::string entry = Entry(MakeBlankDrawing(), kPieceMarkMore);
  // The offset sums to 58. Writing FF FF over those two bytes makes the 16-bit label count read as
  // -1.
  const std::size_t labelCount = 4 + 4 + (10 + 22) + 2 + (10 + 6);
  entry[labelCount] = '\xFF';
  entry[labelCount + 1] = '\xFF';
  return entry;
}

TEST(PieceLibraryFile, EntryIsTheCountCopiesThenTheRecord) {
  Drawing piece = SampleDrawing();
  piece.PieceMark = kPieceMarkLast;
  const std::string entry = Entry(piece, kPieceMarkLast);
  const Result<std::string> pattern = EncodePattern(kPatternVersion, piece);
  ASSERT_TRUE(pattern.Ok());
  // The entry opens with four bytes of count copies, 2 and then 1 as 16-bit values low byte first
  // for the sample.
  EXPECT_EQ(entry.substr(0, 4), std::string("\x02\x00\x01\x00", 4));
  EXPECT_EQ(entry.substr(4), pattern->substr(2));  // the record as a pattern file holds it

  // A blank entry: four zero bytes, then the 102 bytes of the blank record.
  const std::string blank = BlankPieceEntry(Codec());
  // 106 = 4 count-copy bytes + the 102-byte blank record. Both count copies and the start of the
  // record are zero.
  EXPECT_EQ(blank.size(), 106u);
  EXPECT_EQ(blank.substr(0, 8), std::string(8, '\0'));

  ByteReader in(entry);
  const Result<Drawing> back = DecodePieceEntry(in, Codec());
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(*back, piece);
  // Decoding consumes exactly one entry and nothing more, so entries can be read back to back.
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(PieceLibraryFile, ThreeStoredPiecesAreMarkedAndIndexed) {
  const std::string bytes = Stored({Square(-5, 5), LabelPiece("三角形"), Square(0, 0)});
  // Every stored piece but the newest carries mark 1, and the newest carries 999.
  EXPECT_EQ(Marks(bytes), (std::vector<std::int16_t>{1, 1, 999}));

  const LibraryScan scan = ScanLibraryBytes(bytes, Codec());
  // Offsets are 1-based. The first piece is at 1 and each next piece at the previous offset plus
  // the previous entry's size. For example, a 150-byte first entry puts the second piece at 151.
  const std::int32_t p2 = 1 + static_cast<std::int32_t>(Entry(Square(-5, 5), 1).size());
  const std::int32_t p3 = p2 + static_cast<std::int32_t>(Entry(LabelPiece("三角形"), 1).size());
  // Slot 0 holds the piece count, then one offset per piece, then the end slot, which is the file
  // size plus 1.
  EXPECT_EQ(scan.PieceOffsets,
            (std::vector<std::int32_t>{3, 1, p2, p3, static_cast<std::int32_t>(bytes.size()) + 1}));
  EXPECT_EQ(scan.End, LibraryEnd::kLastMark);

  const Result<Drawing> label = PieceAt(bytes, scan, 2, Codec());
  ASSERT_TRUE(label.Ok()) << label.Error();
  EXPECT_EQ(label->Labels[1].Text, "三角形");
  // Pieces are numbered from 1 to the count, so 0 and 4 are refused.
  EXPECT_FALSE(PieceAt(bytes, scan, 4, Codec()).Ok());
  EXPECT_FALSE(PieceAt(bytes, scan, 0, Codec()).Ok());
}

TEST(PieceLibraryFile, ScanStopsAtTheMarkABlankEntryOrTheEnd) {
  const std::string a = Entry(Square(0, 0), kPieceMarkMore);
  const std::string last = Entry(Square(1, 1), kPieceMarkLast);
  const std::string blank = BlankPieceEntry(Codec());
  struct Case {
    const char* name;
    std::string bytes;
    int pieces;
    LibraryEnd end;
  } cases[] = {
      {"empty file", "", 0, LibraryEnd::kFileEnd},
      {"only a blank entry", blank, 0, LibraryEnd::kBlankEntry},
      {"a blank entry hides what follows", blank + last, 0, LibraryEnd::kBlankEntry},
      {"stale entries behind the mark", a + last + a + a, 2, LibraryEnd::kLastMark},
      {"unmarked pieces up to the end", a + a, 2, LibraryEnd::kFileEnd},
      {"one stray byte behind", a + "x", 1, LibraryEnd::kFileEnd},
      {"a blank entry ends the pieces", a + blank + a, 1, LibraryEnd::kBlankEntry},
      {"a label alone is a piece", Entry(LabelPiece("A"), 999), 1, LibraryEnd::kLastMark},
      {"garbage after a piece", a + "garbage!", 1, LibraryEnd::kDamaged},
      {"garbage alone", "not a library", 0, LibraryEnd::kDamaged},
      {"older layout after a piece", a + OldLayoutEntry(), 1, LibraryEnd::kOldLayout},
      {"older layout first", OldLayoutEntry() + a, 0, LibraryEnd::kOldLayout},
  };
  // Whatever way the scan stops, PieceOffsets has two more slots than there are pieces, for the
  // count and the end. Every counted piece must decode.
  for (const Case& c : cases) {
    const LibraryScan scan = ScanLibraryBytes(c.bytes, Codec());
    EXPECT_EQ(scan.PieceCount(), c.pieces) << c.name;
    EXPECT_EQ(scan.End, c.end) << c.name;
    EXPECT_EQ(scan.PieceOffsets.size(), static_cast<std::size_t>(c.pieces) + 2) << c.name;
    for (int k = 1; k <= scan.PieceCount(); ++k)
      EXPECT_TRUE(PieceAt(c.bytes, scan, k, Codec()).Ok()) << c.name << " piece " << k;
  }
}

// Every prefix must count exactly the pieces that end at or before the cut, and nothing of a piece
// the cut splits.
TEST(PieceLibraryFile, TruncatedLibraryKeepsTheWholePiecesBeforeTheCut) {
  const std::string bytes = Stored({Square(-5, 5), SampleDrawing(), LabelPiece("尾")});
  const LibraryScan whole = ScanLibraryBytes(bytes, Codec());
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    const std::string_view prefix(bytes.data(), cut);
    const LibraryScan scan = ScanLibraryBytes(prefix, Codec());
    int complete = 0;
    for (int k = 1; k <= 3; ++k)
      if (static_cast<std::size_t>(whole.PieceOffsets[k + 1]) - 1 <= cut) complete = k;
    ASSERT_EQ(scan.PieceCount(), complete) << "cut at " << cut;
  }
}

// Removing a piece must give the same bytes as storing the remaining pieces afresh. The new last
// piece gets mark 999, the file gets shorter, and the later pieces move down.
TEST(PieceLibraryFile, RemovingMovesLaterPiecesDownAndShortensTheFile) {
  const Drawing first = Square(-5, 5, 1), middle = LabelPiece("中"), last = Square(3, 3, 7);
  const std::string bytes = Stored({first, middle, last});
  const LibraryScan scan = ScanLibraryBytes(bytes, Codec());

  struct Case {
    const char* name;
    int removed;
    std::vector<Drawing> left;
  } cases[] = {
      {"first", 1, {middle, last}},
      {"middle", 2, {first, last}},
      {"last", 3, {first, middle}},
  };
  for (const Case& c : cases) {
    const Result<std::string> after = RemovePiece(bytes, scan, c.removed, Codec());
    ASSERT_TRUE(after.Ok()) << c.name << ": " << after.Error();
    // Reopened, the library holds the others in order, the new last marked.
    EXPECT_EQ(*after, Stored(c.left)) << c.name;
    const LibraryScan reopened = ScanLibraryBytes(*after, Codec());
    EXPECT_EQ(reopened.PieceCount(), 2) << c.name;
    EXPECT_EQ(reopened.End, LibraryEnd::kLastMark) << c.name;
  }

  // Removing the only piece leaves one blank entry rather than an empty file.
  const std::string one = Stored({first});
  const Result<std::string> emptied = RemovePiece(one, ScanLibraryBytes(one, Codec()), 1, Codec());
  ASSERT_TRUE(emptied.Ok());
  EXPECT_EQ(*emptied, BlankPieceEntry(Codec()));
  EXPECT_EQ(ScanLibraryBytes(*emptied, Codec()).End, LibraryEnd::kBlankEntry);
  // The next piece stored goes to the start again.
  const Result<std::string> refilled =
      AppendPiece(*emptied, ScanLibraryBytes(*emptied, Codec()), middle, Codec());
  ASSERT_TRUE(refilled.Ok());
  EXPECT_EQ(*refilled, Stored({middle}));

  // Indexes outside 1 to 3 are refused.
  EXPECT_FALSE(RemovePiece(bytes, scan, 4, Codec()).Ok());
  EXPECT_FALSE(RemovePiece(bytes, scan, 0, Codec()).Ok());
}

// The new piece goes right after the entry marked last. That entry's mark drops to kPieceMarkMore,
// the new one is marked last, and the stale copies behind the old mark are dropped.
TEST(PieceLibraryFile, AStoreOverwritesStaleEntriesBehindTheMark) {
  const std::string a = Entry(Square(0, 0), kPieceMarkMore);
  const std::string bytes = a + Entry(Square(1, 1), kPieceMarkLast) + a + a;
  const Drawing added = LabelPiece("新");
  const Result<std::string> after =
      AppendPiece(bytes, ScanLibraryBytes(bytes, Codec()), added, Codec());
  ASSERT_TRUE(after.Ok());
  EXPECT_EQ(*after, a + Entry(Square(1, 1), kPieceMarkMore) + Entry(added, kPieceMarkLast));
}

// An old-layout entry or garbage after a piece blocks both edits. The older layout gives
// kOldLayout and garbage gives kFailed.
TEST(PieceLibraryFile, LibrariesWithUnreadableEntriesAreNotChanged) {
  const std::string a = Entry(Square(0, 0), kPieceMarkMore);
  for (const std::string& bytes : {a + OldLayoutEntry(), a + "garbage!"}) {
    const LibraryScan scan = ScanLibraryBytes(bytes, Codec());
    const Result<std::string> added = AppendPiece(bytes, scan, Square(2, 2), Codec());
    const Result<std::string> removed = RemovePiece(bytes, scan, 1, Codec());
    EXPECT_FALSE(added.Ok());
    EXPECT_FALSE(removed.Ok());
    const StatusCode expected =
        scan.End == LibraryEnd::kOldLayout ? StatusCode::kOldLayout : StatusCode::kFailed;
    EXPECT_EQ(added.Failure().Code(), expected);
    EXPECT_EQ(removed.Failure().Code(), expected);
  }
}

TEST(PieceLibraryFile, ATableThatNoLongerFitsTheFileIsRefused) {
  const std::string bytes = Stored({Square(0, 0), Square(1, 1), Square(2, 2)});
  const LibraryScan scan = ScanLibraryBytes(bytes, Codec());
  // The scan comes from the three-piece library, so its offset for piece 3 lies past the end of
  // these two-piece bytes.
  const std::string shorter = Stored({Square(0, 0), Square(1, 1)});
  EXPECT_FALSE(PieceAt(shorter, scan, 3, Codec()).Ok());
  EXPECT_FALSE(AppendPiece(shorter, scan, Square(3, 3), Codec()).Ok());
  EXPECT_FALSE(RemovePiece(shorter, scan, 1, Codec()).Ok());
  // Same length, different contents: the entries no longer end where listed.
  const std::string other = Stored({LabelPiece("abc"), Square(0, 0), Square(1, 1)});
  EXPECT_FALSE(RemovePiece(other, scan, 1, Codec()).Ok());
}

// Splitting and joining must give back the exact bytes, including a blank entry, a trailing tail
// and input that does not parse.
TEST(PieceLibraryFile, SplitAndJoinGiveBackTheSameBytes) {
  const std::string a = Entry(SampleDrawing(), kPieceMarkMore);
  const std::string cases[] = {
      "", a, a + Entry(Square(1, 1), 999) + a + "tail", BlankPieceEntry(Codec()) + a, "junk",
  };
  for (const std::string& bytes : cases) {
    const LibraryEntries split = SplitLibraryEntries(bytes, Codec());
    const Result<std::string> joined = JoinLibraryEntries(split, Codec());
    ASSERT_TRUE(joined.Ok()) << joined.Error();
    EXPECT_EQ(*joined, bytes);
  }
  // Bytes that do not parse as an entry stay in Trailing, and Stop carries the failure that ended
  // the split.
  EXPECT_EQ(SplitLibraryEntries(a + "tail", Codec()).Trailing, "tail");
  EXPECT_FALSE(SplitLibraryEntries(a + "tail", Codec()).Stop.Ok());
}

}  // namespace
}  // namespace vz
