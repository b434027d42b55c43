// A window's controls made from a table of rows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/LayoutTable.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {
namespace {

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
  auto* existing = MakeControl<TPanel>(form, form, "Panel_ToolBar");
  TPanel* filters = nullptr;
  TEdit *second = nullptr, *first = nullptr;
  TLabel* figure = nullptr;
  TTabSheet* sheet = nullptr;
  TCheckBox* check = nullptr;
  TSpeedButton* button = nullptr;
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
  BuildLayout({form, form, nullptr}, rows);

  ASSERT_TRUE(filters && first && second && figure && sheet && check && button);
  EXPECT_EQ(filters->Parent(), form);
  EXPECT_EQ(filters->Align(), alTop);
  EXPECT_EQ(filters->Height(), 40);
  EXPECT_EQ(second->Parent(), filters);
  EXPECT_EQ(second->TabOrder(), 0);
  EXPECT_EQ(first->TabOrder(), 1);
  EXPECT_EQ(second->Text(), "0");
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
  TEdit* edit = nullptr;
  struct Case {
    const char* what;
    LayoutRow row;
  };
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
      BuildLayout({form, form, nullptr}, {&c.row, 1});
      ADD_FAILURE() << c.what << ": built";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.row.name), std::string::npos) << c.what << ": " << e.what();
    }
  }
  EXPECT_EQ(edit, nullptr);
}

}  // namespace
}  // namespace keldo
