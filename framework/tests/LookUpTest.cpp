// Every search dialog opens as one look-up: centred over the window that
// opened it, its code columns whole and the description taking the rest of
// the grid, on the first reading and on each search typed.
#include "framework/LookUp.h"

#include <cmath>
#include <functional>
#include <string>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/tests/support/DialogTestFixture.h"
#include "platform/report/TextMetrics.h"

namespace keldo::testing {
namespace {

// The description first and wider than the grid, as the cost-object
// look-up lists it; the code's title longer than its values.
constexpr const char* kStatement =
    "SELECT RPAD(NOME, 200) \"Descrição\", CODIGO \"Objeto de Custo\" FROM KELDO.PESSOA_TESTE";

int PerChar(TDBGrid& grid) { return static_cast<int>(std::lround(grid.Font().Size() * 2.0 / 3.0)); }

// What the dialog shows while open: where it is and its columns' widths.
void ExpectLaidOut(TCustomForm& dialog, TDBGrid& grid, const TForm& opener) {
  EXPECT_EQ(dialog.Left(), opener.Left() + (opener.Width() - dialog.Width()) / 2);
  EXPECT_EQ(dialog.Top(), opener.Top() + (opener.Height() - dialog.Height()) / 2);
  TDataSet& data = *grid.DataSet();
  TField& description = data.FieldByName("Descrição");
  TField& code = data.FieldByName("Objeto de Custo");
  // The code's title is whole ("Objeto de Custo", 15 characters).
  EXPECT_GE(code.DisplayWidth(), 15);
  // The description takes the rest, and no more.
  const int columns = (description.DisplayWidth() + code.DisplayWidth()) * PerChar(grid) + 8;
  EXPECT_LE(columns, grid.ClientWidth());
  EXPECT_GT(columns, grid.ClientWidth() - 50);
}

class LookUpTest : public DialogTestFixture {
 protected:
  void SetUp() override {
    DialogTestFixture::SetUp();
    opener_ = Create<TForm>(&Application());
    opener_->SetBounds(408, 193, 900, 640);
    opener_->Show();
  }
  // Opens a dialog of class Dialog with `open`, checks how it shows over
  // the opener and cancels it.
  template <class Dialog>
  void OpenLaidOut(const char* name, const std::function<void(Dialog&)>& open) {
    auto* dialog = Create<Dialog>(&Application());
    Driver().ExpectModal(name, [&](TCustomForm& form) {
      ExpectLaidOut(form, *dialog->DBGrid1, *opener_);
      Driver().Click(dialog->B_Cancela);
    });
    open(*dialog);
  }
  TForm* opener_ = nullptr;
};

TEST_F(LookUpTest, EachSearchDialogOpensOverItsOpenerWithTheCodeWhole) {
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"TF_PesquisaGlobal",
       [this] {
         auto* dialog = Create<TF_PesquisaGlobal>(&Application());
         dialog->Query->SQL() = {std::string(kStatement) + " WHERE UPPER(NOME) LIKE :WordSearch"};
         dialog->ResultField = 2;
         dialog->WordSearch = true;
         Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm& form) {
           ExpectLaidOut(form, *dialog->DBGrid1, *opener_);
           // A search typed reads the rows again: sized again.
           dialog->Query->FieldByName("Descrição").SetDisplayWidth(200);
           Driver().Type(dialog->Word_Search, "a");
           Driver().Click(dialog->B_Pesquisa);
           ExpectLaidOut(form, *dialog->DBGrid1, *opener_);
           Driver().Click(dialog->B_Cancela);
         });
         dialog->Open();
       }},
      {"TF_PesquisaGlobal2",
       [this] {
         OpenLaidOut<TF_PesquisaGlobal2>("TF_PesquisaGlobal2",
                                         [](TF_PesquisaGlobal2& dialog) { dialog.Open(kStatement, 2, 1, 1, pgWordSearch); });
       }},
      {"TF_PesquisaGlobal5",
       [this] {
         OpenLaidOut<TF_PesquisaGlobal5>(
             "TF_PesquisaGlobal5", [](TF_PesquisaGlobal5& dialog) { dialog.Open(kStatement, 2, 1, 3, pgWordSearch, ""); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
  }
}

// The screen draws a grid's texts with the faces the report measures with.
int ScreenWidth(const TFont& font, const std::string& text) {
  ReportFont face;
  face.Name = font.Name();
  face.Size = font.Size();
  face.Bold = font.Style().Contains(fsBold);
  return static_cast<int>(std::ceil(TextWidth(MetricsFor(face), text)));
}

// Capitals, an accent and a bold title are wider than the grid's average
// character; digits too. The title is drawn 3 pixels in from each side, a
// value 2.
TEST_F(LookUpTest, ACodeColumnFitsItsTitleAndCodesAsTheScreenDrawsThem) {
  struct Case {
    const char* title;
    const char* code;  // the longest code listed
    bool bold_title;
    int own_width;  // a width the grid's column was given before, -1 none
  };
  const Case cases[] = {
      {"CÓDIGO", "CODIGO", false, -1},
      {"CÓDIGO", "CODIGO", true, -1},
      {"Nº", "CODIGO * 1000000007", false, -1},
      {"CÓDIGO", "CODIGO", false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + (c.bold_title ? " bold" : "") + " " + std::to_string(c.own_width));
    auto* dialog = Create<TF_PesquisaGlobal>(&Application());
    dialog->Query->SQL() = {"SELECT RPAD(NOME, 200) \"DESCRIÇÃO\", " + std::string(c.code) + " \"" + c.title +
                            "\" FROM KELDO.PESSOA_TESTE WHERE UPPER(NOME) LIKE :WordSearch"};
    dialog->ResultField = 2;
    dialog->WordSearch = true;
    TDBGrid& grid = *dialog->DBGrid1;
    if (c.bold_title) grid.TitleFont().SetStyle({fsBold});
    if (c.own_width >= 0) {
      grid.Columns().Add()->SetFieldName("DESCRIÇÃO");
      grid.Columns().Add()->SetFieldName(c.title);
      grid.Columns()[1]->SetWidth(c.own_width);
    }
    Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) {
      TDataSet& data = *grid.DataSet();
      TColumn* column = nullptr;
      for (int i = 0; i < grid.Columns().Count(); ++i) {
        if (grid.Columns()[i]->TitleCaption() == c.title) column = grid.Columns()[i];
      }
      ASSERT_NE(column, nullptr);
      EXPECT_GE(column->Width(), ScreenWidth(grid.TitleFont(), c.title) + 6);
      int longest = 0;
      for (int recno = 1; recno <= data.FetchedCount(); ++recno) {
        longest = std::max(longest, ScreenWidth(grid.Font(), data.RecordValue(recno, *column->Field()).AsString()));
      }
      EXPECT_GE(column->Width(), longest + 4);
      // The description still takes the rest.
      int columns = 0;
      for (int i = 0; i < grid.Columns().Count(); ++i) columns += grid.Columns()[i]->Width();
      EXPECT_LE(columns, grid.ClientWidth());
      EXPECT_GT(columns, grid.ClientWidth() - 50);
      Driver().Click(dialog->B_Cancela);
    });
    dialog->Open();
  }
}

}  // namespace
}  // namespace keldo::testing
