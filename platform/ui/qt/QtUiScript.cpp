// The script runner of QtUiScript.h.
#include "platform/ui/qt/QtUiScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtHost.h"
#include "platform/ui/qt/QtPeers.h"

namespace keldo {

namespace {

constexpr int kTickMs = 20;
constexpr int kDefaultTimeoutMs = 10000;

const char* const kVerbs[] = {"wait", "click", "dblclick", "focus", "type", "key", "select", "page",
                              "menu", "answer", "file", "screenshot", "close", "sleep", "timeout"};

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

// How deep the nested loops go: each modal form, and the dialogs over them
// (a message over the report preview is one more).
int LoopLevel() {
  int dialogs = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QDialog*>(widget) && widget->isVisible() && widget->isModal()) ++dialogs;
  }
  return static_cast<int>(Application().ModalForms().size()) * 2 + dialogs;
}

TComponent* FindOwned(const TComponent& owner, const std::string& name, int depth = 0) {
  if (TComponent* found = owner.FindComponent(name)) return found;
  if (depth > 8) return nullptr;
  for (int i = 0; i < owner.ComponentCount(); ++i)
    if (TComponent* found = FindOwned(*owner.Components(i), name, depth + 1)) return found;
  return nullptr;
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
    bool needs_rest = action.verb == "type" || action.verb == "select" || action.verb == "page";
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
  bool finished = false;
  UiTestDriver driver{UiTestDriver::RunningApplication{}};
  QTimer timer;

  void Tick();
  void Step();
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

void TQtUiScriptRunner::State::Tick() {
  // A timer does not fire again while its own handler runs, and an action
  // may open a modal loop: the step runs outside the timer's handler.
  if (finished || step_posted) return;
  step_posted = true;
  QTimer::singleShot(0, &context, [this] {
    step_posted = false;
    Step();
  });
}

void TQtUiScriptRunner::State::Step() {
  if (finished) return;
  // Not in the middle of a handler (one that lets the desktop handle what
  // waits): the user acts on a window that waits for him.
  if (auto* backend = dynamic_cast<TQtBackend*>(&Application().Backend()); backend && backend->InsideHandler()) return;
  // Inside an action only a loop it opened (a modal window, a dialog) may
  // run the next actions; anything else waits for the action to return.
  if (!running_levels.empty() && LoopLevel() <= running_levels.back()) return;
  while (!finished && next < actions.size()) {
    const TUiScriptAction& action = actions[next];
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
        if (auto* control = dynamic_cast<TControl*>(FindOwned(*form, action.name)))
          if (const char* reason = UiTestDriver::UnusableReason(control)) why += "; " + action.name + " " + reason;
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
  bool dialog_action = action.verb == "answer" || action.verb == "file";
  if (dialog_action != (DialogInFront() != nullptr)) return false;
  if (!Ready(action)) return false;
  if (trace) std::fprintf(stderr, "ui script: line %d %s %s\n", action.line, action.verb.c_str(), action.name.c_str());
  // The action is taken before it runs: the loops it may open run the next.
  running_levels.push_back(LoopLevel());
  Advance();
  try {
    Perform(action);
  } catch (...) {
    running_levels.pop_back();
    throw;
  }
  running_levels.pop_back();
  if (auto* backend = dynamic_cast<TQtBackend*>(&Application().Backend())) backend->AfterInput();
  return true;
}

bool TQtUiScriptRunner::State::Ready(const TUiScriptAction& action) const {
  const std::string& verb = action.verb;
  if (verb == "answer" || verb == "file") return true;
  TCustomForm* form = Front();
  if (!form) return false;
  if (verb == "wait") return form->ClassName() == action.name || form->Name() == action.name;
  if (verb == "screenshot" || verb == "close" || verb == "key") return true;
  if (verb == "menu") {
    auto* item = dynamic_cast<TMenuItem*>(FindOwned(*form, action.name));
    return item && item->Enabled();
  }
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
  if (verb == "file") {
    auto* dialog = qobject_cast<QFileDialog*>(DialogInFront());
    if (!dialog) throw std::runtime_error("the dialog in front is no file dialog");
    std::string path = WholeArgument(action);
    dialog->selectFile(ToQt(path));
    static_cast<QDialog*>(dialog)->accept();  // public there
    return;
  }
  TCustomForm* form = Front();
  if (verb == "wait") return;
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
