// A font that borrows the characters it lacks from a second face, one glyph at a time.
#include <utility>

#include "platform/image_font.h"

namespace {

class TFallbackFontSource : public TFontSource {
 public:
  TFallbackFontSource(std::unique_ptr<TFontSource> primary, std::string location, int size, int style)
      : primary_(std::move(primary)), location_(std::move(location)), size_(size), style_(style) {}

  int LineHeight() const override { return primary_->LineHeight(); }
  int Ascender() const override { return primary_->Ascender(); }

  bool RenderGlyph(uint32_t code, TGlyphBitmap& out) override {
    if (primary_->RenderGlyph(code, out)) return true;
    TFontSource* fallback = Fallback();
    if (!fallback || !fallback->RenderGlyph(code, out)) return false;
    // The borrowed glyph sits on the primary font's baseline.
    out.y += primary_->Ascender() - fallback->Ascender();
    return true;
  }

 private:
  // Opened at the first character the primary face lacks: most texts never need it.
  TFontSource* Fallback() {
    if (!opened_) {
      opened_ = true;
      fallback_ = MakeFreeTypeSource(location_, size_, style_);
    }
    return fallback_.get();
  }

  std::unique_ptr<TFontSource> primary_;
  std::unique_ptr<TFontSource> fallback_;
  std::string location_;
  int size_;
  int style_;
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<TFontSource> MakeFallbackSource(std::unique_ptr<TFontSource> primary, std::string fallbackLocation,
                                                int size, int style) {
  return std::make_unique<TFallbackFontSource>(std::move(primary), std::move(fallbackLocation), size, style);
}
