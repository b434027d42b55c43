// The shared layout pieces and the Enter-key rule of the base windows.
#include "framework/FormFrame.h"

#include "framework/LibraryQueries.h"

#include "platform/ui/DBGrids.h"

namespace keldo {

namespace {

// The white strip at the window's top that holds the buttons.
TPanel* MakeToolBarPanel(TForm* form, int height) {
  // Both bar builders name this panel "Panel_ToolBar" and align it at the top. The two differ only
  // in height.
  auto* panel = MakeControl<TPanel>(form, form, "Panel_ToolBar");
  panel->SetAlign(alTop);
  panel->SetHeight(height);
  panel->SetColor(clWhite);
  return panel;
}

}  // namespace

// A 30-pixel bar. OK spans x 4 to 78 and Cancela starts at 80, leaving a one-pixel gap.
OkCancelBar BuildOkCancelBar(TForm* form) {
  OkCancelBar bar{};
  bar.Panel_ToolBar = MakeToolBarPanel(form, 30);
  bar.B_OK = MakeControl<TSpeedButton>(form, bar.Panel_ToolBar, "B_OK");
  bar.B_OK->SetCaption("&OK");
  bar.B_OK->SetBounds(4, 2, 75, 25);
  bar.B_Cancela = MakeControl<TSpeedButton>(form, bar.Panel_ToolBar, "B_Cancela");
  bar.B_Cancela->SetCaption("&Cancela");
  bar.B_Cancela->SetBounds(80, 2, 75, 25);
  return bar;
}

// Panel1 is created after the bar and also aligned at the top, so it lines up beneath the bar.
SearchDialogTop BuildSearchDialogTop(TForm* form) {
  form->SetCaption("Pesquisa ");
  form->SetBounds(0, 0, 560, 400);
  const OkCancelBar bar = BuildOkCancelBar(form);
  // Panel1 stays null until it is made just below.
  SearchDialogTop top{bar.Panel_ToolBar, bar.B_OK, bar.B_Cancela, nullptr};
  top.Panel1 = MakeControl<TPanel>(form, form, "Panel1");
  top.Panel1->SetAlign(alTop);
  top.Panel1->SetHeight(60);
  return top;
}

// Query and its data source are owned through the returned structure. The grid and the menu are
// owned by the form.
SearchResults BuildSearchResults(TForm* form, const std::string& search_caption) {
  SearchResults results{};
  results.Query = std::make_unique<TQuery>();
  results.Query->SetName("Query");
  results.Query->SetDatabaseName(kDatabaseName);
  results.DataSource1 = std::make_unique<TDataSource>(results.Query.get());
  results.DataSource1->SetName("DataSource1");
  results.DBGrid1 = MakeControl<TDBGrid>(form, form, "DBGrid1");
  results.DBGrid1->SetAlign(alClient);
  // No editing options are set and the grid is read-only, so the results can only be browsed.
  results.DBGrid1->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines);
  results.DBGrid1->SetReadOnly(true);
  results.DBGrid1->SetDataSource(results.DataSource1.get());
  results.PopupMenu1 = new TPopupMenu(form);
  results.PopupMenu1->SetName("PopupMenu1");
  TMenuItem* items = results.PopupMenu1->Items();
  // F3 searches, Enter confirms and Esc cancels, through the menu's shortcuts.
  results.Pesquisar1 = MakeMenuItem(form, items, "Pesquisar1", search_caption, ShortCut(VK_F3));
  results.N1 = MakeMenuItem(form, items, "N1", "-");
  results.OK1 = MakeMenuItem(form, items, "OK1", "OK", ShortCut(VK_RETURN));
  results.Cancela1 = MakeMenuItem(form, items, "Cancela1", "Cancela", ShortCut(VK_ESCAPE));
  return results;
}

// A 37-pixel strip holding a 5-pixel white top band, the 30-pixel tool bar and a bottom bevel
// line.
ToolBarFrame BuildToolBarFrame(TForm* form) {
  ToolBarFrame frame{};
  frame.Panel_ToolBar = MakeToolBarPanel(form, 37);
  frame.Panel_ToolBar->SetBevelOuter(bvNone);
  frame.Panel_ToolBar->SetCaption("");

  frame.Bevel_Panel = MakeControl<TBevel>(form, frame.Panel_ToolBar, "Bevel_Panel");
  frame.Bevel_Panel->SetAlign(alBottom);
  frame.Bevel_Panel->SetHeight(3);
  // The bottom line separates the tool bar from the body of the window.
  frame.Bevel_Panel->SetShape(bsBottomLine);

  frame.Panel_TopToolBar = MakeControl<TPanel>(form, frame.Panel_ToolBar, "Panel_TopToolBar");
  frame.Panel_TopToolBar->SetAlign(alTop);
  frame.Panel_TopToolBar->SetHeight(5);
  frame.Panel_TopToolBar->SetColor(clWhite);
  frame.Panel_TopToolBar->SetBevelOuter(bvNone);
  frame.Panel_TopToolBar->SetCaption("");

  frame.ToolBar1 = MakeControl<TToolBar>(form, frame.Panel_ToolBar, "ToolBar1");
  frame.ToolBar1->SetAlign(alTop);
  frame.ToolBar1->SetHeight(30);
  frame.ToolBar1->SetButtonHeight(26);
  frame.ToolBar1->SetButtonWidth(70);
  frame.ToolBar1->SetColor(clWhite);
  frame.ToolBar1->SetFlat(true);
  frame.ToolBar1->SetShowCaptions(true);
  return frame;
}

ToolBarFrame BuildGlobalFormFrame(TForm* form) {
  form->SetCaption("<Inserir um Título>");
  form->SetBorderStyle(bsSingle);
  form->SetPosition(poScreenCenter);
  form->SetBounds(0, 0, 640, 480);
  return BuildToolBarFrame(form);
}

// Height 26 matches the tool bar's button height set in BuildToolBarFrame. The font is filled in
// locally and then handed to the button.
TSpeedButton* MakeToolBarButton(TForm* form, TToolBar* tool_bar, const std::string& name,
                                const std::string& caption, const std::string& hint, int width,
                                TButtonLayout layout) {
  auto* button = MakeControl<TSpeedButton>(form, tool_bar, name);
  button->SetFlat(true);
  button->SetCaption(caption);
  button->SetHint(hint);
  button->SetShowHint(true);
  button->SetWidth(width);
  button->SetHeight(26);
  button->SetLayout(layout);
  TFont font;
  font.SetName("MS Sans Serif");
  font.SetColor(clNavy);
  font.SetStyle({fsBold});
  button->SetFont(font);
  return button;
}

LeaveParts BuildLeaveParts(TForm* form, TToolBar* tool_bar, const LeaveLook& look) {
  LeaveParts parts{};
  parts.B_Sair = MakeToolBarButton(form, tool_bar, "B_Sair", "&Sair", look.hint, look.width, look.layout);
  parts.B_Sair->SetNumGlyphs(look.num_glyphs);
  parts.PopupMenu3 = new TPopupMenu(form);
  parts.PopupMenu3->SetName("PopupMenu3");
  parts.Sair1 = MakeMenuItem(form, parts.PopupMenu3->Items(), "Sair1", look.menu_caption, ShortCut(VK_ESCAPE));
  // Becomes the window's pop-up menu, which holds Sair1's Esc shortcut.
  form->SetPopupMenu(parts.PopupMenu3);
  return parts;
}

LeaveParts BuildSingleFormFrame(TForm* form, TToolBar* tool_bar, const LeaveLook& look) {
  form->SetBorderStyle(bsSizeable);
  form->SetBorderIcons({biSystemMenu, biMinimize});
  // The window sees each key before the focused control, which is what SingleFormEnterKey relies
  // on.
  form->SetKeyPreview(true);
  return BuildLeaveParts(form, tool_bar, look);
}

// The control class is checked by name before the static cast. Example with 4 fields: index 3
// gives 4, which is past 3, so selection wraps to 0; index 1 goes to 2.
bool MoveGridToNextColumn(TWinControl* control) {
  if (!control || !control->InheritsFrom("TDBGrid")) return false;
  auto* grid = static_cast<TCustomDBGrid*>(control);
  const int next = grid->SelectedIndex() + 1;
  grid->SetSelectedIndex(next > grid->FieldCount() - 1 ? 0 : next);
  return true;
}

namespace {

// The grid suite's views move on Enter when the key goes down, before the
// window sees the character; such a grid wants Enter for itself.
bool GridMovesOnEnter(TWinControl* control) {
  // The grid is asked whether it wants a plain Enter with no shift keys.
  return control && control->InheritsFrom("TcxGrid") && control->WantsKey(VK_RETURN, {});
}

}  // namespace

// Checks run in order: a DB grid moves its column, a grid-suite grid has already moved, an
// optional memo keeps the key. Otherwise the key is cleared and SelectNext moves forward,
// honouring tab stops.
void SingleFormEnterKey(TCustomForm& form, Char& key, bool memo_keeps_enter) {
  if (key != 13) return;
  TWinControl* active = form.ActiveControl();
  if (MoveGridToNextColumn(active) || GridMovesOnEnter(active)) return;
  // Without `memo_keeps_enter`, Enter in a memo also moves the focus instead of breaking the line.
  if (memo_keeps_enter && active && active->InheritsFrom("TCustomMemo")) return;
  key = 0;
  form.SelectNext(active, true, true);
}

}  // namespace keldo
