/*
 * Holds pictures as rows of 8-bit RGB or RGBA bytes and reshapes them. Single pixels are read and
 * written as packed ARGB, which lets conversion, cropping and resizing copy pixel by pixel between
 * the two formats. Decoding picks a codec by the leading signature bytes, and the size checks
 * bound what a decoder may set aside before it reads any pixels.
 */
#include "platform/pixmap.h"

#include <algorithm>

#include "platform/open_stream.h"
#include "platform/pixmap_codecs.h"

TPixmap::TPixmap(int w, int h, int fmt)
    : width(std::max(w, 0)), height(std::max(h, 0)), format(fmt == kPixelRGB888 ? kPixelRGB888 : kPixelRGBA8888) {
  pitch = width * format;
  capacity = pitch * height;
  pixels.assign(static_cast<size_t>(capacity), 0);
}

uint32_t TPixmap::ReadPixel(int x, int y) const {
  // Outside the picture gives 0, transparent black; a picture without alpha reads as opaque, alpha
  // 255.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = Row(y) + x * format;
  const uint32_t a = HasAlpha() ? p[3] : 255u;
  return (a << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

void TPixmap::WritePixel(int x, int y, uint32_t argb) {
  // Writes outside the picture are ignored, and an RGB picture drops the alpha byte.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = Row(y) + x * format;
  p[0] = uint8_t(argb >> 16);
  p[1] = uint8_t(argb >> 8);
  p[2] = uint8_t(argb);
  if (HasAlpha()) p[3] = uint8_t(argb >> 24);
}

void TPixmap::ClearPixels(uint32_t argb) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) WritePixel(x, y, argb);
  }
}

TPixmap TPixmap::Convert(int toFormat) const {
  // Goes through ARGB: RGB to RGBA gains alpha 255, RGBA to RGB loses alpha.
  TPixmap out(width, height, toFormat);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) out.WritePixel(x, y, ReadPixel(x, y));
  }
  return out;
}

TPixmap TPixmap::Window(int x0, int y0, int w, int h) const {
  // Parts of the window that lie outside this picture read as 0, so they come out black, and
  // transparent when the format has alpha.
  TPixmap out(w, h, format);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) out.WritePixel(x, y, ReadPixel(x0 + x, y0 + y));
  }
  return out;
}

TPixmap TPixmap::Halved() const {
  // Sides halve rounding down, so an odd last row or column is left out; a side of 1 stays 1, and
  // the min clamps its second sample back onto the same pixel, so count is always 4.
  TPixmap out(std::max(width / 2, 1), std::max(height / 2, 1), format);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0};
      int count = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = std::min(x * 2 + dx, width - 1), sy = std::min(y * 2 + dy, height - 1);
          const uint8_t* p = Row(sy) + sx * format;
          for (int c = 0; c < format; ++c) sum[c] += p[c];
          ++count;
        }
      }
      uint8_t* q = out.Row(y) + x * format;
      for (int c = 0; c < format; ++c) q[c] = uint8_t(sum[c] / count);
    }
  }
  return out;
}

TPixmap TPixmap::Resized(int w, int h) const {
  TPixmap out(w, h, format);
  // An empty source leaves the output all zero.
  if (width == 0 || height == 0) return out;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Nearest-neighbour sampling: e.g. width 10 resized to 4 reads source columns 0, 2, 5 and 7.
      out.WritePixel(x, y, ReadPixel(x * width / out.width, y * height / out.height));
    }
  }
  return out;
}

bool PictureSizeAllowed(uint64_t width, uint64_t height) {
  constexpr uint64_t kMaxSide = 16384, kMaxPixels = uint64_t(8192) * 8192;
  // Sides are bounded before the product, so width * height is at most 16384 squared and cannot
  // overflow 64 bits.
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

bool PictureFitsItsBytes(uint64_t width, uint64_t height, uint64_t bytes, uint64_t mostPixelsPerByte) {
  // Sides are bounded first, so neither product can overflow for any file held in memory.
  return PictureSizeAllowed(width, height) && width * height <= bytes * mostPixelsPerByte;
}

PixmapPtr DecodePixmap(const std::vector<uint8_t>& bytes) {
  // PNG needs at least eight bytes, though only the first four are compared; JPEG starts FF D8 and
  // BMP starts with "BM".
  if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
    return DecodePng(bytes);
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8) return DecodeJpeg(bytes);
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes);
  return nullptr;
}

// A location that cannot be opened gives null, as does a format none of the signatures match.
PixmapPtr LoadPixmap(const std::string& location) {
  StreamPtr stream = ReadStream(location);
  if (!stream) return nullptr;
  const std::string all = stream->ReadAll();
  stream->Close();
  // ReadAll gives a string, so its bytes are copied into the vector the decoders take.
  return DecodePixmap(std::vector<uint8_t>(all.begin(), all.end()));
}
