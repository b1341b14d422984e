// The folder choosers' places and path field.
#include "document/folder_places.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../model/temp_folder.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

// Each case resolves typed text with the temp root passed for both later arguments, so a bare name
// such as "lessons" and a leading "~" both land under the root. A folder yields that folder and an
// empty file name, a file yields its parent folder and its name, and a path that names nothing
// yields Found false with an empty folder and name. Trailing slashes, surrounding spaces and
// quotes, a trailing newline, file URLs with or without localhost, percent escapes and ".." steps
// are all accepted.
TEST(TypedPathTest, FoldersFilesAndWhatATeacherPastes) {
  testing::TempFolder root;
  // The space in "week 2" is needed by the tilde case and by the file URL case, whose "%20" must
  // decode back to this folder.
  fs::create_directories(root.File("lessons/week 2"));
  testing::WriteBytes(root.File("lessons/a.vzl"), "x");
  const struct {
    std::string Typed;
    std::string Folder, File;
    bool Found;
  } cases[] = {
      {root.File("lessons"), root.File("lessons"), "", true},
      {root.File("lessons/"), root.File("lessons"), "", true},
      {root.File("lessons/a.vzl"), root.File("lessons"), "a.vzl", true},
      {"  '" + root.File("lessons/a.vzl") + "'\n", root.File("lessons"), "a.vzl", true},
      {"lessons", root.File("lessons"), "", true},  // beside the folder on show
      {"~/lessons/week 2", root.File("lessons/week 2"), "", true},
      {"~", root.Path(), "", true},
      {"file://" + root.File("lessons/week%202"), root.File("lessons/week 2"), "", true},
      {"file://localhost" + root.File("lessons/a.vzl"), root.File("lessons"), "a.vzl", true},
      {root.File("lessons/../lessons/a.vzl"), root.File("lessons"), "a.vzl", true},
      {root.File("gone"), "", "", false},
  };
  for (const auto& c : cases) {
    const TypedPath typed = ResolveTypedPath(c.Typed, root.Path(), root.Path());
    EXPECT_EQ(typed.Found, c.Found) << c.Typed;
    EXPECT_EQ(typed.Folder, c.Folder) << c.Typed;
    EXPECT_EQ(typed.FileName, c.File) << c.Typed;
  }
  // A path that names nothing is given back as understood, for the message.
  EXPECT_EQ(ResolveTypedPath("gone", root.File("lessons"), "").Path, root.File("lessons/gone"));
  // Text made only of whitespace resolves to an empty path, not to the folder on show.
  EXPECT_TRUE(ResolveTypedPath(" \t", root.Path(), root.Path()).Path.empty());
}

// The standard folders are given as home, documents, pictures and desktop; the pictures folder is
// never created, so it must be left out. The last-used folder comes at the end of the list.
TEST(FolderPlacesTest, ExistingFoldersInTheScriptWithTheLastOneOnce) {
  testing::TempFolder root;
  for (const char* sub : {"Documents", "Desktop", "lessons"}) fs::create_directory(root.File(sub));
  const StandardFolders folders{root.Path(), root.File("Documents"), root.File("Pictures"),
                                root.File("Desktop")};
  // Caption and folder are joined into one string so that a single comparison checks both values
  // and their order.
  auto captions = [](const std::vector<FolderPlace>& places) {
    std::vector<std::string> shown;
    for (const FolderPlace& place : places) shown.push_back(place.Caption + " " + place.Folder);
    return shown;
  };
  // No pictures folder on this desktop: it is not offered.
  EXPECT_EQ(captions(FolderPlaces(folders, root.File("lessons"), Script::Simplified)),
            (std::vector<std::string>{"个人文件夹 " + root.Path(),
                                      "文档 " + root.File("Documents"),
                                      "桌面 " + root.File("Desktop"),
                                      "上次用的文件夹 " + root.File("lessons")}));
  // The last folder is one of the others: it is not listed twice.
  EXPECT_EQ(captions(FolderPlaces(folders, root.File("Documents/"), Script::Traditional)),
            (std::vector<std::string>{"個人文件夾 " + root.Path(),
                                      "文檔 " + root.File("Documents"),
                                      "桌面 " + root.File("Desktop")}));
  // A last-used folder that does not exist adds no entry, which leaves the three existing standard
  // folders.
  EXPECT_EQ(FolderPlaces(folders, root.File("gone"), Script::Simplified).size(), 3u);
}

}  // namespace
}  // namespace vz
