// Every numbered message box, by the number its text table keys it with
// (`vzkit play` prints the numbers, so they never change meaning). A message
// is shown by its name: ShowMessage(voice, kLockedMessage).
#pragma once

namespace vz {

// clang-format off
#define VZ_MESSAGES(X)                                                            \
  X(kEmptyLibraryMessage, 1)        /* the library has no piece */               \
  X(kNoPieceInMessage, 2)           /* the library file named before it */       \
  X(kNoLibraryOpenMessage, 3)                                                    \
  X(kDesignateFirstMessage, 4)      /* store: nothing designated */              \
  X(kLibraryEmptiedMessage, 5)      /* the last piece was deleted */             \
  X(kReallyDeletePieceMessage, 6)                                                \
  X(kSaveChangesMessage, 7)                                                      \
  X(kNeedBrowserMessage, 8)                                                      \
  X(kPickEdgeOrVertexMessage, 9)                                                 \
  X(kChooseShapeMessage, 10)                                                     \
  X(kChooseAxisMessage, 11)                                                      \
  X(kPickSegmentMessage, 12)                                                     \
  X(kPickFigureMessage, 13)                                                      \
  X(kPickAngleVertexMessage, 14)                                                 \
  X(kPickPolylineOrArcMessage, 15)                                               \
  X(kMusicMissingMessage, 16)                                                    \
  X(kBadRecordNumberMessage, 17)                                                 \
  X(kPickPolylineVertexMessage, 18)                                              \
  X(kDriveNotReadyMessage, 19)      /* the folder named before it */             \
  X(kSolidCannotBeCutMessage, 20)                                                \
  X(kReadOnlyMessage, 21)                                                        \
  X(kSeeHandbookMessage, 22)        /* the handbook's path after it */           \
  X(kPictureMissingMessage, 23)                                                  \
  X(kEmptyCourseMessage, 24)                                                     \
  X(kNoPagesInMessage, 25)          /* the courseware named before it */         \
  X(kNoCourseNameMessage, 26)                                                    \
  X(kNoPagesMessage, 27)                                                         \
  X(kReallyDeletePageMessage, 28)                                                \
  X(kChoosePageMessage, 29)                                                      \
  X(kPageNotFoundMessage, 30)                                                    \
  X(kEmptyPageMessage, 31)                                                       \
  X(kDamagedPageMessage, 32)                                                     \
  X(kPageMovedMessage, 33)                                                       \
  X(kOldVersionMessage, 34)                                                      \
  X(kMissingOrEmptyMessage, 35)                                                  \
  X(kBadPictureMessage, 36)                                                      \
  X(kOldLibraryMessage, 37)                                                      \
  X(kSavingTakesTimeMessage, 38)                                                 \
  X(kNotDivisibleMessage, 39)                                                    \
  X(kChooseCircleMessage, 40)                                                    \
  X(kOnlyPolygonsChangeMessage, 41)                                              \
  X(kLockedMessage, 42)                                                          \
  X(kNotAProgramFileMessage, 47)                                                 \
  X(kFileMissingMessage, 48)        /* the file's path after it */               \
  X(kFileUnreadableMessage, 49)     /* the file's path after it */               \
  X(kNoCalculatorMessage, 50)       /* the calculators that would do after it */ \
  X(kNoBrowserMessage, 51)          /* the handbook's path after it */           \
  X(kPathNotFoundMessage, 52)       /* the typed path after it */               \
  X(kFileUnwritableMessage, 57)     /* the file's path after it */               \
  X(kDiskFullMessage, 58)           /* the file's path after it */               \
  X(kNotAFolderMessage, 59)         /* the path after it */
// clang-format on

enum MessageNumber : int {
  kNoMessage = 0,  // the caller's own words, in a box of their own
#define VZ_MESSAGE_NAME(name, number) name = number,
  VZ_MESSAGES(VZ_MESSAGE_NAME)
#undef VZ_MESSAGE_NAME
};

// Every named message, in number order.
inline constexpr MessageNumber kAllMessages[] = {
#define VZ_MESSAGE_ENTRY(name, number) name,
    VZ_MESSAGES(VZ_MESSAGE_ENTRY)
#undef VZ_MESSAGE_ENTRY
};

}  // namespace vz
