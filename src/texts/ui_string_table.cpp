// Small interface strings by number: dialog titles, file filters, the words
// of the measurement rows and the symbols of the text tool.
#include "texts/text_table_data.h"

namespace vz {

const std::vector<UiStringEntry>& UiStringTable() {
  static const std::vector<UiStringEntry> table = {
      {1, "图件库", "圖件庫", false},
      {2, "打开图案  [Blank]", "打開圖案  [Blank]", true},
      {3, "打开图件库文件", "打開圖件庫文件", true},
      {4, "图件格式 (*.vzp)|*.vzp", "圖件格式 (*.vzp)|*.vzp", true},
      {5, " 的图件.", " 的圖件.", false},
      {6, "拼新图案", "拼新圖案", false},
      {7, "'末命名'", "'末命名'", false},
      {8, "将点 ", "將點 ", false},
      {9, " 改为点:", " 改為點:", false},
      {10, "将名称的位置改为 : ", "將名稱的位置改為 : ", false},
      {11, "储存文件", "儲存文件", true},
      {12, "图案格式 (*.vzl)|*.vzl", "圖案格式 (*.vzl)|*.vzl", true},
      {13, "打开图案", "打開圖案", true},
      {14, "介绍", "介紹", true},
      {15, "线段", "線段", false},
      {16, " 的长度 = ", " 的長度 = ", false},
      {17, "圆 ", "圓 ", false},
      {18, " 的周长 = ", " 的周長 = ", false},
      {19, "图形 ", "圖形 ", false},
      {20, "∠", "∠", false},
      {21, " 的大小 = ", " 的大小 = ", false},
      {22, "°", "°", false},
      {23, " 的面积 = ", " 的面積 = ", false},
      {24, "曲线 ", "曲線 ", false},
      {25, "打开图片文件", "打開圖片文件", true},
      {26, "打开短片文件", "打開短片文件", true},
      {27, "打开课件", "打開課件", true},
      {28, "课件格式 (*.vzc)|*.vzc", "課件格式 (*.vzc)|*.vzc", true},
      {29, "课件: ", "課件: ", false},
      {30, "请输入课件名称 :", "請輸入課件名稱 :", false},
      {31, "编辑课件", "編輯課件", false},
      {32, "课件来源:", "課件來源:", false},
      {33, "课页来源:", "課頁來源:", false},
      {34, "课件名:", "課件名:", false},
      {35, "课页数:", "課頁數:", false},
      {36, "储存", "儲存", false},
      {37, "开启", "開啟", false},
      {38, "关闭", "關閉", false},
      {39, "删除", "刪除", false},
      {40, "加入", "加入", false},
      {41, ", 可能移往他处了!", ", 可能移往他處了!", false},
      {42, "确定", "確定", false},
      {43, "取消", "取消", false},
      {44, "清除", "清除", false},
      {45, "请稍为等待!", "請稍為等待!", false},
      {46, " 的直径 = ", " 的直徑 = ", false},
      // The submenu of the text boxes' right-click menus that types the symbols.
      {47, "特殊符号", "特殊符號", false},
      {50, "载入中......", "載入中......", false},
      // The web lesson's slideshow: the page counter (%1 the page, %2 how
      // many), auto play on and off, and the animation's button.
      {51, "第 %1 页，共 %2 页", "第 %1 頁，共 %2 頁", false},
      {52, "自动翻页", "自動翻頁", false},
      {53, "停止翻页", "停止翻頁", false},
      {54, "播放动画", "播放動畫", false},
      {55, "停止动画", "停止動畫", false},
      // The places of the folder choosers, and the hint in their path field.
      {60, "个人文件夹", "個人文件夾", false},
      {61, "文档", "文檔", false},
      {62, "图片", "圖片", false},
      {63, "桌面", "桌面", false},
      {64, "上次用的文件夹", "上次用的文件夾", false},
      {65, "输入文件夹或文件的路径, 按回车键", "輸入文件夾或文件的路徑, 按回車鍵", false},
      // The courseware's auto-play button: what pressing it does.
      {66, "自动", "自動", false},
      {67, "停止", "停止", false},
      // The view menu: zoom, fit, large controls and the presentation.
      {70, "显示", "顯示", false},
      {71, "放大", "放大", false},
      {72, "缩小", "縮小", false},
      {73, "显示全部图形", "顯示全部圖形", false},
      {74, "原来大小 (100%)", "原來大小 (100%)", false},
      {75, "全屏幕演示", "全屏幕演示", false},
      {100, "你电脑屏幕的长宽比是:", "你電腦屏幕的長寬比是:", false},
      // The text tool's symbols: Ctrl plus the letter with control code c
      // inserts string 200 + c. Codes without a symbol (Ctrl+C copies) are
      // deliberately absent.
      {201, "α", "α", false},
      {202, "β", "β", false},
      {204, "°", "°", false},
      {205, "□", "□", false},
      {206, "×", "×", false},
      {207, "－", "－", false},
      {209, "≠", "≠", false},
      {210, "÷", "÷", false},
      {211, "±", "±", false},
      {212, "∠", "∠", false},
      {215, "○", "○", false},
      {216, "π", "π", false},
      {217, "⊙", "⊙", false},
      {218, "γ", "γ", false},
      {219, "θ", "θ", false},
      {220, "⊥", "⊥", false},
      {221, "≦", "≦", false},
      {223, "≧", "≧", false},
      {225, "△", "△", false},
      {500, "请用背景格线检查长宽比是否正确，正方形格线为正确！",
       "請用背景格線檢查長寬比是否正確，正方形格線為正確！", false},
  };
  return table;
}

}  // namespace vz
