/*
 * Lays out the background library panel from the row table and binds its control events through
 * the handler table. The list gets one lazy source per built-in background when it opens. Each
 * change of selection reads the row's tag, fetches that background and hands a scaled copy to the
 * reflection canvas. The load button passes the chosen picture to the main window before switching
 * pages. The cancel button only switches pages.
 */
#include "painting/ImageLibraryPreviewContainer.h"

#include <any>

#include "app/MainWindowLink.h"
#include "assets/Pictures.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"
#include "painting/DrawingCanvas.h"
#include "painting/ImageLibListbox.h"
#include "painting/ReflectionCanvas.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

// The backgrounds in list order (rows 0 to 39).
constexpr fw::PicturePtr (*kBackgrounds[])() = {
    abstract,    clouds,     coins,      curls,        drops,        earth,      lightning, modernframe,
    outside,     paper,      pinkstars,  planet,       rainbow,      rosepetals, spacereflect, stars,
    waterscene,  wood,       woodframe,  twocats,      banner,       burned,     crackedV2, crumpled,
    electric,    grandcanyon, kittybed,  kittyup,      kittywhite,   leaves,     lightning2, background32,
    puzzlepieces, rippedYellow, shattered, silhouette, stain,        starry,     sunset,    turtle,
};
// The list's tags and the load button's row index both index this array, so its order is the row
// order.
static_assert(std::size(kBackgrounds) == 40);

// The painting a background fills (the painting canvas's size).
constexpr int kBackgroundWidth = 523;
// Change scales this region of a background down to the 308 x 265 preview, about 0.59 on each
// axis.
constexpr int kBackgroundHeight = 450;

// Each event named in a row here is bound through the matching entry in Handlers.
std::vector<LayoutRow> Rows() {
  return {
      {.pos = 1,
       .name = "BackgroundsListbox",
       .className = "ImageLibListbox",
       .left = 0,
       .top = 0,
       .width = 190,
       .height = 440,
       .items = {Int("ColumnCount", 1), Bool("HasHeading", false), Int("SelectionType", 0),
                 Bool("RequiresSelection", true), Bool("ScrollBarVertical", true),
                 Bool("ScrollBarHorizontal", false), Bool("AutoHideScrollbars", true),
                 Int("GridLinesHorizontal", 0), Int("GridLinesVertical", 0), Bool("UseFocusRing", false),
                 Bool("ColumnsResizable", false)},
       .events = {"Open", "Change"}},
      {.pos = 2,
       .name = "BackgroundsPreviewReflectCanvas",
       .className = "ReflectionCanvas",
       .left = 264,
       .top = 7,
       .width = ImageLibraryPreviewContainer::kPreviewWidth,
       .height = ImageLibraryPreviewContainer::kPreviewHeight,
       .items = {Bool("UseFocusRing", true), Bool("EraseBackground", true)}},
      {.pos = 3,
       .name = "LoadBackPicCanvas",
       .className = "Canvas",
       .left = 352,
       .top = 360,
       .width = 60,
       .height = 60,
       .picture = "loadButUp",
       .events = {"MouseDown"}},
      {.pos = 4,
       .name = "CancelLoadPicCanvas",
       .className = "Canvas",
       .left = 424,
       .top = 360,
       .width = 60,
       .height = 60,
       .picture = "notUp",
       .events = {"MouseDown"}},
  };
}

const HandlerTable<ImageLibraryPreviewContainer>& Handlers() {
  static const HandlerTable<ImageLibraryPreviewContainer> table = {
      PD_HANDLER(ImageLibraryPreviewContainer, BackgroundsListbox, Open),
      PD_HANDLER(ImageLibraryPreviewContainer, BackgroundsListbox, Change),
      PD_HANDLER(ImageLibraryPreviewContainer, LoadBackPicCanvas, MouseDown),
      PD_HANDLER(ImageLibraryPreviewContainer, CancelLoadPicCanvas, MouseDown),
  };
  return table;
}

}  // namespace

const fw::ClassInfo& ImageLibraryPreviewContainer::Class() {
  static const fw::ClassInfo info("ImageLibraryPreviewContainer", &fw::ContainerControl::Class(), {}, {});
  return info;
}

// The panel's height matches the list's height of 440.
void ImageLibraryPreviewContainer::Layout() {
  SetWidth(643);
  SetHeight(440);
}

void ImageLibraryPreviewContainer::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
}

// Refresh(true) repaints the preview once the first background is chosen.
void ImageLibraryPreviewContainer::UpdateFirstTime() {
  auto& list = Member<ImageLibListbox>(*this, "BackgroundsListbox");
  list.SetListIndex(0);
  Member<ReflectionCanvas>(*this, "BackgroundsPreviewReflectCanvas").Refresh(true);
  list.SetFocus();
}

void ImageLibraryPreviewContainer::BackgroundsListbox_Open() {
  auto& list = Member<ImageLibListbox>(*this, "BackgroundsListbox");
  // Each background is read from the catalogue when its row is first drawn or it is chosen.
  for (auto background : kBackgrounds) list.AddImageFrom(background);
}

void ImageLibraryPreviewContainer::BackgroundsListbox_Change() {
  auto& list = Member<ImageLibListbox>(*this, "BackgroundsListbox");
  // Rows hold their picture index as an int tag; the pointer form of any_cast gives nil for any
  // other tag, so the handler then does nothing.
  const std::any tag = list.CellTag(list.ListIndex(), 0);
  const int* row = std::any_cast<int>(&tag);
  if (row == nullptr || *row < 0 || *row >= static_cast<int>(list.ImageArray().size())) return;
  const fw::PicturePtr background = list.Picture(*row);
  // If the background or the new picture is nil, the preview keeps showing the previous choice.
  fw::PicturePtr preview = fw::Picture::New(kPreviewWidth, kPreviewHeight, 32);
  if (background == nullptr || preview == nullptr) return;
  // Only the 523 x 450 source region is scaled, the painting's size, so the preview shows what the
  // painting will hold.
  preview->GetGraphics().DrawPicture(background, 0, 0, kPreviewWidth, kPreviewHeight, 0, 0, kBackgroundWidth,
                                     kBackgroundHeight);
  // SetImage composes the reflection and resizes the canvas to the composed picture.
  Member<ReflectionCanvas>(*this, "BackgroundsPreviewReflectCanvas").SetImage(preview);
}

// The painting is cleared first, also when no background is chosen (the list always has one
// chosen while the page shows).
bool ImageLibraryPreviewContainer::LoadBackPicCanvas_MouseDown(int, int) {
  auto& list = Member<ImageLibListbox>(*this, "BackgroundsListbox");
  const int chosen = list.ListIndex();
  // With no valid choice, the painting is started with nil and no page is shown, so the library
  // stays on screen.
  if (chosen < 0 || chosen >= static_cast<int>(list.ImageArray().size())) {
    MainWindowLink::StartPaintingFrom(nullptr);
    return false;
  }
  // This may be the first fetch of the picture if its row has not been drawn.
  MainWindowLink::StartPaintingFrom(list.Picture(chosen));
  MainWindowLink::ShowPage(ActivityPage::kPainting);
  MainWindowLink::ShowSaveAndPrint();
  return false;
}

bool ImageLibraryPreviewContainer::CancelLoadPicCanvas_MouseDown(int, int) {
  // The painting is left as it was; only the pages change.
  MainWindowLink::ShowPage(ActivityPage::kPainting);
  MainWindowLink::ShowSaveAndPrint();
  return false;
}

}  // namespace pd
