#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vz::platform {

bool UseQtTranslations(Script script) {
  // Owned by the application, so it lives as long as the texts it gives.
  static QTranslator* installed = nullptr;
  auto* translator = new QTranslator(QCoreApplication::instance());
  // "qt_" gathers the catalogues of every Qt module the program uses.
  const QString name = script == Script::Traditional ? "qt_zh_TW" : "qt_zh_CN";
  const bool loaded =
      translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (!loaded) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

}  // namespace vz::platform
