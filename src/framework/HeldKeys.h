// Framework-private: the keys held down now, by native scan code, kept from the key events the
// application receives. Installed once on the application when the runtime starts.
//
// Key events tell only part of the story: a release made while another window has the focus
// never reaches the program, and the set is emptied whenever the program loses the focus (a
// window manager moving the focus between the desk's own windows does that too, with a key
// still held). Where the window system can say which keys are down, the platform installs a
// query for it, and that answer is the held state.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace fw {

class HeldKeys : public QObject {
 public:
  // The one instance, watching the application from its first use on.
  static HeldKeys& Instance();

  // The window system's answer when a query is installed and answers, else the key events'.
  bool IsDown(int scanCode) const;
  void Clear() { down_.clear(); }

  // Whether a key is down by its scan code, asked of the window system; no answer when it
  // cannot say. An empty query goes back to the key events alone.
  using ServerQuery = std::function<std::optional<bool>(int scanCode)>;
  void SetServerQuery(ServerQuery query) { query_ = std::move(query); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HeldKeys();
  std::set<int> down_;
  ServerQuery query_;
};

}  // namespace fw
