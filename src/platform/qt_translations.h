// Qt's own dialogs and buttons (file, print and colour dialogs, the standard
// buttons) speak the program's script: Qt's translations for zh_CN or zh_TW
// (Debian: qt6-translations-l10n) are installed as the script is chosen,
// and exchanged when it is switched.
#pragma once

#include "texts/text_tables.h"

namespace vz::platform {

// Installs Qt's catalogue of the script in place of the one installed
// before. False when no catalogue could be loaded: Qt's texts then stay in
// English, which is all a machine without the translations can offer.
bool UseQtTranslations(Script script);

}  // namespace vz::platform
