// The error dialog as the application's exception handler: the database's
// wording, the technical text on the clipboard, and the accounting path that
// records, lists and clears the inconsistencies.
#include "framework/U_Erro.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "framework/LibraryQueries.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/tests/support/ColumnTitleCheck.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "framework/tests/support/PdfText.h"
#include "framework/tests/support/WholeValueCheck.h"
#include "platform/report/ReportSettings.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {
namespace {

using ::testing::HasSubstr;
using testing::FrameworkTest;

// Fixture for the error handler tests: it raises database errors through the application's
// handler, counts the inconsistencies recorded in the table, and queues pending ones on the
// session.
class ErroTest : public FrameworkTest {
 protected:
  // The handler runs around a lambda that throws EDatabaseError with the given text. From that
  // text the handler decides which dialog to show, if any, and any exception it lets through
  // leaves this call.
  void Raise(const std::string& message) {
    Application().RunHandler(nullptr, [&] { throw EDatabaseError(message); });
  }
  // Counts the rows now in the recording table. std::get throws std::bad_variant_access if the
  // query answers with a type other than int64_t.
  int64_t Inconsistencies() {
    return std::get<int64_t>(db->QueryValue("SELECT COUNT(*) FROM KELDO_FIS__INCONSISTENCIA_CONTABILIZACAO"));
  }
  // Queues an inconsistency on the session's pending list without writing it; the handler's
  // accounting path is what records and lists it. The defaults give company 1, key 10 and document
  // "NF 1", so most tests pass only the day, kind and description.
  void AddPending(double day, const std::string& especie, const std::string& descricao, double empresa = 1,
                  double chave = 10, const std::string& documento = "NF 1") {
    AccountingInconsistency i;
    i.codigo_empresa = empresa;
    i.data = day;
    i.chave = chave;
    i.especie = especie;
    i.documento = documento;
    i.descricao_erro = descricao;
    // Appended in call order. The list form shows them in its query's order, so the tests add them
    // unsorted to make that sort visible.
    db->Session().pending_inconsistencies.push_back(i);
  }
};

TEST_F(ErroTest, ShowsTheDatabasesWordingAndCopiesBothTexts) {
  const std::string technical = "ORA-00001: unique constraint (KELDO_MAT.PK_SOLICITACAO) violated";
  const std::string wording =
      "Registro já cadastrado! Verifique os dados informados, pois já existe um registro com esta chave.";
  // ExpectModal registers an answer before the raise. The lambda runs when TF_Erro opens modally,
  // and UnusedAnswers afterwards proves that it ran.
  driver.ExpectModal("TF_Erro", [&](TCustomForm&) {
    EXPECT_EQ(F_Erro->Memo1->Text(), wording);
    driver.ClickMenuItem(F_Erro->Copiarinformaestcnicas1);
    driver.Focus(F_Erro->Memo1);
    driver.PressKey(VK_RETURN);  // "Fechar"
  });
  Raise(technical);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  EXPECT_FALSE(F_Erro->Visible());
  EXPECT_EQ(F_Erro->ModalResult(), mrOk);
  // The clipboard holds two headed sections, each line ended by CRLF, with a blank line between
  // the shown wording and the technical text.
  EXPECT_EQ(driver.ClipboardText(), "****** Mensagem Exibida ******\r\n" + wording +
                                        "\r\n\r\n****** Mensagem Técnica ******\r\n" + technical + "\r\n");
  // The technical text stays on the form after the dialog has closed.
  EXPECT_EQ(F_Erro->TechnicalMessage(), technical);
}

// Only the upper-case "CTB_ONLINE" takes the accounting path. This lower-case text has no wording
// in the database, so the dialog shows it exactly as raised.
TEST_F(ErroTest, TheMarkerInLowerCaseIsAnOrdinaryError) {
  driver.ExpectModal("TF_Erro", [&](TCustomForm&) {
    EXPECT_EQ(F_Erro->Memo1->Text(), "falha ctb_online");
    driver.Click(F_Erro->SpeedButton1);
  });
  Raise("falha ctb_online");
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

// With the wording table dropped, the wording lookup itself fails. That failure leaves the handler
// instead of producing a dialog, and the error form stays hidden.
TEST_F(ErroTest, AFailingWordingQueryIsRaisedOutOfTheHandler) {
  db->Exec("DROP TABLE KELDO__MENSAGEM_ERRO");
  EXPECT_THROW(Raise("ORA-00001: unique constraint violated"), EDatabaseError);
  EXPECT_FALSE(F_Erro->Visible());
}

TEST_F(ErroTest, AnAccountingErrorListsTheInconsistenciesSortedAndClearsThem) {
  AddCompany(1, "Empresa um ltda");
  db->SetCompany(1);
  // Dates are day numbers, and floor drops the time of day, so day and day - 1 are today and
  // yesterday at midnight.
  const double day = std::floor(Now());
  AddPending(day, "NFS", "conta sem centro de custo");
  // The description has 300 characters, so the listing's cut to 250 can be seen.
  AddPending(day - 1, "NFE", std::string(300, 'x'));
  AddPending(day - 1, "CTE", "historico ausente");
  bool listed = false;
  driver.ExpectModal("TF_ProcessarContabilizacaoInconsistencia", [&](TCustomForm& shown) {
    listed = true;
    auto& form = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(shown);
    TQuery& q = *form.Q_Inconsistencia;
    std::vector<std::string> order;
    for (q.First(); !q.Eof(); q.Next()) order.push_back(q.FieldByName("ESPECIE").AsString());
    // Sorted by date, then by kind: yesterday's CTE and NFE come before today's NFS.
    EXPECT_EQ(order, (std::vector<std::string>{"CTE", "NFE", "NFS"}));
    q.Locate("ESPECIE", "NFE");
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString().size(), 250u);
    EXPECT_EQ(form.EmpresaContabil(), "EMPRESA UM LTDA");
    const std::string today = DateToStr(ServerDate());
    // The period is the server's date at both ends, even though two of the listed inconsistencies
    // are dated the day before.
    EXPECT_EQ(form.PeriodoContabil(), today + " a " + today);

    // Prepare lays out the pages without printing them. The first page must carry the title, the
    // company, the period, a description and the page label.
    ASSERT_TRUE(form.Relatorio.Prepare());
    const auto texts = form.Relatorio.Prepared().Pages.at(0).Texts();
    for (const std::string& expected : {std::string("Relação Inconsistências Contabilização"),
                                        std::string("EMPRESA UM LTDA"), today + " a " + today,
                                        std::string("historico ausente"), std::string("Pag.:")}) {
      EXPECT_THAT(texts, ::testing::Contains(expected));
    }
    // The column titles between the header's lines, each over its column.
    testing::ExpectColumnTitlesFit(form.Relatorio, *form.Relatorio.HeaderBand(), *form.Relatorio.DetailBand(), 80);
    driver.Click(form.B_Sair);
  });
  // The marker inside a two-line ORA-20001 message still leads to the list instead of the error
  // dialog.
  Raise("ORA-20001: CTB_ONLINE: falha ao contabilizar a nota 12\nORA-06512: at line 3");
  EXPECT_TRUE(listed);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  EXPECT_FALSE(F_Erro->Visible());              // the error dialog is not shown
  EXPECT_EQ(F_Erro->TechnicalMessage(), "");    // nor the technical text kept
  // Once the list closes, both the table and the session's pending list are empty, and the global
  // form pointer has been reset.
  EXPECT_EQ(Inconsistencies(), 0);
  EXPECT_TRUE(db->Session().pending_inconsistencies.empty());
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
  driver.ProcessMessages();  // the released window goes
  for (int i = 0; i < Application().ComponentCount(); ++i) {
    EXPECT_FALSE(Application().Components(i)->ClassNameIs("TF_ProcessarContabilizacaoInconsistencia"));
  }
}

// The grid has its six captioned columns, bound fields, display texts and a count in the footer,
// and they are painted.
TEST_F(ErroTest, TheListsGridShowsEachInconsistencyUnderItsColumnAndCountsThemInTheFooter) {
  const double day = std::floor(Now());
  AddPending(day, "NFS", "conta sem centro de custo", 2, 31, "NF 77");
  AddPending(day - 1, "NFE", std::string(260, 'y'), 1, 10, "NF 1");
  AddPending(day - 1, "CTE", "historico ausente", 3, 5, "CT 9");
  bool listed = false;
  driver.ExpectModal("TF_ProcessarContabilizacaoInconsistencia", [&](TCustomForm& shown) {
    listed = true;
    auto& form = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(shown);
    TcxGridDBTableView* view = form.cxGrid1DBTableView1;
    ASSERT_EQ(form.cxGrid1->ActiveView(), view);
    EXPECT_EQ(form.cxGrid1->Align(), alClient);
    EXPECT_EQ(form.cxGrid1->LookAndFeel.Kind, lfOffice11);

    struct Column {
      const char* caption;
      const char* field;
    };
    const Column columns[] = {{"Empresa", "CODIGO_EMPRESA"}, {"Data", "DATA"},           {"Chave", "CHAVE"},
                              {"Espécie", "ESPECIE"},        {"Documento", "DOCUMENTO"}, {"Descrição", "DESCRICAO"}};
    ASSERT_EQ(view->VisibleColumnCount(), 6);
    for (int c = 0; c < 6; ++c) {
      TcxGridDBColumn* column = view->Columns(c);
      EXPECT_EQ(column->Caption(), columns[c].caption);
      EXPECT_EQ(column->DataBinding().FieldName, columns[c].field);
      // A null Field means the query has no column of that name.
      EXPECT_NE(column->Field(), nullptr) << columns[c].field;  // the query has the column
      EXPECT_EQ(column->HeaderAlignmentHorz(), taCenter);
    }
    // In the query's order (date, then kind), the description cut to 250.
    const std::vector<std::vector<std::string>> rows = {
        {"3", DateToStr(TDateTime(day - 1)), "5", "CTE", "CT 9", "historico ausente"},
        {"1", DateToStr(TDateTime(day - 1)), "10", "NFE", "NF 1", std::string(250, 'y')},
        {"2", DateToStr(TDateTime(day)), "31", "NFS", "NF 77", "conta sem centro de custo"},
    };
    // Each cell's display text is checked by row and column. The keys and companies show as
    // integers and the dates as DateToStr writes them.
    ASSERT_EQ(view->ViewData().RecordCount(), 3);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(view->ViewData().Records(r)->DisplayTexts(c), rows[r][c]) << "row " << r << ", column " << c;
      }
    }

    TcxDataSummary& summary = view->DataController().Summary();
    ASSERT_EQ(summary.FooterSummaryItems().Count(), 1);
    EXPECT_EQ(summary.FooterSummaryItems()[0]->Column(), form.cxGrid1DBTableView1CODIGO_EMPRESA);
    // The footer's one summary sits on the company column and counts rows, so the three rows give
    // "Total:3".
    EXPECT_EQ(summary.FooterSummaryTexts(0), "Total:3");
    ASSERT_TRUE(view->OptionsView.Footer);
    std::vector<std::string> painted;
    // driver.Paint records the drawing operations. Only TextOut texts are kept, to show that
    // headers, a cell and the footer reach the screen.
    for (const TDrawOp& op : driver.Paint(form.cxGrid1)) {
      if (op.kind == TDrawOp::TextOut) painted.push_back(op.text);
    }
    for (const std::string& expected : {std::string("Espécie"), std::string("Descrição"), std::string("CT 9"),
                                        std::string("Total:3")}) {
      EXPECT_THAT(painted, ::testing::Contains(expected));
    }
    driver.Click(form.B_Sair);
  });
  Raise("ORA-20001: CTB_ONLINE");
  EXPECT_TRUE(listed);
}

// With nothing pending, the accounting marker opens no dialog at all and records nothing.
TEST_F(ErroTest, AnAccountingErrorWithoutInconsistenciesShowsNothing) {
  Raise("ORA-20001: CTB_ONLINE");
  EXPECT_TRUE(driver.Dialogs().empty());
  EXPECT_EQ(Inconsistencies(), 0);
}

TEST_F(ErroTest, AFailingRecordingIsRaisedAndNothingIsReset) {
  AddPending(std::floor(Now()), "NFE", "sem conta");
  // FailWrites makes every INSERT into the recording table fail with the given database message.
  db->FailWrites("KELDO_FIS.INCONSISTENCIA_CONTABILIZACAO", "INSERT", "ORA-20002: gravacao recusada");
  // A bare "CTB_ONLINE" with no ORA prefix also takes the accounting path. The refused insert
  // escapes the handler, and the list form is never created.
  EXPECT_THROW(Raise("CTB_ONLINE"), EDatabaseError);
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(ErroTest, TheListsPrintButtonPrintsTheReport) {
  AddCompany(1, "Uma");
  db->SetCompany(1);
  AddPending(std::floor(Now()), "NFE", "sem conta");
  testing::TempFolder printer;
  // The global printer folder is saved and pointed at a temporary folder so the printed file lands
  // there. It is restored after the raise.
  const std::string printer_dir = GlobalReportSettings().PrinterDir;
  GlobalReportSettings().PrinterDir = printer.Path();
  driver.ExpectModal("TF_ProcessarContabilizacaoInconsistencia", [&](TCustomForm& shown) {
    auto& form = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(shown);
    // The answer is queued before the click: the OK dialog whose text begins "Relatório gravado no
    // arquivo:".
    driver.AnswerDialog(mrOk, "Relatório gravado no arquivo:");
    driver.Click(form.B_Imprime);
    EXPECT_EQ(form.Relatorio.DeviceType, "Printer");
    form.Close();
  });
  Raise("CTB_ONLINE");
  GlobalReportSettings().PrinterDir = printer_dir;
  int pdfs = 0;
  // Exactly one PDF must appear in the folder, and the last message shown must contain its path.
  for (const auto& entry : std::filesystem::directory_iterator(printer.Path())) {
    if (entry.path().extension() != ".pdf") continue;
    ++pdfs;
    EXPECT_THAT(driver.LastMessage(), ::testing::HasSubstr(entry.path().string()));  // the user is told the file
  }
  EXPECT_EQ(pdfs, 1);
}

// Every value of the inconsistency report prints whole, in the laid-out
// pages and in the PDF: the widest each column's declared type holds (a
// NUMBER(15) key with its sign, 30 letters of a document, a date with its
// time) and the values met in use, a 15-digit key and a long document.
TEST_F(ErroTest, TheInconsistencyReportPrintsEveryValueWhole) {
  AddCompany(1, "Uma");
  db->SetCompany(1);
  auto declared = [&](const char* column) {
    return std::get<std::string>(db->QueryValue(
        std::string("SELECT type FROM pragma_table_info('KELDO_FIS__INCONSISTENCIA_CONTABILIZACAO') WHERE name = '") +
        column + "'"));
  };
  struct Case {
    const char* what;
    double empresa, data, chave;
    std::string especie, documento, descricao;
    std::string key;  // on one line of the PDF, as a number reads
  };
  // Each case gives the text its key must show in the PDF. A 15-digit key has to read as plain
  // digits, not in exponent form.
  const Case cases[] = {
      {"the widest values", testing::WidestNumber(declared("CODIGO_EMPRESA")), testing::WidestDate(),
       testing::WidestNumber(declared("CHAVE")), testing::WidestText(declared("ESPECIE")),
       testing::WidestText(declared("DOCUMENTO")), testing::WidestText(declared("DESCRICAO_ERRO")),
       "-999999999999999"},
      {"a key and a document met in use", 1, std::floor(Now()), 123456789012345, "NFE",
       "DOC-0000000000000000000000001", "sem conta", "123456789012345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddPending(c.data, c.especie, c.descricao, c.empresa, c.chave, c.documento);
    driver.ExpectModal("TF_ProcessarContabilizacaoInconsistencia", [&](TCustomForm& shown) {
      auto& form = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(shown);
      // Each case prints into its own temporary folder on the PDF device, and PdfText extracts the
      // file's text for the checks.
      testing::TempFolder folder;
      form.Relatorio.DeviceType = "PDF";
      form.Relatorio.TextFileName = folder.Path() + "/inconsistencias.pdf";
      form.Relatorio.Print();
      const std::string pdf = testing::PdfText(form.Relatorio.TextFileName);
      ASSERT_FALSE(pdf.empty());
      // The helper returns how many data texts it checked: 6, one for each column of the single
      // row.
      EXPECT_EQ(testing::ExpectDataTextsPrintWhole(form.Relatorio.Prepared(), *form.Relatorio.DetailBand(),
                                                   *form.Q_Inconsistencia, pdf),
                6);
      EXPECT_THAT(pdf, HasSubstr(c.key));
      form.Close();
    });
    // The accounting path clears the pending list, so each pass prints a report holding only that
    // case's row.
    Raise("CTB_ONLINE");
  }
}

}  // namespace
}  // namespace keldo
