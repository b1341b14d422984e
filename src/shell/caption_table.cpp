// Menu and frame captions and the tooltips of the main window, keyed by the
// controls of the window design, in the order the caption pass writes them.
#include "shell/caption_table.h"

namespace vz {

namespace {

// Shorthands for the two entry kinds used in every row below.
constexpr CaptionKind kCaption = CaptionKind::Caption;
constexpr CaptionKind kTooltip = CaptionKind::Tooltip;

// Builds the table once for CaptionTable: the listed rows first, then tooltips generated for the
// swatch arrays, then the piece preview's tooltip, so the vector's order is the order
// ApplyCaptions writes them in.
std::vector<CaptionEntry> BuildCaptionTable() {
  // Each row pairs a control with its kind and its Simplified then Traditional text; ControlRef
  // converts from a MenuItem, a Control or an {array, index} pair. Several design menu items, such
  // as C_AreaSum, C_AngleSum, C_PartOfWhole and FracLabel, have no row here, so CaptionText
  // returns empty for them.
  std::vector<CaptionEntry> table = {
      {MenuItem::File_Menu, kCaption, "图案", "圖案"},
      {MenuItem::OpenNew, kCaption, "开启新图案", "開啟新圖案"},
      {MenuItem::OpenPtn, kCaption, "开启旧图案", "開啟舊圖案"},
      {MenuItem::SaveOld, kCaption, "储存旧图案", "儲存舊圖案"},
      {MenuItem::SaveNew, kCaption, "存成新图案", "存成新圖案"},
      {MenuItem::DelPatn, kCaption, "清屏幕图案", "清屏幕圖案"},
      {MenuItem::ToClipBd, kCaption, "去剪贴板", "去剪貼板"},
      {MenuItem::ToPrint, kCaption, "打印", "打印"},
      {MenuItem::Exit, kCaption, "结束", "結束"},
      {MenuItem::Open_Course, kCaption, "编辑课件", "編輯課件"},
      {MenuItem::Close_Course, kCaption, "关闭课件", "關閉課件"},
      {MenuItem::Edit_Menu, kCaption, "编辑", "編輯"},
      {MenuItem::Open_Plg, kCaption, "开启图件库", "開啟圖件庫"},
      {MenuItem::ClosePlg, kCaption, "关闭图件库", "關閉圖件庫"},
      {MenuItem::Pctin, kCaption, "载入背景图片", "載入背景圖片"},
      {MenuItem::PctOut, kCaption, "移除背景图片", "移除背景圖片"},
      {MenuItem::Mplyer, kCaption, "载入短片", "載入短片"},
      {MenuItem::CloseMplyer, kCaption, "关闭短片", "關閉短片"},
      {MenuItem::Undo, kCaption, "向前复原", "向前復原"},
      {MenuItem::Redo, kCaption, "向后复原", "向後復原"},
      {MenuItem::Measure, kCaption, "测量", "測量"},
      {MenuItem::ShowTable, kCaption, "显/隐测量值表", "顯/隱測量值表"},
      {MenuItem::Presdn, kCaption, "精度0.001", "精度0.001"},
      {MenuItem::C_DistnOf2Pnt, kCaption, "线段长度", "線段長度"},
      {MenuItem::C_Length, kCaption, "曲线长度", "曲線長度"},
      {MenuItem::C_Girth, kCaption, "图形周长", "圖形周長"},
      {MenuItem::C_Angle, kCaption, "角度 (度)", "角度 (度)"},
      {MenuItem::C_AreaOfPlg, kCaption, "图形面积", "圖形面積"},
      {MenuItem::C_Radio, kCaption, "圆的直径", "圓的直徑"},
      {MenuItem::EraseX, kCaption, "取消一项测量", "取消一項測量"},
      {MenuItem::Erase, kCaption, "取消全部测量", "取消全部測量"},
      {MenuItem::R0504, kCaption, "5:4", "5:4"},
      {MenuItem::R0403, kCaption, "4:3", "4:3"},
      {MenuItem::R1609, kCaption, "16:9", "16:9"},
      {MenuItem::R1610, kCaption, "16:10", "16:10"},
      {MenuItem::Help, kCaption, "工具", "工具"},
      {MenuItem::RHW, kCaption, "屏幕长宽比", "屏幕長寬比"},
      {MenuItem::TF, kCaption, "繁简体选择", "繁簡體選擇"},
      {MenuItem::Tti, kCaption, "繁体", "繁體"},
      {MenuItem::Jti, kCaption, "简体", "簡體"},
      {MenuItem::Intro, kCaption, "内容简介", "內容簡介"},
      {MenuItem::calculator, kCaption, "计算器", "計算器"},
      {MenuItem::About, kCaption, "版本", "版本"},
      {Control::Frame1, kCaption, "调色板", "調色板"},
      {Control::Frame2, kCaption, "背景音乐", "背景音樂"},
      {Control::Frame4, kCaption, "填涂式样/线式样", "填塗式樣/線式樣"},
      {Control::Frame5, kCaption, "图件库", "圖件庫"},
      {Control::Frame6, kCaption, "动画", "動畫"},
      {Control::Frame7, kCaption, "测量值表", "測量值表"},
      {{ControlArray::Command2, 0}, kTooltip, "缩放作图框", "縮放作圖框"},
      {{ControlArray::Command2, 1}, kTooltip, "开/关图件库", "開/關圖件庫"},
      {{ControlArray::Command3, 0}, kTooltip, "取出图件", "取出圖件"},
      {{ControlArray::Command3, 1}, kTooltip, "储存图件", "儲存圖件"},
      {{ControlArray::Command3, 2}, kTooltip, "删除图件", "刪除圖件"},
      {Control::Combo1, kTooltip, "选择背景音乐", "選擇背景音樂"},
      {Control::Command4, kTooltip, "下一课页", "下一課頁"},
      {Control::Command5, kTooltip, "上一课页", "上一課頁"},
      {{ControlArray::Command6, 0}, kTooltip, "录制动画", "錄製動畫"},
      {{ControlArray::Command6, 1}, kTooltip, "停止录制/播放", "停止錄製/播放"},
      {{ControlArray::Command6, 2}, kTooltip, "播放动画", "播放動畫"},
      {{ControlArray::Command6, 3}, kTooltip, "删除记录", "刪除記錄"},
      {{ControlArray::Command6, 4}, kTooltip, "暂停播放", "暫停播放"},
      {Control::List1, kTooltip, "正多边形边数", "正多邊形邊數"},
      {{ControlArray::Picture5, 1}, kTooltip, "填涂颜色", "填塗顏色"},
  };
  // Picture3 is declared with indices 1 to 8 in controls.h, so every fill-style swatch gets the
  // same tooltip.
  for (int i = 1; i <= 8; ++i) {
    table.push_back({{ControlArray::Picture3, i}, kTooltip, "填涂式样", "填塗式樣"});
  }
  // Picture4 runs 1 to 6 likewise: one line-style tooltip per swatch.
  for (int i = 1; i <= 6; ++i) {
    table.push_back({{ControlArray::Picture4, i}, kTooltip, "边界式样", "邊界式樣"});
  }
  // Appended after the loops, so the preview's tooltip is the last entry of the table.
  table.push_back({Control::Picture2, kTooltip, "图件框", "圖件框"});
  return table;
}

}  // namespace

// A function-local static: built on the first call with thread-safe initialisation, and the same
// reference returned afterwards, so callers may keep it.
const std::vector<CaptionEntry>& CaptionTable() {
  static const std::vector<CaptionEntry> table = BuildCaptionTable();
  return table;
}

// ApplyCaptions walks this list after CaptionTable; every entry is a tooltip, so CaptionText never
// returns any of them.
const std::vector<CaptionEntry>& FixedTooltips() {
  // Tooltips of the music frame and the colour-pick button, which the
  // caption table of the design left out.
  static const std::vector<CaptionEntry> table = {
      {{ControlArray::Command7, 0}, kTooltip, "录入", "錄入"},
      {{ControlArray::Command7, 1}, kTooltip, "试听", "試聽"},
      {{ControlArray::Command7, 2}, kTooltip, "中断", "中斷"},
      {{ControlArray::Command7, 3}, kTooltip, "录音", "錄音"},
      {Control::Command9, kTooltip, "吸取颜色", "吸取顏色"},
  };
  return table;
}

}  // namespace vz
