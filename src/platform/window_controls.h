// Every control of the main window as a typed member under its design name,
// and the one table that finds a member from the shell's ControlRef. Control
// arrays keep the design's indices (Label4 and the swatches count from 1,
// element 0 unused).
#pragma once

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <array>

#include "interaction/tool_table.h"
#include "shell/controls.h"

namespace vz::platform {

class CanvasWidget;
class NoteBox;

struct WindowControls {
  // The canvas and what lies over it.
  CanvasWidget* Picture1 = nullptr;
  QScrollBar* HScroll4 = nullptr;
  QScrollBar* VScroll4 = nullptr;
  std::array<QToolButton*, 2> Command2{};  // note box and library pane toggles
  QPushButton* Command4 = nullptr;         // next courseware page
  QPushButton* Command5 = nullptr;         // previous page
  QPushButton* Command8 = nullptr;         // auto play
  QLabel* Label2 = nullptr;                // page name

  // Bottom row.
  QGroupBox* Frame2 = nullptr;  // music
  QComboBox* Combo1 = nullptr;
  std::array<QToolButton*, 4> Command7{};
  QGroupBox* Frame1 = nullptr;        // palette
  std::array<QLabel*, 2> Picture5{};  // colour palette image, current-colour swatch
  QScrollBar* HScroll3 = nullptr;     // brightness
  QToolButton* Command9 = nullptr;    // colour pick
  QGroupBox* Frame4 = nullptr;        // fill and line styles
  std::array<QLabel*, 9> Picture3{};  // 1..8
  std::array<QLabel*, 7> Picture4{};  // 1..6
  QGroupBox* Frame3 = nullptr;        // tools
  std::array<QToolButton*, kToolButtonCount> Command10{};
  QListWidget* List1 = nullptr;  // sides
  QListWidget* List2 = nullptr;  // font sizes
  QListWidget* List3 = nullptr;  // angles
  QListWidget* List4 = nullptr;  // divisions
  QGroupBox* Frame6 = nullptr;   // animation
  std::array<QToolButton*, 5> Command6{};
  QScrollBar* HScroll2 = nullptr;   // speed
  std::array<QLabel*, 2> Label1{};  // pointer read-outs
  QPlainTextEdit* Text1 = nullptr;  // help box

  // Right column.
  NoteBox* Text2 = nullptr;
  QGroupBox* Frame5 = nullptr;  // piece library
  QLabel* Picture2 = nullptr;
  std::array<QToolButton*, 3> Command3{};
  QScrollBar* HScroll1 = nullptr;
  QGroupBox* Frame7 = nullptr;       // measurement table
  std::array<QLabel*, 11> Label4{};  // 1..10

  // Menus and menu items, by MenuItem.
  std::array<QAction*, kMenuItemCount> Menu{};

  QAction* Action(MenuItem item) const { return Menu[static_cast<int>(item)]; }
  // The widget of a single control or array element; null for a menu item,
  // an index outside the array or a control not built yet.
  QWidget* Widget(ControlRef control) const;
  // The widget or menu action, whichever the control is.
  QObject* Object(ControlRef control) const;
  QListWidget* List(int number) const;  // List1..List4
};

}  // namespace vz::platform
