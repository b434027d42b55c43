/*
 * A small item list window and its editor, built on the entry-grid and detail-grid bases, together
 * with the BasesTest fixture that runs them over an in-memory database. The fixture creates the
 * item table and points the data module's Database1 at that database, and ShowList opens a list
 * window over it. The list's MainTable reads and writes the items through its SQL, and its buttons
 * pass MainTable on to the editor. The editor's controls share the list's DS_MainTable, so they
 * show the list's current row. The counters shows, name_checks and deletes_asked let a test see
 * that a handler ran.
 */
#include "framework/tests/support/BasesFixture.h"

#include "platform/ui/Dialogs.h"

namespace keldo {
namespace bases_fixture {

// All three controls are bound to the data source passed in, which is the list's DS_MainTable, so
// the editor edits whichever row the list is on.
TF_TesteEditor::TF_TesteEditor(TComponent* owner, TDataSource* source) : TF_DetailGrid2(owner) {
  SetCaption("Item");
  DBEdit_Codigo = MakeControl<TDBEdit>(this, this, "DBEdit_Codigo");
  DBEdit_Codigo->SetDataSource(source);
  DBEdit_Codigo->SetDataField("CODIGO");
  DBEdit_Codigo->SetTabStop(true);
  DBEdit_Nome = MakeControl<TDBEdit>(this, this, "DBEdit_Nome");
  DBEdit_Nome->SetDataSource(source);
  DBEdit_Nome->SetDataField("NOME");
  DBEdit_Nome->SetTabStop(true);
  DBEdit_Nome->OnExit = Bind(this, &TF_TesteEditor::DBEdit_NomeExit);
  DBGrid_Itens = MakeControl<TDBGrid>(this, this, "DBGrid_Itens");
  DBGrid_Itens->SetDataSource(source);
}

void TF_TesteEditor::FormShow(TObject* Sender) {
  ++shows;
  // NOME is made the first tab field before the base handler runs, so the base already finds it
  // during its own show handling.
  FirstTabField = DBEdit_Nome;
  TF_DetailGrid2::FormShow(Sender);
}

void TF_TesteEditor::DBEdit_NomeExit(TObject* Sender) {
  ++name_checks;
  // A missing MainTable counts as an empty name. The warning is shown, focus goes back to NOME,
  // and Abort stops the exit.
  if (!MainTable || MainTable->FieldByName("NOME").IsNull()) {
    MessageDlg("Informe o nome!", mtWarning, {mbOK});
    DBEdit_Nome->SetFocus();
    Abort();
  }
}

TF_TesteLista::TF_TesteLista(TComponent* owner) : TF_EntryGrid5(owner) {
  SetCaption("Itens");
  MainTable.SQL() = {"SELECT CODIGO, NOME", "FROM KELDO.TESTE_ITEM"};
  UPD_MainTable.InsertSQL() = TStringList({"INSERT INTO KELDO.TESTE_ITEM (CODIGO, NOME)", "VALUES (:CODIGO, :NOME)"});
  // Both the update and the delete find the row by :OLD_CODIGO, the code as it was read, so a row
  // whose CODIGO was edited is still found.
  UPD_MainTable.ModifySQL() =
      TStringList({"UPDATE KELDO.TESTE_ITEM SET CODIGO = :CODIGO, NOME = :NOME", "WHERE CODIGO = :OLD_CODIGO"});
  UPD_MainTable.DeleteSQL() = TStringList({"DELETE FROM KELDO.TESTE_ITEM WHERE CODIGO = :OLD_CODIGO"});
  // Only B_Novo is wired here; Altera and Exclui override the base's handlers instead.
  B_Novo->OnClick = Bind(this, &TF_TesteLista::B_NovoClick);
  DBGrid1 = MakeControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(&DS_MainTable);
  DBGrid1->OnTitleClick = [this](TColumn* Column) { CliqueTitulo(Column); };
  cxGridDBTableView1 = new TcxGridDBTableView(this);
  cxGridDBTableView1->SetName("cxGridDBTableView1");
  cxGridDBTableView1->DataController().SetDataSource(&DS_MainTable);
  // Each column is named after the view and its field, for example "cxGridDBTableView1CODIGO",
  // with a width of 100.
  for (const char* field : {"CODIGO", "NOME"}) {
    TcxGridDBColumn* column = cxGridDBTableView1->CreateColumn(std::string("cxGridDBTableView1") + field);
    column->SetFieldName(field);
    column->SetCaption(field == std::string("CODIGO") ? "Código" : "Nome");
    column->SetWidth(100);
  }
  cxGridDBTableView1->OnColumnHeaderClick = [this](TcxGridTableView* Sender, TcxGridColumn* AColumn) {
    CliqueTituloCxGrid(Sender, AColumn);
  };
  // The editor is created last, over the same DS_MainTable as the grids.
  F_Editor = new TF_TesteEditor(this, &DS_MainTable);
}

void TF_TesteLista::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  // The editor's AfterConstruction runs only after the base FormCreate has set up the list.
  F_Editor->AfterConstruction();
}

void TF_TesteLista::B_NovoClick(TObject* Sender) { F_Editor->NovoRegistro(MainTable); }

void TF_TesteLista::B_AlteraClick(TObject* Sender) {
  // The base handler runs first, then the editor receives MainTable.
  TF_EntryGrid5::B_AlteraClick(Sender);
  F_Editor->AlteraRegistro(MainTable);
}

void TF_TesteLista::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  ++deletes_asked;
  F_Editor->ExcluiRegistro(MainTable);
}

BasesTest::BasesTest() : db(KeldoDatabase::OpenMemory()), driver(std::make_unique<UiTestDriver>()) {
  // The table is created and queried here under KELDO__TESTE_ITEM, while the windows and AddRow
  // use KELDO.TESTE_ITEM.
  db->Exec("CREATE TABLE KELDO__TESTE_ITEM (CODIGO NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40))");
  db->SetPermissions(0, 0, 0);
  DataModule_Library = Create<TDataModule_Library>(&Application());
  // The data module's Database1 takes the handle of the same in-memory database, so the windows'
  // queries see the table created above.
  DataModule_Library->Database1.SetHandle(db->Handle());
}

BasesTest::~BasesTest() {
  // The driver goes first, and the global data module pointer is cleared; db is released
  // afterward, with the members.
  driver.reset();
  DataModule_Library = nullptr;
}

TF_TesteLista* BasesTest::ShowList() {
  // Not through CreateForm: a main window would end the application when
  // it closes.
  auto* list = Create<TF_TesteLista>(&Application());
  list->Show();
  return list;
}

int64_t BasesTest::RowCount() {
  // std::get throws if COUNT(*) does not come back as an int64_t.
  return std::get<int64_t>(db->QueryValue("SELECT COUNT(*) FROM KELDO__TESTE_ITEM"));
}

std::string BasesTest::NameOf(int64_t codigo) {
  DbValue value = db->QueryValue("SELECT NOME FROM KELDO__TESTE_ITEM WHERE CODIGO = " + std::to_string(codigo));
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  return "<none>";
}

void BasesTest::AddRow(int64_t codigo, const std::string& nome) {
  db->Insert(kTable, {{"CODIGO", codigo}, {"NOME", nome}});
}

}  // namespace bases_fixture
}  // namespace keldo
