// Modal loops, dialogs and the desktop services of the Qt backend.
#include "platform/ui/qt/QtBackend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QTreeView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/qt/QtHost.h"
#include "platform/ui/qt/QtPeers.h"
#include "platform/ui/qt/QtUiScript.h"

namespace keldo {

namespace {

// A message box's buttons answer their accelerator letters, with or
// without Alt, by the model's rule (AnswerOfKey), whatever widget of the
// box has the focus; Qt's own mnemonics never get the key.
class TAcceleratorFilter : public QObject {
 public:
  TAcceleratorFilter(QObject* parent, TMsgDlgButtons buttons,
                     const std::vector<std::pair<QAbstractButton*, TModalResult>>& answers)
      : QObject(parent), buttons_(buttons), answers_(answers) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() < Qt::Key_A || key->key() > Qt::Key_Z) return false;
    TShiftState shift = ShiftOf(key->modifiers());
    // Meta held counts as Control.
    if (key->modifiers().testFlag(Qt::MetaModifier)) shift = shift | ssCtrl;
    TModalResult answer = AnswerOfKey(buttons_, VirtualKeyOf(*key), shift);
    if (answer == mrNone) return false;
    event->accept();
    if (event->type() == QEvent::KeyPress) {
      for (const auto& [button, result] : answers_) {
        if (result == answer) button->click();
      }
    }
    return true;
  }

 private:
  TMsgDlgButtons buttons_;
  const std::vector<std::pair<QAbstractButton*, TModalResult>>& answers_;
};

QMessageBox::ButtonRole RoleOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes:
    case mbYesToAll:
      return QMessageBox::YesRole;
    case mbNo:
    case mbNoToAll:
      return QMessageBox::NoRole;
    case mbOK:
    case mbAll:
      return QMessageBox::AcceptRole;
    case mbCancel:
    case mbAbort:
      return QMessageBox::RejectRole;
    case mbHelp:
      return QMessageBox::HelpRole;
    default:
      return QMessageBox::ActionRole;
  }
}

// "Text files|*.txt|All|*.*" as Qt's "Text files (*.txt)", "All (*.*)".
QStringList NameFilters(const std::string& filter) {
  QStringList parts = ToQt(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << parts[i] + " (" + patterns + ")";
  }
  return filters;
}

// Keeps the arrow while a dialog waits for the user, whatever the program's
// busy cursor says.
class ArrowWhileAsking {
 public:
  explicit ArrowWhileAsking(bool busy) : busy_(busy) {
    if (busy_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowWhileAsking() {
    if (busy_) QGuiApplication::restoreOverrideCursor();
  }

 private:
  bool busy_;
};

// A file's time as the session writes dates and times: its short date
// format (dd/mm/yyyy, whole years, in every language) and short time.
QString SessionDateTimeText(const QDateTime& stamp) {
  if (!stamp.isValid()) return {};
  const QDate day = stamp.date();
  const QTime time = stamp.time();
  const TFormatSettings& settings = FormatSettings();
  return ToQt(FormatDateTime(settings.ShortDateFormat + " " + settings.ShortTimeFormat,
                             EncodeDateTime(day.year(), day.month(), day.day(), time.hour(), time.minute(), 0, 0)));
}

// The file list as Qt's own model gives it, its modification dates written
// as the session writes them, and a folder's type in the session's words
// (Qt's translations leave it "Folder").
class TSessionDatesModel : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    constexpr int kTypeColumn = 2;  // QFileSystemModel's "Type"
    constexpr int kDateColumn = 3;  // QFileSystemModel's "Date Modified"
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role == Qt::DisplayRole && files && index.column() == kTypeColumn && files->isDir(mapToSource(index))) {
      return QString::fromStdString(SessionText("Pasta", "Carpeta", "Folder"));
    }
    if (role != Qt::DisplayRole || index.column() != kDateColumn || !files) {
      return QIdentityProxyModel::data(index, role);
    }
    return SessionDateTimeText(files->lastModified(mapToSource(index)));
  }
};

}  // namespace

std::optional<Qt::CursorShape> ShapeOf(TCursor cursor) {
  switch (cursor) {
    case crHourGlass:
      return Qt::WaitCursor;
    case crSQLWait:
      return Qt::BusyCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    case crNo:
      return Qt::ForbiddenCursor;
    default:
      return std::nullopt;
  }
}

TQtBackend::TQtBackend() : poll_(std::make_unique<QTimer>()) {
  // Messages posted outside any input (a window released by code) and
  // modal results set by code still need their turn.
  poll_->setInterval(50);
  QObject::connect(poll_.get(), &QTimer::timeout, [this] { AfterInput(); });
  poll_->start();
  // Whichever loop is about to wait (the host's, a modal window's, a
  // dialog's), the program waits for the user. The poll timer is the
  // context, so the connection goes with the backend.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, poll_.get(), [] {
      try {
        Application().Idle();
      } catch (...) {
        // Nothing may unwind into Qt's event dispatch; what the tasks let go
        // of is let go of again at the next wait.
      }
    });
  }
}

TQtBackend::~TQtBackend() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  script_.reset();
  poll_.reset();
  timers_.clear();
  while (override_cursors_ > 0) {
    QGuiApplication::restoreOverrideCursor();
    --override_cursors_;
  }
}

void TQtBackend::MessagePosted() {
  if (turn_pending_ || !poll_) return;
  turn_pending_ = true;
  // From the loop, never inside the code that posted; the poll timer is the
  // context, so the turn goes with the backend.
  QTimer::singleShot(0, poll_.get(), [this] {
    turn_pending_ = false;
    AfterInput();
  });
}

void TQtBackend::AdoptUiScript(std::unique_ptr<TQtUiScriptRunner> script) { script_ = std::move(script); }

std::unique_ptr<TControlPeer> TQtBackend::CreatePeer(TControl& control) {
  if (!QApplication::instance()) return nullptr;
  return CreateQtPeer(control);
}

std::unique_ptr<TMenuPeer> TQtBackend::CreateMenuPeer(TMenu& menu) { return std::make_unique<TQtMenuPeer>(menu); }

QWidget* TQtBackend::DialogParent() const {
  // A dialog of the backend's own (the report preview) in front.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  TApplication& app = Application();
  TCustomForm* form = app.ModalForms().empty() ? app.Screen().ActiveForm() : app.ModalForms().back();
  TQtPeer* peer = TQtPeer::Of(form);
  return peer && peer->Widget() && peer->Widget()->isVisible() ? peer->Widget() : nullptr;
}

void TQtBackend::ProcessQueue() {
  if (in_queue_) return;
  TApplication& app = Application();
  if (app.PendingMessages() == 0) return;
  in_queue_ = true;
  try {
    app.ProcessMessages();
  } catch (...) {
    // ProcessMessages hands handler failures to the exception handling;
    // what that raises itself still reaches the user, and nothing unwinds
    // through Qt.
    try {
      app.ShowUnhandled();
    } catch (...) {
    }
  }
  in_queue_ = false;
}

void TQtBackend::AfterInput() {
  int depth = static_cast<int>(modal_loops_.size());
  // A dialog of a close query runs its own loop; the checkpoint that opened
  // it must not run again from inside it.
  if (after_input_depth_ >= depth) return;
  int saved = after_input_depth_;
  after_input_depth_ = depth;
  ProcessQueue();
  if (!modal_loops_.empty()) {
    ModalLoop& top = modal_loops_.back();
    TCustomForm* form = top.form.Get();
    if (!form || form->ModalCheckpoint()) top.loop->quit();
  }
  after_input_depth_ = saved;
}

void TQtBackend::RunModal(TCustomForm& form) {
  TWeak<TCustomForm> alive(&form);
  ProcessQueue();
  if (!alive || form.ModalCheckpoint()) return;
  QEventLoop loop;
  modal_loops_.push_back({TWeak<TCustomForm>(&form), &loop});
  loop.exec();
  auto found = std::find_if(modal_loops_.begin(), modal_loops_.end(),
                            [&loop](const ModalLoop& entry) { return entry.loop == &loop; });
  if (found != modal_loops_.end()) modal_loops_.erase(found);
}

TModalResult ExecQtMessageBox(const TMessageDialog& dialog, QWidget* parent, bool error_window) {
  QMessageBox box(parent);
  box.setProperty(kErrorWindowProperty, error_window);
  box.setWindowTitle(ToQt(dialog.caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQt(dialog.text));
  switch (dialog.kind) {
    case mtWarning:
      box.setIcon(QMessageBox::Warning);
      break;
    case mtError:
      box.setIcon(QMessageBox::Critical);
      break;
    case mtInformation:
      box.setIcon(QMessageBox::Information);
      break;
    case mtConfirmation:
      box.setIcon(QMessageBox::Question);
      break;
    case mtCustom:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  TMsgDlgButtons buttons = dialog.buttons.Empty() ? TMsgDlgButtons{mbOK} : dialog.buttons;
  std::vector<std::pair<QAbstractButton*, TModalResult>> answers;
  QPushButton* default_button = nullptr;
  QPushButton* escape_button = nullptr;
  TModalResult escape_result = mrNone;
  for (TMsgDlgBtn b : buttons.List()) {
    if (b == mbHelp) continue;  // no help files on this desktop
    QPushButton* button = box.addButton(ToQt(ButtonCaptionOf(b)), RoleOf(b));
    answers.emplace_back(button, ModalResultOf(b));
  }
  // The first of Yes and OK is the default, else the first button.
  for (TMsgDlgBtn b : {mbYes, mbOK}) {
    auto found = std::find_if(answers.begin(), answers.end(),
                              [&](const auto& a) { return a.second == ModalResultOf(b); });
    if (found != answers.end()) {
      default_button = static_cast<QPushButton*>(found->first);
      break;
    }
  }
  if (!answers.empty() && !default_button) default_button = static_cast<QPushButton*>(answers.front().first);
  // Esc takes Cancel, else No, else OK, as the original's dialog.
  for (TMsgDlgBtn b : {mbCancel, mbNo, mbOK}) {
    auto found = std::find_if(answers.begin(), answers.end(),
                              [&](const auto& a) { return a.second == ModalResultOf(b); });
    if (found != answers.end()) {
      escape_button = static_cast<QPushButton*>(found->first);
      escape_result = found->second;
      break;
    }
  }
  if (default_button) box.setDefaultButton(default_button);
  if (escape_button) box.setEscapeButton(escape_button);
  auto* accelerators = new TAcceleratorFilter(&box, buttons, answers);
  box.installEventFilter(accelerators);
  for (QWidget* child : box.findChildren<QWidget*>()) child->installEventFilter(accelerators);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const auto& [button, result] : answers) {
    if (button == clicked) return result;
  }
  return escape_result != mrNone ? escape_result : (answers.empty() ? mrOk : answers.front().second);
}

TModalResult TQtBackend::ShowMessageDialog(const TMessageDialog& dialog) {
  ArrowWhileAsking arrow(override_cursors_ > 0);
  return ExecQtMessageBox(dialog, DialogParent(), Application().ShowingException());
}

bool TQtBackend::ExecuteFileDialog(TOpenDialog& dialog, bool save) {
  QFileDialog box(DialogParent(), ToQt(dialog.Title()), ToQt(dialog.InitialDir()));
  box.setOption(QFileDialog::DontUseNativeDialog);
  // Qt's file list writes its dates by the system's locale; the session's
  // is Qt's default one.
  box.setProxyModel(new TSessionDatesModel(&box));
  // Every column as wide as its texts (a whole name, a whole type, a whole
  // date with its year and time), in a dialog with the room for them where
  // the screen has it; the last column takes what is left.
  if (auto* view = box.findChild<QTreeView*>("treeView")) {
    QHeaderView* header = view->header();
    header->setStretchLastSection(true);
    for (int column = 0; column + 1 < header->count(); ++column) {
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    const QScreen* screen = box.screen();
    const QSize room = screen ? screen->availableGeometry().size() - QSize(40, 80) : QSize(900, 500);
    box.resize(box.sizeHint().expandedTo(QSize(900, 500)).boundedTo(room));
  }
  box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  unsigned options = dialog.Options();
  if (save) {
    box.setFileMode(QFileDialog::AnyFile);
  } else {
    box.setFileMode((options & ofAllowMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  }
  box.setOption(QFileDialog::DontConfirmOverwrite, !(options & ofOverwritePrompt));
  QStringList filters = NameFilters(dialog.Filter());
  if (!filters.isEmpty()) {
    box.setNameFilters(filters);
    int index = std::clamp(dialog.FilterIndex() - 1, 0, static_cast<int>(filters.size()) - 1);
    box.selectNameFilter(filters[index]);
  }
  if (!dialog.DefaultExt().empty()) box.setDefaultSuffix(ToQt(dialog.DefaultExt()));
  if (!dialog.FileName().empty()) box.selectFile(ToQt(dialog.FileName()));
  ArrowWhileAsking arrow(override_cursors_ > 0);
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  dialog.SetFileName(FromQt(box.selectedFiles().front()));
  int chosen = static_cast<int>(filters.indexOf(box.selectedNameFilter()));
  if (chosen >= 0) dialog.SetFilterIndex(chosen + 1);
  return true;
}

bool TQtBackend::ExecutePrintDialog(TPrintDialog& dialog) {
  // Printing writes a PDF into the printer folder: the dialog chooses the
  // folder and the copies, and confirms, in the session's language.
  auto say = [this](const char* portuguese, const char* spanish, const char* english) {
    return QString::fromUtf8(language_ == 2 ? spanish : language_ == 3 ? english : portuguese);
  };
  QDialog box(DialogParent());
  box.setWindowTitle(say("Imprimir", "Imprimir", "Print"));
  auto* layout = new QVBoxLayout(&box);
  auto* form = new QFormLayout();
  layout->addLayout(form);
  QLineEdit* folder = nullptr;
  if (PrinterFolder) {
    auto* row = new QHBoxLayout();
    folder = new QLineEdit(ToQt(PrinterFolder()), &box);
    folder->setMinimumWidth(280);
    auto* browse = new QPushButton(say("Procurar...", "Examinar...", "Browse..."), &box);
    QString title = say("Pasta da impressora", "Carpeta de la impresora", "Printer folder");
    QObject::connect(browse, &QPushButton::clicked, &box, [&box, folder, title] {
      QString chosen = QFileDialog::getExistingDirectory(&box, title, folder->text(), QFileDialog::DontUseNativeDialog);
      if (!chosen.isEmpty()) folder->setText(chosen);
    });
    row->addWidget(folder);
    row->addWidget(browse);
    form->addRow(title + ":", row);
  }
  auto* copies = new QSpinBox(&box);
  copies->setRange(1, 999);
  copies->setValue(std::max(1, dialog.Copies()));
  form->addRow(say("Cópias:", "Copias:", "Copies:"), copies);
  QSpinBox* from = nullptr;
  QSpinBox* to = nullptr;
  if ((dialog.Options() & poPageNums) && dialog.MaxPage() > 0) {
    from = new QSpinBox(&box);
    to = new QSpinBox(&box);
    for (QSpinBox* spin : {from, to}) spin->setRange(std::max(1, dialog.MinPage()), dialog.MaxPage());
    from->setValue(dialog.FromPage() > 0 ? dialog.FromPage() : std::max(1, dialog.MinPage()));
    to->setValue(dialog.ToPage() > 0 ? dialog.ToPage() : dialog.MaxPage());
    form->addRow(say("Da página:", "De la página:", "From page:"), from);
    form->addRow(say("Até a página:", "Hasta la página:", "To page:"), to);
  }
  auto* buttons = new QDialogButtonBox(&box);
  buttons->addButton(say("OK", "Aceptar", "OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(say("Cancelar", "Cancelar", "Cancel"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  layout->addWidget(buttons);
  ArrowWhileAsking arrow(override_cursors_ > 0);
  if (box.exec() != QDialog::Accepted) return false;
  dialog.SetCopies(copies->value());
  if (from && to) {
    bool all = from->value() == from->minimum() && to->value() == to->maximum();
    dialog.SetPrintRange(all ? prAllPages : prPageNums);
    dialog.SetFromPage(from->value());
    dialog.SetToPage(to->value());
  }
  if (folder && SetPrinterFolder) SetPrinterFolder(FromQt(folder->text()));
  return true;
}

std::string TQtBackend::ClipboardText() { return FromQt(QGuiApplication::clipboard()->text()); }

void TQtBackend::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

bool TQtBackend::OpenDocument(const std::string& path) {
  if (path.empty()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(ToQt(path)).absoluteFilePath()));
}

void TQtBackend::Beep() { QApplication::beep(); }

void TQtBackend::ProcessEvents() {
  if (in_queue_) return;
  processing_.push_back({modal_loops_.size(), QApplication::activeModalWidget()});
  QCoreApplication::processEvents();
  processing_.pop_back();
}

bool TQtBackend::InsideHandler() const {
  if (processing_.empty()) return false;
  // A window or dialog opened from inside waits for the user as any does.
  return processing_.back().modal_loops == modal_loops_.size() &&
         processing_.back().modal_widget == QApplication::activeModalWidget();
}

void TQtBackend::QuitRequested() { RequestHostQuit(); }

void TQtBackend::CursorChanged(TCursor cursor) {
  if (cursor == crDefault) {
    while (override_cursors_ > 0) {
      QGuiApplication::restoreOverrideCursor();
      --override_cursors_;
    }
    return;
  }
  if (override_cursors_ > 0) {
    QGuiApplication::changeOverrideCursor(ShapeOf(cursor).value_or(Qt::ArrowCursor));
  } else {
    QGuiApplication::setOverrideCursor(ShapeOf(cursor).value_or(Qt::ArrowCursor));
    ++override_cursors_;
  }
}

void TQtBackend::TimerChanged(TTimer& timer) { SyncTimer(timer); }

void TQtBackend::LanguageChanged(int language) {
  language_ = language;
  if (translator_) {
    QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
  }
  const char* locale = language == 2 ? "es" : language == 3 ? "en" : "pt_BR";
  // Qt's own dialogs also write dates, numbers and units the session's way.
  QLocale::setDefault(QLocale(language == 2 ? "es_ES" : language == 3 ? "en_US" : "pt_BR"));
  auto translator = std::make_unique<QTranslator>();
  // Debian's qt6-translations-l10n puts them where Qt looks.
  if (!translator->load(QString("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
}

void TQtBackend::TimerFreed(TTimer& timer) {
  auto found = timers_.find(&timer);
  if (found == timers_.end()) return;
  // The timer may be freed by its own handler, inside the Qt timer's signal,
  // so the QTimer itself goes later. Its slot is our code, which an unload
  // can take away before that: it is cut off now, not with the QTimer.
  QTimer* qt = found->second.qt.release();
  qt->stop();
  QObject::disconnect(qt, nullptr, nullptr, nullptr);
  qt->deleteLater();
  timers_.erase(found);
}

void TQtBackend::AdoptTimers(TComponent& owner) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    if (auto* timer = dynamic_cast<TTimer*>(owner.Components(i))) SyncTimer(*timer);
  }
}

void TQtBackend::SyncTimer(TTimer& timer) {
  TimerEntry& entry = timers_[&timer];
  if (!entry.qt) {
    entry.qt = std::make_unique<QTimer>();
    const TTimer* key = &timer;
    QObject::connect(entry.qt.get(), &QTimer::timeout, [this, key] {
      auto found = timers_.find(key);
      if (found == timers_.end()) return;
      TTimer* alive = found->second.timer.Get();
      if (!alive) {
        found->second.qt->stop();  // the timer went; its entry is reused or dropped later
        return;
      }
      RunInput(alive, [alive] { alive->Fire(); });
    });
  }
  // A dead timer's address may come back as a new one.
  if (entry.timer.Get() != &timer) entry.timer.Reset(&timer);
  entry.qt->setInterval(std::max(1, timer.Interval()));
  if (timer.Enabled() && timer.Interval() > 0) {
    if (!entry.qt->isActive()) entry.qt->start();
  } else {
    entry.qt->stop();
  }
}

}  // namespace keldo
