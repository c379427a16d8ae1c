/*
 * Looks up a language's part in the map; null when absent.
 */
#include "locale/localized_text.h"

const TLocalePart* TLocalizedText::Find(const std::string& lang) const {
  const auto found = locales.find(lang);
  return found == locales.end() ? nullptr : &found->second;
}
