/*
 * A table row that keeps one text, image, image offset, text offset and shown flag per column,
 * plus an int and an any value for the caller. Create fills the row and then Fit resizes every
 * per-column vector to the column count. Refresh must run after the columns or the font change,
 * since it sets the image placement and text offsets that drawing reads. The getters return an
 * empty string or null for a column out of range.
 */
#include "frontend/gui/table_item.h"

#include "frontend/gui/draw_state_saver.h"
#include "frontend/gui/table_column.h"
#include "platform/draw.h"
#include "platform/image.h"

// Texts or images beyond the column count are cut off by Fit, and missing ones are padded with
// empty text and null images.
std::unique_ptr<kui_TTableItem> kui_TTableItem::Create(std::vector<std::string> texts, int data, std::any extra,
                                                       std::vector<TImage*> images, size_t columns) {
  auto item = std::make_unique<kui_TTableItem>();
  item->gText = std::move(texts);
  item->gImage = std::move(images);
  item->gData = data;
  item->gExtra = std::move(extra);
  item->Fit(columns);
  return item;
}

// resize keeps the values already present; new slots get a null image, image y 0, text x 2 and no
// image shown.
void kui_TTableItem::Fit(size_t columns) {
  gText.resize(columns);
  gImage.resize(columns, nullptr);
  gImageY.resize(columns, 0);
  gX.resize(columns, 2);
  gImageShown.resize(columns, 0);
}

// The image is centred by integer halves. With rowHeight 20 and a 12-high image, gImageY = 10 - 6
// = 4. It is shown only if it fits the column's image width and leaves at least 2 pixels above.
// With rowHeight 16 and a 14-high image, gImageY is 1 and the image is hidden.
void kui_TTableItem::Refresh(int rowHeight, const std::vector<std::unique_ptr<kui_TTableColumn>>& columns,
                             TImageFont* font) {
  Fit(columns.size());
  // TextWidth measures with the given font only while this scope lives.
  const kui_FontScope scope(font);
  for (size_t i = 0; i < columns.size(); ++i) {
    const kui_TTableColumn& column = *columns[i];
    gImageShown[i] = 0;
    if (gImage[i]) {
      gImageY[i] = rowHeight / 2 - ImageHeight(gImage[i]) / 2;
      gImageShown[i] = (ImageWidth(gImage[i]) <= column.gImageWidth && gImageY[i] >= 2) ? 1 : 0;
    }
    // Centred columns take their x from the text width and whether the image is shown; all other
    // columns use a fixed 2.
    gX[i] = column.gCentre
                ? kui_CentredCellX(column.GetWidth(), TextWidth(gText[i]), gImageShown[i] != 0, column.gImageWidth)
                : 2;
  }
}

std::string kui_TTableItem::GetText(int column) const {
  return column >= 0 && size_t(column) < gText.size() ? gText[size_t(column)] : std::string();
}

TImage* kui_TTableItem::GetImage(int column) const {
  return column >= 0 && size_t(column) < gImage.size() ? gImage[size_t(column)] : nullptr;
}
