/*
 * Keeps one process-wide table that maps each tag to its texts per language code, plus the set of
 * codes seen and the default and current codes. LoadFromBLF feeds each entry of a file through
 * AddText, and lookups go through FindPart. Files add on top of what is loaded, so a later file
 * overrides the same tag and language.
 */
#include "locale/locale.h"

#include <map>
#include <set>

#include "locale/language_file_reader.h"
#include "platform/embedded_files.h"
#include "platform/file_system.h"
#include "platform/open_stream.h"

namespace {

struct LocaleTable {
  std::map<std::string, TLocalizedText> texts;
  std::set<std::string> codes;
  std::string defaultLocale = "en";
  std::string currentLocale = "en";
  std::string lastError;
};

LocaleTable& Table() {
  static LocaleTable table;
  return table;
}

}  // namespace

int TLocale::LoadFromBLF(const std::string& path) {
  LocaleTable& table = Table();
  const bool embedded = path.starts_with("incbin");
  // A plain path is opened only when FileType reports 1 for it; "incbin" paths skip that check.
  StreamPtr file = (embedded || FileType(path) == 1) ? ReadStream(path) : nullptr;
  if (!file) {
    table.lastError = "blf file '" + path + "' not found";
    return -1;
  }
  LanguageFileContent content;
  if (!ReadLanguageFile(file->ReadAll(), content)) {
    table.lastError = "blf file '" + path + "' is not well-formed XML";
    return 0;
  }
  // A file that names a default also makes it current, so loading one resets any language picked
  // before.
  if (!content.defaultLang.empty()) {
    table.defaultLocale = content.defaultLang;
    table.currentLocale = content.defaultLang;
  }
  for (const LanguageFileEntry& entry : content.entries) AddText(entry.tag, entry.text, entry.lang, entry.value);
  return 1;
}

const std::string& TLocale::LastError() { return Table().lastError; }

void TLocale::AddText(const std::string& tag, const std::string& text, const std::string& lang, int value) {
  LocaleTable& table = Table();
  // An entry without lang is stored under the default code at the time it is added, and that code
  // is not recorded in codes.
  const std::string code = lang.empty() ? table.defaultLocale : lang;
  TLocalizedText& entry = table.texts[tag];
  entry.tag = tag;
  entry.locales[code] = TLocalePart{text, value};
  if (!lang.empty()) table.codes.insert(lang);
}

const TLocalePart* TLocale::FindPart(const std::string& tag, const std::string& lang) {
  const LocaleTable& table = Table();
  const auto found = table.texts.find(tag);
  if (found == table.texts.end()) return nullptr;
  const std::string code = lang.empty() ? table.currentLocale : lang;
  if (const TLocalePart* part = found->second.Find(code)) return part;
  // Example: default "en", a tag with only "en" text, asked for "de": "de" misses and the "en"
  // text is returned. When the code asked for is already the default there is no second try.
  if (code != table.defaultLocale) return found->second.Find(table.defaultLocale);
  return nullptr;
}

std::string TLocale::getText(const std::string& tag, const std::string& lang) {
  const TLocalePart* part = FindPart(tag, lang);
  return part ? part->text : "@" + tag;
}

int TLocale::getValue(const std::string& tag, const std::string& lang) {
  const TLocalePart* part = FindPart(tag, lang);
  return part ? part->value : 0;
}

void TLocale::SetCurrentLocale(const std::string& code) { Table().currentLocale = code; }

const std::string& TLocale::GetCurrentLocale() { return Table().currentLocale; }

void TLocale::SetDefaultLocale(const std::string& code) { Table().defaultLocale = code; }

const std::string& TLocale::GetDefaultLocale() { return Table().defaultLocale; }

std::vector<std::string> TLocale::getLocales() {
  const auto& codes = Table().codes;
  return std::vector<std::string>(codes.begin(), codes.end());
}

// Resets lastError as well as the texts and codes.
void TLocale::Clear() { Table() = LocaleTable(); }
