// Framework-private: the keys held down now, by native scan code, kept from the key events the
// application receives. Installed once on the application when the runtime starts.
#pragma once

#include <QObject>
#include <set>

namespace fw {

class HeldKeys : public QObject {
 public:
  // The one instance, watching the application from its first use on.
  static HeldKeys& Instance();

  bool IsDown(int scanCode) const { return down_.count(scanCode) != 0; }
  void Clear() { down_.clear(); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HeldKeys();
  std::set<int> down_;
};

}  // namespace fw
