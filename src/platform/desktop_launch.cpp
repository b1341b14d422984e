#include "platform/desktop_launch.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "shell/program_folders.h"

namespace vz::platform {

namespace {

// The texts of the desktop's MIME tables, where it keeps which application
// opens which kind of file.
std::vector<std::string> MimeTables() {
  std::vector<std::string> tables;
  auto add = [&tables](const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) tables.push_back(file.readAll().toStdString());
  };
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    add(folder + "/mimeapps.list");
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    add(folder + "/mimeapps.list");
    add(folder + "/mimeinfo.cache");
  }
  return tables;
}

}  // namespace

bool DesktopHasBrowser() {
  return DesktopCanShowHtml(qEnvironmentVariable("PATH").toStdString(),
                            qEnvironmentVariable("BROWSER").toStdString(), MimeTables(),
                            [](const std::string& candidate) {
                              const QFileInfo info(QString::fromStdString(candidate));
                              return info.isFile() && info.isExecutable();
                            });
}

void OpenWebPage(const QString& path, QObject* owner, std::function<void()> failed) {
  // xdg-open, finding no browser, tries a dozen programs before it gives up,
  // which takes many seconds; a desktop without any is told at once.
  if (!QFileInfo(path).isFile() || !DesktopHasBrowser()) {
    failed();
    return;
  }
  auto* opener = new QProcess(owner);
  // The browser may outlive the program; it must not write into a pipe
  // nobody reads.
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     failed();
                     opener->deleteLater();
                   });
  // xdg-open waits for a browser it started itself, and answers non-zero
  // when every one it tried failed.
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, failed](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) failed();
                     opener->deleteLater();
                   });
  opener->start("xdg-open", {path});
}

bool StartDetached(const QString& program) {
  return !program.isEmpty() && QProcess::startDetached(program, {});
}

}  // namespace vz::platform
