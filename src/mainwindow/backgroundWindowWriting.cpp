// The writing page (page 1): the styled text field `TextField` and its tool row. The tool row
// follows the insertion point: on every selection change the B/I/U toggles, the colour swatch
// and the font slider are brought in line with the selection, each written only when it
// differs, so typing in one style repaints nothing and raises no slider events.
#include "assets/Pictures.h"
#include "colorpicker/Dialog1.h"
#include "documents/FontIndex.h"
#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/EditField.h"
#include "framework/Fonts.h"
#include "framework/Slider.h"
#include "framework/Speech.h"
#include "framework/StaticText.h"
#include "framework/Text.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"

namespace pd {
namespace {

constexpr const char* kNothingToSay = "There is nothing to say. Please type some words.";

// True while the selection mirroring moves the font slider: the slider then only shows the
// selection's font and must not apply it. Applying it would give a selection of several fonts
// the font of its first character just because the child selected it.
bool mirroringFont = false;

fw::EditField& Field(const backgroundWindow& w) {
  return Member<fw::EditField>(w, "TextField");
}

void MirrorToggle(const backgroundWindow& w, const char* button, bool selectionHasStyle) {
  auto& toggle = Member<fw::BevelButton>(w, button);
  if (toggle.Value() != selectionHasStyle) toggle.SetValue(selectionHasStyle);
}

void FillSwatch(fw::Canvas& swatch, fw::Graphics& g, fw::Color color) {
  g.ForeColor = color;
  g.FillRect(1, 1, swatch.Width() - 2, swatch.Height() - 2);
}

}  // namespace

void backgroundWindow::TextField_Open() {
  Field(*this).SetFocus();
}

void backgroundWindow::TextField_TextChange() {
  texthaschanged = true;
}

void backgroundWindow::TextField_SelChange() {
  fw::EditField& field = Field(*this);
  MirrorToggle(*this, "BoldButton", field.SelBold());
  MirrorToggle(*this, "ItalicButton", field.SelItalic());
  MirrorToggle(*this, "UnderlineButton", field.SelUnderline());

  auto& swatch = Member<fw::Canvas>(*this, "textColorCanvas");
  fw::Graphics& g = swatch.GetGraphics();
  const fw::Color color = field.SelTextColor();
  if (!(g.ForeColor == color)) FillSwatch(swatch, g, color);

  const fw::String font = field.SelTextFont();
  auto& label = Member<fw::StaticText>(*this, "writeFontNameText");
  if (font != label.Text()) {
    const int index = FontIndex::Of(font);
    if (index >= 0) {
      auto& slider = Member<fw::Slider>(*this, "writeFontSlider");
      mirroringFont = true;
      try {
        slider.SetValue(index);
      } catch (...) {
        mirroringFont = false;
        throw;
      }
      mirroringFont = false;
      label.SetText(fw::Font(index));
    }
  }
}

void backgroundWindow::textCopyBut_Open() {
  Member<fw::BevelButton>(*this, "textCopyBut").SetIcon(copy20Up());
}

void backgroundWindow::textPasteBut_Open() {
  Member<fw::BevelButton>(*this, "textPasteBut").SetIcon(paste20Up());
}

void backgroundWindow::speechBut_Open() {
  Member<fw::BevelButton>(*this, "speechBut").SetIcon(speaker20Up());
}

void backgroundWindow::textCopyBut_Action() {
  Field(*this).Copy();
}

void backgroundWindow::textPasteBut_Action() {
  Field(*this).Paste();
}

void backgroundWindow::BoldButton_Action() {
  Field(*this).ToggleSelectionBold();
}

void backgroundWindow::ItalicButton_Action() {
  Field(*this).ToggleSelectionItalic();
}

void backgroundWindow::UnderlineButton_Action() {
  Field(*this).ToggleSelectionUnderline();
}

void backgroundWindow::sizeSlider_ValueChanged() {
  const int size = Member<fw::Slider>(*this, "sizeSlider").Value();
  Field(*this).SetSelTextSize(size);
  Member<fw::StaticText>(*this, "textSizeText").SetText("Size: " + fw::Str(size));
}

void backgroundWindow::writeFontSlider_Open() {
  Member<fw::Slider>(*this, "writeFontSlider").SetMaximum(fw::FontCount() - 1);
}

void backgroundWindow::writeFontSlider_ValueChanged() {
  const fw::String font = fw::Font(Member<fw::Slider>(*this, "writeFontSlider").Value());
  if (!mirroringFont) Field(*this).SetSelTextFont(font);
  Member<fw::StaticText>(*this, "writeFontNameText").SetText(font);
}

void backgroundWindow::textColorCanvas_Paint(fw::Graphics& g) {
  auto& swatch = Member<fw::Canvas>(*this, "textColorCanvas");
  g.ForeColor = fw::Color(0, 0, 0);
  g.DrawRect(0, 0, swatch.Width() - 1, swatch.Height() - 1);
  FillSwatch(swatch, g, Field(*this).SelTextColor());
}

// A new colour picker each time (an earlier one is not closed here); its pick colours the
// selected text. The press is taken, so the drag and release of the same click do nothing.
bool backgroundWindow::textColorCanvas_MouseDown(int, int) {
  colorTextWin = Dialog1::Open({.paintButClicked = {}, .chosen = [this](fw::Color c) { Field(*this).SetSelTextColor(c); }});
  return true;
}
void backgroundWindow::textColorCanvas_MouseDrag(int, int) {}
void backgroundWindow::textColorCanvas_MouseUp(int, int) {}

// Listen: a toggle. Speech is not reported as ended, so after speech ran out by itself the
// next press only clears the flag and the one after speaks again.
void backgroundWindow::speechBut_Action() {
  if (writeIsTalking) {
    fw::Speak(" ", true);
    writeIsTalking = false;
    return;
  }
  fw::EditField& field = Field(*this);
  const fw::String text = field.Text();
  if (!text.empty()) {
    fw::Speak(text, false);
  } else {
    fw::Speak(kNothingToSay, false);
    field.SetFocus();
  }
  writeIsTalking = true;
}

// ---- Hover hints: the hint line only, no cursor change, nothing spoken.

void backgroundWindow::textCopyBut_MouseEnter() {
  SetHint("Copy");
}
void backgroundWindow::textCopyBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::textPasteBut_MouseEnter() {
  SetHint("Paste");
}
void backgroundWindow::textPasteBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::BoldButton_MouseEnter() {
  SetHint("Bright (Bold)");
}
void backgroundWindow::BoldButton_MouseExit() {
  SetHint("");
}
void backgroundWindow::ItalicButton_MouseEnter() {
  SetHint("Bent (Italic)");
}
void backgroundWindow::ItalicButton_MouseExit() {
  SetHint("");
}
void backgroundWindow::UnderlineButton_MouseEnter() {
  SetHint("Underline");
}
void backgroundWindow::UnderlineButton_MouseExit() {
  SetHint("");
}
void backgroundWindow::sizeSlider_MouseEnter() {
  SetHint("Text Size");
}
void backgroundWindow::sizeSlider_MouseExit() {
  SetHint("");
}
void backgroundWindow::textColorCanvas_MouseEnter() {
  SetHint("Text Color");
}
void backgroundWindow::textColorCanvas_MouseExit() {
  SetHint("");
}
void backgroundWindow::speechBut_MouseEnter() {
  SetHint("Listen");
}
void backgroundWindow::speechBut_MouseExit() {
  SetHint("");
}

}  // namespace pd
