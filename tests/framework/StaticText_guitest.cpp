/*
 * Checks that fw::StaticText hands its settings to the QLabel beneath it: text and help tag are
 * shown as plain text rather than markup, a carriage return becomes a line break, and alignment,
 * size, boldness and colour reach the label. It also checks the fixed key each designer property
 * name maps to in the class info.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "framework/StaticText.h"
#include "support/GuiKit.h"

namespace {
// The static_cast relies on the widget behind a StaticText being a QLabel.
QLabel* LabelOf(fw::StaticText& t) {
  return static_cast<QLabel*>(testing_support::WidgetOf(t));
}
}  // namespace

TEST(StaticText, MarkupIsShownLiterally) {
  fw::StaticText marked, plain;
  marked.SetText("<b>x</b>");
  plain.SetText("x");
  EXPECT_EQ(LabelOf(marked)->textFormat(), Qt::PlainText);
  EXPECT_EQ(LabelOf(marked)->text(), "<b>x</b>");
  // Shown as text, the tags take room of their own.
  EXPECT_GT(LabelOf(marked)->sizeHint().width(), 3 * LabelOf(plain)->sizeHint().width());
  // The tip shows its angle brackets as escaped entities, so its markup is shown as text too.
  marked.SetHelpTag("<i>tip</i>");
  EXPECT_TRUE(LabelOf(marked)->toolTip().contains("&lt;i&gt;"));
}

TEST(StaticText, CarriageReturnStartsALineAndSettingsReachTheLabel) {
  fw::StaticText one, two;
  one.SetText("You did it!");
  // The carriage return from the text comes out as a newline in the label, which makes the label
  // taller than the one-line one.
  two.SetText("You did it!\rGreat job!");
  two.SetMultiLine(true);
  EXPECT_EQ(LabelOf(two)->text(), "You did it!\nGreat job!");
  EXPECT_GT(LabelOf(two)->sizeHint().height(), LabelOf(one)->sizeHint().height());
  EXPECT_TRUE(LabelOf(two)->wordWrap());

  struct Row {
    int align;
    Qt::Alignment expected;
  };
  // TextAlign 0, 1 and 2 map to left, centre and right; the mask drops any vertical alignment the
  // label also holds.
  for (Row r : {Row{0, Qt::AlignLeft}, Row{1, Qt::AlignHCenter}, Row{2, Qt::AlignRight}}) {
    two.SetTextAlign(r.align);
    EXPECT_EQ(LabelOf(two)->alignment() & Qt::AlignHorizontal_Mask, r.expected);
  }
  two.SetTextSize(28);
  two.SetBold(true);
  two.SetTextColor(fw::Color(255, 0, 0));
  EXPECT_EQ(LabelOf(two)->font().pixelSize(), 28);
  EXPECT_TRUE(LabelOf(two)->font().bold());
  EXPECT_EQ(LabelOf(two)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(StaticText, DesignerKeys) {
  const fw::ClassInfo& c = fw::StaticText::Class();
  struct Row {
    const char* name;
    int key;
  };
  // Each name's key must equal the listed number exactly, so any renumbering fails here by name.
  for (Row r : {Row{"Name", 0x00}, Row{"Index", 0x01}, Row{"TabPanelIndex", 0x02}, Row{"HelpTag", 0x0e},
                Row{"Visible", 0x12}, Row{"Left", 0x13}, Row{"Height", 0x16}, Row{"Enabled", 0x17},
                Row{"InitialParent", 0x1f}, Row{"Text", 0x20}, Row{"TextAlign", 0x22}, Row{"TextColor", 0x23},
                Row{"MultiLine", 0x29}, Row{"DataField", 0x2b}}) {
    EXPECT_EQ(c.KeyOf(r.name), r.key) << r.name;
  }
}
