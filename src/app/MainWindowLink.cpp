/*
 * Keeps one set of accessors in a function-local static and forwards each call to the matching
 * one. Most operations check their accessor, then call Get so that the main window is built before
 * they run. Those that only touch an existing window check Existing and do nothing without one.
 * Link replaces every accessor at once, and Unlink resets them all to empty.
 */
#include "app/MainWindowLink.h"

#include "framework/Dispatch.h"

namespace pd {
namespace {
MainWindowLink::Accessors& Linked() {
  static MainWindowLink::Accessors accessors;
  return accessors;
}

// The operation `op` of the linked main window, which is built first; the nil-object error
// when nothing is linked.
template <class Op>
const Op& Built(const Op& op) {
  // The check comes before building, so an unlinked operation throws without creating a window.
  // Get itself also throws when `get` isn't linked.
  if (!op) throw fw::NilObjectException("no main window linked");
  // Get is called only for its side effect: the result is dropped, and the operation reaches the
  // window through its own accessor.
  MainWindowLink::Get();
  return op;
}
}  // namespace

void MainWindowLink::Link(Accessors accessors) {
  Linked() = std::move(accessors);
}

void MainWindowLink::Unlink() {
  // Empty accessors make every building call throw and every existence-only call do nothing.
  Linked() = Accessors{};
}

fw::Window& MainWindowLink::Get() {
  if (!Linked().get) throw fw::NilObjectException("no main window linked");
  return Linked().get();
}

fw::Window* MainWindowLink::Existing() {
  // Without an `existing` accessor there counts as no main window, even when `get` is linked.
  return Linked().existing ? Linked().existing() : nullptr;
}

void MainWindowLink::Release() {
  if (Linked().release) Linked().release();
}

void MainWindowLink::ShowPage(ActivityPage page) {
  if (!Linked().showPage) throw fw::NilObjectException("no main window linked");
  Get();
  Linked().showPage(page);
}

ActivityPage MainWindowLink::CurrentPage() {
  if (!Linked().currentPage) throw fw::NilObjectException("no main window linked");
  Get();
  return Linked().currentPage();
}

void MainWindowLink::ShowSaveAndPrint() {
  if (!Linked().showSaveAndPrint) throw fw::NilObjectException("no main window linked");
  Get();
  Linked().showSaveAndPrint();
}

void MainWindowLink::CentreInFront(fw::Window& window) {
  // With no main window, the window keeps its own placement.
  if (const fw::Window* main = Existing()) window.PlaceInFrontOf(*main);
}

void MainWindowLink::RequestQuit() {
  Built(Linked().requestQuit)();
}

void MainWindowLink::StartCursorFollower() {
  // true starts the follower, and StopCursorFollower passes false to the same accessor.
  Built(Linked().runCursorFollower)(true);
}

void MainWindowLink::ApplySettings(const PDPreferences& preferences) {
  Built(Linked().applySettings)(preferences);
}

fw::Canvas& MainWindowLink::Swatch(ColourSwatch which) {
  return Built(Linked().swatch)(which);
}

void MainWindowLink::StartPaintingFrom(const fw::PicturePtr& picture) {
  Built(Linked().startPaintingFrom)(picture);
}

fw::PicturePtr MainWindowLink::PaintingPicture() {
  return Built(Linked().paintingPicture)();
}

fw::String MainWindowLink::WritingStyledText() {
  return Built(Linked().writingStyledText)();
}

fw::String MainWindowLink::DrawingText() {
  return Built(Linked().drawingText)();
}

void MainWindowLink::ShowDrawersClosed() {
  Built(Linked().showDrawersClosed)();
}

void MainWindowLink::ShowDrawingHint(const fw::String& hint) {
  Built(Linked().showDrawingHint)(hint);
}

void MainWindowLink::ShowParentSettings(bool newTip) {
  Built(Linked().showParentSettings)(newTip);
}

void MainWindowLink::ShowDictionaryWord(const fw::String& word) {
  Built(Linked().showDictionaryWord)(word);
}

void MainWindowLink::ShowDictionaryProblem(const fw::String& problem) {
  Built(Linked().showDictionaryProblem)(problem);
}

void MainWindowLink::StopCursorFollower() {
  // Unlike StartCursorFollower, this never builds the window and never throws.
  if (Existing() != nullptr && Linked().runCursorFollower) Linked().runCursorFollower(false);
}

void MainWindowLink::ShowPuzzleDone(bool shown) {
  if (Existing() != nullptr && Linked().showPuzzleDone) Linked().showPuzzleDone(shown);
}

fw::PicturePtr MainWindowLink::DrawingPicture(int width, int height) {
  // Without a window or the accessor the answer is nil, which the caller has to handle.
  if (Existing() == nullptr || !Linked().drawingPicture) return nullptr;
  return Linked().drawingPicture(width, height);
}

}  // namespace pd
