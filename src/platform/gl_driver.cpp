// The OpenGL 1.x fixed-function driver: immediate-mode quads, lines and strips, with the
// blend mode, the bound texture and texturing remembered so that unchanged state costs nothing.
#include <SDL_opengl.h>

#include <algorithm>

#include "platform/image_flags.h"
#include "platform/render_driver.h"

namespace {

// A copy of the picture the size of the texture; the last column and row are repeated
// once beyond the picture so that filtering at its edge does not fade into black.
TPixmap PadToTexture(const TPixmap& rgba, int texWidth, int texHeight) {
  // Only a picture bigger than the texture the driver accepted is scaled to fit it; it then fills
  // the whole texture, without a repeated edge.
  if (rgba.width > texWidth || rgba.height > texHeight) return rgba.Resized(texWidth, texHeight);
  TPixmap out(texWidth, texHeight, kPixelRGBA8888);
  // The extra column and row are copied only where there is room. A 100x60 picture in a 128x64
  // texture copies 101x61 texels, with column 100 repeating column 99.
  const int copyW = std::min(rgba.width + 1, texWidth), copyH = std::min(rgba.height + 1, texHeight);
  for (int y = 0; y < copyH; ++y) {
    for (int x = 0; x < copyW; ++x) {
      out.WritePixel(x, y, rgba.ReadPixel(std::min(x, rgba.width - 1), std::min(y, rgba.height - 1)));
    }
  }
  return out;
}

bool SizeAccepted(int width, int height) {
  // The proxy target only asks whether the driver could allocate this size; it uploads nothing.
  glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  GLint got = 0;
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &got);
  // A refused size reports width 0.
  return got != 0;
}

void SetFiltering(int flags) {
  const bool filtered = flags & kFilteredImage, mipmapped = flags & kMipmappedImage;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
  GLint minFilter = filtered ? GL_LINEAR : GL_NEAREST;
  // Mipmapped filtering picks between levels too: linear between levels when filtered, the nearest
  // level when not.
  if (mipmapped) minFilter = filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  const GLint wrap = (flags & kRepeatedImage) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Upload(const TPixmap& level, int index) {
  // Rows are read as tightly packed, with no padding between them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               level.pixels.data());
}

bool OpaqueWhite(const TDrawVertex corners[4]) {
  for (int i = 0; i < 4; ++i) {
    // The AND of the four channels is 255 only when every one of them is 255.
    if ((corners[i].r & corners[i].g & corners[i].b & corners[i].a) != 255) return false;
  }
  return true;
}

void Emit(const TDrawVertex& v, bool textured) {
  glColor4ub(v.r, v.g, v.b, v.a);
  if (textured) glTexCoord2f(v.u, v.v);
  // glVertex2f takes the colour and texture coordinate set just before it, so these two calls come
  // first.
  glVertex2f(v.x, v.y);
}

class TGLDriver : public TRenderDriver {
 public:
  // height_ is kept to turn top-down y into OpenGL's bottom-up y in SetScissor and ReadPixels.
  TGLDriver(int width, int height) : height_(height) {
    Resize(width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_SCISSOR_TEST);
    glShadeModel(GL_SMOOTH);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  }

  bool Headless() const override { return false; }

  void Resize(int width, int height) override {
    height_ = height;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Top is 0 and bottom is height, so y grows downward from the top-left corner.
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }

  void SetBlend(int mode) override {
    // Unchanged modes cost nothing. blend_ starts at -1, so the first call always applies.
    if (mode == blend_) return;
    blend_ = mode;
    // Cleared on every change, then turned back on only for the mask mode.
    glDisable(GL_ALPHA_TEST);
    switch (mode) {
      case kBlendMask:
        glDisable(GL_BLEND);
        glEnable(GL_ALPHA_TEST);
        // Texels with alpha 0.5 or more are drawn opaque, and the rest are dropped.
        glAlphaFunc(GL_GEQUAL, 0.5f);
        break;
      case kBlendAlpha: Blend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
      case kBlendLight: Blend(GL_SRC_ALPHA, GL_ONE); break;
      // Multiplies what is already on screen by the source colour.
      case kBlendShade: Blend(GL_DST_COLOR, GL_ZERO); break;
      default: glDisable(GL_BLEND); break;
    }
  }

  void SetScissor(bool enabled, int x, int y, int w, int h) override {
    if (!enabled) {
      glDisable(GL_SCISSOR_TEST);
      return;
    }
    glEnable(GL_SCISSOR_TEST);
    // OpenGL's scissor origin is bottom-left: with height 480, y 10 and h 100, the box starts at
    // 370. Negative sizes become 0.
    glScissor(x, height_ - y - h, std::max(w, 0), std::max(h, 0));
  }

  void SetLineWidth(float width) override {
    if (width == lineWidth_) return;
    lineWidth_ = width;
    glLineWidth(width);
  }

  void Clear(int r, int g, int b) override {
    glClearColor(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void DrawQuad(unsigned texture, const TDrawVertex corners[4]) override {
    UseTexture(texture);
    // Replace is used only when all four corners are opaque white, since modulating by white
    // changes nothing.
    if (texture != 0) UseReplace(OpaqueWhite(corners));
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) Emit(corners[i], texture != 0);
    glEnd();
  }

  void DrawTriangleStrip(unsigned texture, const TDrawVertex* vertices, int count) override {
    UseTexture(texture);
    // A strip's vertex colours are always multiplied in.
    if (texture != 0) UseReplace(false);
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < count; ++i) Emit(vertices[i], texture != 0);
    glEnd();
  }

  void DrawPolygon(const TDrawVertex* vertices, int count) override {
    // Polygons, lines and points are drawn untextured.
    UseTexture(0);
    glBegin(GL_POLYGON);
    for (int i = 0; i < count; ++i) Emit(vertices[i], false);
    glEnd();
  }

  void DrawLine(const TDrawVertex& from, const TDrawVertex& to) override {
    UseTexture(0);
    glBegin(GL_LINES);
    Emit(from, false);
    Emit(to, false);
    glEnd();
  }

  void DrawPoint(const TDrawVertex& point) override {
    UseTexture(0);
    glBegin(GL_POINTS);
    Emit(point, false);
    glEnd();
  }

  TTextureInfo CreateTexture(const TPixmap& rgba, int flags) override {
    // Starts from powers of two and halves both sides until the driver accepts, stopping at 1x1. A
    // 300x200 picture asks for 512x256 and gets u1 = 300/512 ≈ 0.59. If that size is refused,
    // 256x128 follows, and the picture counts as shrunk.
    TTextureInfo info{0, NextPowerOfTwo(rgba.width), NextPowerOfTwo(rgba.height)};
    while (!SizeAccepted(info.width, info.height) && (info.width > 1 || info.height > 1)) {
      info.width = std::max(info.width / 2, 1);
      info.height = std::max(info.height / 2, 1);
    }
    const bool shrunk = info.width < rgba.width || info.height < rgba.height;
    info.u1 = shrunk ? 1.0f : float(rgba.width) / float(info.width);
    info.v1 = shrunk ? 1.0f : float(rgba.height) / float(info.height);
    glGenTextures(1, &info.name);
    // Paired with the decrement in DeleteTexture for TexturesAlive.
    ++textures_;
    // Filtering and upload act on the bound texture, so binding comes first.
    BindTexture(info.name);
    SetFiltering(flags);
    TPixmap level = PadToTexture(rgba, info.width, info.height);
    Upload(level, 0);
    // Each level halves the previous one down to 1x1, uploaded at the next level number.
    for (int index = 1; (flags & kMipmappedImage) && (level.width > 1 || level.height > 1); ++index) {
      level = level.Halved();
      Upload(level, index);
    }
    return info;
  }

  void DeleteTexture(unsigned name) override {
    if (name == 0) return;
    // Forgotten so that a new texture given the same name is bound again rather than skipped.
    if (bound_ == name) bound_ = 0;
    glDeleteTextures(1, &name);
    --textures_;
  }

  int TexturesAlive() const override { return textures_; }

  void SetTextureFiltering(unsigned name, int flags) override {
    if (name == 0) return;
    BindTexture(name);
    SetFiltering(flags);
  }

  TPixmap ReadPixels(int x, int y, int w, int h) override {
    TPixmap flipped(w, h, kPixelRGB888);
    // An empty size returns before any OpenGL call.
    if (flipped.width == 0 || flipped.height == 0) return flipped;
    TPixmap raw(w, h, kPixelRGB888);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, height_ - y - h, w, h, GL_RGB, GL_UNSIGNED_BYTE, raw.pixels.data());
    for (int row = 0; row < h; ++row) {
      // OpenGL returns rows bottom-up; copying them in reverse makes row 0 the top.
      std::copy_n(raw.Row(h - 1 - row), raw.pitch, flipped.Row(row));
    }
    return flipped;
  }

 private:
  void Blend(GLenum source, GLenum destination) {
    glEnable(GL_BLEND);
    glBlendFunc(source, destination);
  }

  // Every bind goes through here, keeping bound_ true to what OpenGL has bound.
  void BindTexture(unsigned name) {
    if (name == bound_) return;
    bound_ = name;
    glBindTexture(GL_TEXTURE_2D, name);
  }

  // GL_TEXTURE_2D is switched only on a change. Name 0 leaves the binding as it was.
  void UseTexture(unsigned name) {
    const int wanted = name != 0 ? 1 : 0;
    if (wanted != texturing_) {
      texturing_ = wanted;
      if (wanted) {
        glEnable(GL_TEXTURE_2D);
      } else {
        glDisable(GL_TEXTURE_2D);
      }
    }
    if (name != 0) BindTexture(name);
  }

  // An opaque white picture is drawn as it is: the texture replaces the colour instead of
  // being multiplied by it, the same pixels for less work on the software renderer.
  void UseReplace(bool replace) {
    if (replace == replace_) return;
    replace_ = replace;
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, replace ? GL_REPLACE : GL_MODULATE);
  }

  int height_;
  // Starts false, matching the GL_MODULATE set in the constructor.
  bool replace_ = false;
  int blend_ = -1;
  unsigned bound_ = 0;
  int textures_ = 0;
  // Starts 0, matching the constructor's glDisable(GL_TEXTURE_2D).
  int texturing_ = 0;
  float lineWidth_ = 1.0f;
};

}  // namespace

// The constructor issues OpenGL calls, so a context must be current when this is called.
std::unique_ptr<TRenderDriver> MakeGLDriver(int width, int height) { return std::make_unique<TGLDriver>(width, height); }
