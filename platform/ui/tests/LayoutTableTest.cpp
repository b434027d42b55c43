// A window's controls made from a table of rows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/LayoutTable.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {
namespace {

// Each test gets a new 400 by 300 form, which it passes to BuildLayout as both owner and parent.
// With no TearDown here, no test frees it.
class LayoutTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(&Application());
    form->SetBounds(0, 0, 400, 300);
  }
  TForm* form = nullptr;
};

// Each row on its parent, in the table's order, which is the tab order;
// what a row leaves unset stays the kind's own.
TEST_F(LayoutTableTest, MakesTheRowsInOrderOnTheirParents) {
  // This panel exists before the table is built. The "b_lista" row names it as its parent, so
  // BuildLayout must also find parents among controls the form already holds, not just among rows
  // it has built (checked at 67).
  auto* existing = MakeControl<TPanel>(form, form, "Panel_ToolBar");
  TPanel* filters = nullptr;
  TEdit *second = nullptr, *first = nullptr;
  TLabel* figure = nullptr;
  TTabSheet* sheet = nullptr;
  TCheckBox* check = nullptr;
  TSpeedButton* button = nullptr;
  // Edit2 is written before Edit1 even though it sits lower (top 30 against 6). The tab order
  // therefore follows the table and not the position: Edit2 gets 0 and Edit1 gets 1. PageControl1
  // has no member and is found by name at 71. TabGeral is made by MakeTabSheet, not Kind.
  const LayoutRow rows[] = {
      {Kind<TPanel>, "Panel_Filtro", nullptr, "", {5, 6, 7, 40}, "", filters, {.align = alTop}},
      {Kind<TEdit>, "Edit2", "Panel_Filtro", "", {96, 30, 62, 21}, "0", second},
      {Kind<TEdit>, "Edit1", "Panel_Filtro", "", {96, 6, 62, 21}, "", first, {.read_only = true, .max_length = 9}},
      {Kind<TLabel>, "Label1", "Panel_Filtro", "", {150, 20, 90, 13}, "0,00", figure, {.alignment = taRightJustify}},
      {Kind<TSpeedButton>, "b_lista", "Panel_ToolBar", "", {1, 2, 21, 21}, "...", button,
       {.hint = "Lista", .enabled = false, .visible = false}},
      {Kind<TPageControl>, "PageControl1", nullptr, "", {}, "", {}, {.align = alClient}},
      {MakeTabSheet, "TabGeral", "PageControl1", "", {}, "Geral", sheet},
      {Kind<TCheckBox>, "Check_X", "TabGeral", "", {12, 22, 40, 17}, "X", check, {.checked = true}},
  };
  // A row whose parent name is nullptr goes on the form itself, as filters->Parent() shows at 50.
  BuildLayout({form, form, nullptr}, rows);

  // This is asserted and not just expected, because every check after it dereferences these
  // pointers.
  ASSERT_TRUE(filters && first && second && figure && sheet && check && button);
  EXPECT_EQ(filters->Parent(), form);
  EXPECT_EQ(filters->Align(), alTop);
  // The bounds' height of 40 survives alTop, which takes over only the position and width.
  EXPECT_EQ(filters->Height(), 40);
  EXPECT_EQ(second->Parent(), filters);
  EXPECT_EQ(second->TabOrder(), 0);
  EXPECT_EQ(first->TabOrder(), 1);
  EXPECT_EQ(second->Text(), "0");
  // A row with empty text leaves the edit empty. Edit2's "0" is still written as text.
  EXPECT_EQ(first->Text(), "");
  EXPECT_TRUE(first->ReadOnly());
  EXPECT_FALSE(second->ReadOnly());
  EXPECT_EQ(first->MaxLength(), 9);
  EXPECT_EQ(first->Left(), 96);
  EXPECT_EQ(first->Top(), 6);
  EXPECT_EQ(first->Width(), 62);
  EXPECT_EQ(first->Height(), 21);
  EXPECT_EQ(figure->Alignment(), taRightJustify);
  EXPECT_EQ(figure->Caption(), "0,00");
  // The button lands on the panel made before the table, not on a control from this table.
  EXPECT_EQ(button->Parent(), existing);
  EXPECT_EQ(button->Hint(), "Lista");
  EXPECT_FALSE(button->Enabled());
  EXPECT_FALSE(button->Visible());
  EXPECT_EQ(sheet->PageControl(), form->FindComponent("PageControl1"));
  EXPECT_EQ(sheet->Align(), alClient);  // no bounds: it fills its page control
  EXPECT_EQ(sheet->Caption(), "Geral");
  EXPECT_EQ(check->Parent(), sheet);
  EXPECT_TRUE(check->Checked());
}

// A row the routine cannot build stops it with the row's name, rather than
// leaving a window without the control or with the wrong one.
TEST_F(LayoutTableTest, RefusesARowItCannotBuild) {
  // Only the case that hands a TEdit* to a TLabel row uses this. The check at 102 shows that
  // refusing the row leaves the pointer untouched.
  TEdit* edit = nullptr;
  struct Case {
    const char* what;
    LayoutRow row;
  };
  // Each case is one row with a single fault. The parent is missing, or an option or data field
  // does not fit the kind, or the member's type does not match, or a sheet has no page control to
  // sit on.
  const Case cases[] = {
      {"no such parent", {Kind<TLabel>, "Label1", "Panel9", "", {1, 1, 1, 1}, "x"}},
      {"a field on a label", {Kind<TLabel>, "Label2", nullptr, "CODIGO", {1, 1, 1, 1}}},
      {"read-only on a label", {Kind<TLabel>, "Label3", nullptr, "", {1, 1, 1, 1}, "", {}, {.read_only = true}}},
      {"a check on an edit", {Kind<TEdit>, "Edit4", nullptr, "", {1, 1, 1, 1}, "", {}, {.checked = true}}},
      {"an edit's member for a label", {Kind<TLabel>, "Label5", nullptr, "", {1, 1, 1, 1}, "", edit}},
      {"a sheet outside pages", {MakeTabSheet, "TabGeral", nullptr, "", {}, "Geral"}},
  };
  for (const Case& c : cases) {
    try {
      // Each case is built alone as a span of one row, so no earlier row can supply the parent or
      // the page control a case lacks.
      BuildLayout({form, form, nullptr}, {&c.row, 1});
      ADD_FAILURE() << c.what << ": built";
    } catch (const std::logic_error& e) {
      // The message must carry the failing row's own name. For the missing parent that is
      // "Label1", not "Panel9".
      EXPECT_NE(std::string(e.what()).find(c.row.name), std::string::npos) << c.what << ": " << e.what();
    }
  }
  EXPECT_EQ(edit, nullptr);
}


// A line: its caption, then its controls left to right, each placed from
// the one before it; the texts at the line's top, the edits and the button
// 3 higher. The rows come out in the order written, the table's plain rows
// around them, so the tab order runs along the line.
TEST_F(LayoutTableTest, ALineMakesItsCaptionFieldsButtonAndTextInOrder) {
  TPanel* panel = nullptr;
  TLabel *caption = nullptr, *name = nullptr, *figure = nullptr;
  TEdit *year = nullptr, *number = nullptr, *code = nullptr, *memo = nullptr, *after = nullptr;
  TSpeedButton* looks_up = nullptr;
  constexpr LayoutColumns kLeft{8, 84, 96, 15}, kRight{320, 60, 384};
  // LayoutTable flattens plain rows and lines into one vector in the order written. Each line
  // expands to its caption, then its fields, button and text, as the list at 131 spells out.
  const std::vector<LayoutRow> rows = LayoutTable({
      {Kind<TPanel>, "Panel1", nullptr, "", {0, 0, 400, 200}, "", panel},
      LayoutLine("Panel1", kLeft, 61, "Label_Solicitacao", "Solicitação", caption)
          .Field({Kind<TEdit>, "Edit_Ano", "", 44, "2026", year})
          .Field({Kind<TEdit>, "Edit_Numero", "", 80, "", number, {.read_only = true}})
          .LookUp("b_numero", looks_up, {.enabled = false})
          .Text({Kind<TLabel>, "Label_Nome", "", 120, "-", name}),
      LayoutLine("Panel1", kRight, 9, "Label_Codigo", "Código")
          .Field({Kind<TEdit>, "Edit_Codigo", "", 56, "", code})
          .Text({Kind<TLabel>, "Label_Valor", "", 90, "0,00", figure, {.alignment = taRightJustify}, 17}),
      LayoutLine("Panel1", kLeft, 100, "Label_Memo", "Observação").Field({Kind<TEdit>, "Edit_Memo", "", 300, "", memo, {}, 60}),
      {Kind<TEdit>, "Edit_Depois", "Panel1", "", {1, 170, 30, 21}, "", after},
  });
  std::vector<std::string> names;
  for (const LayoutRow& row : rows) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Panel1", "Label_Solicitacao", "Edit_Ano", "Edit_Numero", "b_numero",
                                             "Label_Nome", "Label_Codigo", "Edit_Codigo", "Label_Valor", "Label_Memo",
                                             "Edit_Memo", "Edit_Depois"}));
  BuildLayout({form, form, nullptr}, rows);
  ASSERT_TRUE(panel && caption && name && figure && year && number && code && memo && after && looks_up);

  struct Place {
    TControl* control;
    int left, top, width, height;
  };
  // Traced for kLeft{8, 84, 96, 15} at line top 61, the caption sits at 8, 61, 84 wide. Edit_Ano
  // starts at column 96, at 58 (3 above 61). Edit_Numero is at 144 = 96 + 44 + 4, the button at
  // 226 = 144 + 80 + 2, and Label_Nome at 252 = 226 + 21 + 5. Label_Nome's height of 15 matches
  // kLeft's fourth value. For kRight at 9, Label_Valor sits at 444 = 384 + 56 + 4, with its given
  // height of 17.
  const Place places[] = {
      {caption, 8, 61, 84, 13},   {year, 96, 58, 44, 21},  {number, 144, 58, 80, 21}, {looks_up, 226, 58, 21, 21},
      {name, 252, 61, 120, 15},   {code, 384, 6, 56, 21},  {figure, 444, 9, 90, 17},  {memo, 96, 97, 300, 60},
      {dynamic_cast<TControl*>(form->FindComponent("Label_Codigo")), 320, 9, 60, 13},
  };
  for (const Place& p : places) {
    EXPECT_EQ(p.control->Parent(), panel) << p.control->Name();
    // BoundsRect holds right and bottom, not width and height. For example, year must be {96, 58,
    // 140, 79}.
    EXPECT_EQ(p.control->BoundsRect(), (TRect{p.left, p.top, p.left + p.width, p.top + p.height})) << p.control->Name();
  }
  EXPECT_EQ(caption->Caption(), "Solicitação");
  EXPECT_EQ(year->Text(), "2026");
  EXPECT_TRUE(number->ReadOnly());
  EXPECT_FALSE(year->ReadOnly());
  // LookUp was given no caption, yet the button still shows "...".
  EXPECT_EQ(looks_up->Caption(), "...");
  EXPECT_FALSE(looks_up->Enabled());
  EXPECT_EQ(name->Caption(), "-");
  EXPECT_EQ(figure->Alignment(), taRightJustify);
  EXPECT_EQ(name->Alignment(), taLeftJustify);
  const TEdit* tabbing[] = {year, number, code, memo, after};
  // Only the five edits are counted, and they number 0 to 4 in row order, from the lines through
  // to Edit_Depois after them.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tabbing[i]->TabOrder(), i) << tabbing[i]->Name();
}

// A line the routine cannot place or store stops with the control's name.
TEST_F(LayoutTableTest, RefusesALineItCannotBuild) {
  // Both pointers are offered to failing lines, and 188 and 189 check that neither was written.
  TEdit* edit = nullptr;
  TSpeedButton* button = nullptr;
  constexpr LayoutColumns kLeft{8, 84, 96};
  try {
    // Here the failure comes while the line is still being composed, before any BuildLayout: a
    // button needs a field before it to be placed after.
    LayoutLine(nullptr, kLeft, 11, "Label1", "Almoxarifado").LookUp("b_almoxarifado", button);
    ADD_FAILURE() << "a button without its field: placed";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("b_almoxarifado"), std::string::npos) << e.what();
  }
  // These lines compose without error. Each fails only when BuildLayout gets its rows.
  const LayoutEntry lines[] = {
      LayoutLine(nullptr, kLeft, 11, "Label2", "Material").Text({Kind<TLabel>, "Label_Nome", "", 90, "", edit}),
      LayoutLine("Panel9", kLeft, 11, "Label3", "Grupo").Field({Kind<TEdit>, "Edit3", "", 62}),
      LayoutLine(nullptr, kLeft, 11, "Label4", "Marca").Field({Kind<TEdit>, "Edit4", "", 62, "", {}, {.checked = true}}),
  };
  const char* named[] = {"Label_Nome", "Label3", "Edit4"};
  for (int i = 0; i < 3; ++i) {
    try {
      BuildLayout({form, form, nullptr}, lines[i].Rows());
      ADD_FAILURE() << named[i] << ": built";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(named[i]), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(edit, nullptr);
  EXPECT_EQ(button, nullptr);
}

}  // namespace
}  // namespace keldo
