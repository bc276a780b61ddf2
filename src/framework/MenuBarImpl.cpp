/*
 * Turns a MenuBar model into a toolkit QMenuBar in one pass. Each top-level child becomes a QMenu
 * and its children become actions or separators. The model's names are kept as object names.
 * Shortcuts are converted by MenuShortcutToKeySequence. Triggered actions run inside the dispatch
 * guard. The quit item asks the application to quit; every other item hands its name to
 * RunEditCommand, which works on whichever text widget has the focus at that moment.
 */
#include "framework/MenuBarImpl.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/QuitMenuItem.h"

namespace fw {
namespace {

// The standard edit commands, by item name, applied to the focused text field.
void RunEditCommand(const String& name) {
  // The focus is looked up at trigger time, not when the menu is built. With no focus, or a widget
  // of another kind, nothing happens, and names other than the five Edit ones do nothing either.
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    if (name == "EditUndo") line->undo();
    if (name == "EditCut") line->cut();
    if (name == "EditCopy") line->copy();
    if (name == "EditPaste") line->paste();
    if (name == "EditClear") line->del();
  } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
    if (name == "EditUndo") text->undo();
    if (name == "EditCut") text->cut();
    if (name == "EditCopy") text->copy();
    if (name == "EditPaste") text->paste();
    if (name == "EditClear") text->textCursor().removeSelectedText();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
    if (name == "EditUndo") plain->undo();
    if (name == "EditCut") plain->cut();
    if (name == "EditCopy") plain->copy();
    if (name == "EditPaste") plain->paste();
    if (name == "EditClear") plain->textCursor().removeSelectedText();
  }
}

QString ToQt(const String& s) {
  // The explicit size keeps any embedded zero bytes instead of stopping at the first one.
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void AddItems(const MenuItem& menuModel, QMenu* menu) {
  for (int i = 0; i < menuModel.Count(); ++i) {
    const MenuItem* item = menuModel.Item(i);
    if (item->IsSeparator()) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(ToQt(item->Text()));
    action->setObjectName(ToQt(item->Name()));
    action->setShortcut(MenuShortcutToKeySequence(item->KeyboardShortcut()));
    // QuitMenuItem subclasses count too, because IsA accepts derived classes.
    const bool quits = item->GetClass().IsA(QuitMenuItem::Class());
    // The quit item is always available, whatever its AutoEnable says.
    action->setEnabled(quits || item->AutoEnable());
    if (quits) {
      QObject::connect(action, &QAction::triggered, [] {
        Dispatch::Guard([] {
          if (Application* app = Application::Instance()) app->Quit(0);
        });
      });
    } else {
      // The name is copied out of the model so the connection does not depend on the MenuItem
      // staying alive.
      const String name = item->Name();
      QObject::connect(action, &QAction::triggered,
                       [name] { Dispatch::Guard([&] { RunEditCommand(name); }); });
    }
  }
}

}  // namespace

QKeySequence MenuShortcutToKeySequence(const String& shortcut) {
  if (shortcut.empty()) return QKeySequence();
  QString text = ToQt(shortcut);
  // Example: "cmd+Z" becomes "Ctrl+Z", since the match ignores case. PortableText then reads the
  // key names in their untranslated form.
  text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"), Qt::CaseInsensitive);
  return QKeySequence(text, QKeySequence::PortableText);
}

QMenuBar* CreateToolkitMenuBar(const MenuBar& bar, QWidget* parent) {
  auto* qbar = new QMenuBar(parent);
  for (int i = 0; i < bar.Count(); ++i) {
    const MenuItem* menuModel = bar.Item(i);
    QMenu* menu = qbar->addMenu(ToQt(menuModel->Text()));
    menu->setObjectName(ToQt(menuModel->Name()));
    // A menu whose AutoEnable is false is disabled as a whole, whatever its items say.
    menu->setEnabled(menuModel->AutoEnable());
    AddItems(*menuModel, menu);
  }
  return qbar;
}

}  // namespace fw
