/*
 * Packs glyphs into pages in shelves. Each page fills one row left to right, and a glyph that does
 * not fit on that row starts a new row below it. The first page with room takes the glyph; when
 * none has room, a new page is made. Pages are never removed or rearranged, so a returned place
 * stays valid.
 */
#include "platform/glyph_pages.h"

#include <algorithm>

namespace {

// The glyphs are white coverage, so the space between them is white and transparent: a
// filtered edge then fades the glyph's own colour instead of darkening it.
constexpr uint32_t kClearWhite = 0x00FFFFFFu;

void CopyInto(TPixmap& page, const TPixmap& glyph, int atX, int atY) {
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) page.WritePixel(atX + x, atY + y, glyph.ReadPixel(x, y));
  }
}

}  // namespace

bool TGlyphPages::Fits(const TPage& page, int w, int h) const {
  const int size = page.image->width;
  // Either room on the current shelf, or room for a new shelf under it.
  if (page.shelfX + w <= size && page.shelfY + std::max(h, page.shelfHeight) <= page.image->height) return true;
  // A new shelf under the current one.
  return w <= size && page.shelfY + page.shelfHeight + h <= page.image->height;
}

TGlyphPages::TPage& TGlyphPages::NewPage(int w, int h) {
  TPage page;
  // At least kPageSize on each side, larger for an oversized glyph.
  page.image = CreateImage(std::max(w, kPageSize), std::max(h, kPageSize), 1, imageFlags_);
  page.image->Lock(0)->ClearPixels(kClearWhite);
  pages_.push_back(std::move(page));
  return pages_.back();
}

TGlyphPlace TGlyphPages::Place(const TPixmap& glyph) {
  // Each cell includes the padding, and the glyph sits 2 texels in: a 10x12 glyph takes a 14x16
  // cell.
  const int w = glyph.width + kPadding, h = glyph.height + kPadding;
  int index = 0;
  while (index < PageCount() && !Fits(pages_[size_t(index)], w, h)) ++index;
  TPage& page = index < PageCount() ? pages_[size_t(index)] : NewPage(w, h);
  // Repeats the current-shelf test from Fits to decide whether to start a new shelf.
  if (page.shelfX + w > page.image->width || page.shelfY + std::max(h, page.shelfHeight) > page.image->height) {
    page.shelfY += page.shelfHeight;
    page.shelfX = 0;
    page.shelfHeight = 0;
  }
  const TGlyphPlace place{index, page.shelfX + kPadding / 2, page.shelfY + kPadding / 2};
  CopyInto(*page.image->Lock(0), glyph, place.x, place.y);
  page.shelfX += w;
  page.shelfHeight = std::max(page.shelfHeight, h);
  return place;
}

TImage* TGlyphPages::Page(int page) const {
  return page >= 0 && page < PageCount() ? pages_[size_t(page)].image.get() : nullptr;
}
