// The `vector drawing text` of a ShapeList, the body of every drawing document, and the text of
// one shape on the clipboard.
//
// The drawing text is one record per shape in stacking order, no header, no line ends: the
// seven fields kind, point list, parameters, outline colour "R-G-B", pen width, fill colour
// "R-G-B" and "t"/"f", separated by the character 0 and ended by the character 1. An empty
// drawing is the empty text. The text holds NUL bytes: it is handled as bytes throughout.
//
// Reading takes every record as it comes and validates nothing, so what the editor wrote
// saves back byte for byte, unknown kinds included: a missing final character 1 still gives a
// record, an empty piece between two characters 1 is a record of empty fields, missing fields
// read as empty (numbers 0), the fill flag is the record's last character ("t" or "T"), and
// colour components outside 0..255 are clamped into that range. Point lists and parameters are
// kept as text; the geometry limits their values where it uses them.
//
// A drawing file comes from outside: before anything is read, a text of more than kMaxShapes
// records or kMaxPoints points is refused as a whole (the drawer shows why), so that no file
// holds the event loop up for long; a drawing at the caps loads and renders well within a
// second (bench/outside_input_bench). A child scribbling long enough reaches them, so the
// canvas measures a drawing before it adds a shape or points (Measure) and adds nothing that
// would take it past a cap or past kMaxBytes: whatever the drawing page saves opens again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vector/ShapeList.h"

namespace pd {

class DrawingText {
 public:
  // The marker that opens a shape on the clipboard.
  static constexpr std::string_view kClipboardMarker = "Nebuchadanosaur";

  // Drawing files larger than this are not read.
  static constexpr size_t kMaxBytes = 8u * 1024 * 1024;
  // The most records a drawing text may hold.
  static constexpr size_t kMaxShapes = 5000;
  // The most points all point lists together may hold (a point is two fields; a curve entry
  // counts as its three points).
  static constexpr size_t kMaxPoints = 100000;
  // The longest text of a 32-bit integer ("-2147483648").
  static constexpr size_t kLongestInt = 11;

  // What a drawing's text takes of the caps: records, point-list fields (two a point, as
  // Refusal counts them) and bytes.
  struct Use {
    size_t shapes = 0;
    size_t pointFields = 0;
    size_t bytes = 0;  // never less than the text's length
    Use operator+(const Use& more) const {
      return {shapes + more.shapes, pointFields + more.pointFields, bytes + more.bytes};
    }
    // Whether a text of this use is one the drawer reads and opens.
    bool WithinCaps() const {
      return shapes <= kMaxShapes && pointFields <= 2 * kMaxPoints && bytes <= kMaxBytes;
    }
  };
  // The use of the text Save writes for `shapes`, or of one more record. Bytes are counted
  // without writing the numbers: each of the kind, pen width and colours as its longest text.
  static Use Measure(const ShapeList& shapes);
  static Use Measure(const ShapeRecord& shape);
  // The fields of a point list as the caps count them: none for the empty list, otherwise one
  // more than its commas.
  static size_t PointFields(std::string_view list);

  // Why the text is no drawing to load ("it has more than 5000 shapes", "it has more than
  // 100000 points"); nothing when it keeps to the caps. Reads the text once, builds nothing.
  static std::optional<std::string> Refusal(std::string_view text);

  // SaveToString: the drawing's text.
  static std::string Save(const ShapeList& shapes);
  // LoadFromString: the drawing becomes the one the text describes (ClearImage first, which
  // also ends a path under way); DrawToScreen false; render and refresh. A text the caps refuse
  // changes nothing and answers false.
  static bool Load(ShapeList& shapes, std::string_view text);

  // One record (without its character 1) read into a shape.
  static ShapeRecord ReadRecord(std::string_view record);

  // CopySelection's text for shape `index`: the marker and the seven fields; "" for no shape.
  static std::string ClipboardText(const ShapeList& shapes, int index);
  // DropClipboard with the clipboard's text: when it holds the marker (any letter case), every
  // marker is removed, the rest is read as one record up to its first character 1, appended,
  // moved 5 pixels right and down, and the drawing rendered; nothing when the shape would take
  // the drawing past a cap. Answers whether a shape was added.
  static bool Drop(ShapeList& shapes, std::string_view clipboard);
};

}  // namespace pd
