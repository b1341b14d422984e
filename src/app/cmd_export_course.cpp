// `vzkit export-course FILE.vzc -o DIR [--size WxH] [--script simplified|traditional] [--live]`:
// the courseware as a web page, DIR/index.html (see course_export.h), its
// pages framed as `render` frames a pattern and its texts in the script of
// the settings; with --live, as a live lesson (course_live_export.h).
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "app/command_line.h"
#include "app/course_export.h"
#include "app/course_live_export.h"
#include "app/framing.h"
#include "app/render_setup.h"
#include "document/file_names.h"
#include "model/file_io.h"

namespace vz::app {

namespace {

int ExportLiveLesson(const std::string& path, const Course& course, Script script,
                     const std::string& folder, std::ostream& err) {
  std::error_code error;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
  const std::string site = FindWebSite(WebSiteCandidates(program, std::getenv("VZKIT_WEB_SITE")));
  if (site.empty()) {
    err << "vzkit export-course: --live needs the browser edition, which is not installed "
           "(bash scripts/build-web.sh builds it into build-web/site; VZKIT_WEB_SITE may name it)\n";
    return 1;
  }
  const LessonFiles lesson = CollectLessonFiles(path, course);
  for (const std::string& problem : lesson.Problems) err << "vzkit export-course: " << problem << "\n";
  if (const Status written = WriteLiveLesson(site, lesson, script, folder); !written.Ok()) {
    err << "vzkit export-course: " << written.Error() << "\n";
    return 1;
  }
  // As without --live: the lesson is written, and the exit code says that
  // something is missing.
  return lesson.Problems.empty() ? 0 : 1;
}

}  // namespace

int RunExportCourse(const Args& args, std::ostream&, std::ostream& err) {
  const CommandSpec& command = *FindCommand("export-course");
  const ParsedArgs parsed = ParseArgs(command, args);
  std::string problem = parsed.Error;
  if (problem.empty() && !parsed.Value("-o")) problem = "-o DIR is required";
  const ScreenSettings settings = UserScreenSettings();
  int width = StartWidthPixels(settings.ScreenRatio);
  int height = kStartHeightPixels;
  if (const auto size = parsed.Value("--size");
      problem.empty() && size && !ParseSize(*size, width, height)) {
    problem = "bad --size " + *size;
  }
  if (problem.empty() && static_cast<long long>(width) * height > 16'000'000)
    problem = "--size is too large";
  Script script = settings.Language;
  if (const auto name = parsed.Value("--script"); problem.empty() && name) {
    if (*name == "simplified") {
      script = Script::Simplified;
    } else if (*name == "traditional") {
      script = Script::Traditional;
    } else {
      problem = "--script takes simplified or traditional, not " + *name;
    }
  }
  if (!problem.empty()) {
    err << "vzkit export-course: " << problem << "\n" << UsageLine(command);
    return 2;
  }
  const std::string& path = parsed.Operands[0];
  const std::string folder = *parsed.Value("-o");

  const Result<Course> course = ReadCourseFile(path);
  if (!course.Ok()) {
    err << "vzkit export-course: " << course.Error() << "\n";
    return 1;
  }
  if (StoredPageCount(*course) == 0) {
    err << "vzkit export-course: " << path << ": the courseware has no pages\n";
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) {
    err << "vzkit export-course: cannot create folder " << folder << "\n";
    return 1;
  }

  if (parsed.Has("--live")) return ExportLiveLesson(path, *course, script, folder, err);

  EnsureGuiApplication();
  // Pages lie beside the courseware, wherever it was moved.
  const std::string courseFolder = std::filesystem::path(path).parent_path().string();
  const PageLook look{StartView(1.0f, StartWidthPixels(settings.ScreenRatio), kStartHeightPixels),
                      width, height, script};
  const std::vector<ExportedPage> pages =
      RenderCoursePages(*course, courseFolder.empty() ? "." : courseFolder, look);
  int failed = 0;
  for (const ExportedPage& page : pages) {
    if (page.Problem.empty()) continue;
    err << "vzkit export-course: " << page.Problem << "\n";
    ++failed;
  }
  const std::string index = (std::filesystem::path(folder) / "index.html").string();
  if (const Status saved = SaveFileAtomically(index, CourseHtml(FileTitle(path), pages, script));
      !saved.Ok()) {
    err << "vzkit export-course: " << saved.Error() << "\n";
    return 1;
  }
  // The lesson is written with a notice in place of each missing page; the
  // exit code still says that something is missing.
  return failed == 0 ? 0 : 1;
}

}  // namespace vz::app
