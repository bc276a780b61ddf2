/*
 * Shows a colour picker window holding one spectrum canvas, placed beside the colour swatch used
 * by the main window's current page. Open keeps every picker alive in a shared list until a later
 * Open finds it closed or the release at exit clears it. A click reads the spectrum's pixel under
 * the mouse, passes it to the opener's chosen callback, paints it into the swatch and closes the
 * picker. The swatch is worked out afresh at opening and at the click, from the current page and,
 * on the drawing page, the opener's paintButClicked answer.
 */
#include "colorpicker/Dialog1.h"

#include <vector>

#include "app/MainWindowLink.h"
#include "framework/Canvas.h"
#include "framework/DesignerRecord.h"
#include "framework/OwnedWindows.h"
#include "framework/PagePanel.h"
#include "framework/RecordBuilder.h"
#include "framework/Text.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {


// Every picker made and not yet released: closed ones go when the next one is made (never
// inside their own click handler), the rest when the program ends.
std::vector<std::shared_ptr<Dialog1>>& Pickers() {
  static std::vector<std::shared_ptr<Dialog1>> pickers;
  return pickers;
}

void ReleasePickers() {
  Pickers().clear();
}

}  // namespace

Dialog1::Dialog1(Opener opener) : opener_(std::move(opener)) {}
Dialog1::~Dialog1() = default;

const fw::ClassInfo& Dialog1::Class() {
  static const fw::ClassInfo info("Dialog1", &fw::Window::Class(), {}, {});
  return info;
}

std::shared_ptr<Dialog1> Dialog1::Open(Opener opener) {
  // Registers the list's release with fw::AtRelease once, on the first Open, through a static
  // local's initialiser.
  static const bool releaseAtExit = [] {
    fw::AtRelease(&ReleasePickers);
    return true;
  }();
  (void)releaseAtExit;
  auto& pickers = Pickers();
  std::erase_if(pickers, [](const std::shared_ptr<Dialog1>& p) { return p->IsClosed(); });
  auto picker = std::make_shared<Dialog1>(std::move(opener));
  // The list's reference keeps the picker alive after the caller drops the returned pointer.
  pickers.push_back(picker);
  picker->Construct();
  picker->Show();
  return picker;
}

void Dialog1::Layout() {
  fw::DesignerRecord::Apply(*this, fw::RecordBuilder(Class())
                                       .Str("Title", "Colors")
                                       .Int("Width", kWidth)
                                       .Int("Height", kHeight)
                                       .Bool("Resizeable", false)
                                       .Int("MinWidth", 64)
                                       .Int("MinHeight", 64)
                                       .Int("MaxWidth", 32000)
                                       .Int("MaxHeight", 32000)
                                       .Bool("LiveResize", false)
                                       .Int("Frame", 2)
                                       .Int("Placement", 0)
                                       .Bool("HasBackColor", false)
                                       .Bool("CloseButton", false)
                                       .Bool("MinimizeButton", false)
                                       .Bool("MaximizeButton", false)
                                       .Bool("FullScreen", false)
                                       .Bool("MenuBarVisible", false)
                                       .Bool("Visible", true)
                                       .Bytes());
}

void Dialog1::CreateControls() {
  // At (-1, -1) and one pixel larger each way, the canvas's first row and column lie outside the
  // window and the rest fills it exactly.
  LayoutRow spectrum{.pos = 1,
                     .name = "Canvas1",
                     .className = "Canvas",
                     .left = -1,
                     .top = -1,
                     .width = kWidth + 1,
                     .height = kHeight + 1,
                     .picture = "colorspectrum",
                     .items = {layout::Bool("AcceptFocus", false), layout::Bool("UseFocusRing", false),
                               layout::Bool("EraseBackground", true)},
                     .events = {"MouseDown"}};
  static const HandlerTable<Dialog1> handlers = {PD_HANDLER(Dialog1, Canvas1, MouseDown)};
  CreateRows(*this, {spectrum}, handlers);
}

std::optional<ColourSwatch> Dialog1::TheSwatch() const {
  const ActivityPage page = MainWindowLink::CurrentPage();
  if (page == ActivityPage::kPainting) return ColourSwatch::kPainting;
  // On the drawing page the opener names the swatch: "Inside" is the fill and "Outside" the
  // border; any other answer, or no paintButClicked callback, gives no swatch.
  if (page == ActivityPage::kDrawing) {
    const fw::String which = opener_.paintButClicked ? opener_.paintButClicked() : fw::String();
    if (fw::TextEquals(which, "Inside")) return ColourSwatch::kDrawingFill;
    if (fw::TextEquals(which, "Outside")) return ColourSwatch::kDrawingBorder;
    return std::nullopt;
  }
  if (page == ActivityPage::kWriting) return ColourSwatch::kWriting;
  return std::nullopt;
}

// Beside the swatch: left of it on the painting page, right of it on the drawing page, below
// it (centred on its left edge) on the writing page; the top 5 pixels below the swatch's top
// or bottom. Nothing keeps the picker on the screen.
void Dialog1::Event_Open() {
  const fw::Window& main = MainWindowLink::Get();
  const std::optional<ColourSwatch> swatch = TheSwatch();
  // Without a swatch the picker keeps the position its layout gave it.
  if (!swatch) return;
  const fw::RectControl& s = MainWindowLink::Swatch(*swatch);
  const ActivityPage page = MainWindowLink::CurrentPage();
  if (page == ActivityPage::kPainting) {
    SetTop(s.Top() + main.Top() + 5);
    SetLeft(s.Left() + main.Left() - Width() - 5);
  } else if (page == ActivityPage::kDrawing) {
    SetTop(s.Top() + main.Top() + 5);
    SetLeft(s.Left() + main.Left() + s.Width() + 5);
  } else {
    SetTop(s.Top() + s.Height() + main.Top() + 5);
    // For example, a swatch at left 300 in a main window at left 10 and a picker 200 wide give 310
    // - 100 = 210.
    SetLeft(fw::ToInteger(double(s.Left() + main.Left()) - Width() / 2.0));
  }
}

// The colour is the one the spectrum shows at the click: nothing but the backdrop is drawn
// on the canvas, at the canvas's (0, 0).
bool Dialog1::Canvas1_MouseDown(int x, int y) {
  const auto& spectrum = Member<fw::Canvas>(*this, "Canvas1");
  const fw::PicturePtr shown = spectrum.Backdrop();
  if (shown == nullptr) throw fw::NilObjectException("the spectrum has no picture");
  const fw::Color c = shown->GetRGBSurface().Pixel(x, y);
  const std::optional<ColourSwatch> which = TheSwatch();
  // With no swatch the colour is dropped and the picker stays open; chosen is called only when a
  // swatch exists.
  if (!which) return false;
  if (opener_.chosen) opener_.chosen(c);
  fw::Canvas& swatch = MainWindowLink::Swatch(*which);
  fw::Graphics& g = swatch.GetGraphics();
  g.ForeColor = c;
  // Fills inside a one-pixel border: a 20 by 12 swatch gets an 18 by 10 block starting at (1, 1).
  g.FillRect(1, 1, swatch.Width() - 2, swatch.Height() - 2);
  // The closed picker stays in the list until the next Open removes it.
  Close();
  return false;
}

}  // namespace pd
