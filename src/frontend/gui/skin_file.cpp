/*
 * Opens skin files as XML readers and turns attribute text into numbers held within plus or minus
 * kui_kSkinNumberLimit.
 */
#include "frontend/gui/skin_file.h"

#include <algorithm>
#include <cstdlib>

#include "platform/debug_output.h"
#include "platform/number_text.h"
#include "platform/open_stream.h"

std::unique_ptr<XmlReader> kui_OpenSkinFile(const std::string& path) {
  DebugLog("Parsing file: " + path);
  StreamPtr stream = ReadStream(path);
  if (!stream) return nullptr;
  auto reader = std::make_unique<XmlReader>(stream->ReadAll());
  // A reader that tests false is dropped here, so callers only ever get null or a reader that
  // converted true.
  if (!*reader) return nullptr;
  return reader;
}

// Out-of-range results are pinned to the limit: a parsed 2000000 becomes 1000000, and -5000000
// becomes -1000000.
int kui_ToInt(const std::string& text) { return std::clamp(ParseIntText(text), -kui_kSkinNumberLimit, kui_kSkinNumberLimit); }

float kui_ToFloat(const std::string& text) {
  const float limit = static_cast<float>(kui_kSkinNumberLimit);
  return std::clamp(ParseFloatText(text), -limit, limit);
}

bool kui_HasAttribute(xmlTextReaderPtr reader, const char* name) {
  // libxml2 returns a fresh copy of the attribute value, so it must be released with xmlFree even
  // though only its presence matters.
  xmlChar* value = xmlTextReaderGetAttribute(reader, reinterpret_cast<const xmlChar*>(name));
  if (!value) return false;
  xmlFree(value);
  return true;
}
