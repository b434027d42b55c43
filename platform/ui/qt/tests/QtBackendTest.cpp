// The Qt backend on the offscreen platform: windows render at the model's
// size, user input reaches the model through its own entry points, and the
// model's changes show in the widgets.
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <string_view>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QDateTime>
#include <QFile>
#include <QElapsedTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QScreen>
#include <filesystem>
#include <functional>
#include <type_traits>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtHost.h"
#include "platform/ui/qt/QtPeers.h"
#include "platform/ui/qt/QtPreview.h"
#include "platform/ui/qt/tests/QtTestSupport.h"

namespace keldo {
namespace {

using testing::OnModal;
using testing::Place;
using testing::WidgetOf;

// A window as the bases build it: a panel on top, two edits, a check box,
// a memo, an OK button and a main menu whose "Sair" item (Esc) closes it.
class TF_QtFixture : public TForm {
 public:
  explicit TF_QtFixture(TComponent* owner) : TForm(owner) {
    SetName("F_QtFixture");
    SetCaption("Entrada");
    SetBounds(10, 10, 420, 300);
    Panel1 = MakeControl<TPanel>(this, this, "Panel1");
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(40);
    Panel1->SetCaption("Cabeçalho");
    Edit1 = Place<TEdit>(this, this, "Edit1", 10, 50, 150, 22);
    Edit2 = Place<TEdit>(this, this, "Edit2", 10, 80, 150, 22);
    Check1 = Place<TCheckBox>(this, this, "Check1", 10, 110, 150, 20);
    Check1->SetCaption("&Ativo");
    Memo1 = Place<TMemo>(this, this, "Memo1", 180, 50, 220, 120);
    B_OK = Place<TButton>(this, this, "B_OK", 10, 200, 80, 25);
    B_OK->SetCaption("&OK");
    Shape1 = Place<TShape>(this, this, "Shape1", 300, 200, 40, 40);
    Shape1->Brush().Color = clRed;
    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    Arquivo1 = MakeMenuItem(this, MainMenu1->Items(), "Arquivo1", "&Arquivo");
    Sair1 = MakeMenuItem(this, Arquivo1, "Sair1", "&Sair", ShortCut(VK_ESCAPE));
    SetMenu(MainMenu1);
    B_OK->OnClick = [this](TObject*) { ++clicks; };
    Sair1->OnClick = [this](TObject*) { Close(); };
    Edit2->OnExit = [this](TObject*) {
      if (Edit2->Text() == "bad") Abort();
    };
  }

  TPanel* Panel1;
  TEdit* Edit1;
  TEdit* Edit2;
  TCheckBox* Check1;
  TMemo* Memo1;
  TButton* B_OK;
  TShape* Shape1;
  TMainMenu* MainMenu1;
  TMenuItem* Arquivo1;
  TMenuItem* Sair1;
  int clicks = 0;
};

class QtBackendTest : public testing::QtTest {
 protected:
  // A fixture window that is not the main window: closing it hides it.
  TF_QtFixture* ShowFixture() {
    auto* form = Create<TF_QtFixture>(&Application());
    form->Show();
    ProcessPendingEvents();
    return form;
  }
};

TEST_F(QtBackendTest, WindowRendersAtTheModelsSize) {
  TF_QtFixture* form = ShowFixture();
  QWidget* window = WidgetOf(form);
  ASSERT_NE(window, nullptr);
  int menu = window->findChild<QMenuBar*>()->height();
  EXPECT_GT(menu, 0);
  EXPECT_EQ(window->size(), QSize(420, 300 + menu));
  EXPECT_EQ(window->windowTitle(), "Entrada");
  // The aligned panel takes the model's bounds, the edit its own.
  EXPECT_EQ(WidgetOf(form->Panel1)->geometry(), QRect(0, 0, 420, 40));
  EXPECT_EQ(WidgetOf(form->Edit1)->geometry(), QRect(10, 50, 150, 22));

  std::string path = (std::filesystem::temp_directory_path() / "ui_qt_fixture.png").string();
  ASSERT_TRUE(SaveScreenshot(*form, path));
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), window->size());
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 8) << "the window looks blank";
  // The shape paints itself through the canvas: red inside its frame.
  QPoint inside = WidgetOf(form->Shape1)->mapTo(window, QPoint(20, 20));
  EXPECT_EQ(QColor(image.pixel(inside)), QColor(Qt::red));
}

TEST_F(QtBackendTest, TypingReachesTheModelsText) {
  TF_QtFixture* form = ShowFixture();
  auto* line = WidgetOf<QLineEdit>(form->Edit1);
  ASSERT_NE(line, nullptr);
  QTest::mouseClick(line, Qt::LeftButton);
  ASSERT_TRUE(form->Edit1->Focused());
  QTest::keyClicks(line, "Ab1");
  QTest::keyClick(line, Qt::Key_Exclam, Qt::ShiftModifier, 0);
  // A key the model's table has no character for: the typed one counts.
  QKeyEvent cedilla(QEvent::KeyPress, Qt::Key_Ccedilla, Qt::NoModifier, QString::fromUtf8("ç"));
  QApplication::sendEvent(line, &cedilla);
  EXPECT_EQ(form->Edit1->Text(), "Ab1!ç");
  EXPECT_EQ(line->text(), QString::fromUtf8("Ab1!ç"));
  EXPECT_EQ(line->cursorPosition(), 5);
  QTest::keyClick(line, Qt::Key_Backspace);
  QTest::keyClick(line, Qt::Key_Home);
  QTest::keyClick(line, Qt::Key_Delete);
  EXPECT_EQ(form->Edit1->Text(), "b1!");
  EXPECT_EQ(line->text(), "b1!");
  EXPECT_EQ(line->cursorPosition(), 0);
  // A memo keeps its Enter: the model's lines and the widget's agree.
  auto* memo = WidgetOf<QPlainTextEdit>(form->Memo1);
  QTest::mouseClick(memo->viewport(), Qt::LeftButton);
  ASSERT_TRUE(form->Memo1->Focused());
  QTest::keyClicks(memo, "um");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "dois");
  EXPECT_EQ(form->Memo1->Text(), "um\r\ndois");
  EXPECT_EQ(form->Memo1->Lines().Count(), 2);
  EXPECT_EQ(memo->toPlainText(), "um\ndois");
  EXPECT_EQ(memo->textCursor().position(), 7);
}

// A masked edit on the desktop: the keys go into the mask's places, a
// letter in a date is refused, and the widget shows the model's text.
TEST_F(QtBackendTest, AMaskedEditRefusesWhatItsMaskDoesNotTake) {
  TF_QtFixture* form = ShowFixture();
  auto* masked = Place<TMaskEdit>(form, form, "MaskEdit1", 180, 200, 100, 22);
  masked->SetEditMask("!99/99/9999;1;_");
  ProcessPendingEvents();
  auto* line = WidgetOf<QLineEdit>(masked);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "__/__/____");
  QTest::mouseClick(line, Qt::LeftButton);
  ASSERT_TRUE(masked->Focused());
  QTest::keyClicks(line, "1a5");
  EXPECT_EQ(masked->Text(), "15/__/____");
  EXPECT_EQ(line->text(), "15/__/____");
  EXPECT_EQ(line->cursorPosition(), 3);
  QTest::keyClicks(line, "/062024");
  EXPECT_EQ(line->text(), "15/06/2024");
  EXPECT_EQ(masked->MaskedText(), "15/06/2024");
}

TEST_F(QtBackendTest, ClickingAButtonRunsItsOnClickAndFocusesIt) {
  TF_QtFixture* form = ShowFixture();
  QTest::mouseClick(WidgetOf(form->B_OK), Qt::LeftButton);
  EXPECT_EQ(form->clicks, 1);
  EXPECT_TRUE(form->B_OK->Focused());
  // A check box changes through the model only once per click.
  auto* box = WidgetOf<QCheckBox>(form->Check1);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(form->Check1->Checked());
  EXPECT_TRUE(box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_FALSE(form->Check1->Checked());
  EXPECT_FALSE(box->isChecked());
  // Space on the focused button is the model's click too.
  form->B_OK->SetFocus();
  QTest::keyClick(WidgetOf(form->B_OK), Qt::Key_Space);
  EXPECT_EQ(form->clicks, 2);
}

TEST_F(QtBackendTest, EscThroughTheMenuShortcutClosesTheWindow) {
  TF_QtFixture* form = ShowFixture();
  QWidget* window = WidgetOf(form);
  auto* line = WidgetOf<QLineEdit>(form->Edit1);
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(window->isVisible());
  // The menu shows the shortcut beside the caption, and Qt has none of its own.
  QMenuBar* bar = window->findChild<QMenuBar*>();
  ASSERT_EQ(bar->actions().size(), 1);
  QMenu* arquivo = bar->actions()[0]->menu();
  ASSERT_NE(arquivo, nullptr);
  ASSERT_EQ(arquivo->actions().size(), 1);
  EXPECT_EQ(arquivo->actions()[0]->text(), "&Sair\tEsc");
  EXPECT_TRUE(arquivo->actions()[0]->shortcut().isEmpty());
}

TEST_F(QtBackendTest, ClosingTheMainWindowEndsTheHostsLoop) {
  TF_QtFixture* form = nullptr;
  Application().CreateForm(form);
  form->Show();
  ProcessPendingEvents();
  QTimer::singleShot(20, [form] { QTest::keyClick(WidgetOf(form->Edit1), Qt::Key_Escape); });
  EXPECT_EQ(RunEventLoop(), TEventLoopEnd::QuitRequested);
  EXPECT_TRUE(Application().Terminated());
  // The request was consumed: with the window hidden the loop ends at once.
  form->Hide();
  EXPECT_EQ(RunEventLoop(), TEventLoopEnd::NoWindowLeft);
}

TEST_F(QtBackendTest, ARefusingExitHandlerKeepsTheFocus) {
  TF_QtFixture* form = ShowFixture();
  auto* second = WidgetOf<QLineEdit>(form->Edit2);
  QTest::mouseClick(second, Qt::LeftButton);
  QTest::keyClicks(second, "bad");
  ASSERT_EQ(form->Edit2->Text(), "bad");
  QTest::mouseClick(WidgetOf(form->Edit1), Qt::LeftButton);
  EXPECT_TRUE(form->Edit2->Focused());
  EXPECT_TRUE(second->hasFocus());
  // The click that needed the focus does not happen either.
  QTest::mouseClick(WidgetOf(form->B_OK), Qt::LeftButton);
  EXPECT_EQ(form->clicks, 0);
  EXPECT_TRUE(form->Edit2->Focused());
  // Once the value is good the focus moves, and keys follow it.
  QTest::keyClick(second, Qt::Key_Backspace);
  QTest::mouseClick(WidgetOf(form->Edit1), Qt::LeftButton);
  EXPECT_TRUE(form->Edit1->Focused());
  EXPECT_TRUE(WidgetOf(form->Edit1)->hasFocus());
}

TEST_F(QtBackendTest, AModalWindowEndsWithTheModelsModalResult) {
  struct Case {
    const char* name;
    std::function<void(TF_QtFixture&)> user;
    TModalResult expected;
  };
  const Case cases[] = {
      {"button with a modal result", [](TF_QtFixture& f) { QTest::mouseClick(WidgetOf(f.B_OK), Qt::LeftButton); },
       mrOk},
      {"result set by code", [](TF_QtFixture& f) { f.SetModalResult(mrYes); }, mrYes},
      {"title bar close", [](TF_QtFixture& f) { WidgetOf(&f)->close(); }, mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* form = Create<TF_QtFixture>(&Application());
    form->B_OK->SetModalResult(mrOk);
    bool was_modal = false;
    QTimer::singleShot(30, [form, &c, &was_modal] {
      was_modal = WidgetOf(form)->isModal() && WidgetOf(form)->isVisible();
      c.user(*form);
    });
    EXPECT_EQ(form->ShowModal(), c.expected);
    EXPECT_TRUE(was_modal);
    EXPECT_FALSE(WidgetOf(form)->isVisible());
    form->Free();
  }
}

// Title and buttons are in the session's language, and so are the letters
// that answer them.
TEST_F(QtBackendTest, AMessageDialogIsAnsweredWithItsButtons) {
  struct Case {
    int language;
    TMsgDlgType kind;
    TMsgDlgButtons buttons;
    const char* press;  // a button's text, or the key typed: "Esc", "S", "Alt+N"
    QString caption;
    QStringList texts;
    TModalResult expected;
  };
  const Case cases[] = {
      {1, mtConfirmation, mbYesNo, "Não", "Confirmação", {"&Sim", "&Não"}, mrNo},
      {1, mtWarning, mbYesNoCancel, "Esc", "Aviso", {"&Sim", "&Não", "&Cancelar"}, mrCancel},
      {1, mtError, {mbOK}, "OK", "Erro", {"OK"}, mrOk},
      // The accelerator letters answer, with or without Alt.
      {1, mtConfirmation, mbYesNoCancel, "S", "Confirmação", {"&Sim", "&Não", "&Cancelar"}, mrYes},
      {1, mtConfirmation, mbYesNoCancel, "Alt+N", "Confirmação", {"&Sim", "&Não", "&Cancelar"}, mrNo},
      {1, mtConfirmation, mbYesNoCancel, "C", "Confirmação", {"&Sim", "&Não", "&Cancelar"}, mrCancel},
      {3, mtConfirmation, mbYesNoCancel, "Y", "Confirm", {"&Yes", "&No", "&Cancel"}, mrYes},
      {3, mtConfirmation, mbYesNoCancel, "Esc", "Confirm", {"&Yes", "&No", "&Cancel"}, mrCancel},
      {2, mtError, {mbOK}, "Aceptar", "Error", {"Aceptar"}, mrOk},
      {2, mtWarning, mbYesNo, "Alt+S", "Advertencia", {"&Sí", "&No"}, mrYes},
  };
  TF_QtFixture* form = ShowFixture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    Application().SetLanguage(c.language);
    QString caption;
    QStringList texts;
    OnModal<QMessageBox>([&](QMessageBox* box) {
      caption = box->windowTitle();
      for (QAbstractButton* b : box->buttons()) texts << b->text();
      QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
      const QString press(c.press);
      if (press == "Esc") {
        QTest::keyClick(box, Qt::Key_Escape);
      } else if (press.size() == 1) {
        QTest::keyClick(focus, press[0].toLatin1());
      } else if (press.startsWith("Alt+")) {
        QTest::keyClick(focus, press.back().toLatin1(), Qt::AltModifier);
      } else {
        for (QAbstractButton* b : box->buttons()) {
          if (PlainCaption(FromQt(b->text())) == press) b->click();
        }
      }
    });
    EXPECT_EQ(MessageDlg("Confirma?", c.kind, c.buttons, 0), c.expected);
    EXPECT_EQ(caption, c.caption);
    texts.sort();
    QStringList expected = c.texts;
    expected.sort();
    EXPECT_EQ(texts, expected);
  }
  Application().SetLanguage(1);
  EXPECT_TRUE(form->Visible());
}

// Where the error dialog's own handling fails, the desktop still shows a
// message: the save the user clicked did fail.
TEST_F(QtBackendTest, AnExceptionOutOfTheExceptionHandlerShowsAMessage) {
  TF_QtFixture* form = ShowFixture();
  form->B_OK->OnClick = [](TObject*) { throw EDatabaseError("ORA-02291: integrity constraint violated"); };
  Application().OnException = [](TObject*, Exception&) {
    throw EDatabaseError("ORA-06550: PKG_ERRO.MENSAGEM_ERRO is invalid");
  };
  QString shown;
  OnModal<QMessageBox>([&shown](QMessageBox* box) {
    shown = box->text();
    box->buttons().front()->click();
  });
  QTest::mouseClick(WidgetOf(form->B_OK), Qt::LeftButton);
  EXPECT_EQ(shown, "ORA-06550: PKG_ERRO.MENSAGEM_ERRO is invalid");
}

// A close question that a driver's click leads to is asked once, though
// the backend's poll runs the modal check from the question's own loop.
TEST_F(QtBackendTest, TheCloseQuestionOfAModalWindowIsAskedOnce) {
  auto* form = Create<TF_QtFixture>(&Application());
  int asked = 0;
  form->OnCloseQuery = [&asked](TObject*, bool& can_close) {
    ++asked;
    can_close = MessageDlg("Deseja sair?", mtConfirmation, mbYesNo) == mrYes;
  };
  UiTestDriver driver{UiTestDriver::RunningApplication{}};
  QTimer::singleShot(30, [&] { driver.ClickMenuItem(form->Sair1); });
  // Each question answered long after the backend's 50 ms poll had its turns.
  QTimer answer;
  answer.setInterval(300);
  QObject::connect(&answer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    for (QAbstractButton* b : box->buttons()) {
      if (PlainCaption(FromQt(b->text())) == "Sim") b->click();
    }
  });
  answer.start();
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(asked, 1);
  form->Free();
}

// Qt's own dialogs speak the session's language, as the dispatcher sets it.
TEST_F(QtBackendTest, TheFileAndPrintDialogsSpeakTheSessionsLanguage) {
  TF_QtFixture* form = ShowFixture();
  struct Case {
    int language;
    QString file_name_label;  // the file dialog's, from Qt's translations
    QString cancel;           // the file dialog's cancel button
    QString print_title;      // the print dialog's, the backend's own
    QString date;             // a date as Qt's dialogs write it
    QString folder_type;      // a folder's type in the file list
  };
  const Case cases[] = {
      {1, "&Nome do arquivo:", "Cancelar", "Imprimir", "16/12/2026", "Pasta"},
      {2, "&Nombre de fichero:", "Cancelar", "Imprimir", "16/12/26", "Carpeta"},
      {3, "File &name:", "Cancel", "Print", "12/16/26", "Folder"},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir("anexos"));
  QFile attachment(folder.filePath("anexo.txt"));
  ASSERT_TRUE(attachment.open(QIODevice::WriteOnly));
  const QDateTime stamp(QDate(2026, 12, 16), QTime(10, 56));
  ASSERT_TRUE(attachment.setFileTime(stamp, QFileDevice::FileModificationTime));
  attachment.close();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Application().SetLanguage(c.language);
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 16), QLocale::ShortFormat), c.date);
    QString label, cancel, title, listed, folder_type;
    OnModal<QFileDialog>([&](QFileDialog* dialog) {
      if (auto* name = dialog->findChild<QLabel*>("fileNameLabel")) label = name->text();
      if (auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox")) {
        if (QPushButton* b = buttons->button(QDialogButtonBox::Cancel)) cancel = b->text();
      }
      // The date its file list shows for the file.
      auto* files = dialog->findChild<QFileSystemModel*>();
      ASSERT_NE(files, nullptr);
      QAbstractProxyModel* shown = dialog->proxyModel();
      QElapsedTimer clock;
      clock.start();
      while (listed.isEmpty() && clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QModelIndex date = files->index(folder.filePath("anexo.txt"), 3);
        listed = (shown ? shown->mapFromSource(date) : date).data().toString();
      }
      const QModelIndex type = files->index(folder.filePath("anexos"), 2);
      folder_type = (shown ? shown->mapFromSource(type) : type).data().toString();
      dialog->reject();
    });
    TOpenDialog open(form);
    open.SetInitialDir(folder.path().toStdString());
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(label, c.file_name_label);
    EXPECT_EQ(cancel, c.cancel);
    // The session's short date format, whole years, in every language.
    EXPECT_EQ(listed, "16/12/2026 10:56");
    EXPECT_EQ(folder_type, c.folder_type);
    OnModal<QDialog>([&](QDialog* dialog) {
      title = dialog->windowTitle();
      dialog->reject();
    });
    TPrintDialog print(form);
    EXPECT_FALSE(print.Execute());
    EXPECT_EQ(title, c.print_title);
  }
  Application().SetLanguage(1);
}

// The file list's columns are as wide as their texts: a whole name, a
// whole date with its time and year, a file's whole type.
TEST_F(QtBackendTest, TheFileDialogsColumnsShowTheirWholeTexts) {
  TF_QtFixture* form = ShowFixture();
  QTemporaryDir folder;
  for (const char* name : {"demo.db", "anexo.txt", "relatorio-de-compras-do-periodo.pdf"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(std::string_view(name) == "demo.db" ? QByteArray("SQLite format 3\0", 16) : QByteArray("x"));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(15, 5)), QFileDevice::FileModificationTime));
  }
  std::vector<std::string> cut;
  int rows = 0;
  OnModal<QFileDialog>([&](QFileDialog* dialog) {
    auto* view = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000 && (!view->model() || view->model()->rowCount(view->rootIndex()) < 3)) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QAbstractItemModel* model = view->model();
    rows = model->rowCount(view->rootIndex());
    const QFontMetrics metrics(view->font());
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
        if (view->isColumnHidden(column)) continue;
        const QString text = model->index(row, column, view->rootIndex()).data().toString();
        if (metrics.horizontalAdvance(text) > view->columnWidth(column))
          cut.push_back(text.toStdString() + " in " + std::to_string(view->columnWidth(column)) + " pixels");
      }
    }
    dialog->reject();
  });
  TOpenDialog open(form);
  open.SetInitialDir(folder.path().toStdString());
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST_F(QtBackendTest, ModelChangesShowInTheWidgets) {
  TF_QtFixture* form = ShowFixture();
  form->SetCaption("Outra");
  EXPECT_EQ(WidgetOf(form)->windowTitle(), "Outra");
  form->Edit1->SetText("valor");
  EXPECT_EQ(WidgetOf<QLineEdit>(form->Edit1)->text(), "valor");
  form->B_OK->SetEnabled(false);
  EXPECT_FALSE(WidgetOf(form->B_OK)->isEnabled());
  form->Check1->SetChecked(true);
  EXPECT_TRUE(WidgetOf<QCheckBox>(form->Check1)->isChecked());
  form->Memo1->Lines().Add("linha");
  EXPECT_EQ(WidgetOf<QPlainTextEdit>(form->Memo1)->toPlainText(), "linha");
  form->Edit2->SetVisible(false);
  EXPECT_FALSE(WidgetOf(form->Edit2)->isVisible());
  form->Panel1->SetHeight(60);
  EXPECT_EQ(WidgetOf(form->Panel1)->geometry(), QRect(0, 0, 420, 60));
  // The user resizing the window realigns in the model.
  WidgetOf(form)->resize(500, WidgetOf(form)->height());
  ProcessPendingEvents();
  EXPECT_EQ(form->Width(), 500);
  EXPECT_EQ(WidgetOf(form->Panel1)->width(), 500);
  // A control made on a showing window gets its widget at once.
  auto* late = Place<TButton>(form, form, "B_Late", 100, 200, 80, 25);
  late->SetCaption("Depois");
  ProcessPendingEvents();
  ASSERT_NE(WidgetOf<QPushButton>(late), nullptr);
  EXPECT_EQ(WidgetOf<QPushButton>(late)->text(), "Depois");
  EXPECT_TRUE(WidgetOf(late)->isVisible());
  form->B_OK->Free();
  ProcessPendingEvents();
  EXPECT_EQ(WidgetOf(form)->findChildren<QPushButton*>().size(), 1);
}

TEST_F(QtBackendTest, PageTabsFollowTheModelAndAskIt) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 300, 200);
  auto* pages = MakeControl<TPageControl>(form, form, "PageControl1");
  pages->SetAlign(alClient);
  auto* first = MakeControl<TTabSheet>(form, pages, "TabSheet1");
  first->SetCaption("Dados");
  auto* second = MakeControl<TTabSheet>(form, pages, "TabSheet2");
  second->SetCaption("Itens");
  auto* grid_area = MakeControl<TPanel>(form, second, "Panel2");
  grid_area->SetAlign(alClient);
  auto* buttons = MakeControl<TPanel>(form, second, "Panel3");
  buttons->SetAlign(alBottom);
  buttons->SetHeight(30);
  bool allow = false;
  pages->OnChanging = [&allow](TObject*, bool& a) { a = allow; };
  form->Show();
  ProcessPendingEvents();
  QTabBar* tabs = WidgetOf(pages)->findChild<QTabBar*>();
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Itens");
  tabs->setCurrentIndex(1);
  EXPECT_EQ(pages->ActivePage(), first);
  EXPECT_EQ(tabs->currentIndex(), 0);
  allow = true;
  tabs->setCurrentIndex(1);
  EXPECT_EQ(pages->ActivePage(), second);
  EXPECT_TRUE(WidgetOf(second)->isVisible());
  EXPECT_FALSE(WidgetOf(first)->isVisible());
  // The sheet's panels share the page area below the tabs: the bottom one
  // ends at the area's foot, in sight, and the client one fills the rest.
  QWidget* area = WidgetOf(second);
  EXPECT_EQ(area->height(), 200 - tabs->height());
  // The model lays the sheet's controls out in the room the desktop gives.
  EXPECT_EQ(second->Height(), area->height());
  EXPECT_EQ(buttons->Top() + buttons->Height(), area->height());
  EXPECT_EQ(WidgetOf(buttons)->geometry(), QRect(0, area->height() - 30, area->width(), 30));
  EXPECT_EQ(WidgetOf(grid_area)->geometry(), QRect(0, 0, area->width(), area->height() - 30));
}

TEST_F(QtBackendTest, TimersRunOnQtTimersUntilDisabledOrFreed) {
  TF_QtFixture* form = ShowFixture();
  auto* timer = new TTimer(form);
  timer->SetInterval(10);
  int fired = 0;
  timer->OnTimer = [&fired](TObject*) { ++fired; };
  QTest::qWait(120);
  EXPECT_GE(fired, 2);
  timer->SetEnabled(false);
  int stopped_at = fired;
  QTest::qWait(60);
  EXPECT_EQ(fired, stopped_at);
  // A timer freed by its own handler goes quietly.
  timer->OnTimer = [&fired, timer](TObject*) {
    ++fired;
    timer->Free();
  };
  timer->SetEnabled(true);
  QTest::qWait(60);
  EXPECT_EQ(fired, stopped_at + 1);
}

TEST_F(QtBackendTest, AltLetterClicksTheControlWithThatAccelerator) {
  TF_QtFixture* form = ShowFixture();
  auto* line = WidgetOf<QLineEdit>(form->Edit1);
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClick(line, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(form->clicks, 1);
  EXPECT_TRUE(form->B_OK->Focused());
  QTest::keyClick(WidgetOf(form->B_OK), Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(form->Check1->Checked());
  EXPECT_EQ(form->Edit1->Text(), "");
}

TEST_F(QtBackendTest, ARightClickShowsThePopupMenuAndClicksItsItem) {
  TF_QtFixture* form = ShowFixture();
  auto* popup = new TPopupMenu(form);
  TMenuItem* copy = MakeMenuItem(form, popup->Items(), "Copiar1", "&Copiar");
  int copied = 0;
  bool popped = false;
  copy->OnClick = [&copied](TObject*) { ++copied; };
  popup->OnPopup = [&popped](TObject*) { popped = true; };
  form->Edit1->SetPopupMenu(popup);
  auto* line = WidgetOf<QLineEdit>(form->Edit1);
  QTimer::singleShot(30, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions()[0]->trigger();
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(line, &event);
  EXPECT_TRUE(popped);
  EXPECT_EQ(copied, 1);
  EXPECT_EQ(popup->PopupComponent(), form->Edit1);
}

TEST_F(QtBackendTest, AnImageShowsItsPicturesBytes) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 100, 100);
  auto* image = Place<TImage>(form, form, "Image1", 10, 10, 40, 40);
  image->SetStretch(true);
  QImage blue(4, 4, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  blue.save(&buffer, "PNG");
  image->Picture().SetData(Bytes(png.begin(), png.end()));
  form->Show();
  ProcessPendingEvents();
  QImage shot = WidgetOf(form)->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(30, 30)), QColor(Qt::blue));
  EXPECT_NE(QColor(shot.pixel(5, 5)), QColor(Qt::blue));
}

// A control's cursor shows over its widget; the default and any cursor
// the desktop has no shape for leave the widget's own.
TEST_F(QtBackendTest, AControlsCursorShowsOverItsWidget) {
  auto* form = Create<TForm>(&Application());
  auto* button = Place<TButton>(form, form, "B_Gravar", 10, 10, 80, 24);
  form->Show();
  struct Case {
    TCursor cursor;
    std::optional<Qt::CursorShape> shape;  // none: the widget's own
  };
  const Case cases[] = {{crHandPoint, Qt::PointingHandCursor}, {crNo, Qt::ForbiddenCursor},
                        {crDefault, std::nullopt},             {crIBeam, Qt::IBeamCursor},
                        {crArrow, std::nullopt},               {crSQLWait, Qt::BusyCursor}};
  for (const auto& c : cases) {
    button->SetCursor(c.cursor);
    QWidget* widget = WidgetOf(button);
    EXPECT_EQ(widget->testAttribute(Qt::WA_SetCursor), c.shape.has_value()) << c.cursor;
    if (c.shape) {
      EXPECT_EQ(widget->cursor().shape(), *c.shape) << c.cursor;
    }
  }
  form->Free();
}

TEST_F(QtBackendTest, CursorAndClipboardGoToTheDesktop) {
  Screen().SetCursor(crHourGlass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Screen().SetCursor(crSQLWait);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
  Screen().SetCursor(crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  Clipboard().SetAsText("Solicitação 12");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Solicitação 12"));
  EXPECT_EQ(Clipboard().AsText(), "Solicitação 12");
}

// A control the backend paints through the model's canvas, as the grid
// suite's view is painted.
class TCanvasText : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  void PaintControl(TCanvas& canvas) override {
    canvas.Font().SetColor(clRed);
    canvas.TextOut(4, 4, "Quantidade");
  }
};

// A disabled control is drawn in the gray text, not in its font's colour:
// each control is made twice, alike but for the second being disabled. As
// in the original, a control that is only on a disabled panel keeps its
// colour.
TEST_F(QtBackendTest, DisabledControlsLookDisabled) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 520, 300);
  auto* bar = MakeControl<TToolBar>(form, form, "ToolBar1");
  bar->SetShowCaptions(true);
  bar->SetButtonWidth(70);
  auto* off_panel = Place<TPanel>(form, form, "Panel1", 260, 200, 250, 90);
  off_panel->SetCaption("Painel");
  struct Pair {
    const char* kind;
    TControl* on;
    TControl* off;
  };
  std::vector<Pair> pairs;
  int top = 40;
  auto add = [&](const char* kind, auto make) {
    TControl* on = make(form, "");
    TControl* off = make(form, "2");
    on->SetBounds(10, top, 110, 24);
    off->SetBounds(130, top, 110, 24);
    top += 30;
    pairs.push_back({kind, on, off});
  };
  auto named = [](const char* base, const char* suffix) { return std::string(base) + suffix; };
  // A control of class T with a text, named after its kind.
  auto with_text = [&named]<class T>(std::type_identity<T>, const char* base, const char* text) {
    return [&named, base, text](TForm* f, const char* s) {
      auto* c = MakeControl<T>(f, f, named(base, s));
      c->SetText(text);
      return c;
    };
  };
  add("button", with_text(std::type_identity<TButton>{}, "Button", "&Gravar"));
  add("speed button", with_text(std::type_identity<TSpeedButton>{}, "Speed", "&Localizar"));
  add("edit", with_text(std::type_identity<TEdit>{}, "Edit", "1234"));
  add("check box", with_text(std::type_identity<TCheckBox>{}, "Check", "Prioridade"));
  add("label", with_text(std::type_identity<TLabel>{}, "Label", "Material"));
  add("combo box", [&](TForm* f, const char* s) {
    auto* c = MakeControl<TComboBox>(f, f, named("Combo", s));
    c->SetStyle(csDropDownList);
    c->Items().Add("Parafuso");
    c->SetItemIndex(0);
    return c;
  });
  add("control painted by the model", [&](TForm* f, const char* s) {
    return MakeControl<TCanvasText>(f, f, named("Painted", s));
  });
  for (const char* s : {"", "2"}) {
    auto* tool = MakeControl<TToolButton>(form, bar, named("Tool", s));
    tool->SetCaption("&Novo");
  }
  pairs.push_back({"tool-bar button", bar->Controls(0), bar->Controls(1)});
  auto* on_panel = Place<TLabel>(form, off_panel, "Label3", 10, 10, 100, 16);
  on_panel->SetCaption("Material");
  on_panel->Font().SetColor(clRed);
  for (const Pair& p : pairs) {
    // Text easy to tell from a style's grays.
    for (TControl* c : {p.on, p.off}) c->Font().SetColor(clRed);
    p.off->SetEnabled(false);
  }
  off_panel->SetEnabled(false);
  form->Show();
  ProcessPendingEvents();

  auto reds = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        QColor c(image.pixel(x, y));
        if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++count;
      }
    }
    return count;
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.kind);
    QImage on = WidgetOf(p.on)->grab().toImage();
    QImage off = WidgetOf(p.off)->grab().toImage();
    EXPECT_NE(on, off);
    EXPECT_GT(reds(on), 5);
    EXPECT_EQ(reds(off), 0);
  }
  // Enabled again, it takes its colour back.
  pairs[0].off->SetEnabled(true);
  EXPECT_GT(reds(WidgetOf(pairs[0].off)->grab().toImage()), 5);
  EXPECT_GT(reds(WidgetOf(on_panel)->grab().toImage()), 5);
}

// An edit shows its text where the model's alignment says: numbers
// right-aligned, and a change later shows at once.
TEST_F(QtBackendTest, EditsShowTheirTextWithTheirAlignment) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 300, 100);
  auto* plain = Place<TEdit>(form, form, "Edit1", 10, 10, 120, 21);
  auto* number = Place<TEdit>(form, form, "Edit2", 10, 40, 120, 21);
  number->SetAlignment(taRightJustify);
  number->SetText("1234");
  form->Show();
  ProcessPendingEvents();
  auto horizontal = [](TEdit* edit) { return WidgetOf<QLineEdit>(edit)->alignment() & Qt::AlignHorizontal_Mask; };
  EXPECT_EQ(horizontal(plain), Qt::AlignLeft);
  EXPECT_EQ(horizontal(number), Qt::AlignRight);
  plain->SetAlignment(taCenter);
  EXPECT_EQ(horizontal(plain), Qt::AlignHCenter);
}

// A memo or edit without a border (the error dialog's message) is drawn
// without a frame; with one, framed.
TEST_F(QtBackendTest, EditsAndMemosFollowTheirBorderStyle) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 300, 200);
  auto* framed_memo = Place<TMemo>(form, form, "Memo1", 10, 10, 120, 60);
  auto* bare_memo = Place<TMemo>(form, form, "Memo2", 150, 10, 120, 60);
  bare_memo->SetBorderStyle(bsNone);
  auto* framed_edit = Place<TEdit>(form, form, "Edit1", 10, 100, 120, 21);
  auto* bare_edit = Place<TEdit>(form, form, "Edit2", 150, 100, 120, 21);
  bare_edit->SetBorderStyle(bsNone);
  form->Show();
  ProcessPendingEvents();
  EXPECT_NE(WidgetOf<QPlainTextEdit>(framed_memo)->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(WidgetOf<QPlainTextEdit>(bare_memo)->frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(WidgetOf<QLineEdit>(framed_edit)->hasFrame());
  EXPECT_FALSE(WidgetOf<QLineEdit>(bare_edit)->hasFrame());
}

// Picture buttons whose glyphs are not loaded show a standard picture
// instead of a clipped hint: the paging buttons, running a query, the
// choice of a list's rows, a code field's search.
TEST_F(QtBackendTest, PictureButtonsWithoutTheirGlyphShowAStandardPicture) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 480, 100);
  std::vector<TSpeedButton*> paging;
  int left = 4;
  for (const char* hint : {"Primeira página", "Página anterior", "Próxima página", "Última página", "Selecionar Todos",
                           "Desmarcar Todos", "Inverter Seleção"}) {
    auto* button = MakeControl<TSpeedButton>(form, form, "");
    button->SetFlat(true);
    button->SetHint(hint);
    button->SetBounds(left, 10, 23, 22);
    left += 25;
    paging.push_back(button);
  }
  // A large button gets a large picture.
  auto* run = MakeControl<TSpeedButton>(form, form, "b_executa");
  run->SetHint("Executa a consulta");
  run->SetBounds(left + 10, 10, 130, 48);
  paging.push_back(run);
  Place<TEdit>(form, form, "Edit1", 10, 50, 70, 21);
  auto* search = Place<TSpeedButton>(form, form, "b_material", 82, 50, 23, 22);
  auto* disabled = Place<TSpeedButton>(form, form, "b_grupo", 120, 10, 23, 22);
  disabled->SetHint("Primeira página");
  disabled->SetEnabled(false);
  form->Show();
  ProcessPendingEvents();
  std::vector<QImage> pictures;
  for (TSpeedButton* button : paging) {
    auto* widget = WidgetOf<QToolButton>(button);
    EXPECT_TRUE(widget->text().isEmpty()) << button->Hint();
    EXPECT_FALSE(widget->icon().isNull()) << button->Hint();
    EXPECT_EQ(widget->toolTip(), ToQt(button->Hint()));
    pictures.push_back(widget->grab().toImage());
  }
  // No two pictures alike.
  for (size_t i = 0; i + 1 < paging.size(); ++i) {
    for (size_t j = i + 1; j + 1 < paging.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
  }
  EXPECT_EQ(WidgetOf<QToolButton>(run)->iconSize(), QSize(32, 32));
  EXPECT_FALSE(WidgetOf<QToolButton>(search)->icon().isNull());
  EXPECT_TRUE(WidgetOf<QToolButton>(search)->text().isEmpty());
  EXPECT_NE(WidgetOf(disabled)->grab().toImage(), pictures[0]);  // grayed
}

// A preview of one blank page; printing does what `print` says.
class OnePagePreview : public TQtPreviewPages {
 public:
  int PageCount() const override { return 1; }
  int Page() const override { return 1; }
  void GotoPage(int) override {}
  void SetZoom(int) override {}
  void SetClientSize(int, int) override {}
  QImage PageImage() const override {
    QImage page(210, 297, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
  }
  std::string Status() const override { return "Página 1 de 1"; }
  void Print() override {
    if (print) print();
  }
  std::function<void()> print;
};

// The report preview, restored from maximised or shown so, opens at its
// size where the screen has room and inside the screen's free area where it
// has not (the offscreen screen is narrower than 900 with a frame).
TEST_F(QtBackendTest, ThePreviewOpensInsideTheScreen) {
  OnePagePreview pages;
  QRect shown;
  OnModal<QDialog>([&](QDialog* dialog) {
    shown = dialog->geometry();
    dialog->accept();
  });
  ShowQtPreview(pages, {"Visualização", false, true});
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
  EXPECT_EQ(shown.width(), std::min(900, area.width() - 8));
  EXPECT_EQ(shown.height(), std::min(700, area.height() - 34));
  EXPECT_NEAR(shown.center().x(), area.center().x(), 6);
}

// A print that fails in the preview says why in a message like every
// other: in a Spanish session titled "Error", with "Aceptar".
TEST_F(QtBackendTest, APrintFailureInThePreviewSpeaksTheSessionsLanguage) {
  OnePagePreview pages;
  pages.print = [] { throw Exception("No se puede crear la carpeta de la impresora /sin/acceso"); };
  Application().SetLanguage(2);
  QString caption, text;
  QStringList buttons;
  bool parented = false;
  OnModal<QDialog>([&](QDialog* preview) {
    OnModal<QMessageBox>([&, preview](QMessageBox* box) {
      caption = box->windowTitle();
      text = box->text();
      parented = box->parentWidget() == preview;
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      box->buttons().front()->click();
      QTimer::singleShot(30, preview, [preview] { preview->reject(); });
    });
    for (QPushButton* button : preview->findChildren<QPushButton*>()) {
      if (button->text() == "Imprimir") button->click();
    }
  });
  ShowQtPreview(pages, {"Visualização", false, true});
  Application().SetLanguage(1);
  EXPECT_EQ(caption, "Error");
  EXPECT_EQ(buttons, QStringList{"Aceptar"});
  EXPECT_EQ(text, "No se puede crear la carpeta de la impresora /sin/acceso");
  EXPECT_TRUE(parented) << "the message shows over the preview";
}

// Sibling widgets that are shown over each other, by name.
void CollectOverlaps(QWidget* parent, std::vector<std::string>& overlaps) {
  std::vector<QWidget*> shown;
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && widget->isVisible() && !widget->isWindow()) shown.push_back(widget);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->geometry().intersects(shown[j]->geometry()))
        overlaps.push_back(shown[i]->objectName().toStdString() + " over " + shown[j]->objectName().toStdString());
    }
    CollectOverlaps(shown[i], overlaps);
  }
}

// A window larger than the screen (the request editor, 780 by 660, on an
// 800 by 600 screen) is made smaller but keeps its designed layout: its
// client area scrolls, as the desktop's AutoScroll forms do, and no control
// lies over another, also once the user makes the window smaller still.
TEST_F(QtBackendTest, AWindowFittedToTheScreenKeepsItsLayoutAndScrolls) {
  qputenv("KELDO_FIT_OFFSCREEN", "1");
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const int height = area.height() + 60;  // taller than the screen, as 660 is at 600
  auto* form = Create<TForm>(&Application());
  form->SetBorderStyle(bsSizeable);
  form->SetBounds(0, 0, 780, height);
  form->SetPosition(poScreenCenter);
  auto* top = Place<TPanel>(form, form, "P_Dados", 0, 0, 780, height - 120);
  auto* uso = Place<TCheckBox>(form, top, "CB_Uso_Interno", 10, height - 160, 120, 17);
  auto* prioridade = Place<TCheckBox>(form, top, "CB_Prioridade", 150, height - 160, 140, 17);
  auto* group = MakeControl<TGroupBox>(form, form, "GB_Classificacao_Consumo");
  group->SetAlign(alBottom);
  group->SetHeight(110);
  auto* tipo = Place<TEdit>(form, group, "E_Tipo", 10, 20, 100, 21);
  form->Show();
  ProcessPendingEvents();
  for (TControl* control : std::initializer_list<TControl*>{top, uso, prioridade, group, tipo}) {
    // Named for the report of overlaps.
    WidgetOf(control)->setObjectName(QString::fromStdString(control->Name()));
  }
  QWidget* window = WidgetOf(form);
  EXPECT_TRUE(area.contains(window->frameGeometry()));
  EXPECT_LT(window->height(), height);
  EXPECT_EQ(form->Height(), height);  // the layout's size
  EXPECT_EQ(group->Top(), height - 110);
  auto* scroll = window->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  std::vector<std::string> overlaps;
  CollectOverlaps(window, overlaps);
  EXPECT_EQ(overlaps, std::vector<std::string>{});

  window->resize(500, 300);
  ProcessPendingEvents();
  EXPECT_EQ(form->Height(), height);
  EXPECT_EQ(form->Width(), 780);
  overlaps.clear();
  CollectOverlaps(window, overlaps);
  EXPECT_EQ(overlaps, std::vector<std::string>{});
  // Larger again, the layout grows with the window.
  window->resize(790, height + 20);
  ProcessPendingEvents();
  EXPECT_EQ(form->Height(), height + 20);
  form->Free();
  ProcessPendingEvents();
  qunsetenv("KELDO_FIT_OFFSCREEN");
}

// Whether the whole widget lies in the part of `scroll` that shows.
bool ShowsIn(QScrollArea* scroll, QWidget* widget) {
  QWidget* viewport = scroll->viewport();
  return viewport->rect().contains(QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size()));
}

// The control the focus lands on shows, in a fitted window's scrolled client
// area and in a scroll box, however the focus came: Tab, code, a caption's
// letter, a menu shortcut, a check that sends it elsewhere.
TEST_F(QtBackendTest, TheFocusedControlScrollsIntoView) {
  qputenv("KELDO_FIT_OFFSCREEN", "1");
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  auto* form = Create<TForm>(&Application());
  form->SetBorderStyle(bsSizeable);
  form->SetBounds(0, 0, 600, area.height() + 400);
  form->SetPosition(poScreenCenter);
  std::vector<TEdit*> edits;
  for (int i = 0; i < 10; ++i) {
    edits.push_back(MakeControl<TEdit>(form, form, "E" + std::to_string(i)));
    edits.back()->SetBounds(100, 10 + i * (area.height() + 350) / 9, 120, 21);
  }
  TEdit* bottom = edits.back();
  auto* label = Place<TLabel>(form, form, "L_Objeto", 10, 12, 80, 13);
  label->SetCaption("&Objeto Custo");
  label->SetFocusControl(bottom);
  auto* menu = new TMainMenu(form);
  TMenuItem* file = MakeMenuItem(form, menu->Items(), "Arquivo1", "&Arquivo");
  TMenuItem* go = MakeMenuItem(form, file, "Ir1", "&Ir", ShortCut('K', {ssCtrl}));
  go->OnClick = [&](TObject*) { edits[7]->SetFocus(); };
  form->SetMenu(menu);
  // A check that refuses the text and sends the focus to the field at fault.
  edits[0]->OnExit = [&](TObject*) {
    if (edits[0]->Text() == "ruim") edits[8]->SetFocus();
  };
  form->Show();
  ProcessPendingEvents();
  auto* scroll = WidgetOf(form)->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the window is not smaller than its layout";
  struct Case {
    const char* how;
    std::function<void()> act;
    TEdit* lands;
  };
  const std::vector<Case> cases = {
      {"Tab", [&] { QTest::keyClick(WidgetOf(edits[0]), Qt::Key_Tab); }, edits[1]},
      {"Shift+Tab from the first", [&] { QTest::keyClick(WidgetOf(edits[0]), Qt::Key_Backtab, Qt::ShiftModifier); },
       bottom},
      {"code", [&] { edits[6]->SetFocus(); }, edits[6]},
      {"the caption's letter", [&] { QTest::keyClick(WidgetOf(edits[0]), Qt::Key_O, Qt::AltModifier); }, bottom},
      {"a menu shortcut", [&] { QTest::keyClick(WidgetOf(edits[0]), Qt::Key_K, Qt::ControlModifier); }, edits[7]},
      {"a check sending it on",
       [&] {
         edits[0]->SetText("ruim");
         QTest::keyClick(WidgetOf(edits[0]), Qt::Key_Tab);
       },
       edits[8]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    edits[0]->SetText("");
    edits[0]->SetFocus();
    scroll->verticalScrollBar()->setValue(0);
    ProcessPendingEvents();
    ASSERT_TRUE(ShowsIn(scroll, WidgetOf(edits[0])));
    c.act();
    ProcessPendingEvents();
    EXPECT_TRUE(c.lands->Focused());
    EXPECT_TRUE(ShowsIn(scroll, WidgetOf(c.lands)));
  }
  // Tab after Tab down the whole window: every field shows as it is reached.
  edits[0]->SetText("");
  edits[0]->SetFocus();
  scroll->verticalScrollBar()->setValue(0);
  for (size_t i = 1; i < edits.size(); ++i) {
    QTest::keyClick(WidgetOf(form->ActiveControl()), Qt::Key_Tab);
    ProcessPendingEvents();
    ASSERT_TRUE(edits[i]->Focused()) << i;
    EXPECT_TRUE(ShowsIn(scroll, WidgetOf(edits[i]))) << i;
  }
  form->Free();
  ProcessPendingEvents();
  qunsetenv("KELDO_FIT_OFFSCREEN");

  // A scroll box shows the control inside it that takes the focus.
  auto* dialog = Create<TForm>(&Application());
  dialog->SetBounds(0, 0, 300, 200);
  auto* box = Place<TScrollBox>(dialog, dialog, "ScrollBox1", 10, 10, 200, 100);
  auto* first = Place<TEdit>(dialog, box, "Edit1", 10, 10, 100, 21);
  auto* far = Place<TEdit>(dialog, box, "Edit2", 150, 400, 100, 21);
  dialog->Show();
  ProcessPendingEvents();
  auto* box_area = qobject_cast<QScrollArea*>(WidgetOf(box));
  ASSERT_NE(box_area, nullptr);
  first->SetFocus();
  ProcessPendingEvents();
  EXPECT_FALSE(ShowsIn(box_area, WidgetOf(far)));
  QTest::keyClick(WidgetOf(first), Qt::Key_Tab);
  ProcessPendingEvents();
  ASSERT_TRUE(far->Focused());
  EXPECT_TRUE(ShowsIn(box_area, WidgetOf(far)));
}

// Widgets that do not lie wholly inside their parent's widget: cut off.
void CollectCut(QWidget* parent, std::vector<std::string>& cut) {
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || !widget->isVisible() || widget->isWindow() || widget->objectName().isEmpty()) continue;
    if (!parent->rect().contains(widget->geometry())) cut.push_back(widget->objectName().toStdString());
    CollectCut(widget, cut);
  }
}

// On a screen with room, a window the user makes smaller than its design
// keeps its layout and scrolls, as a fitted one does: the list's state boxes
// at the right of its filter panel are not cut off; larger, it grows.
TEST_F(QtBackendTest, AWindowTheUserMakesSmallerScrollsRatherThanCutsItsControls) {
  auto* form = Create<TForm>(&Application());
  form->SetBorderStyle(bsSizeable);
  form->SetBounds(0, 0, 700, 450);
  auto* filters = MakeControl<TPanel>(form, form, "PnlParametros");
  filters->SetAlign(alTop);
  filters->SetHeight(64);
  std::vector<TControl*> named{filters};
  for (int i = 0; i < 6; ++i) {
    auto* box = MakeControl<TCheckBox>(form, filters, "CB_Situacao" + std::to_string(i));
    box->SetBounds(236 + (i % 3) * 150, 22 + (i / 3) * 19, 146, 17);
    named.push_back(box);
  }
  auto* grid = MakeControl<TPanel>(form, form, "Grade");
  grid->SetAlign(alClient);
  named.push_back(grid);
  form->Show();
  ProcessPendingEvents();
  for (TControl* control : named) WidgetOf(control)->setObjectName(QString::fromStdString(control->Name()));
  QWidget* window = WidgetOf(form);
  auto* scroll = window->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);

  window->resize(400, 280);
  ProcessPendingEvents();
  EXPECT_EQ(form->Width(), 700);
  EXPECT_EQ(form->Height(), 450);
  std::vector<std::string> cut;
  CollectCut(scroll->widget(), cut);
  EXPECT_EQ(cut, std::vector<std::string>{});
  EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  // The last state box is reached by scrolling.
  scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
  EXPECT_TRUE(ShowsIn(scroll, WidgetOf(named[6])));

  window->resize(800, 500);
  ProcessPendingEvents();
  EXPECT_EQ(form->Width(), 800);
  EXPECT_EQ(WidgetOf(filters)->width(), 800);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
  form->Free();
  ProcessPendingEvents();
}

// Windows open inside the screen: one larger than a screen is made to fit
// it, one placed off it comes back, a maximised one stays where the desktop
// put it.
TEST_F(QtBackendTest, WindowsOpenInsideTheScreen) {
  const QRect screen(0, 0, 1280, 800);
  struct Fit {
    QRect frame;
    QRect fitted;
  };
  const Fit fits[] = {
      {QRect(-160, -90, 1600, 981), QRect(0, 0, 1280, 800)},  // the preview on a smaller screen
      {QRect(1200, 700, 300, 200), QRect(980, 600, 300, 200)},
      {QRect(-20, 40, 300, 200), QRect(0, 40, 300, 200)},
      {QRect(100, 100, 300, 200), QRect(100, 100, 300, 200)},
  };
  for (const Fit& f : fits) EXPECT_EQ(FitInside(f.frame, screen), f.fitted) << f.frame.x() << "," << f.frame.y();

  QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    QRect bounds;
    TPosition position;
    TWindowState state;
  };
  const Case cases[] = {
      {"placed off the screen", QRect(area.right() - 50, area.bottom() - 40, 300, 200), poDesigned, wsNormal},
      {"maximised", QRect(0, 0, 300, 200), poScreenCenter, wsMaximized},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* form = Create<TForm>(&Application());
    form->SetBorderStyle(bsSizeable);
    form->SetBounds(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
    form->SetPosition(c.position);
    form->SetWindowState(c.state);
    auto* panel = MakeControl<TPanel>(form, form, "Panel1");
    panel->SetAlign(alClient);
    form->Show();
    ProcessPendingEvents();
    QWidget* window = WidgetOf(form);
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    // The model knows the size it has, and its layout follows.
    EXPECT_EQ(form->Width(), window->width());
    EXPECT_EQ(WidgetOf(panel)->width(), window->width());
    form->Free();
    ProcessPendingEvents();
  }
}

// Every standard control on one window, as a person would look at it.
TEST_F(QtBackendTest, EveryStandardControlRendersAtItsPlace) {
  auto* form = Create<TForm>(&Application());
  form->SetCaption("Controles");
  form->SetBounds(0, 0, 520, 360);
  form->SetPosition(poScreenCenter);
  auto* bar = MakeControl<TToolBar>(form, form, "ToolBar1");
  bar->SetShowCaptions(true);
  bar->SetButtonWidth(60);
  for (const char* caption : {"&Novo", "-", "&Sair"}) {
    auto* button = MakeControl<TToolButton>(form, bar, "");
    if (std::string(caption) == "-") {
      button->SetStyle(tbsSeparator);
    } else {
      button->SetCaption(caption);
      button->SetHint("Dica|Longa");
    }
  }
  auto* status = MakeControl<TStatusBar>(form, form, "StatusBar1");
  status->AddPanel("Pronto", 120);
  status->AddPanel("Empresa 1", 100);
  auto* left = MakeControl<TPanel>(form, form, "Panel1");
  left->SetAlign(alLeft);
  left->SetWidth(160);
  left->SetBevelOuter(bvLowered);
  auto* label = Place<TLabel>(form, left, "Label1", 8, 8, 0, 0);
  label->SetCaption("&Material:");
  auto* combo = Place<TComboBox>(form, left, "ComboBox1", 8, 28, 140, 22);
  combo->SetStyle(csDropDownList);
  combo->Items().Add("Parafuso");
  combo->Items().Add("Porca");
  combo->SetItemIndex(1);
  auto* group = Place<TRadioGroup>(form, left, "RadioGroup1", 8, 60, 140, 80);
  group->SetCaption("Tipo");
  group->Items().Add("Compra");
  group->Items().Add("Serviço");
  group->SetItemIndex(0);
  auto* speed = Place<TSpeedButton>(form, left, "SpeedButton1", 8, 150, 60, 24);
  speed->SetCaption("Filtro");
  speed->SetFlat(true);
  auto* bare = MakeControl<TSpeedButton>(form, left, "SpeedButton2");  // a picture button without its picture
  bare->SetBounds(70, 150, 80, 24);
  bare->SetHint("Recalcula os valores");  // names no standard picture
  auto* bevel = Place<TBevel>(form, left, "Bevel1", 8, 180, 140, 2);
  bevel->SetShape(bsTopLine);
  auto* pages = MakeControl<TPageControl>(form, form, "PageControl1");
  pages->SetAlign(alClient);
  auto* sheet = MakeControl<TTabSheet>(form, pages, "TabSheet1");
  sheet->SetCaption("Dados");
  auto* box = Place<TGroupBox>(form, sheet, "GroupBox1", 8, 8, 200, 80);
  box->SetCaption("Valores");
  auto* radio = Place<TRadioButton>(form, box, "RadioButton1", 8, 20, 120, 20);
  radio->SetCaption("Urgente");
  radio->SetChecked(true);
  auto* masked = Place<TMaskEdit>(form, box, "MaskEdit1", 8, 45, 100, 22);
  masked->SetText("12/05/2026");
  MakeControl<TTabSheet>(form, pages, "TabSheet2")->SetCaption("Itens");
  form->Show();
  ProcessPendingEvents();

  QWidget* window = WidgetOf(form);
  EXPECT_EQ(WidgetOf(bar)->geometry(), QRect(0, 0, 520, 29));
  EXPECT_EQ(WidgetOf(status)->geometry(), QRect(0, 341, 520, 19));
  EXPECT_EQ(WidgetOf(left)->geometry(), QRect(0, 29, 160, 312));
  EXPECT_EQ(WidgetOf(pages)->geometry(), QRect(160, 29, 360, 312));
  // The tool bar lines its buttons up: 60, a separator of 8, 60.
  auto* tool_bar_buttons = bar;
  EXPECT_EQ(WidgetOf(tool_bar_buttons->Controls(2))->geometry().left(), 68);
  EXPECT_EQ(WidgetOf(tool_bar_buttons->Controls(0))->toolTip(), "Dica");
  EXPECT_EQ(WidgetOf<QComboBox>(combo)->currentText(), "Porca");
  EXPECT_EQ(WidgetOf<QToolButton>(bare)->text(), "Recalcula os valores");
  EXPECT_EQ(WidgetOf<QToolButton>(speed)->text(), "Filtro");
  bare->SetCaption("Recalcula");
  EXPECT_EQ(WidgetOf<QToolButton>(bare)->text(), "Recalcula");
  // Centred on the screen with its frame, and the model knows where.
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_NEAR(window->frameGeometry().center().x(), screen.center().x(), 4);
  EXPECT_EQ(form->Left(), window->pos().x());
  std::string path = (std::filesystem::temp_directory_path() / "ui_qt_controls.png").string();
  ASSERT_TRUE(SaveScreenshot(*form, path));
}

}  // namespace
}  // namespace keldo
