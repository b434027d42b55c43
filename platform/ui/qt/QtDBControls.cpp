// Peers of the data-aware controls that have no standard control under
// them (built when the window model has its data-aware part). The others
// (TDBEdit, TDBMemo, TDBCheckBox, TDBComboBox, TDBRadioGroup, TDBText) are
// edits, check boxes, lists and labels to the backend.
#include <QAbstractItemView>
#include <QTimer>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/qt/QtPeers.h"
#include "platform/ui/qt/QtWidgets.h"

namespace keldo {

namespace {

// A look-up list: closed, it shows the chosen row's text; its rows are read
// from the list dataset only when the user opens it.
class TQtLookupComboPeer : public TQtPeer {
 public:
  TQtLookupComboPeer(TDBLookupComboBox& combo) : TQtPeer(combo), combo_(combo) {}

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    auto* combo = new TQtComboBox(parent, this);
    combo->before_popup = [this] { FillList(); };
    combo->on_popup = [this](bool open) {
      if (syncing_) return;
      TDBLookupComboBox* model = &combo_;
      if (open) {
        RunInput(model, [model] { model->SetDroppedDown(true); });
        return;
      }
      TWeak<TDBLookupComboBox> alive(model);
      QTimer::singleShot(0, widget_.data(), [alive] {
        if (TDBLookupComboBox* m = alive.Get()) RunInput(m, [m] { m->SetDroppedDown(false); });
      });
    };
    Connect(combo, &QComboBox::activated, [this](int index) {
      if (syncing_ || !listed_) return;
      TDBLookupComboBox* model = &combo_;
      RunInput(model, [model, index] { model->UserSelect(index); });
      ShowChosen();
    });
    return combo;
  }
  void FillList() {
    syncing_ = true;
    TQtComboBox* combo = Combo();
    combo->clear();
    int count = combo_.ItemCount();
    int current = -1;
    for (int i = 0; i < count; ++i) {
      QString text = ToQt(combo_.ItemText(i));
      if (current < 0 && text == ToQt(combo_.Text())) current = i;
      combo->addItem(text);
    }
    combo->setCurrentIndex(current);
    listed_ = true;
    syncing_ = false;
  }
  void ShowChosen() {
    if (dead_ || !widget_) return;
    syncing_ = true;
    TQtComboBox* combo = Combo();
    combo->clear();
    combo->addItem(ToQt(combo_.Text()));
    combo->setCurrentIndex(0);
    listed_ = false;
    syncing_ = false;
  }
  TQtComboBox* Combo() const { return static_cast<TQtComboBox*>(widget_.data()); }
  void Sync(TPeerProperty property) override {
    switch (property) {
      case TPeerProperty::Text:
      case TPeerProperty::Items:
      case TPeerProperty::Selection:
        if (!Combo()->view()->isVisible()) ShowChosen();
        break;
      default:
        TQtPeer::Sync(property);
    }
  }
  void ApplyColor() override {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, ToQColor(combo_.Color()));
    widget_->setPalette(palette);
  }

 private:
  TDBLookupComboBox& combo_;
  bool listed_ = false;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateQtDataPeer(TControl& control) {
  if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(&control)) return std::make_unique<TQtLookupComboPeer>(*lookup);
  return nullptr;
}

}  // namespace keldo
