#include "vector/DrawingText.h"

#include <algorithm>

#include "vector/ShapeGeometry.h"
#include "vector/TextFields.h"
#include "vector/VectorNumbers.h"

namespace pd {
namespace {

constexpr char kFieldEnd = '\0';
constexpr char kRecordEnd = '\1';

void AppendColour(std::string& out, fw::Color c) {
  out += VectorNumbers::WriteInt(c.r);
  out += '-';
  out += VectorNumbers::WriteInt(c.g);
  out += '-';
  out += VectorNumbers::WriteInt(c.b);
}

int Component(std::string_view text) { return std::clamp(VectorNumbers::ReadInt(text), 0, 255); }

fw::Color ReadColour(std::string_view text) {
  const TextFields parts(text, '-');
  return fw::Color(Component(parts[1]), Component(parts[2]), Component(parts[3]));
}

void AppendFields(std::string& out, const ShapeList& s, size_t i) {
  out += VectorNumbers::WriteInt(s.Type[i]);
  out += kFieldEnd;
  out += s.Coord[i];
  out += kFieldEnd;
  out += s.data[i];
  out += kFieldEnd;
  AppendColour(out, s.Clr[i]);
  out += kFieldEnd;
  out += VectorNumbers::WriteInt(s.Bord[i]);
  out += kFieldEnd;
  AppendColour(out, s.fillClr[i]);
  out += kFieldEnd;
  out += s.fill[i] ? 't' : 'f';
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where `find` starts in `text` at or after `from`, ignoring the case of ASCII letters.
size_t FindIgnoringCase(std::string_view text, std::string_view find, size_t from) {
  for (size_t i = from; i + find.size() <= text.size(); ++i) {
    bool match = true;
    for (size_t j = 0; j < find.size() && match; ++j) match = AsciiLower(text[i + j]) == AsciiLower(find[j]);
    if (match) return i;
  }
  return std::string_view::npos;
}

// The longest text of a colour ("255-255-255").
constexpr size_t kLongestColour = 11;
// A record besides its point list and parameters, at its longest: the kind, two colours, the
// pen width, the fill flag, six field ends and the record end.
constexpr size_t kRecordFrame = DrawingText::kLongestInt + 2 * kLongestColour + DrawingText::kLongestInt + 1 + 6 + 1;

DrawingText::Use RecordUse(std::string_view coord, std::string_view data) {
  return {1, DrawingText::PointFields(coord), kRecordFrame + coord.size() + data.size()};
}

}  // namespace

size_t DrawingText::PointFields(std::string_view list) {
  return list.empty() ? 0 : 1 + static_cast<size_t>(std::count(list.begin(), list.end(), ','));
}

DrawingText::Use DrawingText::Measure(const ShapeRecord& shape) {
  return RecordUse(shape.Coord, shape.data);
}

DrawingText::Use DrawingText::Measure(const ShapeList& shapes) {
  Use use;
  for (int i = 1; i <= shapes.N(); ++i) {
    use = use + RecordUse(shapes.Coord[static_cast<size_t>(i)], shapes.data[static_cast<size_t>(i)]);
  }
  return use;
}

std::string DrawingText::Save(const ShapeList& shapes) {
  std::string out;
  size_t size = 0;
  for (int i = 1; i <= shapes.N(); ++i) size += shapes.Coord[static_cast<size_t>(i)].size() + 40;
  out.reserve(size);
  for (int i = 1; i <= shapes.N(); ++i) {
    AppendFields(out, shapes, static_cast<size_t>(i));
    out += kRecordEnd;
  }
  return out;
}

ShapeRecord DrawingText::ReadRecord(std::string_view record) {
  const TextFields f(record, kFieldEnd);
  ShapeRecord shape;
  shape.Type = VectorNumbers::ReadInt(f[1]);
  shape.Coord = f[2];
  shape.data = f[3];
  shape.Clr = ReadColour(f[4]);
  shape.Bord = VectorNumbers::ReadInt(f[5]);
  shape.fillClr = ReadColour(f[6]);
  // Only the record's last character counts, whatever the seventh field holds.
  shape.fill = !record.empty() && (record.back() == 't' || record.back() == 'T');
  return shape;
}

std::optional<std::string> DrawingText::Refusal(std::string_view text) {
  size_t records = 0;
  size_t fields = 0;  // point-list fields: one more than its commas for each non-empty list
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(kRecordEnd, start);
    if (end == std::string_view::npos) end = text.size();
    if (++records > kMaxShapes) return "it has more than " + std::to_string(kMaxShapes) + " shapes";
    const std::string_view record = text.substr(start, end - start);
    const size_t from = record.find(kFieldEnd);
    if (from != std::string_view::npos) {
      const size_t to = record.find(kFieldEnd, from + 1);
      const std::string_view points = record.substr(from + 1, to == std::string_view::npos ? to : to - from - 1);
      fields += PointFields(points);
      if (fields > 2 * kMaxPoints) return "it has more than " + std::to_string(kMaxPoints) + " points";
    }
    start = end + 1;
  }
  return std::nullopt;
}

bool DrawingText::Load(ShapeList& shapes, std::string_view text) {
  if (Refusal(text)) return false;
  shapes.ClearImage();
  shapes.Reserve(static_cast<int>(std::count(text.begin(), text.end(), kRecordEnd) + 1));
  // Every piece between characters 1 is a record, except the empty remainder after the last.
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find(kRecordEnd, start);
    if (end == std::string_view::npos) {
      shapes.Append(ReadRecord(text.substr(start)));
      break;
    }
    shapes.Append(ReadRecord(text.substr(start, end - start)));
    start = end + 1;
  }
  shapes.DrawToScreen = false;
  shapes.RenderAndRefresh();
  return true;
}

std::string DrawingText::ClipboardText(const ShapeList& shapes, int index) {
  if (!shapes.IsShape(index)) return "";
  std::string out(kClipboardMarker);
  AppendFields(out, shapes, static_cast<size_t>(index));
  return out;
}

bool DrawingText::Drop(ShapeList& shapes, std::string_view clipboard) {
  size_t at = FindIgnoringCase(clipboard, kClipboardMarker, 0);
  if (at == std::string_view::npos) return false;
  std::string text;
  size_t from = 0;
  while (at != std::string_view::npos) {
    text.append(clipboard.substr(from, at - from));
    from = at + kClipboardMarker.size();
    at = FindIgnoringCase(clipboard, kClipboardMarker, from);
  }
  text.append(clipboard.substr(from));
  // One shape is one record: a character 1 would end it in the drawing text and split the
  // pasted shape into several when the drawing is saved and opened again.
  const std::string_view record = std::string_view(text).substr(0, text.find(kRecordEnd));
  const ShapeRecord shape = ReadRecord(record);
  if (!(Measure(shapes) + Measure(shape)).WithinCaps()) return false;
  shapes.Append(shape);
  ShapeGeometry(shapes).OffSetShape(shapes.N(), 5, 5);
  shapes.RenderAndRefresh();
  return true;
}

}  // namespace pd
