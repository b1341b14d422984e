#include "platform/document_wiring.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "document/open_dialog.h"
#include "platform/canvas_widget.h"
#include "platform/main_window.h"
#include "platform/media_wiring.h"
#include "platform/note_box.h"
#include "platform/open_dialog_window.h"
#include "platform/picture_decoder.h"
#include "platform/standard_folders.h"

namespace vz::platform {

namespace {

// The printed page keeps the canvas copy this far from its corner.
constexpr int kPageMargin = 5;

// "description|*.ext" as a file dialog's filter.
QString DialogFilter(const std::string& filter) {
  const std::size_t bar = filter.find('|');
  if (bar == std::string::npos) return QString::fromStdString(filter);
  return QString::fromStdString(filter.substr(0, bar));
}

// The local .vzl file a drag carries, or empty.
QString DraggedPattern(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return path.endsWith(".vzl", Qt::CaseInsensitive) ? path : QString();
}

}  // namespace

QImage CanvasPixels(const QImage& canvas, const PixelRect& source) {
  QImage copy(std::max(1, source.Width), std::max(1, source.Height), QImage::Format_RGB32);
  copy.fill(Qt::white);
  QPainter painter(&copy);
  painter.drawImage(QPoint(-source.Left, -source.Top), canvas);
  return copy;
}

QImage PageImage(const QImage& copy) {
  QImage page(copy.width() + 2 * kPageMargin, copy.height() + 2 * kPageMargin,
              QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.drawImage(kPageMargin, kPageMargin, copy);
  return page;
}

QRect PlaceOnPage(QSize page, const QRect& printable) {
  return QRect(printable.topLeft(), page.scaled(printable.size(), Qt::KeepAspectRatio));
}

bool PrintPage(QPrinter& printer, const QImage& page) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(PlaceOnPage(page.size(), painter.viewport()), page);
  return painter.end();
}

DocumentWiring::DocumentWiring(MainWindow& window, CanvasSession& session, Animation& player,
                               MediaWiring& media, NoteBox* note, CanvasWidget* canvas)
    : QObject(&window),
      window_(window),
      media_(media),
      note_(note),
      canvas_(canvas),
      doc_(session, player, *this) {
  doc_.Places = DesktopFolders();
  if (note_ != nullptr)
    connect(note_, &NoteBox::typed, this, [this] { doc_.Canvas.Modified = true; });
  session.Hooks.NewPattern = [this] { ClearForNewPattern(doc_); };
  session.Hooks.CopyGroupToClipboard = [this] { CopyToClipboard(doc_.Canvas, *this); };
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  Bind(window.Commands());
}

DocumentWiring::~DocumentWiring() {
  doc_.Canvas.Hooks.NewPattern = nullptr;
  doc_.Canvas.Hooks.CopyGroupToClipboard = nullptr;
  // The dialog works on the document, so it goes first.
  delete dialog_;
}

OpenDialogWindow* DocumentWiring::Dialog() const { return dialog_.data(); }

void DocumentWiring::Bind(CommandTable& c) {
  c.Bind(MenuItem::OpenNew, [this] { OpenNew(doc_); });
  c.Bind(MenuItem::OpenPtn, [this] {
    if (AskToSave(doc_)) ShowDialog(kDialogPattern);
  });
  window_.SetSaveHandler([this] { return SaveOld(doc_); });
  c.Bind(MenuItem::SaveNew, [this] { SaveNew(doc_); });
  c.Bind(MenuItem::DelPatn, [this] { DelPatn(doc_); });
  c.Bind(MenuItem::Pctin, [this] { ShowDialog(kDialogPicture); });
  c.Bind(MenuItem::PctOut, [this] {
    PctOut(doc_);
    emit sessionChanged();
  });
  c.Bind(MenuItem::ToClipBd, [this] { CopyToClipboard(doc_.Canvas, *this); });
  c.Bind(MenuItem::ToPrint, [this] {
    FinishTextEntry(doc_);
    PrintCanvas(doc_.Canvas, *this);
  });
}

void DocumentWiring::ShowDialog(std::int16_t mode) {
  // Made when first asked for: its folder tree starts a reader thread and a
  // watcher on the root folder, and its header measures itself in the bold
  // face, so a start-up that opens nothing would hold the bold CJK font.
  if (dialog_ == nullptr) {
    dialog_ = new OpenDialogWindow(doc_, &window_);
    connect(dialog_, &OpenDialogWindow::confirmed, this, &DocumentWiring::sessionChanged);
  }
  ShowOpenDialog(doc_, mode);
}

bool DocumentWiring::OpenFromOutside(const std::string& path) {
  if (!AskToSave(doc_)) return false;
  if (doc_.Dialog.Visible) CancelDialog(doc_);
  return OpenPatternFile(doc_, path);
}

void DocumentWiring::SetCaption(const std::string& caption) {
  window_.setWindowTitle(QString::fromStdString(caption));
}

std::string DocumentWiring::NoteText() const {
  return note_ != nullptr ? note_->toPlainText().toStdString() : std::string();
}

void DocumentWiring::SetNoteText(const std::string& text) {
  if (note_ != nullptr) note_->SetTextQuietly(QString::fromStdString(text));
}

std::optional<std::string> DocumentWiring::ChooseSaveFile(const std::string& title,
                                                          const std::string& filter,
                                                          const std::string& suggestedPath) {
  const QString extension = QString::fromStdString(kPatternExtension);
  QString proposed = QString::fromStdString(suggestedPath);
  for (;;) {
    QFileDialog dialog(&window_, QString::fromStdString(title));
    dialog.setObjectName("SavePatternDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(DialogFilter(filter));
    // A name typed without the pattern's extension still saves a pattern,
    // and the dialog adds it before it checks the name: the overwrite
    // question comes for "lesson" when "lesson.vzl" is there.
    dialog.setDefaultSuffix(extension.mid(1));
    const QFileInfo shown(proposed);
    dialog.setDirectory(shown.absolutePath());
    dialog.selectFile(shown.fileName());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The keys go back to the window, whatever the desktop does.
    window_.activateWindow();
    if (!accepted) return std::nullopt;
    QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty()) return chosen.toStdString();
    // A desktop's own dialog may leave the extension to us; a file of the
    // completed name is shown again, for the dialog to ask before replacing.
    chosen += extension;
    if (!QFileInfo::exists(chosen)) return chosen.toStdString();
    proposed = chosen;
  }
}

void DocumentWiring::PatternMediaOpened(const std::string& musicName,
                                        const std::string& videoPath) {
  const bool page = doc_.Course.OpeningPage && doc_.Course.OpeningPage();
  media_.PatternOpened(musicName, videoPath,
                       page ? MediaOrigin::CoursewarePage : MediaOrigin::OpenDialog);
}

void DocumentWiring::PatternMediaCleared() { media_.PatternCleared(); }

void DocumentWiring::PatternMediaStarted() { media_.NewPattern(); }

std::string DocumentWiring::VideoPath() const { return media_.Media().Video.VideoPath; }

Result<RasterImage> DocumentWiring::DecodePicture(const std::string& path) {
  return platform::DecodePicture(path);
}

void DocumentWiring::SessionChanged() { emit sessionChanged(); }

void DocumentWiring::CopyPixelsToClipboard(const PixelRect& source) {
  if (canvas_ == nullptr) return;
  QApplication::clipboard()->setImage(CanvasPixels(canvas_->Surface().Image(), source));
}

bool DocumentWiring::PrintPixels(const PixelRect& source) {
  if (canvas_ == nullptr) return false;
  const QImage page = PageImage(CanvasPixels(canvas_->Surface().Image(), source));
  QPrinter printer(QPrinter::HighResolution);
  // Also the name a print to a PDF file suggests.
  printer.setDocName(QString::fromStdString(doc_.PatternPath.empty() ? std::string("Blank")
                                                                     : FileTitle(doc_.PatternPath)));
  QPrintDialog dialog(&printer, &window_);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  // The keys go back to the window, whatever the desktop does.
  window_.activateWindow();
  return chosen && PrintPage(printer, page);
}

bool DocumentWiring::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::DragEnter) {
      auto* drag = static_cast<QDragEnterEvent*>(event);
      if (!DraggedPattern(drag->mimeData()).isEmpty()) {
        drag->acceptProposedAction();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DraggedPattern(drop->mimeData());
      if (!path.isEmpty()) {
        drop->acceptProposedAction();
        // The question and the messages must not run inside the drag's own loop.
        QMetaObject::invokeMethod(
            this, [this, p = path.toStdString()] { OpenFromOutside(p); }, Qt::QueuedConnection);
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vz::platform
