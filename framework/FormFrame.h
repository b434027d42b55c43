// What the two families of base windows share: the white tool bar at the
// top, the leave button with its Esc item, and the Enter-key rule. Both
// families build their layouts and handle keys through these, so that the
// rule lives in one place.
#pragma once

#include <memory>
#include <string>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace keldo {

// The tool bar frame of TF_Global_Form and TF_Global_Form5.
struct ToolBarFrame {
  TPanel* Panel_ToolBar;
  TBevel* Bevel_Panel;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
};
ToolBarFrame BuildToolBarFrame(TForm* form);
// The window both roots start as: caption "<Inserir um Título>", a single
// border, centred, 640 by 480, with the tool bar frame.
ToolBarFrame BuildGlobalFormFrame(TForm* form);

// The white tool bar with "&OK" and "&Cancela" of the search and filter
// dialogs.
struct OkCancelBar {
  TPanel* Panel_ToolBar;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
};
OkCancelBar BuildOkCancelBar(TForm* form);

// The top of a search dialog: caption "Pesquisa ", 560 by 400, the OK and
// Cancela bar, and under it the search panel Panel1 that each dialog fills.
struct SearchDialogTop {
  TPanel* Panel_ToolBar;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TPanel* Panel1;
};
SearchDialogTop BuildSearchDialogTop(TForm* form);

class TDBGrid;

// The result part of the search dialogs: Query on "Data_Base", its
// DataSource1, the read-only DBGrid1 filling the dialog, and PopupMenu1 with
// the search item (F3), a separator, "OK" (Enter) and "Cancela" (Esc).
struct SearchResults {
  std::unique_ptr<TQuery> Query;
  std::unique_ptr<TDataSource> DataSource1;
  TDBGrid* DBGrid1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Pesquisar1;
  TMenuItem* N1;
  TMenuItem* OK1;
  TMenuItem* Cancela1;
};
SearchResults BuildSearchResults(TForm* form, const std::string& search_caption);

// The leave button and the pop-up menu whose Esc item clicks it.
struct LeaveParts {
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;
};
struct LeaveLook {
  std::string hint;
  std::string menu_caption;
  int width;
  TButtonLayout layout;
  int num_glyphs;
};
LeaveParts BuildLeaveParts(TForm* form, TToolBar* tool_bar, const LeaveLook& look);
// A single window of either family: sizeable, with the system menu and the
// minimise button, its keys seen by the window first (for the Enter-key
// rule), and the leave parts.
LeaveParts BuildSingleFormFrame(TForm* form, TToolBar* tool_bar, const LeaveLook& look);

// A navy bold flat tool-bar button, as the bases lay them out.
TSpeedButton* MakeToolBarButton(TForm* form, TToolBar* tool_bar, const std::string& name,
                                const std::string& caption, const std::string& hint, int width,
                                TButtonLayout layout);

// The Enter key of a single window (character 13; other keys pass): in a DB
// grid the selected column moves to the next one, wrapping, and the key is
// left for the grid; a grid-suite grid that goes from cell to cell on Enter
// has moved already and keeps the key; in a memo, when `memo_keeps_enter`,
// nothing happens; otherwise the key is swallowed and the focus goes to the
// next control in tab order.
void SingleFormEnterKey(TCustomForm& form, Char& key, bool memo_keeps_enter);

// Moves a DB grid's selected column to the next one, from the last back to
// the first. False when the control is no DB grid.
bool MoveGridToNextColumn(TWinControl* control);

}  // namespace keldo
