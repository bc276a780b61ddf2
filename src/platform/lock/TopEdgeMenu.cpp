#include "platform/lock/TopEdgeMenu.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

#include "framework/Application.h"
#include "framework/MenuBarImpl.h"

namespace pf {
namespace {
QRect ScreenArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

TopEdgeMenu::TopEdgeMenu(std::function<void()> barHidden) : barHidden_(std::move(barHidden)) {
  const QRect area = ScreenArea();
  strip_ = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                    Qt::X11BypassWindowManagerHint);
  strip_->setAttribute(Qt::WA_ShowWithoutActivating);
  strip_->setStyleSheet("background: black");
  strip_->setGeometry(area.x(), area.y(), area.width(), 2);
  strip_->installEventFilter(this);
  strip_->show();
  leaveCheck_.setInterval(250);
  connect(&leaveCheck_, &QTimer::timeout, this, [this] { HideWhenLeft(); });
}

TopEdgeMenu::~TopEdgeMenu() {
  delete bar_;
  delete strip_;
}

bool TopEdgeMenu::MenuBarShown() const {
  return bar_ != nullptr && bar_->isVisible();
}

QWidget* TopEdgeMenu::Strip() const {
  return strip_ != nullptr && strip_->isVisible() && !MenuBarShown() ? strip_.data() : nullptr;
}

bool TopEdgeMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == strip_ && event->type() == QEvent::Enter) ShowMenuBar();
  return false;
}

void TopEdgeMenu::ShowMenuBar() {
  fw::Application* app = fw::Application::Instance();
  if (app == nullptr || app->GetMenuBar() == nullptr) return;
  if (bar_ == nullptr) {
    // Past the window manager too, in front of the strip: exactly its own height along the top
    // edge, and no window of the desk for the lock.
    bar_ = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    auto* layout = new QVBoxLayout(bar_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fw::CreateToolkitMenuBar(*app->GetMenuBar(), bar_));
  }
  // Where the strip lies: the desk keeper keeps it along the main monitor's top edge, which it
  // reads from the server (the toolkit's idea of the monitors may lag behind a change).
  const QRect edge = strip_ != nullptr ? strip_->geometry() : ScreenArea();
  bar_->setGeometry(edge.x(), edge.y(), edge.width(), bar_->sizeHint().height());
  bar_->show();
  bar_->raise();
  leaveCheck_.start();
}

void TopEdgeMenu::HideWhenLeft() {
  if (bar_ == nullptr) return;
  if (QApplication::activePopupWidget() != nullptr) return;  // a menu is open
  if (bar_->geometry().contains(QCursor::pos())) return;
  bar_->hide();
  leaveCheck_.stop();
  if (barHidden_) barHidden_();  // what the bar covered may have covered the strip too
}

}  // namespace pf
