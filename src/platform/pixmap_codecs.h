// The picture formats the drawing layer reads and writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixmap.h"

// The largest picture read: a side of at most 16384 and at most 8192 x 8192 pixels, so a few
// header bytes cannot make a decoder set aside gigabytes before it finds the data missing.
bool PictureSizeAllowed(uint64_t width, uint64_t height);
// Whether a file of `bytes` could hold that many pixels at its format's densest packing: a
// decoder sets aside the declared size before it finds out the data is not there.
bool PictureFitsItsBytes(uint64_t width, uint64_t height, uint64_t bytes, uint64_t mostPixelsPerByte);

// Each returns null when the bytes are not a readable picture of that format.
PixmapPtr DecodePng(const std::vector<uint8_t>& bytes);
PixmapPtr DecodeJpeg(const std::vector<uint8_t>& bytes);
PixmapPtr DecodeBmp(const std::vector<uint8_t>& bytes);

// PNG bytes of the pixmap at a zlib compression level 0 (none) .. 9 (smallest).
std::vector<uint8_t> EncodePng(const TPixmap& pixmap, int compression);
// Writes the pixmap as a PNG file; returns 1 when the whole file was written.
int SavePixmapPNG(const TPixmap& pixmap, const std::string& location, int compression = 5);
