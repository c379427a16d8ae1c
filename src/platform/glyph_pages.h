// A font's glyphs packed into a few shared pictures, so that a line of text is drawn from one
// texture: on the software renderer each change of texture ends a batch of quads, and the
// race's HUD changed texture at nearly every letter.
#pragma once

#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"

// Where a glyph's pixels sit: a page and the top left within it.
struct TGlyphPlace {
  int page = -1;
  int x = 0, y = 0;
};

class TGlyphPages {
 public:
  static constexpr int kPageSize = 512;
  // Transparent texels kept around each glyph, so that filtering and the first mipmap levels
  // never reach a neighbour.
  static constexpr int kPadding = 4;

  explicit TGlyphPages(int imageFlags) : imageFlags_(imageFlags) {}

  // Copies the glyph's pixels into a page with room (a new page when none has); a glyph
  // larger than a page gets a page of its own size.
  TGlyphPlace Place(const TPixmap& glyph);
  // The page's picture; its texture is remade on the next draw after a glyph was added.
  TImage* Page(int page) const;
  int PageCount() const { return int(pages_.size()); }

 private:
  struct TPage {
    ImagePtr image;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;  // the row being filled, left to right
  };
  bool Fits(const TPage& page, int w, int h) const;
  TPage& NewPage(int w, int h);

  int imageFlags_;
  std::vector<TPage> pages_;
};
