/*
 * Lays out two folder choosers (pattern pages on the left, coursewares on the right), the name
 * row, the page list and six buttons, and connects each control to a CourseEditor function that
 * works on the shared editor_ state. Commands that need a CourseContext go through Run, which
 * builds a fresh context, runs the command, copies the editor state back with ShowState and
 * refreshes both places lists. DeletePage and ClearPages need no context, so they call ShowState
 * themselves. Every folder change passes through SetPageFolder or SetCourseFolder, which clean the
 * path, store it in the editor, relist the matching files and rewrite the path field. Present
 * reloads all of this before it shows the window.
 */
#include "platform/course_editor_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/messages.h"
#include "platform/places_list.h"
#include "texts/ui_string_numbers.h"

namespace vz::platform {
namespace {

// Converts through QString::fromStdString, so the editor's strings are read as UTF-8.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The context and the script are asked for each time they are needed, so every command sees the
// current document and script rather than those of the moment the dialog was made.
CourseEditorDialog::CourseEditorDialog(CourseEditor& editor, std::function<CourseContext()> context,
                                       std::function<Script()> language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      editor_(editor),
      context_(std::move(context)),
      language_(std::move(language)) {
  setObjectName("Form8");
  setModal(false);

  auto* grid = new QGridLayout(this);
  label2_ = new QLabel(this);
  label1_ = new QLabel(this);
  grid->addWidget(label2_, 0, 0);
  grid->addWidget(label1_, 0, 1);
  // FolderChooser fills dir1_, places1_ and file1_ (then the right-hand three) through its
  // reference parameters, so the object names set below can only be given after these two calls.
  grid->addWidget(FolderChooser(dir1_, "Dir1", places1_, file1_), 1, 0);
  grid->addWidget(FolderChooser(dir2_, "Dir2", places2_, file2_), 1, 1);
  file1_->setObjectName("File1");
  file2_->setObjectName("File2");
  places1_->setObjectName("Places1");
  places2_->setObjectName("Places2");
  connect(places1_, &PlacesList::chosen, this, &CourseEditorDialog::SetPageFolder);
  connect(places2_, &PlacesList::chosen, this, &CourseEditorDialog::SetCourseFolder);

  auto* nameRow = new QHBoxLayout;
  label3_ = new QLabel(this);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  label4_ = new QLabel(this);
  label5_ = new QLabel(this);
  label5_->setObjectName("Label5");
  label5_->setMinimumWidth(30);
  nameRow->addWidget(label3_);
  nameRow->addWidget(text1_, 1);
  nameRow->addWidget(label4_);
  nameRow->addWidget(label5_);
  grid->addLayout(nameRow, 2, 0, 1, 2);

  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  grid->addWidget(list1_, 3, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  // The buttons are placed in this order on the row, but command_ is indexed by each button's
  // number, so command_[0] stays null.
  for (int i : {2, 1, 6, 3, 4, 5}) {
    command_[i] = new QPushButton(this);
    command_[i]->setObjectName(QString("Command%1").arg(i));
    command_[i]->setAutoDefault(false);
    buttons->addWidget(command_[i]);
  }
  grid->addLayout(buttons, 4, 0, 1, 2);

  connect(file1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChoosePageFile(editor_, item->text().toStdString()); });
  connect(file2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Run calls the command before it returns, so capturing item by reference inside the inner
    // lambda is enough.
    Run([&](CourseContext& c) { LoadCourse(editor_, c, item->text().toStdString()); });
  });
  connect(dir1_, &QLineEdit::returnPressed, this, [this] { GoToPagePath(dir1_->text()); });
  connect(dir2_, &QLineEdit::returnPressed, this, [this] { GoToCoursePath(dir2_->text()); });
  // textEdited fires only for the user's typing, not for the setText in ShowState, so showing
  // NameBox never writes it back.
  connect(text1_, &QLineEdit::textEdited, this,
          [this](const QString& text) { editor_.NameBox = text.toStdString(); });
  connect(text1_, &QLineEdit::returnPressed, this,
          [this] { Run([&](CourseContext& c) { NameCourse(editor_, c); }); });
  // ShowState blocks this list's signals while it rebuilds it, so its clear() does not overwrite
  // SelectedPageIndex with -1.
  connect(list1_, &QListWidget::currentRowChanged, this,
          [this](int row) { editor_.SelectedPageIndex = row; });
  connect(command_[2], &QPushButton::clicked, this,
          [this] { Run([&](CourseContext& c) { AddPage(editor_, c); }); });
  connect(command_[1], &QPushButton::clicked, this, [this] {
    DeletePage(editor_);
    ShowState();
  });
  connect(command_[6], &QPushButton::clicked, this, [this] {
    ClearPages(editor_);
    ShowState();
  });
  connect(command_[3], &QPushButton::clicked, this, [this] {
    Run([&](CourseContext& c) {
      // Relisting the course folder after a successful save makes the newly written courseware
      // appear in File2.
      if (SaveCourse(editor_, c)) SetCourseFolder(Text(editor_.CourseFolder));
    });
  });
  connect(command_[4], &QPushButton::clicked, this,
          [this] { Run([&](CourseContext& c) { PlayCourse(editor_, c); }); });
  // Close only hides the window; the same dialog and its lists are used again by Present.
  connect(command_[5], &QPushButton::clicked, this, &QDialog::hide);

  Captions();
  ShowState();
  // The size is the layout's wish, at least 560 by 460: a hint of 600 by 400 gives 600 by 460.
  setFixedSize(sizeHint().expandedTo(QSize(560, 460)));
}

QWidget* CourseEditorDialog::FolderChooser(QLineEdit*& line, const QString& name,
                                           PlacesList*& places, QListWidget*& files) {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  line = new QLineEdit(box);
  line->setObjectName(name);
  auto* browse = new QToolButton(box);
  browse->setText("...");
  browse->setObjectName(name + "Browse");
  row->addWidget(line, 1);
  row->addWidget(browse);
  column->addLayout(row);
  auto* lists = new QHBoxLayout;
  places = new PlacesList(box);
  files = new QListWidget(box);
  lists->addWidget(places);
  lists->addWidget(files, 1);
  column->addLayout(lists, 1);
  QLineEdit* edit = line;
  // The side is chosen by comparing the line edit with dir1_; any other chooser counts as the
  // course side.
  connect(browse, &QToolButton::clicked, this, [this, edit] {
    const QString folder = QFileDialog::getExistingDirectory(this, windowTitle(), edit->text());
    // An empty folder means the user cancelled, which leaves both the field and the editor
    // unchanged.
    if (folder.isEmpty()) return;
    if (edit == dir1_) {
      SetPageFolder(folder);
    } else {
      SetCourseFolder(folder);
    }
  });
  return box;
}

void CourseEditorDialog::Captions() {
  // The script is read once, so every caption below comes from the same one.
  const Script script = language_();
  const QString hint = Text(UiText(script, kPathFieldHint));
  dir1_->setPlaceholderText(hint);
  dir2_->setPlaceholderText(hint);
  setWindowTitle(Text(UiText(script, kEditCourseTitle)));
  label1_->setText(Text(UiText(script, kCourseSourceLabel)));
  label2_->setText(Text(UiText(script, kPageSourceLabel)));
  label3_->setText(Text(UiText(script, kCourseNameLabel)));
  label4_->setText(Text(UiText(script, kPageCountLabel)));
  command_[1]->setText(Text(UiText(script, kDeleteButtonWord)));
  command_[2]->setText(Text(UiText(script, kAddButtonWord)));
  command_[3]->setText(Text(UiText(script, kSaveButtonWord)));
  command_[4]->setText(Text(UiText(script, kOpenButtonWord)));
  command_[5]->setText(Text(UiText(script, kCloseButtonWord)));
  command_[6]->setText(Text(UiText(script, kClearButtonWord)));
}

void CourseEditorDialog::ListFiles(QListWidget* files, const std::string& folder,
                                   const QString& pattern) {
  files->clear();
  const QDir dir(Text(folder));
  // Files made on Windows may carry the extension in capitals.
  QStringList shown;
  for (const QString& name : dir.entryList(QDir::Files | QDir::Readable, QDir::Name)) {
    // mid(1) drops only the first character, so "*.vzl" becomes ".vzl" and both "a.vzl" and
    // "A.VZL" are listed.
    if (name.endsWith(pattern.mid(1), Qt::CaseInsensitive)) shown << name;
  }
  files->addItems(shown);
}

void CourseEditorDialog::SetPageFolder(const QString& folder) {
  // cleanPath removes trailing separators and "." and ".." parts, so the same folder is always
  // stored as the same string.
  editor_.PageFolder = QDir::cleanPath(folder).toStdString();
  ListFiles(file1_, editor_.PageFolder, "*.vzl");
  dir1_->setText(Text(editor_.PageFolder));
  // A folder change chooses its first file, as the design's lists did; a
  // folder without patterns leaves nothing chosen, so adding asks for one.
  if (file1_->count() > 0) {
    file1_->setCurrentRow(0);
    // setCurrentRow does not emit itemClicked, so the editor is told of the chosen file directly.
    ChoosePageFile(editor_, file1_->item(0)->text().toStdString());
  } else {
    editor_.ChosenPageFile.clear();
    editor_.ChosenPageTitle.clear();
  }
}

void CourseEditorDialog::SetCourseFolder(const QString& folder) {
  editor_.CourseFolder = QDir::cleanPath(folder).toStdString();
  ListFiles(file2_, editor_.CourseFolder, "*.vzc");
  dir2_->setText(Text(editor_.CourseFolder));
}

void CourseEditorDialog::ShowPlaces() {
  // The places come from the document and the last folders from the editor, one for each side.
  const StandardFolders& folders = context_().Doc.Places;
  places1_->Show(FolderPlaces(folders, editor_.LastPageFolder, language_()));
  places2_->Show(FolderPlaces(folders, editor_.LastCourseFolder, language_()));
}

// Captions and place names are both taken in the current script.
void CourseEditorDialog::ScriptChanged() {
  Captions();
  ShowPlaces();
}

std::optional<TypedPath> CourseEditorDialog::Resolve(const QString& text,
                                                    const std::string& folder) {
  // A relative text is resolved against the side's current folder, with the document's home folder
  // also passed to ResolveTypedPath.
  CourseContext context = context_();
  TypedPath typed = ResolveTypedPath(text.toStdString(), folder, context.Doc.Places.Home);
  // An empty path returns with no message; a path that names nothing shows message 52 with the
  // path.
  if (typed.Path.empty()) return std::nullopt;
  if (!typed.Found) {
    ShowMessage(VoiceOf(context.Doc.Canvas), kPathNotFoundMessage, "", typed.Path);
    return std::nullopt;
  }
  return typed;
}

void CourseEditorDialog::GoToPagePath(const QString& text) {
  const std::optional<TypedPath> typed = Resolve(text, editor_.PageFolder);
  if (!typed) return;
  // The folder is switched even when the typed file is then rejected by ChooseListed.
  SetPageFolder(Text(typed->Folder));
  if (typed->FileName.empty()) return;
  if (ChooseListed(file1_, typed->FileName)) ChoosePageFile(editor_, typed->FileName);
}

void CourseEditorDialog::GoToCoursePath(const QString& text) {
  const std::optional<TypedPath> typed = Resolve(text, editor_.CourseFolder);
  if (!typed) return;
  SetCourseFolder(Text(typed->Folder));
  if (typed->FileName.empty()) return;
  if (ChooseListed(file2_, typed->FileName))
    Run([&](CourseContext& c) { LoadCourse(editor_, c, typed->FileName); });
}

bool CourseEditorDialog::ChooseListed(QListWidget* files, const std::string& name) {
  // The name must match exactly, with case, although ListFiles matched the extension without case.
  const QList<QListWidgetItem*> rows = files->findItems(Text(name), Qt::MatchExactly);
  if (!rows.isEmpty()) {
    files->setCurrentItem(rows.front());
    return true;
  }
  // Another kind of file: it would make a page or a courseware that never opens.
  CourseContext context = context_();
  ShowMessage(VoiceOf(context.Doc.Canvas), kNotAProgramFileMessage);
  return false;
}

void CourseEditorDialog::Present(const CoursePlayer& player) {
  Captions();
  ShowPlaces();
  // Both folders are relisted from the editor's state, so files written since the last showing
  // appear.
  SetPageFolder(Text(editor_.PageFolder));
  SetCourseFolder(Text(editor_.CourseFolder));
  ShowEditor(editor_, player);
  // ShowState comes after ShowEditor so the controls show whatever ShowEditor put into the editor.
  ShowState();
  show();
  raise();
  activateWindow();
}

void CourseEditorDialog::ShowState() {
  // setText would move the cursor to the end, so the field is rewritten only when it differs from
  // NameBox.
  if (text1_->text().toStdString() != editor_.NameBox) text1_->setText(Text(editor_.NameBox));
  label5_->setText(Text(editor_.PageCountText));
  // The blocker lasts to the end of the method, over the clear, the refill and the setCurrentRow.
  const QSignalBlocker quiet(list1_);
  list1_->clear();
  for (const std::string& page : editor_.PageList) list1_->addItem(Text(page));
  list1_->setCurrentRow(editor_.SelectedPageIndex);
}

template <class F>
void CourseEditorDialog::Run(F&& command) {
  // Each command gets a new context from context_.
  CourseContext context = context_();
  command(context);
  ShowState();
  // Adding, reading and saving change the last folders used.
  ShowPlaces();
}

}  // namespace vz::platform
