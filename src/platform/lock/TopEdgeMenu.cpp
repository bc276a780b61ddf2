#include "platform/lock/TopEdgeMenu.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdlib>

#include "framework/Application.h"
#include "framework/MenuBarImpl.h"
#include "platform/session/ToolkitX11Connection.h"

namespace pf {
namespace {
QRect ScreenArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

TopEdgeMenu::TopEdgeMenu() {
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
  // The server says when another window covers the strip (VisibilityNotify), added to the
  // events the toolkit asks for it.
  if (xcb_connection_t* c = ToolkitX11Connection()) {
    const auto id = static_cast<xcb_window_t>(strip_->winId());
    if (xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr)) {
      const uint32_t mask = a->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
      std::free(a);
      xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &mask);
      xcb_flush(c);
      qApp->installNativeEventFilter(this);
      filtering_ = true;
    }
  }
}

TopEdgeMenu::~TopEdgeMenu() {
  if (filtering_ && qApp != nullptr) qApp->removeNativeEventFilter(this);
  delete bar_;
  delete strip_;
}

bool TopEdgeMenu::MenuBarShown() const {
  return bar_ != nullptr && bar_->isVisible();
}

bool TopEdgeMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == strip_ && event->type() == QEvent::Enter) ShowMenuBar();
  return false;
}

bool TopEdgeMenu::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || strip_ == nullptr) return false;
  const auto* e = static_cast<const xcb_generic_event_t*>(message);
  if ((e->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
  const auto* v = static_cast<const xcb_visibility_notify_event_t*>(message);
  if (v->window == static_cast<xcb_window_t>(strip_->internalWinId()) &&
      v->state != XCB_VISIBILITY_UNOBSCURED && !MenuBarShown())
    RaiseStrip();
  return false;
}

// Raised by the server's own request, not the toolkit's: the toolkit would tell the program's
// other windows that stay in front by themselves (the big cursor's overlay) to stand in front
// again, and they would take turns covering each other.
void TopEdgeMenu::RaiseStrip() {
  xcb_connection_t* c = ToolkitX11Connection();
  if (c == nullptr || strip_ == nullptr || !strip_->isVisible()) return;
  const uint32_t above = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(c, static_cast<xcb_window_t>(strip_->winId()), XCB_CONFIG_WINDOW_STACK_MODE, &above);
  xcb_flush(c);
}

void TopEdgeMenu::RaiseIfCovered() {
  xcb_connection_t* c = ToolkitX11Connection();
  if (c == nullptr || strip_ == nullptr || !strip_->isVisible() || MenuBarShown()) return;
  const auto strip = static_cast<xcb_window_t>(strip_->internalWinId());
  const xcb_setup_t* setup = xcb_get_setup(c);
  const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (tree == nullptr) return;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const int n = xcb_query_tree_children_length(tree);
  int i = 0;
  while (i < n && children[i] != strip) ++i;
  const QRect edge = strip_->geometry();
  bool covered = false;
  for (++i; i < n && !covered; ++i) {
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr);
    const bool ours = (children[i] & ~setup->resource_id_mask) == setup->resource_id_base;
    covered = a != nullptr && g != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE &&
              a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT && !(ours && a->override_redirect != 0) &&
              edge.intersects(QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width));
    std::free(a);
    std::free(g);
  }
  std::free(tree);
  if (covered) RaiseStrip();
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
  const QRect area = ScreenArea();
  bar_->setGeometry(area.x(), area.y(), area.width(), bar_->sizeHint().height());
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
  RaiseStrip();  // what the bar covered may have covered the strip too
}

}  // namespace pf
