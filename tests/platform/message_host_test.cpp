// Numbered messages as real Qt message boxes: the button set and icon of each
// style code, the answer of each button, and the captions in both scripts.
#include "platform/message_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "application.h"

namespace vz::platform {
namespace {

// Filled inside the timer callback while the box is still up, so it can be checked after
// MessageBox returns. Captions are appended with <<, so reusing one SeenBox across several Ask
// calls piles up captions; the tests that do so check only the result.
struct SeenBox {
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QStringList Captions;
  QString Text;
};

// Shows one box and answers it with `answer` once it is up.
int Ask(MessageHost& host, int style, SeenBox& seen,
        const std::function<void(QMessageBox&)>& answer) {
  // A zero-delay single shot runs only once an event loop spins, which happens inside the modal
  // MessageBox call below, so scheduling it first lets the callback find the box as the active
  // modal widget. The captured references are used before MessageBox has returned.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // An ASSERT inside a void lambda leaves only the lambda.
    ASSERT_NE(box, nullptr);
    seen.Icon = box->icon();
    seen.Text = box->text();
    for (QAbstractButton* button : box->buttons()) seen.Captions << button->text();
    answer(*box);
  });
  // The message uses \r\n line breaks; the box is expected to show them as single \n (see the last
  // check of the next test).
  return host.MessageBox("第一行\r\n第二行", style, "VZ_Kit");
}

// Each case is a style code written as a sum, the standard button to click, and what that click
// must return plus the icon and button count the box must show. For example, 32 + 3 must give a
// Question icon with three buttons, and clicking No answers kResultNo.
TEST(MessageHostTest, StylesGiveTheirButtonsIconsAndAnswers) {
  EnsureApplication();
  struct Case {
    int Style;
    QMessageBox::StandardButton Press;
    int Answer;
    QMessageBox::Icon Icon;
    int ButtonCount;
  };
  const Case cases[] = {
      {0, QMessageBox::Ok, kResultOk, QMessageBox::NoIcon, 1},
      {48, QMessageBox::Ok, kResultOk, QMessageBox::Warning, 1},
      {16 + 1, QMessageBox::Cancel, kResultCancel, QMessageBox::Critical, 2},
      {32 + 3, QMessageBox::No, kResultNo, QMessageBox::Question, 3},
      {48 + 4, QMessageBox::Yes, kResultYes, QMessageBox::Warning, 2},
      {64 + 4, QMessageBox::No, kResultNo, QMessageBox::Information, 2},
      {48 + kButtonsNoCancel, QMessageBox::No, kResultNo, QMessageBox::Warning, 2},
  };
  MessageHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Style);
    SeenBox seen;
    const int result =
        Ask(host, c.Style, seen, [&](QMessageBox& box) { box.button(c.Press)->click(); });
    EXPECT_EQ(result, c.Answer);
    EXPECT_EQ(seen.Icon, c.Icon);
    EXPECT_EQ(seen.Captions.size(), c.ButtonCount);
    EXPECT_EQ(seen.Text, QString::fromUtf8("第一行\n第二行"));
  }
}

// A rejected box answers by its button set: No for style 4, Cancel for style 1.
TEST(MessageHostTest, ClosingAYesNoBoxAnswersNo) {
  EnsureApplication();
  MessageHost host;
  SeenBox seen;
  EXPECT_EQ(Ask(host, 4, seen, [](QMessageBox& box) { box.reject(); }), kResultNo);
  EXPECT_EQ(Ask(host, 1, seen, [](QMessageBox& box) { box.reject(); }), kResultCancel);
}

// The save question: Esc, the close button and Enter on a box without Yes
// must all keep the changes.
TEST(MessageHostTest, EscapeCloseAndEnterOnTheSaveQuestionCancel) {
  EnsureApplication();
  MessageHost host;
  SeenBox seen;
  // Builds an answer that delivers a key press straight to the box with sendEvent, without going
  // through window focus.
  const auto key = [](int qtKey) {
    return [qtKey](QMessageBox& box) {
      QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
      QCoreApplication::sendEvent(&box, &press);
    };
  };
  // Both the three-button box and the No/Cancel box must turn reject, close and Escape into
  // Cancel, never No.
  for (int style : {48 + kButtonsYesNoCancel, 48 + kButtonsNoCancel}) {
    SCOPED_TRACE(style);
    EXPECT_EQ(Ask(host, style, seen, [](QMessageBox& box) { box.reject(); }), kResultCancel);
    EXPECT_EQ(Ask(host, style, seen, [](QMessageBox& box) { box.close(); }), kResultCancel);
    EXPECT_EQ(Ask(host, style, seen, key(Qt::Key_Escape)), kResultCancel);
  }
  // Enter triggers a QMessageBox's default button, so on the No/Cancel box that default must not
  // be No.
  EXPECT_EQ(Ask(host, 48 + kButtonsNoCancel, seen, key(Qt::Key_Return)), kResultCancel);
}

TEST(MessageHostTest, ButtonsSpeakTheProgramsScript) {
  EnsureApplication();
  MessageHost host;
  Script script = Script::Simplified;
  // The script is fetched through this callback for each box, so reassigning `script` between Asks
  // changes the captions without setting the source again.
  host.SetScriptSource([&] { return script; });
  // Clicks whatever button comes first, only to close the box; the captions were recorded before
  // the click.
  const auto press = [](QMessageBox& box) { box.buttons().front()->click(); };

  SeenBox ok;
  Ask(host, 1, ok, press);
  EXPECT_TRUE(ok.Captions.contains(QString::fromUtf8("确定")));
  EXPECT_TRUE(ok.Captions.contains(QString::fromUtf8("取消")));

  script = Script::Traditional;
  SeenBox traditional;
  Ask(host, 4, traditional, press);
  EXPECT_TRUE(traditional.Captions.contains(QString::fromUtf8("是")));
  EXPECT_TRUE(traditional.Captions.contains(QString::fromUtf8("否")));
  SeenBox traditionalOk;
  Ask(host, 0, traditionalOk, press);
  // Style 0 shows a single button, so its captions are compared as a whole list.
  EXPECT_EQ(traditionalOk.Captions, QStringList{QString::fromUtf8("確定")});
}

}  // namespace
}  // namespace vz::platform
