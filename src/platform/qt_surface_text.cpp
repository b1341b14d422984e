/*
 * Keeps at most eight fonts, each with its own table of laid-out texts. Font() finds or makes a
 * font's entry and marks it current, and Laid() looks up or prepares a text in that current entry,
 * so Font() must be called before Laid() gives anything.
 */
#include "platform/qt_surface_text.h"

#include <QTransform>

namespace vz {
namespace {

// A pattern uses a handful of fonts and names; a playback that writes ever
// new label texts must not grow the cache without end.
constexpr std::size_t kMaxFonts = 8;
constexpr qsizetype kMaxTexts = 512;

}  // namespace

const QFont& CanvasTextCache::Font(const QString& family, int pixelSize, bool bold) {
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    const FontTexts& f = fonts_[i];
    if (f.PixelSize == pixelSize && f.Bold == bold && f.Family == family) {
      current_ = i;
      return f.Font;
    }
  }
  // The oldest font goes first, and all the texts laid out in it go with it.
  if (fonts_.size() >= kMaxFonts) fonts_.erase(fonts_.begin());
  FontTexts f;
  f.Family = family;
  f.PixelSize = pixelSize;
  f.Bold = bold;
  f.Font = QFont(family);
  f.Font.setPixelSize(pixelSize);
  f.Font.setBold(bold);
  fonts_.push_back(std::move(f));
  current_ = fonts_.size() - 1;
  return fonts_.back().Font;
}

const QStaticText* CanvasTextCache::Laid(const QString& text) {
  // With no Font() call yet there is no current font to lay the text out in.
  if (current_ >= fonts_.size()) return nullptr;
  for (const QChar c : text) {
    if (c == '\n' || c == '\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      return nullptr;
    }
  }
  FontTexts& f = fonts_[current_];
  auto found = f.Texts.find(text);
  if (found != f.Texts.end()) return &found.value();
  // A full table is emptied whole rather than trimmed, and the texts that follow are laid out
  // anew.
  if (f.Texts.size() >= kMaxTexts) f.Texts.clear();
  QStaticText laid(text);
  laid.setTextFormat(Qt::PlainText);
  laid.prepare(QTransform(), f.Font);
  return &f.Texts.insert(text, laid).value();
}

}  // namespace vz
