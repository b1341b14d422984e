// Canvas fonts and the laid-out texts drawn in them. A redraw draws the same
// few vertex names ("A", "B", ...) hundreds of times in one or two fonts;
// shaping each of them anew cost more than blitting its glyphs.
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <vector>

namespace vz {

class CanvasTextCache {
 public:
  // The canvas font of the family at the pixel size, bold or not.
  const QFont& Font(const QString& family, int pixelSize, bool bold);
  // The text laid out in the font last returned by Font(), or null when the
  // text needs the general layout (several lines, tabs).
  const QStaticText* Laid(const QString& text);

 private:
  struct FontTexts {
    QString Family;
    int PixelSize = 0;
    bool Bold = false;
    QFont Font;
    QHash<QString, QStaticText> Texts;
  };
  std::vector<FontTexts> fonts_;
  std::size_t current_ = 0;
};

}  // namespace vz
