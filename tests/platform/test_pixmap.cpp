/*
 * Tests pixel reads, decoding and encoding of PNG, BMP and JPEG through DecodePixmap and the file
 * loaders, and the size and file-density bounds a picture must pass. It also covers halving,
 * cutting an animation sheet into frames, and mask-colour transparency in images. Local helpers
 * build the inputs in memory: a patterned pixmap, a hand-written BMP, a libjpeg-compressed grey
 * JPEG, and a marker search used to cut or patch JPEG bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/pixmap_codecs.h"
#include "support/temp_folder.h"

namespace {

// Alpha is 0x80, red is x*50 (up to 200), green y*100 (up to 200) and blue 7. Every pixel differs,
// so a swapped row or a lost alpha channel shows.
TPixmap Pattern(int format) {
  TPixmap pixmap(5, 3, format);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) pixmap.WritePixel(x, y, 0x80000000u | uint32_t(x * 50) << 16 | uint32_t(y * 100) << 8 | 7u);
  }
  return pixmap;
}

// A bottom-up 24-bit Windows bitmap, rows padded to four bytes.
std::vector<uint8_t> Bmp24(int width, int height, uint32_t (*colour)(int x, int y)) {
  // Each row is padded to four bytes, so width 3 takes 9 bytes, rounded up to 12. The 54-byte
  // header is the 14-byte file header plus the 40-byte info header, and put32 writes its fields
  // little-endian.
  const int stride = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> b(54 + size_t(stride * height), 0);
  auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i)); };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, uint32_t(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(width));
  put32(22, uint32_t(height));
  // One plane and 24 bits per pixel; every other header field stays zero, which means no
  // compression.
  b[26] = 1;
  b[28] = 24;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      // Rows are stored bottom up, so picture row y goes to file row height-1-y. Each pixel is
      // written blue, green, red.
      uint8_t* p = &b[54 + size_t((height - 1 - y) * stride + x * 3)];
      p[0] = uint8_t(c);
      p[1] = uint8_t(c >> 8);
      p[2] = uint8_t(c >> 16);
    }
  }
  return b;
}

// Compresses a picture of one grey level at quality 95 into a buffer that libjpeg allocates
// through jpeg_mem_dest.
std::vector<uint8_t> JpegOfGrey(int width, int height, int grey) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(size_t(width) * 3, uint8_t(grey));
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied out before the compressor is destroyed and the buffer freed.
  std::vector<uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

// The index of the first JPEG marker 0xFF code, or the size when there is none.
size_t MarkerAt(const std::vector<uint8_t>& bytes, uint8_t code) {
  for (size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == code) return i;
  }
  return bytes.size();
}

}  // namespace

// RGB888 has no alpha, so the written high byte is dropped and reads back as FF, while RGBA keeps
// all four bytes. Any coordinate outside the picture reads 0.
TEST(Pixmap, ReadPixelGivesArgbWithOpaqueAlphaWithoutAChannel) {
  TPixmap rgb(2, 2, kPixelRGB888);
  rgb.WritePixel(1, 0, 0x12345678u);
  EXPECT_EQ(rgb.ReadPixel(1, 0), 0xFF345678u);
  TPixmap rgba(2, 2, kPixelRGBA8888);
  rgba.WritePixel(0, 1, 0x12345678u);
  EXPECT_EQ(rgba.ReadPixel(0, 1), 0x12345678u);
  EXPECT_EQ(rgba.ReadPixel(2, 0), 0u) << "outside the picture";
  EXPECT_EQ(rgba.ReadPixel(-1, 0), 0u);
}

// For both formats and compression levels 0, 5 and 9, decoding must give back the same format and
// identical pixel bytes. The 0x80 alpha therefore survives in RGBA, and RGB gains no channel.
TEST(Pixmap, PngRoundTripKeepsEveryPixelAtEachCompressionLevel) {
  for (int format : {kPixelRGB888, kPixelRGBA8888}) {
    const TPixmap original = Pattern(format);
    for (int level : {0, 5, 9}) {
      const PixmapPtr back = DecodePixmap(EncodePng(original, level));
      ASSERT_TRUE(back);
      ASSERT_EQ(back->format, format);
      EXPECT_EQ(back->pixels, original.pixels) << "level " << level;
    }
  }
}

// Saving returns 1 on success and 0 when the target folder does not exist.
TEST(Pixmap, SavedPngLoadsBackFromAFile) {
  TempFolder folder;
  const TPixmap original = Pattern(kPixelRGBA8888);
  ASSERT_EQ(SavePixmapPNG(original, folder.path() + "shot.png", 5), 1);
  const PixmapPtr back = LoadPixmap(folder.path() + "shot.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, original.pixels);
  EXPECT_EQ(SavePixmapPNG(original, folder.path() + "missing/shot.png", 5), 0);
}

// Colour gives red x*80 and blue y*200. Pixel (2,0) reads red 160 (A0) and pixel (1,1) reads red
// 80 (50) with blue 200 (C8), both with opaque alpha, despite the bottom-up storage.
TEST(Pixmap, BmpIsReadTopDownWithoutAlpha) {
  const auto bytes = Bmp24(3, 2, [](int x, int y) { return uint32_t(x * 80) << 16 | uint32_t(y * 200); });
  const PixmapPtr pixmap = DecodePixmap(bytes);
  ASSERT_TRUE(pixmap);
  EXPECT_EQ(pixmap->format, kPixelRGB888);
  EXPECT_EQ(pixmap->ReadPixel(2, 0), 0xFFA00000u);
  EXPECT_EQ(pixmap->ReadPixel(1, 1), 0xFF5000C8u);
}

// JPEG is lossy, so the centre pixel's green only has to be within 3 of 128.
TEST(Pixmap, JpegDecodesToRgb) {
  const PixmapPtr pixmap = DecodePixmap(JpegOfGrey(16, 8, 128));
  ASSERT_TRUE(pixmap);
  EXPECT_EQ(pixmap->width, 16);
  EXPECT_EQ(pixmap->height, 8);
  const uint32_t p = pixmap->ReadPixel(8, 4);
  EXPECT_NEAR(int((p >> 8) & 255), 128, 3);
}

// A PNG cut to 40 bytes, a BMP cut to 60, a JPEG cut to 20, three bytes of no known format and
// empty input must all decode to null. Missing files also give null from both loaders.
TEST(Pixmap, BrokenOrTruncatedPicturesGiveNull) {
  const auto png = EncodePng(Pattern(kPixelRGB888), 5);
  const auto bmp = Bmp24(4, 4, [](int, int) { return 0u; });
  const auto jpeg = JpegOfGrey(8, 8, 10);
  for (const auto& bytes : {std::vector<uint8_t>(png.begin(), png.begin() + 40),
                            std::vector<uint8_t>(bmp.begin(), bmp.begin() + 60),
                            std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20), std::vector<uint8_t>{'x', 'y', 'z'},
                            std::vector<uint8_t>{}}) {
    EXPECT_FALSE(DecodePixmap(bytes));
  }
  EXPECT_FALSE(LoadPixmap("no/such/picture.png"));
  EXPECT_FALSE(LoadImage("no/such/picture.png"));
}

// Each side may be up to 16384 and the total up to 8192*8192 = 67108864 pixels. So 16384 x 4096,
// with that same total, passes, while 8193 x 8192 is one row over. A zero side and a width of 2^32
// are refused.
TEST(Pixmap, PictureSizeIsBoundedBySideAndByPixels) {
  struct Case {
    uint64_t width, height;
    bool allowed;
  } const cases[] = {{1, 1, true},         {16384, 4096, true},  {8192, 8192, true},  {0, 5, false},
                     {5, 0, false},        {16385, 1, false},    {8193, 8192, false}, {16384, 16384, false},
                     {1ull << 32, 1, false}};
  for (const Case& c : cases) EXPECT_EQ(PictureSizeAllowed(c.width, c.height), c.allowed) << c.width << " x " << c.height;
}

// The last argument is 4096 pixels per byte. So 4096 x 4096 needs at least 4096 bytes and 4095 is
// refused, while 64 x 64 needs only 1 byte.
TEST(Pixmap, PictureMustFitItsFileAtTheDensestPacking) {
  struct Case {
    uint64_t width, height, bytes;
    bool fits;
  } const cases[] = {{64, 64, 1, true},          {64, 64, 0, false},           {4096, 4096, 4096, true},
                     {4096, 4096, 4095, false},  {8192, 8192, 1u << 30, true}, {16384, 16384, 1u << 30, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PictureFitsItsBytes(c.width, c.height, c.bytes, 4096), c.fits) << c.width << " x " << c.height << " in " << c.bytes;
  }
}

// A few bytes must not cost the memory and time of the size they declare: a JPEG cut short is
// refused instead of filled out with grey, and one declaring more than the bound is not decoded.
TEST(Pixmap, JpegCutShortOrDeclaringAHugeSizeIsRefused) {
  // The start-of-scan marker 0xDA is found so the cut below lands inside the compressed data, and
  // the assertion makes sure there is data to cut.
  const std::vector<uint8_t> whole = JpegOfGrey(256, 256, 90);
  const size_t scan = MarkerAt(whole, 0xDA);
  ASSERT_LT(scan + 64, whole.size());
  ASSERT_TRUE(DecodeJpeg(whole));
  // A blank picture is the densest a file gets, and still reads.
  EXPECT_TRUE(DecodeJpeg(JpegOfGrey(4096, 1024, 0)));
  // Keeping the headers and half of the scan data must fail.
  EXPECT_FALSE(DecodeJpeg(std::vector<uint8_t>(whole.begin(), whole.begin() + long(scan + (whole.size() - scan) / 2))));

  std::vector<uint8_t> huge = JpegOfGrey(64, 64, 90);
  const size_t frame = MarkerAt(huge, 0xC0);
  ASSERT_LT(frame + 9, huge.size());
  // Writing 0x40 0x00 makes both height and width 0x4000 = 16384. At 16384 x 16384 the picture is
  // over the pixel bound, so it is refused before decoding.
  for (const size_t at : {frame + 5, frame + 7}) {  // height, then width, big-endian
    huge[at] = 0x40;
    huge[at + 1] = 0x00;
  }
  EXPECT_FALSE(DecodeJpeg(huge));
}

// Channels 0 and 200 average to 100 (0x64). The 2 x 1 picture halves to 1 x 1, and the height does
// not drop to 0.
TEST(Pixmap, HalvingAveragesAndStopsAtOnePixel) {
  TPixmap two(2, 1, kPixelRGB888);
  two.WritePixel(0, 0, 0xFF000000u);
  two.WritePixel(1, 0, 0xFFC8C8C8u);
  const TPixmap half = two.Halved();
  EXPECT_EQ(half.width, 1);
  EXPECT_EQ(half.height, 1);
  EXPECT_EQ(half.ReadPixel(0, 0), 0xFF646464u);
}

struct SheetCase {
  int first, count;
  bool loads;
};

// Cell index is row*3 + column, and frames are taken row by row. So first 2, count 3 gives cells
// 2, 3 and 4, while 4+3 and 0+7 would need a seventh cell of a six-cell sheet and are refused. The
// low byte of each frame's pixel (1,1) names its cell.
TEST(AnimImage, CutsFramesRowByRowAndRefusesTooFewCells) {
  // A 3 x 2 sheet of 4 x 4 cells, each cell filled with its index.
  TPixmap sheet(12, 8, kPixelRGB888);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 12; ++x) sheet.WritePixel(x, y, uint32_t((y / 4) * 3 + x / 4));
  }
  for (const SheetCase& c : {SheetCase{0, 6, true}, SheetCase{2, 3, true}, SheetCase{4, 3, false}, SheetCase{0, 7, false}}) {
    const ImagePtr image = LoadAnimImage(sheet, 4, 4, c.first, c.count, 0);
    ASSERT_EQ(bool(image), c.loads) << c.first << "+" << c.count;
    if (!image) continue;
    ASSERT_EQ(image->FrameCount(), c.count);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(image->pixmaps[size_t(i)]->ReadPixel(1, 1) & 0xFF, uint32_t(c.first + i));
  }
}

// In the masked picture without alpha, the pixel matching mask colour 255,0,255 uploads with alpha
// 0 and the other with 255. The plain picture stays opaque even with its mask fields set. In the
// RGBA picture under the masked flag, the existing alpha values 255 and 0x40 come through
// unchanged.
TEST(Image, MaskColourBecomesTransparentOnlyForMaskedPicturesWithoutAlpha) {
  TPixmap rgb(2, 1, kPixelRGB888);
  rgb.WritePixel(0, 0, 0xFFFF00FFu);
  rgb.WritePixel(1, 0, 0xFF00FF00u);
  const ImagePtr masked = LoadImage(rgb, kMaskedImage);
  const ImagePtr plain = LoadImage(rgb, 0);
  // The mask colour is captured when the image is made.
  masked->mask_r = 255;
  masked->mask_g = 0;
  masked->mask_b = 255;
  plain->mask_r = 255;
  plain->mask_b = 255;
  EXPECT_EQ(masked->UploadPixels(0).ReadPixel(0, 0) >> 24, 0u);
  EXPECT_EQ(masked->UploadPixels(0).ReadPixel(1, 0) >> 24, 255u);
  EXPECT_EQ(plain->UploadPixels(0).ReadPixel(0, 0) >> 24, 255u);
  TPixmap rgba = rgb.Convert(kPixelRGBA8888);
  rgba.WritePixel(1, 0, 0x4000FF00u);
  const ImagePtr withAlpha = LoadImage(rgba, kMaskedImage);
  EXPECT_EQ(withAlpha->UploadPixels(0).ReadPixel(0, 0) >> 24, 255u) << "an alpha channel is kept as it is";
  EXPECT_EQ(withAlpha->UploadPixels(0).ReadPixel(1, 0) >> 24, 0x40u);
  EXPECT_EQ(ResolveImageFlags(-1), 3);
}
