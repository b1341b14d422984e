// Where the program finds its music folder `mid` and its handbook, which
// desktop calculator it starts and whether a browser can show the handbook.
//
// The folders are looked for next to the executable first (a build tree or
// an unpacked copy, as on the original platform), then in the installed data
// folder <prefix>/share/vzkit, found relative to <prefix>/bin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "texts/text_tables.h"

namespace vz {

// Folders that may hold `mid` and `HandBook`, in the order they are tried.
std::vector<std::string> ProgramFolderCandidates(const std::string& executableFolder);

// The first candidate holding `mid` or `HandBook`; the executable's folder
// when none does. No trailing separator.
std::string ProgramFolder(const std::string& executableFolder,
                          const std::function<bool(const std::string&)>& isFolder);

// The handbook's first page in the script: HTML, opened by the desktop's
// browser.
std::string HandbookPath(const std::string& programFolder, Script script);
std::string MusicFolder(const std::string& programFolder);

// Whether the desktop has a program to show the handbook's web page: a
// browser the desktop's opener (xdg-open) would try is on the search path
// (the first one $BROWSER names, x-www-browser, firefox, chromium, ...), or
// one of the desktop's MIME tables (mimeapps.list, mimeinfo.cache, given by
// their texts) names an application for text/html.
bool DesktopCanShowHtml(const std::string& searchPath, const std::string& browserVariable,
                        const std::vector<std::string>& mimeTables,
                        const std::function<bool(const std::string&)>& isExecutable);

// Desktop calculators, most common first.
const std::vector<std::string>& CalculatorCandidates();

// The full path of the first calculator found on the search path, or "".
std::string FindCalculator(const std::string& searchPath,
                           const std::function<bool(const std::string&)>& isExecutable);

}  // namespace vz

namespace vz {

// Rows of the music list Combo1: "None", then the file names of the music
// folder in passes (*.mid, *.wav, *.mp3, *.wma, then *.ogg, the recorder's
// other format; letter case ignored), each pass in listing order.
std::vector<std::string> MusicListRows(const std::vector<std::string>& folderListing);

}  // namespace vz
