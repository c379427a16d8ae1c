/*
 * Builds images from pixmaps, files, sprite sheets or blank frames, and makes each frame's driver
 * texture only when it is drawn. Every TImage keeps, for each frame, a pixmap, an optional
 * TGLImageFrame and the graphics sequence that texture was made under. Frame compares that
 * sequence with GraphicsSeq() and uploads UploadPixels output again when they differ, so a texture
 * is rebuilt after a context change or after Lock or SetPixmap. A file-wide counter follows the
 * frames alive in all images together.
 */
#include "platform/image.h"

#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/render_driver.h"

TGLImageFrame::~TGLImageFrame() {
  // A texture of an earlier context went with that context.
  if (name != 0 && seq == GraphicsSeq()) RenderDriver().DeleteTexture(name);
}

namespace {

// A function-local static, so the counter exists before any image is built.
int& LiveFrames() {
  static int count = 0;
  return count;
}

}  // namespace

// Subtracts the same FrameCount the constructor added; the loaders only replace pixmaps in place,
// so the count does not change after construction.
TImage::~TImage() { LiveFrames() -= FrameCount(); }

int TImage::FramesAlive() { return LiveFrames(); }

// Each frame starts as a blank RGBA pixmap of the image's size with no texture and sequence 0, and
// the mask colour current at construction is copied into the image.
TImage::TImage(int w, int h, int frameCount, int imageFlags) : width(w), height(h), flags(imageFlags) {
  GetMaskColor(mask_r, mask_g, mask_b);
  for (int i = 0; i < frameCount; ++i) {
    pixmaps.push_back(std::make_unique<TPixmap>(w, h, kPixelRGBA8888));
    frames.push_back(nullptr);
    seqs.push_back(0);
  }
  LiveFrames() += FrameCount();
}

TPixmap TImage::UploadPixels(int frame) const {
  const TPixmap& source = *pixmaps[size_t(frame)];
  // A source with its own alpha channel is uploaded unmasked, so the mask flag acts only on
  // pictures without alpha.
  if (source.HasAlpha()) return source.Convert(kPixelRGBA8888);
  TPixmap rgba = source.Convert(kPixelRGBA8888);
  if (!(flags & kMaskedImage)) return rgba;
  // The mask colour made opaque: a mask of 255,0,255 gives 0xFFFF00FF, and a matching pixel is
  // rewritten as 0x00FF00FF, the same colour with alpha 0.
  const uint32_t mask = 0xFF000000u | uint32_t(mask_r) << 16 | uint32_t(mask_g) << 8 | uint32_t(mask_b);
  for (int y = 0; y < rgba.height; ++y) {
    for (int x = 0; x < rgba.width; ++x) {
      if (rgba.ReadPixel(x, y) == mask) rgba.WritePixel(x, y, mask & 0x00FFFFFFu);
    }
  }
  return rgba;
}

TGLImageFrame* TImage::Frame(int index) {
  if (index < 0 || index >= FrameCount()) return nullptr;
  const size_t i = size_t(index);
  // The texture is reused only when it exists and was made under the current sequence; Lock and
  // SetPixmap store 0, the value a frame holds before its first upload.
  if (frames[i] && seqs[i] == GraphicsSeq()) return frames[i].get();
  auto frame = std::make_unique<TGLImageFrame>();
  // With the headless driver, a 100x60 frame gets a 128x64 texture and u1 = 100/128 = 0.78125, v1
  // = 60/64 = 0.9375.
  const TTextureInfo info = RenderDriver().CreateTexture(UploadPixels(index), flags);
  frame->name = info.name;
  frame->seq = GraphicsSeq();
  frame->texture_width = info.width;
  frame->texture_height = info.height;
  frame->u1 = frame->uscale = info.u1;
  frame->v1 = frame->vscale = info.v1;
  // Assigning destroys the previous TGLImageFrame, whose texture is deleted if its own seq is
  // still current and dropped otherwise.
  frames[i] = std::move(frame);
  seqs[i] = GraphicsSeq();
  return frames[i].get();
}

TPixmap* TImage::Lock(int frame) {
  if (frame < 0 || frame >= FrameCount()) return nullptr;
  // The sequence is reset before the pixels are handed out, so writes through the pointer are
  // uploaded at the next Frame call.
  seqs[size_t(frame)] = 0;
  return pixmaps[size_t(frame)].get();
}

void TImage::SetPixmap(int frame, const TPixmap& pixmap) {
  if (frame < 0 || frame >= FrameCount()) return;
  // Copies as is when the size matches, else resizes, so every pixmap keeps the image's width and
  // height.
  const TPixmap sized = pixmap.width == width && pixmap.height == height ? pixmap : pixmap.Resized(width, height);
  pixmaps[size_t(frame)] = std::make_unique<TPixmap>(sized);
  seqs[size_t(frame)] = 0;
}

ImagePtr LoadImage(const TPixmap& pixmap, int flags) {
  if (pixmap.width <= 0 || pixmap.height <= 0) return nullptr;
  auto image = std::make_unique<TImage>(pixmap.width, pixmap.height, 1, ResolveImageFlags(flags));
  // The blank frame the constructor made is replaced, so the frame count, and with it the
  // live-frame counter, stays at 1.
  image->pixmaps[0] = std::make_unique<TPixmap>(pixmap);
  return image;
}

ImagePtr LoadImage(const std::string& location, int flags) {
  const PixmapPtr pixmap = LoadPixmap(location);
  return pixmap ? LoadImage(*pixmap, flags) : nullptr;
}

ImagePtr LoadAnimImage(const TPixmap& sheet, int cellWidth, int cellHeight, int first, int count, int flags) {
  if (cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0) return nullptr;
  const int across = sheet.width / cellWidth;
  const int cells = across * (sheet.height / cellHeight);
  // A 256x128 sheet of 64x64 cells has 4 across and 8 cells; first 5 with count 3 fits exactly,
  // cutting cell 5 at (64, 64) and cell 7 at (192, 64).
  if (cells < first + count) return nullptr;
  auto image = std::make_unique<TImage>(cellWidth, cellHeight, count, ResolveImageFlags(flags));
  for (int i = 0; i < count; ++i) {
    const int cell = first + i;
    image->pixmaps[size_t(i)] = std::make_unique<TPixmap>(
        sheet.Window((cell % across) * cellWidth, (cell / across) * cellHeight, cellWidth, cellHeight));
  }
  return image;
}

ImagePtr LoadAnimImage(const std::string& location, int cellWidth, int cellHeight, int first, int count,
                       int flags) {
  const PixmapPtr sheet = LoadPixmap(location);
  return sheet ? LoadAnimImage(*sheet, cellWidth, cellHeight, first, count, flags) : nullptr;
}

ImagePtr CreateImage(int width, int height, int frames, int flags) {
  if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
  return std::make_unique<TImage>(width, height, frames, ResolveImageFlags(flags));
}

TPixmap GrabPixmap(int x, int y, int width, int height) { return RenderDriver().ReadPixels(x, y, width, height); }

int ImageWidth(const TImage* image) { return image ? image->width : 0; }
int ImageHeight(const TImage* image) { return image ? image->height : 0; }

void SetImageHandle(TImage* image, float x, float y) {
  if (!image) return;
  image->handle_x = x;
  image->handle_y = y;
}

void MidHandleImage(TImage* image) {
  // A 100x50 image gets the handle (50, 25).
  if (image) SetImageHandle(image, float(image->width) * 0.5f, float(image->height) * 0.5f);
}

void SetImageFiltered(TImage* image, bool filtered) {
  // Returns early when the flag already matches, because the XOR below flips the bit rather than
  // setting it.
  if (!image || bool(image->flags & kFilteredImage) == filtered) return;
  image->flags ^= kFilteredImage;
  for (size_t i = 0; i < image->frames.size(); ++i) {
    // Only textures of the current sequence are changed here; the others get the new flags when
    // Frame makes them again.
    if (image->frames[i] && image->seqs[i] == GraphicsSeq()) {
      RenderDriver().SetTextureFiltering(image->frames[i]->name, image->flags);
    }
  }
}
