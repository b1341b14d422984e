// Menu and frame captions and the tooltips of the main window, keyed by the
// control names of the window design, in the order the caption pass writes
// them.
#include "shell/text_table_data.h"

namespace vz {

namespace {

constexpr CaptionKind kCaption = CaptionKind::Caption;
constexpr CaptionKind kTooltip = CaptionKind::Tooltip;

std::vector<CaptionEntry> BuildCaptionTable() {
  std::vector<CaptionEntry> table = {
      {"File_Menu", kCaption, "图案", "圖案"},
      {"OpenNew", kCaption, "开启新图案", "開啟新圖案"},
      {"OpenPtn", kCaption, "开启旧图案", "開啟舊圖案"},
      {"SaveOld", kCaption, "储存旧图案", "儲存舊圖案"},
      {"SaveNew", kCaption, "存成新图案", "存成新圖案"},
      {"DelPatn", kCaption, "清屏幕图案", "清屏幕圖案"},
      {"ToClipBd", kCaption, "去剪贴板", "去剪貼板"},
      {"ToPrint", kCaption, "打印", "打印"},
      {"Exit", kCaption, "结束", "結束"},
      {"Open_Course", kCaption, "编辑课件", "編輯課件"},
      {"Close_Course", kCaption, "关闭课件", "關閉課件"},
      {"Edit_Menu", kCaption, "编辑", "編輯"},
      {"Open_Plg", kCaption, "开启图件库", "開啟圖件庫"},
      {"ClosePlg", kCaption, "关闭图件库", "關閉圖件庫"},
      {"Pctin", kCaption, "载入背景图片", "載入背景圖片"},
      {"PctOut", kCaption, "移除背景图片", "移除背景圖片"},
      {"Mplyer", kCaption, "载入短片", "載入短片"},
      {"CloseMplyer", kCaption, "关闭短片", "關閉短片"},
      {"Undo", kCaption, "向前愎原", "向前愎原"},
      {"Redo", kCaption, "向后愎原", "向後愎原"},
      {"Measure", kCaption, "测量", "測量"},
      {"ShowTable", kCaption, "显/隐测量值表", "顯/隱測量值表"},
      {"Presdn", kCaption, "精度0.001", "精度0.001"},
      {"C_DistnOf2Pnt", kCaption, "线段长度", "線段長度"},
      {"C_Length", kCaption, "曲线长度", "曲線長度"},
      {"C_Girth", kCaption, "图形周长", "圖形周長"},
      {"C_Angle", kCaption, "角度 (度)", "角度 (度)"},
      {"C_AreaOfPlg", kCaption, "图形面积", "圖形面積"},
      {"C_Radio", kCaption, "圆的直径", "圓的直徑"},
      {"EraseX", kCaption, "取消一项测量", "取消一項測量"},
      {"Erase", kCaption, "取消全部测量", "取消全部測量"},
      {"R0504", kCaption, "5:4", "5:4"},
      {"R0403", kCaption, "4:3", "4:3"},
      {"R1609", kCaption, "16:9", "16:9"},
      {"R1610", kCaption, "16:10", "16:10"},
      {"Help", kCaption, "工具", "工具"},
      {"RHW", kCaption, "屏幕长宽比", "屏幕長寬比"},
      {"TF", kCaption, "繁简体选择", "繁簡體選擇"},
      {"Tti", kCaption, "繁体", "繁體"},
      {"Jti", kCaption, "简体", "簡體"},
      {"Intro", kCaption, "內容简介", "內容簡介"},
      {"calculator", kCaption, "计算器", "計算器"},
      {"About", kCaption, "版本", "版本"},
      {"Frame1", kCaption, "调色板", "調色板"},
      {"Frame2", kCaption, "背景音乐", "背景音樂"},
      {"Frame4", kCaption, "填涂式样/线式样", "填塗式樣/線式様"},
      {"Frame5", kCaption, "图件库", "圖件庫"},
      {"Frame6", kCaption, "动画", "動畫"},
      {"Frame7", kCaption, "测量值表", "測量值表"},
      {"Command2(0)", kTooltip, "缩放作图框", "縮放作圖框"},
      {"Command2(1)", kTooltip, "开/关图件库", "開/關圖件庫"},
      {"Command3(0)", kTooltip, "取出图件", "取出圖件"},
      {"Command3(1)", kTooltip, "储存图件", "儲存圖件"},
      {"Command3(2)", kTooltip, "删除图件", "刪除圖件"},
      {"Combo1", kTooltip, "选择背景音乐", "選擇背景音樂"},
      {"Command4", kTooltip, "下一课页", "下一課頁"},
      {"Command5", kTooltip, "上一课页", "上一課頁"},
      {"Command6(0)", kTooltip, "录制动画", "錄製動畫"},
      {"Command6(1)", kTooltip, "停止录制/播放", "停止錄製/播放"},
      {"Command6(2)", kTooltip, "播放动画", "播放動畫"},
      {"Command6(3)", kTooltip, "删除记录", "刪除記錄"},
      {"Command6(4)", kTooltip, "暂停播放", "暫停播放"},
      {"Command10(0)", kTooltip, "背景格线", "背景格線"},
      {"Command10(1)", kTooltip, "相似缩放", "相似縮放"},
      {"Command10(2)", kTooltip, "上下缩放", "上下縮放"},
      {"Command10(3)", kTooltip, "清除图案", "清除圖案"},
      {"Command10(4)", kTooltip, "框图", "框圖"},
      {"Command10(5)", kTooltip, "左右缩放", "左右縮放"},
      {"Command10(6)", kTooltip, "指定", "指定"},
      {"Command10(7)", kTooltip, "复制", "複製"},
      {"Command10(8)", kTooltip, "作多边形", "作多邊形"},
      {"Command10(9)", kTooltip, "剪刀", "剪刀"},
      {"Command10(10)", kTooltip, "清除", "清除"},
      {"Command10(11)", kTooltip, "修改图形", "修改圖形"},
      {"Command10(12)", kTooltip, "作对称图形", "作對稱圖形"},
      {"Command10(13)", kTooltip, "作折线", "作折線"},
      {"Command10(14)", kTooltip, "组合/ 解除组合", "組合/ 解除組合"},
      {"Command10(15)", kTooltip, "作矩形", "作矩形"},
      {"Command10(16)", kTooltip, "作圆", "作圓"},
      {"Command10(17)", kTooltip, "作正多边形", "作正多邊形"},
      {"Command10(18)", kTooltip, "上下切变", "上下切變"},
      {"Command10(19)", kTooltip, "左右切变", "左右切變"},
      {"Command10(20)", kTooltip, "作立方体", "作立方體"},
      {"Command10(21)", kTooltip, "作圆柱体", "作圓柱體"},
      {"Command10(22)", kTooltip, "文字", "文字"},
      {"Command10(23)", kTooltip, "上下翻转", "上下翻轉"},
      {"Command10(24)", kTooltip, "左右翻转", "左右翻轉"},
      {"Command10(25)", kTooltip, "推到顶层", "推到頂層"},
      {"Command10(26)", kTooltip, "推到底层", "推到底層"},
      {"Command10(27)", kTooltip, "设定旋转中心", "設定旋轉中心"},
      {"Command10(28)", kTooltip, "旋转", "旋轉"},
      {"Command10(29)", kTooltip, "斜向缩放", "斜向縮放"},
      {"List1", kTooltip, "正多边形边数", "正多邊形邊數"},
      {"Picture5(1)", kTooltip, "坟涂颜色", "墳塗顏色"},
  };
  for (int i = 1; i <= 8; ++i) {
    table.push_back({"Picture3(" + std::to_string(i) + ")", kTooltip, "填涂式样", "填塗式樣"});
  }
  for (int i = 1; i <= 6; ++i) {
    table.push_back({"Picture4(" + std::to_string(i) + ")", kTooltip, "边界式样", "邊界式樣"});
  }
  table.push_back({"Picture2", kTooltip, "图件框", "圖件框"});
  return table;
}

}  // namespace

const std::vector<CaptionEntry>& CaptionTable() {
  static const std::vector<CaptionEntry> table = BuildCaptionTable();
  return table;
}

const std::vector<CaptionEntry>& FixedTooltips() {
  // These keep the window design's traditional tooltips in both scripts.
  static const std::vector<CaptionEntry> table = {
      {"Command7(0)", kTooltip, "錄入", "錄入"},      {"Command7(1)", kTooltip, "試聽", "試聽"},
      {"Command7(2)", kTooltip, "中斷", "中斷"},      {"Command7(3)", kTooltip, "錄入", "錄入"},
      {"Command9", kTooltip, "吸取顏色", "吸取顏色"},
  };
  return table;
}

}  // namespace vz
