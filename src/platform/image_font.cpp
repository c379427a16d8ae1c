/*
 * Turns a font source's glyph bitmaps into cached glyphs placed in the font's shared pages. It
 * also builds fonts, wrapping a fall-back face around the source and picking image flags from the
 * style.
 */
#include "platform/image_font.h"

TImageGlyph* TImageFont::Glyph(uint32_t code) {
  const auto found = _glyphs.find(code);
  if (found != _glyphs.end()) return found->second.get();
  // A character the source could not render is remembered here, so the source is asked for it only
  // once.
  if (missing_.count(code)) return nullptr;
  TGlyphBitmap bitmap;
  if (!_src_font->RenderGlyph(code, bitmap)) {
    missing_[code] = true;
    return nullptr;
  }
  auto glyph = std::make_unique<TImageGlyph>();
  glyph->_advance = bitmap.advance;
  glyph->_x = bitmap.x;
  glyph->_y = bitmap.y;
  if (bitmap.pixmap) {
    glyph->_w = bitmap.pixmap->width;
    glyph->_h = bitmap.pixmap->height;
    // A blank glyph keeps its default place and zero size; only glyphs with pixels take room in
    // the pages.
    glyph->_place = _pages.Place(*bitmap.pixmap);
  }
  TImageGlyph* result = glyph.get();
  _glyphs[code] = std::move(glyph);
  return result;
}

namespace {

std::string& FallbackLocation() {
  static std::string location;
  return location;
}

}  // namespace

void SetFallbackFont(const std::string& location) { FallbackLocation() = location; }

const std::string& FallbackFont() { return FallbackLocation(); }

ImageFontPtr LoadImageFont(const std::string& location, int size, int style) {
  std::unique_ptr<TFontSource> source = MakeFreeTypeSource(location, size, style);
  if (!source) return nullptr;
  // The fall-back face is not wrapped around itself when it is the font being loaded.
  if (!FallbackFont().empty() && FallbackFont() != location)
    source = MakeFallbackSource(std::move(source), FallbackFont(), size, style);
  // A font without kSmoothFont gets flags 0: nearest sampling and no mask.
  const int flags = (style & kSmoothFont) ? kFilteredImage | kMipmappedImage : 0;
  return std::make_unique<TImageFont>(std::move(source), flags);
}

TImageFont* DefaultImageFont() {
  static TImageFont* font = new TImageFont(MakeBuiltInFontSource(), 0);
  return font;
}
