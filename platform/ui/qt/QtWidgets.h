// Widget classes of the peers that paint themselves or route a widget's own
// reaction (a check box changing its state) through the model instead.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include "platform/ui/Classes.h"
#include "platform/ui/qt/QtPeers.h"

namespace keldo {

// Paints through its peer.
class TQtPaintedWidget : public QWidget, public TQtPeerLink {
 public:
  TQtPaintedWidget(QWidget* parent, TQtPeer* peer) : QWidget(parent), TQtPeerLink(peer) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!peer) return;
    QPainter painter(this);
    peer->Paint(painter);
  }
};

// Buttons whose checked state is the model's: a click leaves the state
// alone, the model sets it.
template <class Base>
class TQtModelButton : public Base, public TQtPeerLink {
 public:
  TQtModelButton(QWidget* parent, TQtPeer* peer) : Base(parent), TQtPeerLink(peer) {}

 protected:
  void nextCheckState() override {}
  // The whole control answers a click, as the original's does, not only
  // the box and its text.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// A combo box whose list opening and closing the model hears of.
class TQtComboBox : public QComboBox, public TQtPeerLink {
 public:
  TQtComboBox(QWidget* parent, TQtPeer* peer) : QComboBox(parent), TQtPeerLink(peer) {}
  std::function<void(bool)> on_popup;
  std::function<void()> before_popup;
  void showPopup() override {
    if (peer && before_popup) before_popup();
    QComboBox::showPopup();
    if (peer && on_popup) on_popup(true);
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (peer && on_popup) on_popup(false);
  }
};

// Tells a list control's model (a combo box, a look-up list) that the user
// opened or closed its list. The list closes before Qt reports the pick;
// the model hears of the pick first, then of the closing, as the
// original's order is.
template <class Model>
void TellDroppedDown(QWidget* widget, Model* model, bool open) {
  if (open) {
    RunInput(model, [model] { model->SetDroppedDown(true); });
    return;
  }
  TWeak<Model> alive(model);
  QTimer::singleShot(0, widget, [alive] {
    if (Model* m = alive.Get()) RunInput(m, [m] { m->SetDroppedDown(false); });
  });
}

}  // namespace keldo
