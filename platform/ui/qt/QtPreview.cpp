// The preview window of QtPreview.h.
#include "platform/ui/qt/QtPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "platform/rtl/SessionTexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtPeers.h"

namespace keldo {

namespace {

// The window's own texts, in the session's language.
struct Words {
  const char* portuguese;
  const char* spanish;
  const char* english;
};
QString Say(const Words& words) { return ToQt(SessionText(words.portuguese, words.spanish, words.english)); }

struct ZoomChoice {
  Words text;
  int zoom;
};
const ZoomChoice kZooms[] = {{{"Página inteira", "Página completa", "Whole page"}, TQtPreviewPages::kZoomWholePage},
                             {{"Largura da página", "Ancho de página", "Page width"}, TQtPreviewPages::kZoomPageWidth},
                             {{"50%", "50%", "50%"}, 50},
                             {{"75%", "75%", "75%"}, 75},
                             {{"100%", "100%", "100%"}, 100},
                             {{"150%", "150%", "150%"}, 150},
                             {{"200%", "200%", "200%"}, 200}};

// Where the window opens, and what it takes back from maximised: 900 by
// 700 centred on the screen it opens on, with room for the desktop's frame
// (a title bar and borders), made smaller where the screen's free area is.
// The frame's place and the inside's size, as move() and resize() take them.
void PlacePreview(QWidget& window, const QWidget* parent) {
  QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QMargins& frame = kAssumedWindowFrame;
  QRect outer(QPoint(0, 0), QSize(900, 700).grownBy(frame));
  outer.moveCenter(area.center());
  outer = FitInside(outer, area);
  window.resize(outer.marginsRemoved(frame).size());
  window.move(outer.topLeft());
}

class PreviewDialog : public QDialog {
 public:
  PreviewDialog(TQtPreviewPages& pages, const TQtPreviewOptions& options, QWidget* parent)
      : QDialog(parent), pages_(pages) {
    setWindowTitle(options.title.empty() ? Say({"Visualização", "Vista preliminar", "Preview"}) : ToQt(options.title));
    setObjectName("keldoReportPreview");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    first_ = Button(bar, {"Primeira", "Primera", "First"}, [this] { Go(1); });
    prior_ = Button(bar, {"Anterior", "Anterior", "Previous"}, [this] { Go(pages_.Page() - 1); });
    next_ = Button(bar, {"Próxima", "Siguiente", "Next"}, [this] { Go(pages_.Page() + 1); });
    last_ = Button(bar, {"Última", "Última", "Last"}, [this] { Go(pages_.PageCount()); });
    zoom_ = new QComboBox(this);
    zoom_->setObjectName("zoom");
    for (const ZoomChoice& choice : kZooms) zoom_->addItem(Say(choice.text), choice.zoom);
    zoom_->setCurrentIndex(options.zoom_to_fit ? 0 : 1);
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { Zoom(); });
    bar->addWidget(zoom_);
    Button(bar, {"Imprimir", "Imprimir", "Print"}, [this] { Print(); });
    bar->addStretch();
    Button(bar, {"Fechar", "Cerrar", "Close"}, [this] { accept(); });
    layout->addLayout(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    page_ = new QLabel;
    page_->setObjectName("page");
    scroll_->setWidget(page_);
    layout->addWidget(scroll_, 1);
    status_ = new QLabel(this);
    status_->setObjectName("status");
    layout->addWidget(status_);
    // The paging keys turn pages whichever control has the focus: the zoom
    // box and the scroll area would take them for themselves.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    PlacePreview(*this, parent);
    if (options.maximized) setWindowState(windowState() | Qt::WindowMaximized);
    Zoom();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!PageKey(*event)) QDialog::keyPressEvent(event);  // Esc closes
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && PageKey(static_cast<QKeyEvent&>(*event))) return true;
    return QDialog::eventFilter(watched, event);
  }
  void resizeEvent(QResizeEvent* event) override {
    QDialog::resizeEvent(event);
    Zoom();
  }
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    Zoom();
  }

 private:
  // Turns the page a paging key asks for; false for any other key.
  bool PageKey(const QKeyEvent& event) {
    switch (event.key()) {
      case Qt::Key_PageDown:
        Go(pages_.Page() + 1);
        return true;
      case Qt::Key_PageUp:
        Go(pages_.Page() - 1);
        return true;
      case Qt::Key_Home:
        Go(1);
        return true;
      case Qt::Key_End:
        Go(pages_.PageCount());
        return true;
      default:
        return false;
    }
  }
  template <class Fn>
  QPushButton* Button(QHBoxLayout* bar, const Words& text, Fn fn) {
    auto* button = new QPushButton(Say(text), this);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, fn);
    bar->addWidget(button);
    return button;
  }
  void Go(int page) {
    pages_.GotoPage(page);
    Show();
  }
  void Zoom() {
    // The viewport learns its size only once shown; the area knows it now.
    QSize room = scroll_->maximumViewportSize();
    pages_.SetClientSize(room.width(), room.height());
    pages_.SetZoom(zoom_->currentData().toInt());
    Show();
  }
  void Show() {
    QImage image = pages_.PageImage();
    page_->setPixmap(QPixmap::fromImage(image));
    page_->resize(image.size());
    status_->setText(ToQt(pages_.Status()));
    int page = pages_.Page(), count = pages_.PageCount();
    first_->setEnabled(page > 1);
    prior_->setEnabled(page > 1);
    next_->setEnabled(page < count);
    last_->setEnabled(page < count);
  }
  void Print() {
    try {
      pages_.Print();
    } catch (const std::exception& e) {
      // Nothing may unwind through Qt; the user sees why, in a message as
      // every other one (the session's title and buttons).
      const std::string why = e.what();
      try {
        MessageDlg(why, mtError, {mbOK});
      } catch (...) {
      }
    }
  }

  TQtPreviewPages& pages_;
  QPushButton *first_, *prior_, *next_, *last_;
  QComboBox* zoom_;
  QScrollArea* scroll_;
  QLabel* page_;
  QLabel* status_;
};

}  // namespace

void ShowQtPreview(TQtPreviewPages& pages, const TQtPreviewOptions& options) {
  if (!QApplication::instance()) return;
  QWidget* parent = nullptr;
  if (auto* backend = dynamic_cast<TQtBackend*>(&Application().Backend())) parent = backend->DialogParent();
  PreviewDialog dialog(pages, options, parent);
  dialog.exec();
}

}  // namespace keldo
