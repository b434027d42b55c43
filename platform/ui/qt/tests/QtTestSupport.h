// What the backend's tests share: one Qt application on the offscreen
// platform for the whole program, a fresh window model with the Qt backend
// for each test, and the widget of a control.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/qt/QtHost.h"
#include "platform/ui/qt/QtPeers.h"

namespace keldo::testing {

// One Qt application for the whole program, gone before the exit handlers
// run (Qt's own statics die there).
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = CreateQtApplication("ui_qt_tests", true);
  }
  void TearDown() override {
    DestroyApplication();
    ProcessPendingEvents();
    app_.reset();
  }

 private:
  std::unique_ptr<QApplication> app_;
};

inline const auto* const qt_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// A control of a test's window, made and put where the layout wants it.
template <class T>
T* Place(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
  T* control = MakeControl<T>(owner, parent, name);
  control->SetBounds(left, top, width, height);
  return control;
}

template <class W = QWidget>
W* WidgetOf(const TControl* control) {
  TQtPeer* peer = TQtPeer::Of(control);
  return peer ? qobject_cast<W*>(peer->Widget()) : nullptr;
}

// Runs `act` on the modal window of class W that what runs next opens (a
// message box, a file dialog, a preview), from its own event loop; the
// test fails when no such window is open by then.
template <class W, class Act>
void OnModal(Act act) {
  QTimer::singleShot(30, [act = std::move(act)]() mutable {
    auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    act(window);
  });
}

class QtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QtApplicationPresent());
    RecreateApplication();
    ASSERT_TRUE(UseQtIfPresent(Application()));
  }
  void TearDown() override {
    DestroyApplication();
    ProcessPendingEvents();
  }
};

}  // namespace keldo::testing
