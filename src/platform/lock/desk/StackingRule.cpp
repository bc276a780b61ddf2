#include "platform/lock/desk/StackingRule.h"

#include <algorithm>

namespace pf {

using Kind = DeskRequest::Kind;
using Shown = DeskSnapshot::Shown;

bool StackingRule::Awaiting(const DeskSnapshot& s, DeskPlan& plan) {
  if (awaited_.id == 0) return false;
  const bool shown = std::any_of(s.desk.begin(), s.desk.end(), [&](const Shown& w) { return w.id == awaited_.id; });
  const bool answered = s.activeChanges != awaited_.activeChanges && s.active == awaited_.id;
  if (shown && !answered && s.now - awaited_.since < kRemapAnswerMs) {
    plan.awaiting = plan.later = true;
    return true;
  }
  awaited_ = {};
  return false;
}

void StackingRule::RaiseOrMapAnew(const DeskSnapshot& s, const Shown& w, DeskPlan& plan) {
  raisedNow_.insert(w.id);
  int& remaps = remaps_[w.id];
  if (!s.windowManager || raisedBefore_.count(w.id) == 0 || remaps >= kMostRemaps) {
    if (plan.Add(Kind::kRaise, w.id)) plan.repaired = true;
    return;
  }
  if (awaited_.id != 0) return;  // one at a time: this one counts as raised, the next look maps it
  if (!plan.Add(Kind::kMapAnew, w.id)) return;
  ++remaps;
  // Nor is the front window activated meanwhile: that would hide the answer.
  if (w.takesKeyboard) {
    awaited_ = {w.id, s.now, s.activeChanges};
    plan.awaiting = true;
  }
  plan.repaired = true;
}

void StackingRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  if (Awaiting(s, plan)) return;
  const Shown* backdrop = s.Backdrop();
  if (backdrop == nullptr || backdrop->map != Shown::Map::kViewable || backdrop->top == 0) return;
  if (backdrop->top != remapsForFrame_) {
    remapsForFrame_ = backdrop->top;
    remaps_.clear();
  }
  const Shown* front = s.Front();
  const int n = static_cast<int>(s.stacking.size());
  int backdropIndex = 0;
  while (backdropIndex < n && s.stacking[backdropIndex].top != backdrop->top) ++backdropIndex;
  // One of the program's own windows behind the backdrop: the child sees black.
  bool behind = false;
  for (int k = 0; k < backdropIndex && !behind; ++k) behind = s.ShownAt(s.stacking[k].top) != nullptr;
  bool foreign = false;
  for (int k = backdropIndex + 1; k < n && !foreign; ++k) {
    const DeskSnapshot::Stacked& other = s.stacking[k];
    foreign = s.OtherClientsOnScreen(other) && !s.Popup(other) && !other.dock;
  }
  const bool foreignBefore = foreignBefore_;
  foreignBefore_ = foreign;
  raisedNow_.clear();
  const size_t asked = plan.requests.size();

  if (behind && !foreign) {
    // Only the program's windows behind the backdrop are brought up; the backdrop stays. The
    // front window goes on top of them again, with a new map only where it is behind too.
    bool frontBehind = false;
    for (int k = 0; k < backdropIndex; ++k) {
      const Shown* w = s.ShownAt(s.stacking[k].top);
      if (w == nullptr || w->backdrop) continue;
      if (w->front) {
        frontBehind = true;
      } else {
        RaiseOrMapAnew(s, *w, plan);
      }
    }
    if (front != nullptr && frontBehind) {
      RaiseOrMapAnew(s, *front, plan);
    } else if (front != nullptr && plan.requests.size() != asked && !plan.awaiting) {
      plan.Add(Kind::kRaise, front->id);
    }
    plan.refocus = plan.refocus || plan.requests.size() != asked;
  } else if (foreign) {
    std::vector<const Shown*> order{backdrop};
    for (const DeskSnapshot::Stacked& st : s.stacking) {
      const Shown* w = s.ShownAt(st.top);
      if (w != nullptr && !w->front && !w->backdrop) order.push_back(w);
    }
    if (front != nullptr) order.push_back(front);
    // The backdrop's raise first: where it rests, asked in vain on this same screen, the rest of
    // the repair rests with it (activating the backdrop alone would only stir the screen).
    if (plan.Add(Kind::kRaise, backdrop->id)) {
      for (size_t k = 1; k < order.size(); ++k) plan.Add(Kind::kRaise, order[k]->id);
      if (s.windowManager && foreignBefore) {
        // The front one is activated last, by the keyboard's rule.
        for (const Shown* w : order) {
          if (!w->front) plan.Add(Kind::kActivate, w->id);
        }
      }
      plan.refocus = plan.repaired = true;
    }
  } else if (front != nullptr && (front->modal || plan.refocus)) {
    // The front window below another window of the program (one the window manager raised as
    // it activated or mapped it): the front one goes on top again.
    int frontIndex = -1, topIndex = -1;
    for (int k = 0; k < n; ++k) {
      const Shown* w = s.ShownAt(s.stacking[k].top);
      if (w == nullptr) continue;
      topIndex = k;
      if (w->front) frontIndex = k;
    }
    if (frontIndex >= 0 && frontIndex < topIndex) {
      RaiseOrMapAnew(s, *front, plan);
      plan.refocus = plan.refocus || plan.requests.size() != asked;
    }
  }
  raisedBefore_ = raisedNow_;
}

}  // namespace pf
