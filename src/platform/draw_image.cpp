/*
 * Draws an image frame as one textured quad. Callers pick a destination rectangle relative to the
 * image's handle and a source rectangle in frame pixels, and TGLImageFrame::Draw turns the source
 * into texture coordinates before handing the four corners to the driver.
 */
#include "platform/draw.h"
#include "platform/draw_transform.h"
#include "platform/image.h"

void TGLImageFrame::Draw(float x0, float y0, float x1, float y1, float tx, float ty, float sx, float sy, float sw,
                         float sh, int frameWidth, int frameHeight) {
  // A frame size of zero or less counts as 1, so the divisions below are never by zero.
  const float fw = frameWidth > 0 ? float(frameWidth) : 1.0f, fh = frameHeight > 0 ? float(frameHeight) : 1.0f;
  const float u0s = u0 + sx / fw * uscale, v0s = v0 + sy / fh * vscale;
  const float u1s = u0 + (sx + sw) / fw * uscale, v1s = v0 + (sy + sh) / fh * vscale;
  const TDrawVertex corners[4] = {PlaceVertex(x0, y0, tx, ty, u0s, v0s), PlaceVertex(x1, y0, tx, ty, u1s, v0s),
                                  PlaceVertex(x1, y1, tx, ty, u1s, v1s), PlaceVertex(x0, y1, tx, ty, u0s, v1s)};
  PrepareDriver().DrawQuad(name, corners);
}

namespace {

void DrawFrameQuad(TImage* image, float x, float y, float w, float h, int frame) {
  if (!image) return;
  TGLImageFrame* texture = image->Frame(frame);
  if (!texture) return;
  const float x0 = -image->handle_x, y0 = -image->handle_y;
  texture->Draw(x0, y0, x0 + w, y0 + h, x, y, 0, 0, float(image->width), float(image->height), image->width,
                image->height);
}

}  // namespace

void DrawImage(TImage* image, float x, float y, int frame) {
  if (image) DrawFrameQuad(image, x, y, float(image->width), float(image->height), frame);
}

void DrawImageRect(TImage* image, float x, float y, float w, float h, int frame) {
  DrawFrameQuad(image, x, y, w, h, frame);
}

void DrawImageTiled(TImage* image, float x, float y, float w, float h, float startX, float startY, int frame) {
  if (!image) return;
  TGLImageFrame* texture = image->Frame(frame);
  if (!texture) return;
  const float x0 = -image->handle_x, y0 = -image->handle_y;
  // With uscale 1, a 32-pixel frame, w 96 and startX 8, u runs from -0.25 to 2.75: three frame
  // widths of repeats, shifted 8 pixels.
  texture->Draw(x0, y0, x0 + w, y0 + h, x, y, -startX, -startY, w, h, image->width, image->height);
}
