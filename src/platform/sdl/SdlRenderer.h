#pragma once
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Renderer.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SdlContext.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
class SdlSprites;
class SdlText;

// The Renderer on SDL's 2D renderer, for the window and for offscreen
// pictures alike: the same code draws what a player sees and what a headless
// run saves as a screenshot.
//
// Coordinates are output pixels (drawable pixels on a HiDPI window). Rects
// are snapped to whole pixels edge by edge, so neighbouring widgets meet
// without gaps or overlaps and pictures are drawn pixel for pixel.
class SdlRenderer : public Renderer {
 public:
  struct FontFiles {
    std::filesystem::path regular, bold;
    static FontFiles DejaVuSans();  // the Debian fonts-dejavu-core files
  };
  struct CacheLimits {
    size_t sprites = 256;  // rasterised pictures, one per (name, pixel size)
    size_t spriteBytes = size_t{256} << 20;
    size_t textLines = 1024;  // rendered lines, one per (text, pixel size, bold)
    size_t textBytes = size_t{64} << 20;
  };
  struct CacheStats {
    size_t sprites = 0, spriteBytes = 0, spritesRasterised = 0, spriteEvictions = 0;
    size_t textLines = 0, textBytes = 0, textRendered = 0, textEvictions = 0;
  };

  // Draws into a width x height RGBA picture with SDL's software renderer.
  // Needs no display: SDL video is not started. Pictures come from
  // assetsDir/pictures. Null (with a log line) when it cannot be set up.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, std::filesystem::path assetsDir,
                                                FontFiles fonts = FontFiles::DejaVuSans());
  // Draws into the window. Where OpenGL would itself draw on the processor
  // (no direct rendering, as under Xvfb or a remote display) the frame is
  // drawn as the offscreen pictures are and only what changed is shown:
  // the GL driver would add its threads and tens of megabytes for nothing.
  // Otherwise SDL's accelerated renderer with vsync. SDL_RENDER_DRIVER
  // ("software", "opengl", ...) chooses by hand. Destroy it before the window.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, std::filesystem::path assetsDir,
                                                FontFiles fonts = FontFiles::DejaVuSans());
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Offscreen: a new size makes a new picture (and drops the caches).
  // Window: the size is the window's drawable size, whatever is passed.
  void BeginFrame(int width, int height, Color clear) override;
  void EndFrame() override;
  int width() const override { return width_; }
  int height() const override { return height_; }

  void FillRect(const PixelRect& rect, Color color) override;
  void DrawSprite(const SpriteDraw& draw) override;
  void DrawText(const TextRun& run) override;
  void DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
  void PushClip(const PixelRect& rect) override;
  void PopClip() override;

  std::optional<glm::vec2> SpriteSize(const std::string& sprite) override;
  float TextWidth(std::string_view utf8, float size, bool bold) override;
  LineMetrics Metrics(float size) override;

  // Between frames only: during a frame there is no finished frame to save.
  bool SaveScreenshot(const std::filesystem::path& file) override;
  bool SaveThumbnail(const std::filesystem::path& file, int width, int height) override;
  void MountPictures(const std::string& prefix, const std::filesystem::path& dir) override;

  void SetCacheLimits(const CacheLimits& limits);
  CacheStats cacheStats() const;

 private:
  // The last finished frame: `picture` points into it (or into `readBack`).
  SDL_Surface* FinishedFrame(const std::filesystem::path& file, std::shared_ptr<SDL_Surface>& readBack);
  using IntRect = PixelBox;

  SdlRenderer(std::filesystem::path assetsDir, FontFiles fonts);
  bool MakeOffscreen(int width, int height);
  bool MakeCaches();
  void DropOffscreen();
  void PrepareWindowFrame();
  bool MakeSoftwareWindow(SDL_Window* window);
  bool ResizeSoftwareWindow(int width, int height);
  void FinishSoftwareFrame();
  void Replay(const std::vector<PixelBox>& boxes);
  void Present(std::vector<PixelBox> boxes);
  PixelBox CurrentClip() const;
  void DoFillRect(const PixelRect& rect, Color color);
  void DoDrawSprite(const SpriteDraw& draw);
  void DoDrawText(const TextRun& run);
  void DoDrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices);
  void ApplyClip();
  bool ClippedAway() const;
  void DrawCut(SDL_Texture* texture, int textureW, int textureH, IntRect dst, const SpriteDraw& draw, float amount);
  void DrawRadial(SDL_Texture* texture, IntRect dst, const SpriteDraw& draw, float amount);
  // Offscreen: composites a picture drawn at its own size straight into the frame.
  bool BlendDirect(SDL_Surface* pixels, bool opaque, IntRect dst, const Color& color);

  // Declared first so that SDL_image and SDL_ttf outlive every texture and font.
  SdlContext context_;
  std::filesystem::path assetsDir_;
  // Folders of pictures outside the assets (the save slots' thumbnails), by
  // name prefix; mounted again on every picture cache made anew.
  std::vector<std::pair<std::string, std::filesystem::path>> mounts_;
  FontFiles fonts_;
  CacheLimits limits_;

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen picture
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;  // window: the frame is drawn here so it can be read back after it is shown
  std::unique_ptr<SdlSprites> sprites_;
  std::unique_ptr<SdlText> text_;
  // Set from an SDL event watch when the graphics device lost its textures.
  std::atomic<bool> texturesLost_{false};
  // Window drawn in software: the frame being drawn and the one on screen,
  // and whether the desktop lost what the window showed.
  std::unique_ptr<DrawList> drawing_, shown_;
  std::atomic<bool> exposed_{false};
  SDL_Surface* windowSurface_ = nullptr;  // the one last shown into

  int width_ = 0, height_ = 0;
  bool inFrame_ = false;
  std::vector<IntRect> clips_;
};
