// Every small interface string, by the number its text table keys it with:
// UiText(script, kOpenPatternTitle). The symbols of the text tool are the one
// range looked up by arithmetic (SymbolText in symbol_keys.h).
#pragma once

namespace vz {

// clang-format off
#define VZ_UI_STRINGS(X)                                                         \
  X(kLibraryWord, 1)                /* the library frame's caption */           \
  X(kBlankPatternTitle, 2)          /* the title of a pattern without a file */ \
  X(kOpenLibraryTitle, 3)                                                       \
  X(kLibraryFilter, 4)                                                          \
  X(kPiecesOfSuffix, 5)                                                         \
  X(kNewPatternWord, 6)                                                         \
  X(kUnnamedWord, 7)                                                            \
  X(kRenamePointPrefix, 8)                                                      \
  X(kRenamePointSuffix, 9)                                                      \
  X(kMoveNamePrompt, 10)                                                        \
  X(kSaveFileTitle, 11)                                                         \
  X(kPatternFilter, 12)                                                         \
  X(kOpenPatternTitle, 13)          /* also the title of a named pattern */     \
  X(kIntroductionWord, 14)                                                      \
  X(kSegmentWord, 15)               /* 15-24 and 46: the measurement rows */    \
  X(kLengthWord, 16)                                                            \
  X(kCircleWord, 17)                                                            \
  X(kCircumferenceWord, 18)                                                     \
  X(kFigureWord, 19)                                                            \
  X(kAngleSign, 20)                                                             \
  X(kSizeWord, 21)                                                              \
  X(kDegreeSign, 22)                                                            \
  X(kAreaWord, 23)                                                              \
  X(kCurveWord, 24)                                                             \
  X(kOpenPictureTitle, 25)                                                      \
  X(kOpenVideoTitle, 26)                                                        \
  X(kOpenCourseTitle, 27)           /* also the title of a courseware page */   \
  X(kCourseFilter, 28)                                                          \
  X(kCourseWord, 29)                                                            \
  X(kCourseNamePrompt, 30)                                                      \
  X(kEditCourseTitle, 31)                                                       \
  X(kCourseSourceLabel, 32)                                                     \
  X(kPageSourceLabel, 33)                                                       \
  X(kCourseNameLabel, 34)                                                       \
  X(kPageCountLabel, 35)                                                        \
  X(kSaveButtonWord, 36)                                                        \
  X(kOpenButtonWord, 37)                                                        \
  X(kCloseButtonWord, 38)                                                       \
  X(kDeleteButtonWord, 39)                                                      \
  X(kAddButtonWord, 40)                                                         \
  X(kMovedAwaySuffix, 41)           /* after a page's path */                   \
  X(kOkWord, 42)                                                                \
  X(kCancelWord, 43)                                                            \
  X(kClearButtonWord, 44)                                                       \
  X(kPleaseWaitText, 45)                                                        \
  X(kDiameterWord, 46)                                                          \
  X(kSymbolMenuWord, 47)            /* the text boxes' submenu of symbols */    \
  X(kLoadingText, 50)                                                           \
  X(kPageCounterText, 51)           /* %1 the page, %2 how many */              \
  X(kAutoTurnPagesWord, 52)                                                     \
  X(kStopTurningPagesWord, 53)                                                  \
  X(kPlayAnimationWord, 54)                                                     \
  X(kStopAnimationWord, 55)                                                     \
  X(kHomePlace, 60)                 /* 60-64: the folder choosers' places */    \
  X(kDocumentsPlace, 61)                                                        \
  X(kPicturesPlace, 62)                                                         \
  X(kDesktopPlace, 63)                                                          \
  X(kLastFolderPlace, 64)                                                       \
  X(kPathFieldHint, 65)                                                         \
  X(kAutoPlayWord, 66)              /* the courseware's auto-play button */     \
  X(kStopAutoPlayWord, 67)                                                      \
  X(kViewMenuWord, 70)              /* 70-76: the view menu */                  \
  X(kZoomInWord, 71)                                                            \
  X(kZoomOutWord, 72)                                                           \
  X(kZoomToFitWord, 73)                                                         \
  X(kZoomToStartWord, 74)                                                       \
  X(kPresentWord, 75)                                                           \
  X(kLargeControlsWord, 76)                                                     \
  X(kPiecesAreaWord, 85)            /* 85-87: the lesson measurements' rows */  \
  X(kAngleSumWord, 86)                                                          \
  X(kShareWord, 87)                                                             \
  X(kDesktopOnlyTip, 88)            /* 88-93: the browser page's own words */   \
  X(kOkButton, 89)                                                              \
  X(kYesButton, 90)                                                             \
  X(kNoButton, 91)                                                              \
  X(kCancelButton, 92)                                                          \
  X(kOpenFileButton, 93)                                                        \
  X(kScreenRatioQuestion, 100)                                                  \
  X(kGridTip, 300)                  /* 300-332: the palette's tooltips */       \
  X(kUniformScaleTip, 301)                                                      \
  X(kVerticalScaleTip, 302)                                                     \
  X(kDeleteTip, 303)                                                            \
  X(kFrameTip, 304)                                                             \
  X(kHorizontalScaleTip, 305)                                                   \
  X(kDesignateTip, 306)                                                         \
  X(kCopyTip, 307)                                                              \
  X(kPolygonTip, 308)                                                           \
  X(kScissorsTip, 309)                                                          \
  X(kClearTip, 310)                                                             \
  X(kModifyTip, 311)                                                            \
  X(kSymmetryTip, 312)                                                          \
  X(kPolylineTip, 313)                                                          \
  X(kGroupTip, 314)                                                             \
  X(kRectangleTip, 315)                                                         \
  X(kCircleTip, 316)                                                            \
  X(kRegularPolygonTip, 317)                                                    \
  X(kVerticalShearTip, 318)                                                     \
  X(kHorizontalShearTip, 319)                                                   \
  X(kCuboidTip, 320)                                                            \
  X(kCylinderTip, 321)                                                          \
  X(kTextTip, 322)                                                              \
  X(kFlipUpsideDownTip, 323)                                                    \
  X(kFlipLeftRightTip, 324)                                                     \
  X(kToTopTip, 325)                                                             \
  X(kToBottomTip, 326)                                                          \
  X(kRotationCentreTip, 327)                                                    \
  X(kRotateTip, 328)                                                            \
  X(kObliqueScaleTip, 329)                                                      \
  X(kEdgeHorizontalTip, 330)                                                    \
  X(kEdgeVerticalTip, 331)                                                      \
  X(kLockTip, 332)                                                              \
  X(kCheckRatioWithGridText, 500)
// clang-format on

enum UiStringNumber : int {
  // No entry of VZ_UI_STRINGS uses 0, so kNoString never collides with a named string.
  kNoString = 0,
// Each X(name, number) pair of VZ_UI_STRINGS becomes the enumerator name = number. The same list
// also expands into kAllUiStrings below, so an entry added here gets both its name and its place
// in that array, and that array stays in number order only if the list does. A repeated name does
// not compile. A repeated number does compile, giving two names for one row, and FindNumbered then
// returns the first matching row for both. The numbers leave gaps (48-49, 56-59, 77-84, 94-99,
// 101-299 apart from the symbols, 333-499). The symbol range starts at 201 because
// kFirstSymbolString is 200 and codes start at 1.
#define VZ_UI_STRING_NAME(name, number) name = number,
  // The enumerator after the list sets its value explicitly to 200, so it does not continue from
  // 500. Symbol numbers 201..226 fall between 100 and 300, where no named string lies.
  VZ_UI_STRINGS(VZ_UI_STRING_NAME)
#undef VZ_UI_STRING_NAME
  // The text tool's symbols: Ctrl plus the letter with control code c types
  // string kFirstSymbolString + c.
  kFirstSymbolString = 200,
};

// Every named UI string, in number order (the symbols are not among them).
inline constexpr UiStringNumber kAllUiStrings[] = {
#define VZ_UI_STRING_ENTRY(name, number) name,
    VZ_UI_STRINGS(VZ_UI_STRING_ENTRY)
#undef VZ_UI_STRING_ENTRY
};

}  // namespace vz
