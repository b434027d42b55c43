// The script runner of QtUiScript.h.
#include "platform/ui/qt/QtUiScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPointer>
#include <QMessageBox>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtHost.h"
#include "platform/ui/qt/QtPeers.h"

namespace keldo {

namespace {

constexpr int kTickMs = 20;
constexpr int kDefaultTimeoutMs = 10000;

const char* const kVerbs[] = {"wait",   "click", "dblclick",   "focus", "type",  "key",   "select",  "page", "menu",
                              "answer", "file",  "screenshot", "close", "sleep", "timeout", "expect",
                              "inview", "resize", "title", "waitfile"};

bool KnownVerb(const std::string& verb) {
  for (const char* known : kVerbs)
    if (verb == known) return true;
  return false;
}

// "\t" and "\n" in a typed text stand for Tab and Enter.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char next = text[++i];
      out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A backend dialog (message, file, print) in front, not a form's window.
QDialog* DialogInFront() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

TQtBackend* QtBackend() { return dynamic_cast<TQtBackend*>(&Application().Backend()); }

// How deep the nested loops go: each modal form, and each dialog over them
// (a dialog can open one of its own: a file dialog's "not found").
int LoopLevel() {
  int dialogs = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QDialog*>(widget) && widget->isVisible() && widget->isModal()) ++dialogs;
  }
  return static_cast<int>(Application().ModalForms().size()) + dialogs;
}

TComponent* FindOwned(const TComponent& owner, const std::string& name, int depth = 0) {
  if (TComponent* found = owner.FindComponent(name)) return found;
  if (depth > 8) return nullptr;
  for (int i = 0; i < owner.ComponentCount(); ++i)
    if (TComponent* found = FindOwned(*owner.Components(i), name, depth + 1)) return found;
  return nullptr;
}

// The title CAPTION of the grid or grid view NAME, as the user clicks it
// (an empty function when there is none, or it does not show).
std::function<void()> TitleClick(const TCustomForm& form, const std::string& name, const std::string& caption) {
  TComponent* found = FindOwned(form, name);
  if (auto* view = dynamic_cast<TcxCustomGridTableView*>(found)) {
    for (TcxGridColumn* column : view->VisibleColumns()) {
      if (column->Caption() == caption) return [view, column] { view->UserColumnHeaderClick(column); };
    }
  } else if (auto* grid = dynamic_cast<TCustomDBGrid*>(found); grid && grid->Showing()) {
    for (int index = 0; index < grid->Columns().Count(); ++index) {
      TColumn* column = grid->Columns().Items(index);
      if (column->Visible() && column->TitleCaption() == caption) return [grid, index] { grid->UserTitleClick(index); };
    }
  }
  return {};
}

// The first argument with the rest of the line: a path may hold spaces.
std::string WholeArgument(const TUiScriptAction& action) {
  return action.rest.empty() ? action.name : action.name + " " + action.rest;
}

// How a failure names the action it stopped at.
std::string AtAction(const TUiScriptAction& action) {
  return "line " + std::to_string(action.line) + " (" + action.verb + " " + action.name + "): ";
}

// What a window in the way says (an error window's message), shortened.
std::string WindowText(const TCustomForm& form) {
  std::string text;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(form.Components(i));
    if (!control || !control->Showing() || control->Text().empty()) continue;
    if (!dynamic_cast<TCustomMemo*>(control) && !dynamic_cast<TCustomLabel*>(control)) continue;
    text += (text.empty() ? "" : " | ") + control->Text();
  }
  return text.size() > 300 ? text.substr(0, 300) + "..." : text;
}

// A key of the model's codes as Qt's, with the text it types; for a key
// pressed on a backend dialog, whose widgets are Qt's own.
std::pair<int, QString> QtKeyOf(Word key, TShiftState shift) {
  if (key >= 'A' && key <= 'Z') {
    QChar letter(static_cast<char16_t>(shift.Contains(ssShift) ? key : key - 'A' + 'a'));
    return {Qt::Key_A + (key - 'A'), shift.Contains(ssCtrl) ? QString() : QString(letter)};
  }
  if (key >= '0' && key <= '9') return {Qt::Key_0 + (key - '0'), QString(QChar(static_cast<char16_t>(key)))};
  if (key >= VK_F1 && key <= VK_F12) return {Qt::Key_F1 + (key - VK_F1), {}};
  switch (key) {
    case VK_RETURN:
      return {Qt::Key_Return, "\r"};
    case VK_ESCAPE:
      return {Qt::Key_Escape, {}};
    case VK_TAB:
      return {shift.Contains(ssShift) ? Qt::Key_Backtab : Qt::Key_Tab, {}};
    case VK_SPACE:
      return {Qt::Key_Space, " "};
    case VK_LEFT:
      return {Qt::Key_Left, {}};
    case VK_RIGHT:
      return {Qt::Key_Right, {}};
    case VK_UP:
      return {Qt::Key_Up, {}};
    case VK_DOWN:
      return {Qt::Key_Down, {}};
    default:
      return {0, {}};
  }
}

// Presses and releases a key on the widget of a dialog that has the focus,
// as the keyboard does.
void PressDialogKey(QDialog* dialog, Word key, TShiftState shift) {
  auto [qt_key, text] = QtKeyOf(key, shift);
  if (qt_key == 0) throw std::runtime_error("the key cannot be pressed on a dialog");
  Qt::KeyboardModifiers modifiers;
  if (shift.Contains(ssShift)) modifiers |= Qt::ShiftModifier;
  if (shift.Contains(ssCtrl)) modifiers |= Qt::ControlModifier;
  if (shift.Contains(ssAlt)) modifiers |= Qt::AltModifier;
  QWidget* focus = QApplication::focusWidget();
  QPointer<QWidget> target = focus && dialog->isAncestorOf(focus) ? focus : dialog;
  QKeyEvent shortcut(QEvent::ShortcutOverride, qt_key, modifiers, text);
  QApplication::sendEvent(target, &shortcut);
  QKeyEvent press(QEvent::KeyPress, qt_key, modifiers, text);
  if (target) QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qt_key, modifiers, text);
  if (target) QApplication::sendEvent(target, &release);
}

// As a user fills a file dialog: the path typed over what the name box
// holds, then its accept button. (Choosing the file by code leaves the name
// box alone while it has the focus, and the dialog would not close.)
void TypeIntoFileDialog(QFileDialog& dialog, const std::string& path) {
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  if (!name) {
    dialog.selectFile(ToQt(path));
    static_cast<QDialog&>(dialog).accept();  // public there
    return;
  }
  name->setFocus(Qt::OtherFocusReason);
  name->selectAll();
  name->insert(ToQt(path));
  QPointer<QFileDialog> alive(&dialog);
  QAbstractButton* accept = nullptr;
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox")) {
    for (QAbstractButton* button : buttons->buttons()) {
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) accept = button;
    }
  }
  if (accept && accept->isEnabled()) {
    accept->click();
  } else {
    static_cast<QDialog&>(dialog).accept();
  }
  // A file that is not there: the dialog says so and stays.
  if (alive && alive->isVisible() && QApplication::activeModalWidget() == alive.data())
    throw std::runtime_error("the file dialog did not take " + path);
}

std::string DialogText(const QDialog* dialog) {
  if (auto* box = qobject_cast<const QMessageBox*>(dialog)) return FromQt(box->text());
  return FromQt(dialog->windowTitle());
}

}  // namespace

std::vector<TUiScriptAction> ParseUiScript(const std::string& text) {
  std::vector<TUiScriptAction> actions;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    TUiScriptAction action;
    action.line = number;
    std::istringstream words(line.substr(start));
    words >> action.verb;
    if (!KnownVerb(action.verb))
      throw std::runtime_error("line " + std::to_string(number) + ": unknown action \"" + action.verb + "\"");
    words >> action.name;
    std::getline(words, action.rest);
    size_t rest_start = action.rest.find_first_not_of(" \t");
    action.rest = rest_start == std::string::npos ? std::string() : action.rest.substr(rest_start);
    bool needs_name = action.verb != "close";
    if (needs_name && action.name.empty())
      throw std::runtime_error("line " + std::to_string(number) + ": \"" + action.verb + "\" needs an argument");
    bool needs_rest =
        action.verb == "type" || action.verb == "select" || action.verb == "page" || action.verb == "resize" ||
        action.verb == "title";
    // "expect NAME" alone expects an empty text.
    if (needs_rest && action.rest.empty())
      throw std::runtime_error("line " + std::to_string(number) + ": \"" + action.verb + "\" needs two arguments");
    if (action.verb == "key" && TextToShortCut(action.name) == 0)
      throw std::runtime_error("line " + std::to_string(number) + ": unknown key \"" + action.name + "\"");
    actions.push_back(std::move(action));
  }
  return actions;
}

struct TQtUiScriptRunner::State {
  std::vector<TUiScriptAction> actions;
  size_t next = 0;
  int timeout_ms = kDefaultTimeoutMs;
  QElapsedTimer clock;
  qint64 since = 0;  // when the next action became next
  std::vector<int> running_levels;  // loop level of each action on the stack
  // An action closed the dialog or modal window whose loop it ran in: the
  // next waits until that loop has returned to its caller (the dialog is
  // gone, the window's ShowModal returned).
  QPointer<QDialog> closing_dialog;
  TWeak<TCustomForm> closing_form;
  bool finished = false;
  UiTestDriver driver{UiTestDriver::RunningApplication{}};
  QTimer timer;

  void Tick();
  void Step();
  void PostStep();
  bool Idle();
  QObject context;  // the posted steps go with the runner
  bool step_posted = false;
  bool trace = std::getenv("KELDO_UI_SCRIPT_TRACE") != nullptr;  // each action on stderr as it starts
  // Runs the next action when it can run now; false when it must wait.
  bool TryNext();
  bool Ready(const TUiScriptAction& action) const;
  void Perform(const TUiScriptAction& action);
  // How long the next action has waited; Advance makes the next one next.
  qint64 Waited() const { return clock.elapsed() - since; }
  void Advance() {
    ++next;
    since = clock.elapsed();
  }
  TCustomForm* Front() const;
  TControl* Control(const TUiScriptAction& action) const;
  void Finish(const std::string& status, const std::string& message);
};

void TQtUiScriptRunner::State::Finish(const std::string& status, const std::string& message) {
  finished = true;
  timer.stop();
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  app->setProperty(kUiScriptMessageProperty, ToQt(message));
  app->setProperty(kUiScriptStatusProperty, ToQt(status));
}

TCustomForm* TQtUiScriptRunner::State::Front() const {
  TCustomForm* form = driver.ActiveForm();
  return form && form->Visible() ? form : nullptr;
}

TControl* TQtUiScriptRunner::State::Control(const TUiScriptAction& action) const {
  TCustomForm* form = Front();
  if (!form) return nullptr;
  auto* control = dynamic_cast<TControl*>(FindOwned(*form, action.name));
  return control && !UiTestDriver::UnusableReason(control) ? control : nullptr;
}

bool TQtUiScriptRunner::State::Idle() {
  // No window in the middle of its showing (a message it showed was
  // answered, its loop not yet left), nothing of the last action queued.
  if (closing_dialog) return false;
  if (TCustomForm* form = closing_form.Get()) {
    const auto& modal = Application().ModalForms();
    if (std::find(modal.begin(), modal.end(), form) != modal.end()) return false;
    // Its loop has returned: the same window shown again later is a new
    // showing, not this one.
    closing_form.Reset();
  }
  return Application().PendingMessages() == 0;
}

void TQtUiScriptRunner::State::PostStep() {
  if (step_posted) return;
  step_posted = true;
  QTimer::singleShot(0, &context, [this] {
    step_posted = false;
    Step();
  });
}

void TQtUiScriptRunner::State::Tick() {
  // A timer does not fire again while its own handler runs, and an action
  // may open a modal loop: the step runs outside the timer's handler.
  if (!finished) PostStep();
}

void TQtUiScriptRunner::State::Step() {
  if (finished) return;
  // Not in the middle of a handler (one that lets the desktop handle what
  // waits): the user acts on a window that waits for him.
  if (TQtBackend* backend = QtBackend(); backend && backend->InsideHandler()) return;
  // Inside an action only a loop it opened (a modal window, a dialog) may
  // run the next actions; anything else waits for the action to return.
  if (!running_levels.empty() && LoopLevel() <= running_levels.back()) return;
  while (!finished && next < actions.size()) {
    const TUiScriptAction& action = actions[next];
    if (!Idle()) {
      if (Waited() > timeout_ms) Finish("failed", AtAction(action) + "the program did not become idle");
      return;
    }
    bool ran = false;
    try {
      ran = TryNext();
    } catch (const std::exception& e) {
      Finish("failed", AtAction(action) + e.what());
      return;
    } catch (...) {
      // Nothing may unwind into Qt's event dispatch.
      Finish("failed", AtAction(action) + "failed");
      return;
    }
    if (finished) return;
    if (!ran) {
      if (Waited() <= timeout_ms) return;
      std::string why = AtAction(action) + "nothing to act on after " + std::to_string(timeout_ms / 1000) + " s";
      if (TCustomForm* form = Front(); form && !DialogInFront()) {
        if (auto* control = dynamic_cast<TControl*>(FindOwned(*form, action.name))) {
          if (const char* reason = UiTestDriver::UnusableReason(control)) why += "; " + action.name + " " + reason;
          if (action.verb == "expect") why += "; " + action.name + " shows \"" + control->ShownText() + "\"";
          if (action.verb == "inview") why += "; " + action.name + " is not wholly in view";
        }
      }
      if (QDialog* dialog = DialogInFront()) why += "; a dialog is in front: \"" + DialogText(dialog) + "\"";
      if (TCustomForm* form = Front()) {
        why += "; the window in front is " + form->ClassName();
        if (std::string text = WindowText(*form); !text.empty()) why += " (\"" + text + "\")";
      }
      Finish("failed", why);
      return;
    }
    if (!running_levels.empty() && LoopLevel() <= running_levels.back()) return;
    // What the action left queued, and the loop it may have closed, go
    // first: the next action takes its turn after them.
    if (next < actions.size()) return PostStep();
  }
  if (finished || next < actions.size()) return;
  if (running_levels.empty()) {
    Finish("done", {});
  } else if (Waited() > timeout_ms) {
    // The last actions opened something that nobody answers.
    std::string why = "the script ended, but a window waits for the user";
    if (QDialog* dialog = DialogInFront()) why += ": a dialog says \"" + DialogText(dialog) + "\"";
    else if (TCustomForm* form = Front()) why += ": " + form->ClassName();
    Finish("failed", why);
  }
}

bool TQtUiScriptRunner::State::TryNext() {
  const TUiScriptAction& action = actions[next];
  if (action.verb == "sleep") {
    if (Waited() < StrToInt(action.name)) return false;
    Advance();
    return true;
  }
  if (action.verb == "waitfile") {
    // Another program's turn: it makes the file once it did what the rest
    // of the script must meet (its transaction open, say).
    std::error_code error;
    if (!std::filesystem::exists(WholeArgument(action), error)) return false;
    Advance();
    return true;
  }
  if (action.verb == "timeout") {
    timeout_ms = static_cast<int>(StrToInt(action.name)) * 1000;
    Advance();
    return true;
  }
  if (action.verb == "screenshot" && DialogInFront()) {
    std::string path = WholeArgument(action);
    if (!SaveWidgetScreenshot(DialogInFront(), path)) throw std::runtime_error("cannot write the screenshot " + path);
    Advance();
    return true;
  }
  // Dialog actions need their dialog; every other action waits for it to go.
  // A key goes to the dialog in front when there is one.
  bool dialog_action = action.verb == "answer" || action.verb == "file" || (action.verb == "key" && DialogInFront());
  if (dialog_action != (DialogInFront() != nullptr)) return false;
  if (!Ready(action)) return false;
  if (trace) std::fprintf(stderr, "ui script: line %d %s %s\n", action.line, action.verb.c_str(), action.name.c_str());
  // The action is taken before it runs: the loops it may open run the next.
  running_levels.push_back(LoopLevel());
  // What owns the loop the action runs in: a dialog, or a modal window.
  QPointer<QDialog> dialog = DialogInFront();
  TWeak<TCustomForm> modal(Application().ModalForms().empty() ? nullptr : Application().ModalForms().back());
  Advance();
  try {
    Perform(action);
  } catch (...) {
    running_levels.pop_back();
    throw;
  }
  running_levels.pop_back();
  if (TQtBackend* backend = QtBackend()) backend->AfterInput();
  if (dialog && !dialog->isVisible()) {
    closing_dialog = dialog;
  } else if (!dialog && modal && (!modal->Visible() || modal->ModalEnded())) {
    closing_form = modal;
  }
  return true;
}

bool TQtUiScriptRunner::State::Ready(const TUiScriptAction& action) const {
  const std::string& verb = action.verb;
  if (verb == "answer" || verb == "file" || (verb == "key" && DialogInFront())) return true;
  TCustomForm* form = Front();
  if (!form) return false;
  if (verb == "wait") return form->ClassName() == action.name || form->Name() == action.name;
  if (verb == "screenshot" || verb == "close" || verb == "key") return true;
  if (verb == "menu") {
    auto* item = dynamic_cast<TMenuItem*>(FindOwned(*form, action.name));
    return item && item->Enabled();
  }
  if (verb == "expect") {
    // What the user sees in it, once it shows: waited for like any action.
    auto* control = dynamic_cast<TControl*>(FindOwned(*form, action.name));
    return control && control->Showing() && control->ShownText() == Unescape(action.rest);
  }
  if (verb == "inview") {
    // Wholly in the part of its window that shows: no scroll area, parent
    // or window edge cuts any of it off.
    auto* control = dynamic_cast<TControl*>(FindOwned(*form, action.name));
    TQtPeer* peer = TQtPeer::Of(control);
    QWidget* widget = peer ? peer->Widget() : nullptr;
    return widget && control->Showing() && widget->isVisible() && widget->visibleRegion() == QRegion(widget->rect());
  }
  if (verb == "resize") return true;
  if (verb == "title") return static_cast<bool>(TitleClick(*form, action.name, action.rest));
  return Control(action) != nullptr;
}

void TQtUiScriptRunner::State::Perform(const TUiScriptAction& action) {
  const std::string& verb = action.verb;
  if (verb == "answer") {
    QDialog* dialog = DialogInFront();
    if (!action.rest.empty() && DialogText(dialog).find(action.rest) == std::string::npos)
      throw std::runtime_error("the dialog in front says \"" + DialogText(dialog) + "\"");
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
      if (button->isVisible() && button->isEnabled() && PlainCaption(FromQt(button->text())) == ToQt(action.name)) {
        button->click();
        return;
      }
    }
    throw std::runtime_error("the dialog \"" + DialogText(dialog) + "\" has no button " + action.name);
  }
  if (verb == "key" && DialogInFront()) {
    Word key;
    TShiftState shift;
    ShortCutToKey(TextToShortCut(action.name), key, shift);
    PressDialogKey(DialogInFront(), key, shift);
    return;
  }
  if (verb == "file") {
    auto* dialog = qobject_cast<QFileDialog*>(DialogInFront());
    if (!dialog) throw std::runtime_error("the dialog in front is no file dialog");
    TypeIntoFileDialog(*dialog, WholeArgument(action));
    return;
  }
  TCustomForm* form = Front();
  if (verb == "wait" || verb == "expect" || verb == "inview") return;
  if (verb == "resize") {
    // The user dragging the window's frame to that size.
    TQtPeer* peer = TQtPeer::Of(form);
    if (!peer || !peer->Widget()) throw std::runtime_error("the window in front has no desktop window");
    peer->Widget()->resize(static_cast<int>(StrToInt(action.name)), static_cast<int>(StrToInt(action.rest)));
    return;
  }
  if (verb == "screenshot") {
    std::string path = WholeArgument(action);
    if (!SaveScreenshot(*form, path)) throw std::runtime_error("cannot write the screenshot " + path);
    return;
  }
  if (verb == "close") {
    RunInput(form, [form] { form->Close(); });
    return;
  }
  if (verb == "key") {
    Word key;
    TShiftState shift;
    ShortCutToKey(TextToShortCut(action.name), key, shift);
    driver.PressKey(key, shift);
    return;
  }
  if (verb == "menu") {
    driver.ClickMenuItem(dynamic_cast<TMenuItem*>(FindOwned(*form, action.name)));
    return;
  }
  if (verb == "title") {
    RunInput(form, TitleClick(*form, action.name, action.rest));
    return;
  }
  TControl* control = Control(action);
  auto* win = dynamic_cast<TWinControl*>(control);
  if (verb == "click") {
    driver.Click(control);
  } else if (verb == "dblclick") {
    driver.DblClick(control);
  } else if (verb == "focus" || verb == "type") {
    if (!win) throw std::runtime_error(action.name + " takes no focus");
    if (verb == "focus")
      driver.Focus(win);
    else
      driver.Type(win, Unescape(action.rest));
  } else if (verb == "select") {
    if (auto* combo = dynamic_cast<TCustomComboBox*>(control); combo && combo->Items().IndexOf(action.rest) >= 0) {
      driver.Select(combo, action.rest);
    } else if (win) {
      driver.Select(win, static_cast<int>(StrToInt(action.rest)));
    } else {
      throw std::runtime_error(action.name + " is no list");
    }
  } else if (verb == "page") {
    auto* pages = dynamic_cast<TPageControl*>(control);
    if (!pages) throw std::runtime_error(action.name + " is no page control");
    driver.SelectPage(pages, static_cast<int>(StrToInt(action.rest)));
  }
}

TQtUiScriptRunner::TQtUiScriptRunner(std::vector<TUiScriptAction> actions) : state_(std::make_unique<State>()) {
  state_->actions = std::move(actions);
  state_->clock.start();
  state_->timer.setInterval(kTickMs);
  State* state = state_.get();
  QObject::connect(&state_->timer, &QTimer::timeout, [state] { state->Tick(); });
  state_->timer.start();
  if (QCoreApplication* app = QCoreApplication::instance()) app->setProperty(kUiScriptStatusProperty, "running");
}

TQtUiScriptRunner::~TQtUiScriptRunner() {
  // A script cut short by the window model going stays "running": the host
  // reports where it stopped.
  state_->timer.stop();
}

std::unique_ptr<TQtUiScriptRunner> ClaimUiScript() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return nullptr;
  QString path = app->property(kUiScriptProperty).toString();
  if (path.isEmpty() || app->property(kUiScriptClaimedProperty).toBool()) return nullptr;
  app->setProperty(kUiScriptClaimedProperty, true);
  QFile file(path);
  std::vector<TUiScriptAction> actions;
  try {
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + FromQt(path));
    actions = ParseUiScript(file.readAll().toStdString());
  } catch (const std::exception& e) {
    app->setProperty(kUiScriptMessageProperty, ToQt(e.what()));
    app->setProperty(kUiScriptStatusProperty, "failed");
    return nullptr;
  }
  return std::make_unique<TQtUiScriptRunner>(std::move(actions));
}

}  // namespace keldo
