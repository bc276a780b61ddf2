// Reads the product's version file (an XML property list, as the update server publishes it):
// the newest version, its release notes, the product page and the download addresses. The
// version check socket fetches the file and hands the reply's text here.
//
// The file is read as text by fixed markers, not parsed as XML: a key is found by ">key<",
// its value is the text after the next "<string>" up to the next "<". Only what follows the
// "<?xml" declaration counts. Every value has its entities replaced (translateEntities).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Types.h"

namespace pd {

class VersionFileReader {
 public:
  // A real version text is a few dozen characters; a longer one (from a broken or hostile
  // server) is cut to this length before it is compared or kept, so that a comparison never
  // splits a megabyte into parts on the event loop.
  static constexpr size_t kMaxVersionLength = 64;

  enum class Outcome {
    kRead,       // a version was found; the other values are "" or empty when missing
    kNotXml,     // no "<?xml" declaration
    kNoVersion,  // the key, its string element or the element's end is missing (see `failure`)
  };

  struct Reading {
    Outcome outcome = Outcome::kNotXml;
    fw::String failure;  // the message of a kNotXml or kNoVersion outcome
    fw::String version;  // as the file writes it, cut to kMaxVersionLength
    fw::String releaseNotes;
    fw::String productPageURL;
    std::vector<fw::String> downloadURLs;  // the strings of the array after the key
  };

  static Reading Read(const fw::String& content);

  // "&lt;", "&gt;", "&quot;" and "&amp;" replaced, one pass each in that order.
  static fw::String translateEntities(const fw::String& text);
};

}  // namespace pd
