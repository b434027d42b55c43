// A band report's preview in the Qt window: the page image, paging,
// printing, and closing back to the caller.
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/QuickRep.h"
#include "platform/report/ReportRows.h"
#include "platform/ui/qt/QtReportPreview.h"
#include "platform/ui/qt/tests/QtTestSupport.h"

namespace keldo::testing {
namespace {

// Runs `body` on the preview window once it shows, from inside its loop.
void OnPreview(std::function<void(QDialog&)> body) {
  // Polling, rather than a single shot, waits for as long as the window takes to open. The timer
  // is parented to the application so it lives on after this function returns.
  auto* poll = new QTimer(QCoreApplication::instance());
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, body] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // While no modal window is open, or a different one is, the timer keeps polling. Only the
    // window named "keldoReportPreview" runs the body.
    if (!dialog || dialog->objectName() != "keldoReportPreview") return;
    // Stopping the timer before the body runs keeps it from firing again while the body opens the
    // window's inner loops. deleteLater waits until control is back in the event loop, because
    // this lambda is still running inside the timer's own signal.
    poll->stop();
    poll->deleteLater();
    body(*dialog);
  });
  poll->start();
}

// Returns the first push button whose caption matches exactly, accents included, or null when none
// does.
QPushButton* ButtonOf(QDialog& dialog, const QString& text) {
  for (auto* button : dialog.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// Samples every second pixel in both directions and counts those darker than gray 128 of 255. A
// 200x100 image, for example, is checked at 100x50 = 5000 points.
int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  return dark;
}

// A listing of `count` lines ("Linha 1" ...) in 14 points.
struct LinesListing {
  // Each row holds the single string field NOME, which the detail band prints once per row, so
  // more rows fill more pages.
  explicit LinesListing(int count) {
    for (int i = 1; i <= count; ++i) rows.AddRow({Variant("Linha " + std::to_string(i))});
    rep.DataSet = &rows;
    auto* text = rep.AddBand(rbDetail, "DetailBand1")->AddPrintable<TQRDBText>();
    text->DataSet = &rows;
    text->DataField = "NOME";
    text->Font.Size = 14;
  }
  // Declared before rep, so rows is built first and destroyed after rep. The pointers held by rep
  // and by the text field therefore stay valid for rep's whole life.
  MemoryRows rows{"Q_Lista", {{"NOME", FieldKind::String}}};
  TQuickRep rep;
};

class QtReportPreviewTest : public QtTest {
 protected:
  void SetUp() override {
    QtTest::SetUp();
    // The settings are global. The whole struct is saved here and restored in TearDown, so this
    // test's printer directory and handler never reach later tests.
    saved_ = GlobalReportSettings();
    UseQtReportPreview();
    // The process id keeps concurrent runs from sharing the directory. remove_all clears any
    // leftovers, so the printed check below sees only this run's files.
    printer_dir_ = std::filesystem::temp_directory_path() / ("keldo-preview-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(printer_dir_);
    GlobalReportSettings().PrinterDir = printer_dir_.string();
    GlobalReportSettings().PrintCommand.clear();
  }
  void TearDown() override {
    GlobalReportSettings() = saved_;
    std::filesystem::remove_all(printer_dir_);
    QtTest::TearDown();
  }
  ReportSettings saved_;
  std::filesystem::path printer_dir_;
};

TEST_F(QtReportPreviewTest, ListingShowsPageOneThenPagesOnPrintsAndCloses) {
  MemoryRows rows("Q_Lista", {{"NOME", FieldKind::String}});
  for (int i = 1; i <= 150; ++i) rows.AddRow({Variant("Linha " + std::to_string(i))});
  TQuickRep rep;
  rep.ReportTitle = "Listagem";
  rep.DataSet = &rows;
  TQRBand* detail = rep.AddBand(rbDetail, "DetailBand1");
  auto* text = detail->AddPrintable<TQRDBText>();
  text->DataSet = &rows;
  text->DataField = "NOME";
  text->Width = 300;
  text->Font.Size = 14;

  // These are filled by reference inside the window's loop and checked only after Preview returns.
  int pages = 0;
  QString status_one, status_two;
  QImage page_one, page_two;
  bool printed = false;
  std::string told;  // what the print tells the user
  GlobalReportSettings().PrintedHandler = [&](const std::string& path) { told = path; };
  OnPreview([&](QDialog& dialog) {
    auto* page = dialog.findChild<QLabel*>("page");
    auto* status = dialog.findChild<QLabel*>("status");
    ASSERT_TRUE(page && status);
    pages = rep.Prepared().PageCount();
    status_one = status->text();
    page_one = page->pixmap().toImage();
    // The click is handled synchronously, so the status and image read next already show page 2.
    ButtonOf(dialog, "Próxima")->click();
    status_two = status->text();
    page_two = page->pixmap().toImage();
    ButtonOf(dialog, "Imprimir")->click();
    // True only if printing put at least one entry in the directory, which SetUp removed
    // beforehand.
    printed = std::filesystem::exists(printer_dir_) && !std::filesystem::is_empty(printer_dir_);
    ButtonOf(dialog, "Fechar")->click();
  });
  // The OnPreview timer runs the callback inside this call's loop. The click on "Fechar" is what
  // lets it return.
  rep.Preview();  // returns once the window is closed

  // With fewer than two pages, the page-two and paging checks would prove nothing.
  ASSERT_GE(pages, 2);
  EXPECT_EQ(status_one.toStdString(), "Página 1 de " + std::to_string(pages));
  EXPECT_EQ(status_two.toStdString(), "Página 2 de " + std::to_string(pages));
  ASSERT_FALSE(page_one.isNull());
  EXPECT_GT(DarkPixels(page_one), 100);  // the rows' text, not a blank sheet
  EXPECT_NE(page_one, page_two);
  EXPECT_GT(page_one.width(), 100);
  EXPECT_TRUE(printed);
  // The handler received the printed file's path, and that file must sit directly in printer_dir_.
  EXPECT_EQ(std::filesystem::path(told).parent_path(), printer_dir_);
  EXPECT_TRUE(std::filesystem::exists(told));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtReportPreviewTest, PagingKeysTurnPagesWhicheverControlHasTheFocus) {
  LinesListing listing(300);
  TQuickRep& rep = listing.rep;

  struct Step {
    Qt::Key key;
    int page;  // 0: the last
  };
  // Starting from page 1, PageDown gives 2, End gives the last page, PageUp goes one back, and
  // Home returns to 1.
  const Step steps[] = {{Qt::Key_PageDown, 2}, {Qt::Key_End, 0}, {Qt::Key_PageUp, -1}, {Qt::Key_Home, 1}};
  int pages = 0;
  std::vector<std::string> seen;  // per focused control and key: status, zoom choice
  OnPreview([&](QDialog& dialog) {
    auto* status = dialog.findChild<QLabel*>("status");
    auto* zoom = dialog.findChild<QComboBox*>("zoom");
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_TRUE(status && zoom && scroll);
    pages = rep.Prepared().PageCount();
    const int zoom_index = zoom->currentIndex();
    // The same four keys go to each control in turn. A QComboBox normally uses PageUp, PageDown,
    // Home and End to change its current item, so the appended "zoom changed" exposes a key the
    // combo kept for itself.
    for (QWidget* focused : {static_cast<QWidget*>(zoom), static_cast<QWidget*>(scroll)}) {
      for (const Step& step : steps) {
        QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
        // sendEvent delivers the key directly and synchronously, so the status read next reflects
        // it.
        QApplication::sendEvent(focused, &press);
        seen.push_back(status->text().toStdString() + (zoom->currentIndex() == zoom_index ? "" : " zoom changed"));
      }
    }
    dialog.accept();
  });
  rep.Preview();

  // With at least three pages, PageUp from the last page lands on a page other than 1.
  ASSERT_GE(pages, 3);
  std::vector<std::string> expected;
  for (int round = 0; round < 2; ++round) {
    for (const Step& step : steps) {
      // Step 0 becomes pages, -1 becomes pages-1, and positive steps stay as they are. With 5
      // pages, one round reads 2, 5, 4, 1.
      const int page = step.page == 0 ? pages : step.page < 0 ? pages + step.page : step.page;
      expected.push_back("Página " + std::to_string(page) + " de " + std::to_string(pages));
    }
  }
  EXPECT_EQ(seen, expected);
}

// Every text the preview window adds (its title without one given, its
// buttons, its zoom choices and the viewer's status) speaks the session's
// language.
TEST_F(QtReportPreviewTest, ItsTextsSpeakTheSessionsLanguage) {
  struct Case {
    int language;
    std::vector<std::string> buttons;
    std::vector<std::string> zooms;  // the first two: the page's fits
    std::string title, status;
  };
  const Case cases[] = {
      {1, {"Primeira", "Anterior", "Próxima", "Última", "Imprimir", "Fechar"}, {"Página inteira", "Largura da página"},
       "Visualização", "Página 1 de 4"},
      {2, {"Primera", "Anterior", "Siguiente", "Última", "Imprimir", "Cerrar"}, {"Página completa", "Ancho de página"},
       "Vista preliminar", "Página 1 de 4"},
      {3, {"First", "Previous", "Next", "Last", "Print", "Close"}, {"Whole page", "Page width"}, "Preview",
       "Page 1 of 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Set before the listing and its window are built, so every text the window makes uses this
    // language. SCOPED_TRACE tags any failure with the language code.
    Application().SetLanguage(c.language);
    // 80 rows give the four pages that each case's status expects.
    LinesListing listing(80);
    TQuickRep& rep = listing.rep;
    std::vector<std::string> buttons, zooms;
    std::string title, status;
    OnPreview([&](QDialog& dialog) {
      // Buttons are recorded in the order findChildren returns them, and that order must match the
      // case's list.
      for (auto* button : dialog.findChildren<QPushButton*>()) buttons.push_back(button->text().toStdString());
      auto* zoom = dialog.findChild<QComboBox*>("zoom");
      ASSERT_NE(zoom, nullptr);
      for (int i = 0; i < 2; ++i) zooms.push_back(zoom->itemText(i).toStdString());
      title = dialog.windowTitle().toStdString();
      status = dialog.findChild<QLabel*>("status")->text().toStdString();
      dialog.accept();
    });
    rep.Preview();
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_EQ(zooms, c.zooms);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(status, c.status);
  }
  // The last case leaves language 3 active, so language 1 is restored for later tests.
  Application().SetLanguage(1);
}

}  // namespace
}  // namespace keldo::testing
