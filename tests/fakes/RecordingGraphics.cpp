/*
 * Implements the recording Graphics. Every drawing call becomes one log line built by Record from
 * the call name, its integer arguments and a state suffix from ColorState or PenState. Text
 * measures come only from Size and code point counts, so no font engine is involved. Pixels live
 * in a sparse map that only SetPixel writes, and Pixel reads it within the current width and
 * height.
 */
#include "fakes/RecordingGraphics.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "framework/Picture.h"

namespace fw {
namespace {

// Formats the colour as six lowercase hex digits, zero padded; the buffer holds those six plus the
// terminating NUL.
String HexOf(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(c.Hex()));
  return buf;
}

// Gives the picture's size, with "+mask" appended when it has a mask; for example, a 40 by 30
// picture with a mask gives "40x30+mask".
String PictureOf(const PicturePtr& pic) {
  if (!pic) return "nil";
  return std::to_string(pic->Width()) + "x" + std::to_string(pic->Height()) + (pic->HasMask() ? "+mask" : "");
}

// Code points of UTF-8 text: every byte that does not continue a sequence.
int CodePoints(const String& text) {
  // A byte of the form 10xxxxxx continues a sequence, so a two-byte character counts once and
  // ASCII counts one per byte.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

// 12 as "12", 10.5 as "10.5".
String SizeText(double size) {
  // The stream's default precision of six significant digits drops a trailing ".0" and rounds
  // longer fractions, so 10.1234567 gives "10.1235".
  std::ostringstream out;
  out << size;
  return out.str();
}

// The coordinates of a point array, without its unused element 0.
std::vector<int> PointsOf(const std::vector<int>& points) {
  // Element 0 is dropped, so {0, 1, 2, 3, 4} logs "1 2 3 4"; an empty array logs no coordinates.
  return points.empty() ? std::vector<int>{} : std::vector<int>(points.begin() + 1, points.end());
}

// Splits at CR, LF or CR LF. The result starts with one empty line, so "" gives one line and a
// trailing break adds an empty last line: "ab\r\ncd\n" gives "ab", "cd" and "".
std::vector<String> ExplicitLines(const String& text) {
  std::vector<String> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // Skipping the LF that follows a CR makes CR LF one break rather than two.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

}  // namespace

void RecordingGraphics::Record(const String& call, const std::vector<int>& args, const String& state) {
  std::ostringstream line;
  line << call;
  for (int a : args) line << ' ' << a;
  // The state is appended only when it is non-empty, so ClearRect and DrawPicture lines end
  // without a trailing space.
  if (!state.empty()) line << ' ' << state;
  log_.push_back(line.str());
}

String RecordingGraphics::ColorState() const {
  return "color=" + HexOf(ForeColor);
}

String RecordingGraphics::PenState() const {
  return ColorState() + " pen=" + std::to_string(PenWidth) + "x" + std::to_string(PenHeight);
}

// A zero or negative TextSize falls back to 12.
double RecordingGraphics::Size() const {
  return TextSize > 0 ? TextSize : 12.0;
}

void RecordingGraphics::DrawLine(int x1, int y1, int x2, int y2) {
  Record("DrawLine", {x1, y1, x2, y2}, PenState());
}
void RecordingGraphics::DrawRect(int x, int y, int w, int h) {
  Record("DrawRect", {x, y, w, h}, PenState());
}
void RecordingGraphics::FillRect(int x, int y, int w, int h) {
  Record("FillRect", {x, y, w, h}, ColorState());
}
void RecordingGraphics::DrawOval(int x, int y, int w, int h) {
  Record("DrawOval", {x, y, w, h}, PenState());
}
void RecordingGraphics::FillOval(int x, int y, int w, int h) {
  Record("FillOval", {x, y, w, h}, ColorState());
}

void RecordingGraphics::DrawRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) {
  Record("DrawRoundRect", {x, y, w, h, ovalWidth, ovalHeight}, PenState());
}

void RecordingGraphics::FillRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) {
  Record("FillRoundRect", {x, y, w, h, ovalWidth, ovalHeight}, ColorState());
}

void RecordingGraphics::DrawPolygon(const std::vector<int>& points) {
  Record("DrawPolygon", PointsOf(points), PenState());
}

void RecordingGraphics::FillPolygon(const std::vector<int>& points) {
  Record("FillPolygon", PointsOf(points), ColorState());
}

void RecordingGraphics::ClearRect(int x, int y, int w, int h) {
  Record("ClearRect", {x, y, w, h}, "");
}

void RecordingGraphics::DrawPicture(const PicturePtr& pic, int x, int y) {
  Record("DrawPicture " + PictureOf(pic), {x, y}, "");
}

void RecordingGraphics::DrawPicture(const PicturePtr& pic, int x, int y, int w, int h, int sx, int sy, int sw,
                                    int sh) {
  // The destination rectangle goes in the arguments and the source rectangle follows "from", so
  // the picture description comes before both.
  Record("DrawPicture " + PictureOf(pic), {x, y, w, h},
         "from " + std::to_string(sx) + " " + std::to_string(sy) + " " + std::to_string(sw) + " " +
             std::to_string(sh));
}

void RecordingGraphics::DrawString(const String& text, int x, int baseline, int wrapWidth) {
  // The text is quoted as is; quotes or line breaks inside it are not escaped.
  String quoted = "\"" + text + "\"";
  String state = "wrap=" + std::to_string(wrapWidth) + " " + ColorState() + " font=" + TextFont +
                 " size=" + SizeText(Size());
  if (Bold) state += " bold";
  if (Italic) state += " italic";
  if (Underline) state += " underline";
  Record("DrawString " + quoted, {x, baseline}, state);
}

// The widest explicit line's code point count is multiplied by Size / 2 and truncated: "abc\nde"
// at size 12 gives 3 * 6 = 18, and at size 10.5 gives 15.75, so 15.
int RecordingGraphics::StringWidth(const String& text) {
  int widest = 0;
  for (const String& line : ExplicitLines(text)) widest = std::max(widest, CodePoints(line));
  return static_cast<int>(widest * Size() / 2);
}

int RecordingGraphics::TextHeight() {
  // At size 12 this gives 15; at size 10 it gives 12.5, truncated to 12.
  return static_cast<int>(Size() * 5 / 4);
}
int RecordingGraphics::TextAscent() {
  return static_cast<int>(Size());
}

Color RecordingGraphics::Pixel(int x, int y) const {
  // Out of bounds reads black, and in-bounds pixels never written read white.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0);
  auto it = pixels_.find({x, y});
  return it != pixels_.end() ? it->second : Color(255, 255, 255);
}

void RecordingGraphics::SetPixel(int x, int y, Color c) {
  Record("SetPixel", {x, y}, "color=" + HexOf(c));
  // Out-of-range writes are still logged but not stored. Pixels stored before SetSize shrinks the
  // area stay in the map and show again if it grows back.
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[{x, y}] = c;
}

}  // namespace fw
