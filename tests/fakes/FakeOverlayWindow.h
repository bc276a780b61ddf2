// Overlay windows for tests. Every window made by an installed factory writes into one shared
// log: "new", "create 0 0 52 68", "show", "hide", "level 14", "context", "clear 0 0 52 68",
// "draw <pic>/<mask> 0 0 52 68" (the pictures' ids from IdOf), "flush", "left 10", "top 20",
// "gone" when the object is released.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen/OverlayWindow.h"

namespace pf {

class FakeOverlayWindow : public OverlayWindow {
 public:
  struct Log {
    std::vector<std::string> lines;
    int createStatus = 0;  // what Create answers
    int alive = 0;         // fake windows made and not yet released
    std::map<const void*, int> ids;
    int IdOf(const void* p);
    void Note(const std::string& line) { lines.push_back(line); }
    int Count(const std::string& line) const;
  };

  explicit FakeOverlayWindow(std::shared_ptr<Log> log);
  ~FakeOverlayWindow() override;

  int Create(int left, int top, int width, int height) override;
  void Show() override;
  void Hide() override;
  bool Visible() const override { return visible_; }
  void SetLevel(int level) override;
  int Level() const override { return level_; }
  std::shared_ptr<OverlayContext> Context() override;
  void SetLeft(int left) override;
  void SetTop(int top) override;
  int Left() const override { return left_; }
  int Top() const override { return top_; }

  static void InstallInto(const std::shared_ptr<Log>& log);

 private:
  std::shared_ptr<Log> log_;
  bool created_ = false;
  bool visible_ = false;
  int level_ = 0;
  int left_ = 0;
  int top_ = 0;
};

}  // namespace pf
