/*
 * Draws frames through SDL's 2D renderer into an offscreen surface, into a window by way of a
 * target texture, or into a window shown from a surface drawn on the processor. BeginFrame deals
 * with size changes and lost textures, the draw calls follow, and EndFrame puts the result on
 * show. In the software window the draw calls record into a DrawList instead; EndFrame compares it
 * with the list last shown, replays the changed boxes through the same Do methods the other modes
 * call directly, and copies those boxes out. The sprite and text caches depend on renderer_, so
 * they are dropped or detached before it is destroyed.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/Debug.h"
#include "platform/RadialFan.h"
#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlSprites.h"
#include "platform/sdl/SdlText.h"

namespace {

// A raster larger than this on either side is drawn at this size and
// scaled; 4096 covers a full 4K window and keeps one texture under 64 MB.
constexpr int kLargestTexture = 4096;

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. The first test is written as a
// negated comparison because a comparison with NaN is false, which sends NaN to 0 as well.
Uint8 Channel(float c) {
  if (!(c > 0.0f)) return 0;  // also NaN
  if (c >= 1.0f) return 255;
  return static_cast<Uint8>(std::lround(c * 255.0f));
}

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. The clamp keeps the cast to int in
// range and leaves room to add or subtract two results without overflow; NaN and infinities become
// 0.
int Pixel(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -1.0e7f, 1.0e7f)));
}

// The colour and alpha mods stay on the texture after the copy, so whoever draws a cached texture
// has to set them again first.
void Tint(SDL_Texture* texture, const Color& color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

// SDL may call a watch on whichever thread adds the event, so it sets an atomic flag and nothing
// more; BeginFrame does the rebuilding. SDL ignores the value a watch returns.
int SDLCALL WatchDeviceReset(void* lost, SDL_Event* event) {
  if (event->type == SDL_RENDER_DEVICE_RESET) static_cast<std::atomic<bool>*>(lost)->store(true);
  return 0;
}

// Present takes this flag and then copies the whole frame instead of just the changed boxes.
int SDLCALL WatchExposed(void* exposed, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED) {
    static_cast<std::atomic<bool>*>(exposed)->store(true);
  }
  return 0;
}

// Whether Mesa's OpenGL on this X display would draw on the processor: the
// server offers no direct rendering (no DRI2 or DRI3), or software was asked
// for. Asked of the X server rather than by making a GL context, which would
// load the driver (and start its threads) just to find out.
bool GlDrawsInSoftware(SDL_Window* window) {
  const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
  // An empty value and "0" count as not asked for; any other text counts as yes.
  if (forced != nullptr && *forced != '\0' && std::string_view(forced) != "0") return true;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads the version to know which layout of the struct the caller has, so it
  // must be filled in before the call.
  SDL_VERSION(&info.version);
  // On a display that is not X11 the question cannot be put this way, and the answer is to try the
  // accelerated renderer.
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  // SDL loaded libX11 itself; the game does not link it.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  // RTLD_NOLOAD gives a handle only when the library is already in the process; null means there
  // is nothing to ask.
  if (x11 == nullptr) return false;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
  // Starts as true so that a missing XQueryExtension counts as hardware drawing rather than
  // forcing the software path.
  bool direct = true;
  if (query != nullptr) {
    int opcode = 0, event = 0, error = 0;
    Display* display = info.info.x11.display;
    // One of the two extensions is enough; DRI2 is asked for only when DRI3 is absent.
    direct = query(display, "DRI3", &opcode, &event, &error) != 0 || query(display, "DRI2", &opcode, &event, &error) != 0;
  }
  // A successful dlopen raises the library's reference count even with RTLD_NOLOAD, so it is given
  // back here. SDL's own reference keeps the library loaded.
  dlclose(x11);
  return !direct;
#else
  (void)window;
  return false;
#endif
}

// A driver named in SDL's hint wins over the probe: "software" in any letter case picks the
// software window, and any other name picks SDL_CreateRenderer even where OpenGL would draw on the
// processor.
bool DrawWindowInSoftware(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked != nullptr && *asked != '\0') return SDL_strcasecmp(asked, "software") == 0;
  return GlDrawsInSoftware(window);
}

SDL_Rect ToSdl(const PixelBox& b) { return {b.x, b.y, b.w, b.h}; }

// A window's caches hold a few frames' worth of pictures: a picture that
// zooms is drawn at a new size every frame, and hundreds of those sizes
// kept would be most of the game's memory.
SdlRenderer::CacheLimits WindowLimits(int width, int height) {
  SdlRenderer::CacheLimits limits;
  // Bytes in one frame at four per pixel. Both sides are widened to size_t before multiplying so a
  // large window cannot overflow an int.
  const size_t frame = static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1)) * 4;
  // Six frames' worth, but at least 24 MB. A 1920x1080 window has 8,294,400 bytes a frame and gets
  // 49,766,400; an 800x600 one would come to 11,520,000 and gets the floor of 25,165,824.
  limits.spriteBytes = std::max(size_t{24} << 20, frame * 6);
  limits.textBytes = size_t{4} << 20;
  return limits;
}

}  // namespace

// ---------------------------------------------------------------------------
// Making one

SdlRenderer::FontFiles SdlRenderer::FontFiles::DejaVuSans() {
  const std::filesystem::path dir = "/usr/share/fonts/truetype/dejavu";
  return {dir / "DejaVuSans.ttf", dir / "DejaVuSans-Bold.ttf"};
}

// Starts the SDL libraries and keeps the paths, but makes no renderer. Offscreen and ForWindow
// check context_.ok() and do the rest, since a constructor cannot return null.
SdlRenderer::SdlRenderer(std::filesystem::path assetsDir, FontFiles fonts)
    : context_(SdlContext::Images | SdlContext::Text), assetsDir_(std::move(assetsDir)), fonts_(std::move(fonts)) {}

// The order matters: the watches hold pointers to members, so they go first; the caches and frame_
// hold textures of renderer_, so they go before DropOffscreen destroys it. The window itself is
// not destroyed here and has to outlive this object.
SdlRenderer::~SdlRenderer() {
  if (window_ != nullptr) SDL_DelEventWatch(WatchDeviceReset, &texturesLost_);
  // In an accelerated window this watch was not added, and SDL then finds nothing to remove.
  if (window_ != nullptr) SDL_DelEventWatch(WatchExposed, &exposed_);
  text_.reset();
  sprites_.reset();
  if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  DropOffscreen();
}

// Returns null, with the reason logged here or in MakeOffscreen, when SDL cannot start or the size
// has no pixels. A half-made renderer is cleaned up by its destructor.
std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, std::filesystem::path assetsDir,
                                                    FontFiles fonts) {
  std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(std::move(assetsDir), std::move(fonts)));
  if (!renderer->context_.ok()) {
    Debug::LogError("offscreen renderer: " + renderer->context_.error());
    return nullptr;
  }
  if (!renderer->MakeOffscreen(width, height)) return nullptr;
  return renderer;
}

// Decides between the two kinds of window before any SDL renderer exists, because creating an
// accelerated one would already load the GL driver.
std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, std::filesystem::path assetsDir,
                                                    FontFiles fonts) {
  std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(std::move(assetsDir), std::move(fonts)));
  if (!renderer->context_.ok()) {
    Debug::LogError("window renderer: " + renderer->context_.error());
    return nullptr;
  }
  {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    // Set before the caches exist; MakeCaches applies limits_ once it has made them.
    renderer->limits_ = WindowLimits(w, h);
  }
  if (DrawWindowInSoftware(window)) {
    if (!renderer->MakeSoftwareWindow(window)) return nullptr;
    return renderer;
  }
  constexpr Uint32 kWanted = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
  // The index -1 lets SDL take the first driver that supports all of these flags.
  renderer->renderer_ = SDL_CreateRenderer(window, -1, kWanted);
  if (renderer->renderer_ == nullptr) {
    Debug::Log(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    // This fallback is SDL's own software renderer on the window. drawing_ stays null, so frames
    // still go through frame_ and SDL_RenderPresent, not through the recorded lists.
    renderer->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer->renderer_ == nullptr) {
    Debug::LogError(std::string("cannot draw into the window: ") + SDL_GetError());
    return nullptr;
  }
  // Set only once a renderer exists. The destructor takes a set window_ as the sign that there are
  // watches to remove, so a failure in MakeCaches below is still undone fully.
  renderer->window_ = window;
  SDL_AddEventWatch(WatchDeviceReset, &renderer->texturesLost_);
  SDL_GetRendererOutputSize(renderer->renderer_, &renderer->width_, &renderer->height_);
  if (!renderer->MakeCaches()) return nullptr;
  return renderer;
}

// Builds an offscreen frame of the window's size plus two draw lists. A set drawing_ is what marks
// this mode: BeginFrame, EndFrame and the draw calls test it to record instead of draw.
bool SdlRenderer::MakeSoftwareWindow(SDL_Window* window) {
  // SDL would otherwise make a GL context to decide how to show the window's
  // pixels, loading the very driver this path avoids.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  // MakeOffscreen refuses a size of zero, which a window may have at this moment, so at least one
  // pixel is asked for; BeginFrame corrects the size later.
  if (!MakeOffscreen(std::max(w, 1), std::max(h, 1))) return false;
  window_ = window;
  // drawing_ receives the frame being recorded and shown_ keeps the one surface_ already holds.
  // FinishSoftwareFrame swaps them.
  drawing_ = std::make_unique<DrawList>();
  shown_ = std::make_unique<DrawList>();
  SDL_AddEventWatch(WatchDeviceReset, &texturesLost_);
  SDL_AddEventWatch(WatchExposed, &exposed_);
  Debug::Log("drawing the window in software (OpenGL here would too)");
  return true;
}

// On failure renderer_ is null and width_ and height_ keep their old values, so the next
// BeginFrame still sees a different size and tries again.
bool SdlRenderer::ResizeSoftwareWindow(int width, int height) {
  // A new frame needs a new software renderer, and textures belong to the
  // old one; the pictures read and the fonts opened are kept.
  sprites_->SetRenderer(nullptr);
  text_->SetRenderer(nullptr);
  DropOffscreen();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Covers both failures: DropOffscreen left renderer_ null, and it stays so when the surface
  // could not be made.
  if (renderer_ == nullptr) {
    Debug::LogError(std::string("window frame: ") + SDL_GetError());
    DropOffscreen();
    return false;
  }
  width_ = width;
  height_ = height;
  sprites_->SetRenderer(renderer_);
  text_->SetRenderer(renderer_);
  // The byte limits follow the window's size, so a larger window gets a larger picture cache.
  SetCacheLimits(WindowLimits(width, height));
  return true;
}

// Used for a first start and for a new offscreen size. The caches must already be gone in the
// second case, because MakeCaches replaces them and the old renderer has been destroyed.
bool SdlRenderer::MakeOffscreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("offscreen renderer: size " + std::to_string(width) + "x" + std::to_string(height) +
                    " has no pixels");
    return false;
  }
  // ARGB8888 rather than byte-order RGBA: SDL's software blitters are tuned
  // for it and blend into it about twice as fast. The PNG writer converts.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    Debug::LogError(std::string("offscreen renderer: ") + SDL_GetError());
    DropOffscreen();
    return false;
  }
  width_ = width;
  height_ = height;
  return MakeCaches();
}

// The renderer goes first because it draws into the surface, which SDL_CreateSoftwareRenderer does
// not take over. In an accelerated window surface_ is null and this just destroys the renderer.
// Both pointers are nulled, so calling it twice does no harm.
void SdlRenderer::DropOffscreen() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

// Builds both caches for the current renderer_ from what the object remembers: mounts_, fonts_ and
// limits_. That is why mounted folders and limits survive a device reset or an offscreen resize.
bool SdlRenderer::MakeCaches() {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // Takes the smaller of our own limit and the driver's. A driver that allows 16384 still gives
  // 4096, one that allows 2048 gives 2048, and a reported 0 means no limit.
  int largest = kLargestTexture;
  if (info.max_texture_width > 0) largest = std::min(largest, info.max_texture_width);
  if (info.max_texture_height > 0) largest = std::min(largest, info.max_texture_height);
  sprites_ = std::make_unique<SdlSprites>(renderer_, assetsDir_ / "pictures", largest);
  // BlendDirect reads a picture's pixels on the processor, and it does so only when there is a
  // surface_ to write into.
  sprites_->KeepPixels(surface_ != nullptr);
  for (const auto& [prefix, dir] : mounts_) sprites_->Mount(prefix, dir);
  text_ = SdlText::Open(renderer_, {fonts_.regular, fonts_.bold});
  if (!text_) return false;
  SetCacheLimits(limits_);
  return true;
}

// ---------------------------------------------------------------------------
// Frames

void SdlRenderer::BeginFrame(int width, int height, Color clear) {
  // The width and height given count only offscreen; a window's frame takes the window's own size.
  // inFrame_ becomes true only at the end of a start that worked, so after an early return the
  // draw calls draw nothing when asserts are off.
  assert(!inFrame_ && "BeginFrame inside a frame: end each frame with EndFrame");
  // Reads and clears the flag in one step, so a reset that arrives during the rebuilding is kept
  // for the next frame.
  if (texturesLost_.exchange(false)) {
    // Every texture of the old device is gone; the caches make them again.
    Debug::Log("graphics device reset; redrawing pictures and text");
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    text_.reset();
    sprites_.reset();
    if (!MakeCaches()) return;
  }
  if (drawing_) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    // A window without pixels, such as a minimised one may report, keeps the old frame instead of
    // failing the resize.
    if ((w != width_ || h != height_) && w > 0 && h > 0 && !ResizeSoftwareWindow(w, h)) return;
    if (renderer_ == nullptr) return;
    clips_.clear();
    // Only the list is started afresh. surface_ keeps the pixels of the last frame, which Replay
    // relies on for everything outside the changed boxes.
    drawing_->Clear({0, 0, width_, height_}, clear);
    inFrame_ = true;
    return;
  }
  if (window_ != nullptr) {
    PrepareWindowFrame();
  } else if ((width != width_ || height != height_) && width > 0 && height > 0) {
    // The caches' textures belong to the renderer that DropOffscreen is about to destroy, so they
    // go first. MakeOffscreen then makes new ones.
    text_.reset();
    sprites_.reset();
    DropOffscreen();
    if (!MakeOffscreen(width, height)) return;
  }
  // text_ is the last thing MakeCaches makes, so a null here means an earlier rebuild did not
  // finish.
  if (renderer_ == nullptr || !text_) return;
  clips_.clear();
  // SDL keeps its clip between frames, so one left over from the last frame would cut this one.
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  inFrame_ = true;
}

// Frames are drawn into frame_ rather than the window because the window's contents cannot be
// relied on after a present, while frame_ stays readable for screenshots.
void SdlRenderer::PrepareWindowFrame() {
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  int w = 0, h = 0;
  if (frame_ != nullptr) SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
  // With no frame texture yet, w and h are still 0 and one is made; otherwise it is remade only
  // when the output size has changed.
  if (frame_ == nullptr || w != width_ || h != height_) {
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    // Without a frame texture the frame goes straight to the window; only
    // screenshots are lost.
    if (frame_ == nullptr) Debug::LogWarning(std::string("window screenshots unavailable: ") + SDL_GetError());
  }
  // A null frame_ makes the window itself the target.
  SDL_SetRenderTarget(renderer_, frame_);
}

// Ends the frame in one of three ways: replay and copy for the software window, a flush for
// offscreen, a copy of frame_ and a present for the accelerated window.
void SdlRenderer::EndFrame() {
  assert(inFrame_ && "EndFrame without BeginFrame");
  if (!inFrame_) return;
  assert(clips_.empty() && "a PushClip in this frame has no PopClip");
  clips_.clear();
  // From here on FinishedFrame accepts a request for the picture.
  inFrame_ = false;
  if (drawing_) {
    FinishSoftwareFrame();
    return;
  }
  if (window_ == nullptr) {
    // SDL queues draw commands; the flush makes sure surface_ holds the finished pixels once
    // EndFrame returns.
    SDL_RenderFlush(renderer_);
    return;
  }
  if (frame_ != nullptr) {
    // The target has to be the window again before the copy, or frame_ would be drawn into itself.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The frame replaces what the window holds; with blending on, translucent pixels in it would
    // mix with the old contents.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

// Replay reads drawing_, so it comes before the swap. After the swap shown_ describes what
// surface_ holds, and BeginFrame clears the older list for reuse. Present runs even when nothing
// changed, because an uncovered window still needs its pixels.
void SdlRenderer::FinishSoftwareFrame() {
  const std::vector<PixelBox> changed = drawing_->ChangedSince(*shown_);
  if (!changed.empty()) Replay(changed);
  std::swap(drawing_, shown_);
  Present(changed);
}

void SdlRenderer::Replay(const std::vector<PixelBox>& boxes) {
  for (const PixelBox& box : boxes) {
    // Every command that reaches into the box is drawn again, in order,
    // clipped to it: the box ends up exactly as a whole frame would have it.
    clips_.assign(1, box);
    ApplyClip();
    const SDL_Color c = ToSdl(drawing_->clear());
    // The clear colour overwrites; blended, a translucent one would let the old frame show
    // through.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect all = ToSdl(box);
    SDL_RenderFillRect(renderer_, &all);
    for (const DrawList::Command& command : drawing_->commands()) {
      const PixelBox clip = command.clip.Intersect(box);
      // Skips commands that cannot touch the box. With a box of {0,0,100,100} and a recorded clip
      // of {50,50,100,100} the clip left is {50,50,50,50}, and bounds of {0,0,40,40} miss it. The
      // recorded bounds must therefore cover every pixel a command can change, or stale pixels
      // remain.
      if (clip.Intersect(command.bounds).empty()) continue;
      // clips_ has to change along with SDL's clip, because BlendDirect and ClippedAway read the
      // stack. SDL is told only when the clip differs from the last one.
      if (!(clips_.back() == clip)) {
        clips_.back() = clip;
        ApplyClip();
      }
      // Calls the Do methods, since the public draw calls would record into drawing_ again.
      std::visit(
          [&](const auto& draw) {
            using T = std::decay_t<decltype(draw)>;
            if constexpr (std::is_same_v<T, DrawList::Fill>) DoFillRect(draw.rect, draw.color);
            if constexpr (std::is_same_v<T, SpriteDraw>) DoDrawSprite(draw);
            if constexpr (std::is_same_v<T, TextRun>) DoDrawText(draw);
            if constexpr (std::is_same_v<T, DrawList::Triangles>) DoDrawTriangles(draw.vertices, draw.indices);
          },
          command.draw);
    }
  }
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Present reads the pixels of surface_ directly, so nothing may still be waiting in SDL's queue.
  SDL_RenderFlush(renderer_);
}

void SdlRenderer::Present(std::vector<PixelBox> boxes) {
  // The surface belongs to the window and SDL makes a new one after a resize, so it is fetched for
  // every frame and not freed here.
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (shown == nullptr) {
    static bool logged = false;
    if (!logged) Debug::LogWarning(std::string("cannot show the frame in the window: ") + SDL_GetError());
    logged = true;
    // Leaves before exposed_ is read, so a pending request for a full copy is kept for the next
    // frame.
    return;
  }
  // A new window surface (after a resize) or an uncovered window needs all of it.
  if (exposed_.exchange(false) || shown != windowSurface_) boxes = {{0, 0, width_, height_}};
  windowSurface_ = shown;
  // The window may have changed size since BeginFrame, so only the part both share is copied: a
  // frame of 800x600 and a window surface of 1024x500 share 800x500.
  const PixelBox both = PixelBox{0, 0, width_, height_}.Intersect({0, 0, shown->w, shown->h});
  std::vector<SDL_Rect> rects;
  // ARGB8888 and the usual XRGB window pixels share one layout: rows are copied.
  const bool sameLayout = (shown->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                           shown->format->format == SDL_PIXELFORMAT_RGB888) &&
                          !SDL_MUSTLOCK(shown);
  // Used by SDL_BlitSurface below, which would otherwise blend by the frame's alpha instead of
  // copying.
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  for (const PixelBox& box : boxes) {
    const PixelBox b = box.Intersect(both);
    if (b.empty()) continue;
    SDL_Rect r = ToSdl(b);
    if (sameLayout) {
      for (int y = b.y; y < b.y + b.h; ++y) {
        // Rows are stepped by each surface's own pitch, which may be more than the width times 4.
        // With a pitch of 3200, a box at x 10, y 2 starts at byte 2 * 3200 + 40 = 6440.
        std::memcpy(static_cast<Uint8*>(shown->pixels) + y * shown->pitch + b.x * 4,
                    static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + b.x * 4,
                    static_cast<size_t>(b.w) * 4);
      }
    } else {
      // SDL_BlitSurface writes the clipped result back into the target rect, so it gets a copy and
      // r stays as it was for the update list.
      SDL_Rect to = r;
      SDL_BlitSurface(surface_, &r, shown, &to);
    }
    rects.push_back(r);
  }
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

PixelBox SdlRenderer::CurrentClip() const { return clips_.empty() ? PixelBox{0, 0, width_, height_} : clips_.back(); }

// ---------------------------------------------------------------------------
// Drawing

namespace {

SDL_Rect Snap(const PixelRect& r) {
  const int x0 = Pixel(r.x), y0 = Pixel(r.y);
  return {x0, y0, std::max(0, Pixel(r.x + r.w) - x0), std::max(0, Pixel(r.y + r.h) - y0)};
}

}  // namespace

void SdlRenderer::FillRect(const PixelRect& rect, Color color) {
  assert(inFrame_ && "draw between BeginFrame and EndFrame");
  if (drawing_ && inFrame_) {
    const SDL_Rect r = Snap(rect);
    // A colour that rounds to zero alpha would change no pixel, so it is left out of the list and
    // out of the comparison.
    if (ToSdl(color).a > 0) drawing_->Add(DrawList::Fill{rect, color}, CurrentClip(), {r.x, r.y, r.w, r.h});
    return;
  }
  if (inFrame_) DoFillRect(rect, color);
}

void SdlRenderer::DoFillRect(const PixelRect& rect, Color color) {
  const SDL_Rect dst = Snap(rect);
  const SDL_Color c = ToSdl(color);
  if (dst.w == 0 || dst.h == 0 || c.a == 0 || ClippedAway()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &dst);
}

// Returns true when the picture needs no more drawing, including when the clip hides it, and false
// when the caller must draw it through SDL.
bool SdlRenderer::BlendDirect(SDL_Surface* pixels, bool opaque, IntRect dst, const Color& color) {
  // Offscreen, a picture drawn at its own size is composited by our own
  // blender straight into the frame; everything else goes through SDL.
  if (surface_ == nullptr || pixels == nullptr || pixels->w != dst.w || pixels->h != dst.h) return false;
  if (surface_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface_) || SDL_MUSTLOCK(pixels)) {
    return false;
  }
  const IntRect clip = clips_.empty() ? IntRect{0, 0, width_, height_} : clips_.back();
  const int x0 = std::max({dst.x, clip.x, 0}), y0 = std::max({dst.y, clip.y, 0});
  const int x1 = std::min({dst.x + dst.w, clip.x + clip.w, surface_->w});
  const int y1 = std::min({dst.y + dst.h, clip.y + clip.h, surface_->h});
  // Nothing is visible, so it counts as done; false would send the caller to SDL for no pixels.
  if (x1 <= x0 || y1 <= y0) return true;
  SDL_RenderFlush(renderer_);  // what SDL queued before must be under this picture
  const SDL_Color c = ToSdl(color);
  // The pointers below step by whole pixels of four bytes, so the pitches are turned from bytes
  // into pixels.
  const int srcPitch = pixels->pitch / 4, dstPitch = surface_->pitch / 4;
  // Skips the part of the picture that the clip or the frame's edge cuts off: a picture placed at
  // x -5 with x0 at 0 is read from its column 5.
  const auto* src = static_cast<const std::uint32_t*>(pixels->pixels) + (y0 - dst.y) * srcPitch + (x0 - dst.x);
  auto* out = static_cast<std::uint32_t*>(surface_->pixels) + y0 * dstPitch + x0;
  const PixelTint tint{c.r, c.g, c.b, c.a};
  // The cheapest way that fits is taken: a plain row copy for an opaque, untinted picture, tinting
  // alone when nothing beneath can show, and a full blend for the rest.
  if (opaque && tint.white()) {
    for (int y = y0; y < y1; ++y) std::memcpy(out + (y - y0) * dstPitch, src + (y - y0) * srcPitch, (x1 - x0) * 4u);
  } else if (opaque && tint.a == 255) {
    TintOpaqueArgb(src, srcPitch, out, dstPitch, x1 - x0, y1 - y0, tint);
  } else {
    BlendArgb(src, srcPitch, out, dstPitch, x1 - x0, y1 - y0, tint);
  }
  return true;
}

namespace {

// A filled picture ignores its angle, so fills and turns are never combined.
bool Turns(const SpriteDraw& draw) { return !draw.filled && draw.angle != 0.0f; }

// The pixels a turned picture can touch: the circle through its corners.
PixelBox Turned(const SDL_Rect& r, const SpriteDraw& draw) {
  if (!Turns(draw)) return {r.x, r.y, r.w, r.h};
  // Half the diagonal. A 30x40 picture at (100,100) has a radius of 25 and its centre at
  // (115,120), so the box starts at (90,95) and is 52 on a side. The 2 added to the side make up
  // for rounding the start down and leave a margin for the edge pixels.
  const float radius = 0.5f * std::sqrt(static_cast<float>(r.w) * r.w + static_cast<float>(r.h) * r.h);
  const float cx = static_cast<float>(r.x) + 0.5f * static_cast<float>(r.w);
  const float cy = static_cast<float>(r.y) + 0.5f * static_cast<float>(r.h);
  const int x0 = static_cast<int>(std::floor(cx - radius)), y0 = static_cast<int>(std::floor(cy - radius));
  const int side = static_cast<int>(std::ceil(2.0f * radius)) + 2;
  return {x0, y0, side, side};
}

// The null centre means SDL turns about the middle of dst, the same point Turned draws its circle
// around; the two must agree for the recorded bounds to hold.
void DrawTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& dst, const SpriteDraw& draw) {
  if (texture == nullptr) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Tint(texture, draw.color);
  SDL_RenderCopyEx(renderer, texture, nullptr, &dst, draw.angle, nullptr,
                   draw.flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace

// While recording, no picture is looked up; that waits for Replay, and only for draws that reach a
// changed box.
void SdlRenderer::DrawSprite(const SpriteDraw& draw) {
  assert(inFrame_ && "draw between BeginFrame and EndFrame");
  if (drawing_ && inFrame_) {
    const SDL_Rect r = Snap(draw.rect);
    drawing_->Add(draw, CurrentClip(), Turned(r, draw));
    return;
  }
  if (inFrame_) DoDrawSprite(draw);
}


// Tries the ways of drawing in order: turned, blended straight into the surface, copied whole
// through SDL, and last the partial fills.
void SdlRenderer::DoDrawSprite(const SpriteDraw& draw) {
  const SDL_Rect dst = Snap(draw.rect);
  const float amount = draw.filled ? std::clamp(draw.fillAmount, 0.0f, 1.0f) : 1.0f;
  // The negated test also stops a NaN fill amount, which std::clamp passes through unchanged.
  if (dst.w == 0 || dst.h == 0 || !(amount > 0.0f) || ClippedAway()) return;
  const SdlSprites::Texture* picture = sprites_->Find(draw.sprite, dst.w, dst.h);
  if (picture == nullptr) return;
  if (Turns(draw)) {
    DrawTurned(renderer_, sprites_->TextureOf(*picture), dst, draw);
    return;
  }
  // BlendDirect can neither flip nor cut. The texture is asked for only after it declines.
  if (amount >= 1.0f && !draw.flipY && BlendDirect(picture->pixels.get(), picture->opaque, {dst.x, dst.y, dst.w, dst.h}, draw.color)) {
    return;
  }
  SDL_Texture* texture = sprites_->TextureOf(*picture);
  if (texture == nullptr) return;
  // An opaque picture at full alpha hides what is beneath it, so SDL can copy it without blending.
  // The alpha is tested after rounding, so 0.999 counts as full.
  const bool copy = picture->opaque && ToSdl(draw.color).a == 255;
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (amount >= 1.0f) {
    Tint(texture, draw.color);
    if (draw.flipY) {
      SDL_RenderCopyEx(renderer_, texture, nullptr, &dst, 0.0, nullptr, SDL_FLIP_VERTICAL);
    } else {
      SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    }
    return;
  }
  const IntRect rect{dst.x, dst.y, dst.w, dst.h};
  // Straight cuts are plain copies tinted through the texture; the radial fill carries its tint on
  // the vertices instead.
  switch (draw.fillMethod) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical:
      Tint(texture, draw.color);
      DrawCut(texture, picture->width, picture->height, rect, draw, amount);
      break;
    case FillMethod::Radial360: DrawRadial(texture, rect, draw, amount); break;
  }
}

void SdlRenderer::DrawText(const TextRun& run) {
  assert(inFrame_ && "draw between BeginFrame and EndFrame");
  if (drawing_ && inFrame_) {
    if (run.text.empty() || Channel(run.color.a) == 0) return;
    // The line is rendered already while recording, because its bounds come from its own width and
    // height.
    const SdlText::Line* line = text_->Render(run.text, SdlText::PixelSize(run.size), run.bold);
    if (line != nullptr) drawing_->Add(run, CurrentClip(), {Pixel(run.x), Pixel(run.y), line->width, line->height});
    return;
  }
  if (inFrame_) DoDrawText(run);
}

void SdlRenderer::DoDrawText(const TextRun& run) {
  if (run.text.empty() || Channel(run.color.a) == 0 || ClippedAway()) return;
  const SdlText::Line* line = text_->Render(run.text, SdlText::PixelSize(run.size), run.bold);
  if (line == nullptr) return;
  // The line is drawn at its own size, never scaled: TextWidth promises
  // exactly this width.
  const SDL_Rect dst{Pixel(run.x), Pixel(run.y), line->width, line->height};
  // The colour is not part of the request to Render, so it is put on here at drawing time.
  Tint(line->texture.get(), run.color);
  SDL_RenderCopy(renderer_, line->texture.get(), nullptr, &dst);
}

void SdlRenderer::DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  assert(inFrame_ && "draw between BeginFrame and EndFrame");
  assert(indices.size() % 3 == 0 && "DrawTriangles takes three indices per triangle");
  assert(std::all_of(indices.begin(), indices.end(),
                     [&](int i) { return i >= 0 && static_cast<size_t>(i) < vertices.size(); }) &&
         "a triangle index points past the vertices");
  if (!inFrame_) return;
  if (drawing_) {
    if (indices.size() < 3 || vertices.empty()) return;
    // Starts with low above high, so the first vertex sets both. All vertices count, even ones no
    // index uses, which can only make the box larger.
    glm::vec2 low(1e7f), high(-1e7f);
    for (const Vertex& v : vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    // Rounds outwards and adds a pixel to cover the edges: x from 1.5 to 7.2 gives a start of 1
    // and a width of 8 - 1 + 1 = 8.
    const int x0 = Pixel(std::floor(low.x)), y0 = Pixel(std::floor(low.y));
    drawing_->Add(DrawList::Triangles{vertices, indices}, CurrentClip(),
                  {x0, y0, Pixel(std::ceil(high.x)) - x0 + 1, Pixel(std::ceil(high.y)) - y0 + 1});
    return;
  }
  DoDrawTriangles(vertices, indices);
}

// Without a texture, SDL_RenderGeometry blends by the renderer's draw blend mode, so that is set
// here and not on a texture.
void SdlRenderer::DoDrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  if (indices.size() < 3 || ClippedAway()) return;
  std::vector<SDL_Vertex> corners(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    corners[i].position = {vertices[i].position.x, vertices[i].position.y};
    corners[i].color = ToSdl(vertices[i].color);
    corners[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Drops an incomplete last triangle when asserts are off: 8 indices draw 6.
  const int count = static_cast<int>(indices.size() - indices.size() % 3);
  if (SDL_RenderGeometry(renderer_, nullptr, corners.data(), static_cast<int>(corners.size()), indices.data(),
                         count) != 0) {
    // Logged once per run, since the same failure would probably return every frame.
    static bool logged = false;
    if (!logged) Debug::LogWarning(std::string("cannot draw triangles: ") + SDL_GetError());
    logged = true;
  }
}

// ---------------------------------------------------------------------------
// Filled images

void SdlRenderer::DrawCut(SDL_Texture* texture, int textureW, int textureH, IntRect dst, const SpriteDraw& draw,
                          float amount) {
  const bool horizontal = draw.fillMethod == FillMethod::Horizontal;
  // Origin 1 is the right (horizontal) or the top (vertical) edge; in pixel
  // rows the top is the low end, so "from the far end" means right or bottom.
  const bool fromFarEnd = horizontal ? draw.fillOrigin == 1 : draw.fillOrigin != 1;
  const int full = horizontal ? dst.w : dst.h;
  const int textureFull = horizontal ? textureW : textureH;
  // Whole pixels along the filled axis: a quarter of a rect 200 wide shows 50. A sliver that
  // rounds to 0 is not drawn.
  const int shown = Pixel(full * amount);
  if (shown <= 0) return;
  // The picture is usually rasterised at the rect's size, so the cut is the
  // same number of pixels on both sides; a PNG cuts proportionally.
  const int textureShown = textureFull == full ? shown
                                               : std::clamp(Pixel(textureFull * static_cast<float>(shown) / full),
                                                            1, textureFull);
  SDL_Rect src{0, 0, textureW, textureH};
  SDL_Rect out{dst.x, dst.y, dst.w, dst.h};
  // References to the start and size along the filled axis let the code below serve both
  // directions; the other axis keeps its full extent.
  int& srcStart = horizontal ? src.x : src.y;
  int& srcSize = horizontal ? src.w : src.h;
  int& outStart = horizontal ? out.x : out.y;
  int& outSize = horizontal ? out.w : out.h;
  // Source and target both move to the far end. With a rect at x 10, 200 wide and showing 50, the
  // output starts at 160; a texture 64 wide shows 16 columns from column 48.
  if (fromFarEnd) {
    srcStart = textureFull - textureShown;
    outStart += full - shown;
  }
  srcSize = textureShown;
  outSize = shown;
  SDL_RenderCopy(renderer_, texture, &src, &out);
}

void SdlRenderer::DrawRadial(SDL_Texture* texture, IntRect dst, const SpriteDraw& draw, float amount) {
  // RadialFan fills these two with the corners and indices of the part to show, already tinted,
  // and SDL draws them as textured triangles.
  std::vector<Vertex> fan;
  std::vector<int> indices;
  RadialFan({static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
             static_cast<float>(dst.h)},
            draw.fillOrigin, amount, draw.fillClockwise, draw.color, fan, indices);
  std::vector<SDL_Vertex> corners(fan.size());
  for (size_t i = 0; i < fan.size(); ++i) {
    corners[i] = {{fan[i].position.x, fan[i].position.y}, ToSdl(fan[i].color), {fan[i].uv.x, fan[i].uv.y}};
  }
  // The tint rides on the vertex colours; a colour mod on top would apply it twice.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  // Alpha follows the same rule: half alpha given both ways would come out as a quarter.
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, corners.data(), static_cast<int>(corners.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

// ---------------------------------------------------------------------------
// Clipping

void SdlRenderer::PushClip(const PixelRect& rect) {
  const SDL_Rect r = Snap(rect);
  // Each entry is cut to the one below it, so a nested clip can only shrink. Inside {0,0,100,100},
  // a rect at 80,80 of size 50 becomes {80,80,20,20}; one wholly outside gets size 0.
  const IntRect below = clips_.empty() ? IntRect{0, 0, width_, height_} : clips_.back();
  const int x0 = std::max(r.x, below.x), y0 = std::max(r.y, below.y);
  const int x1 = std::min(r.x + r.w, below.x + below.w), y1 = std::min(r.y + r.h, below.y + below.h);
  clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
  ApplyClip();
}

void SdlRenderer::PopClip() {
  assert(!clips_.empty() && "PopClip without a matching PushClip");
  if (clips_.empty()) return;
  clips_.pop_back();
  // The entry now on top is already cut to those below it, so it can be used as it stands.
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  if (renderer_ == nullptr) return;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // An empty clip is not handed to SDL (it would read as "no clip" in some
  // back ends); drawing checks ClippedAway instead.
  if (ClippedAway()) return;
  const SDL_Rect r{clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h};
  SDL_RenderSetClipRect(renderer_, &r);
}

// With no clip pushed nothing is hidden. The Do methods have to ask this before drawing, because
// ApplyClip leaves SDL's earlier clip in force when the current one is empty.
bool SdlRenderer::ClippedAway() const {
  return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
}

// ---------------------------------------------------------------------------
// Measuring

std::optional<glm::vec2> SdlRenderer::SpriteSize(const std::string& sprite) {
  return sprites_ ? sprites_->Size(sprite) : std::nullopt;
}

// Uses the same PixelSize conversion as DoDrawText, so a measured width matches the line drawn.
// Gives 0 while there is no text cache.
float SdlRenderer::TextWidth(std::string_view utf8, float size, bool bold) {
  return text_ ? static_cast<float>(text_->Width(utf8, SdlText::PixelSize(size), bold)) : 0.0f;
}

LineMetrics SdlRenderer::Metrics(float size) {
  return text_ ? text_->Metrics(SdlText::PixelSize(size)) : LineMetrics{};
}

// ---------------------------------------------------------------------------
// Screenshots

SDL_Surface* SdlRenderer::FinishedFrame(const std::filesystem::path& file, std::shared_ptr<SDL_Surface>& readBack) {
  // The pointer returned is borrowed: it is either surface_ itself or the surface held by
  // readBack, so readBack must live as long as the caller uses the picture.
  if (inFrame_) {
    Debug::LogWarning("screenshot " + file.string() + " asked for during a frame; take it after EndFrame");
    return nullptr;
  }
  if (renderer_ == nullptr) return nullptr;
  SDL_Surface* picture = surface_;
  // Only an accelerated window needs reading back; a software window has surface_ and takes the
  // same way as offscreen.
  if (window_ != nullptr && surface_ == nullptr) {
    if (frame_ == nullptr) {
      Debug::LogWarning("screenshot " + file.string() + ": no finished frame to read back");
      return nullptr;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
    // If the surface cannot be made readBack stays empty, and the -1 below sends it down the same
    // error path as a failed read.
    readBack.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SdlSurfaceDeleter{});
    // SDL reads from the current target, so frame_ is made the target for the read and the window
    // is put back afterwards, also when reading failed.
    SDL_SetRenderTarget(renderer_, frame_);
    const int rc = readBack ? SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, readBack->pixels,
                                                   readBack->pitch)
                            : -1;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (rc != 0) {
      Debug::LogWarning("screenshot " + file.string() + ": " + SDL_GetError());
      return nullptr;
    }
    picture = readBack.get();
  } else {
    SDL_RenderFlush(renderer_);
  }
  return picture;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
  std::shared_ptr<SDL_Surface> readBack;
  SDL_Surface* picture = FinishedFrame(file, readBack);
  if (!picture) return false;
  std::string error;
  if (!PngFile::Save(picture, file, error)) {
    Debug::LogWarning("screenshot " + file.string() + ": " + error);
    return false;
  }
  return true;
}

bool SdlRenderer::SaveThumbnail(const std::filesystem::path& file, int width, int height) {
  if (width < 1 || height < 1) return false;
  std::shared_ptr<SDL_Surface> readBack;
  SDL_Surface* picture = FinishedFrame(file, readBack);
  if (!picture) return false;
  SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // SDL_SoftStretchLinear needs both surfaces in the same 32-bit format. source is also null when
  // small could not be made, so one test of source covers both.
  SurfacePtr source(small ? SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  // The frame's middle in the thumbnail's shape: the arcade's tall frame is
  // cut to its centre band instead of being squashed flat.
  SDL_Rect middle{0, 0, source ? source->w : 0, source ? source->h : 0};
  // A 160x90 thumbnail of a 720x1280 frame has shape 1.78, so the frame is the taller one: 720 /
  // 1.78 gives 405 rows, starting at (1280 - 405) / 2 = 437.
  const double shape = static_cast<double>(width) / height;
  if (middle.h > 0 && static_cast<double>(middle.w) / middle.h < shape) {
    middle.h = std::max(1, static_cast<int>(std::lround(middle.w / shape)));
    middle.y = (source->h - middle.h) / 2;
  } else if (middle.h > 0) {
    // The frame is wider than the thumbnail, so its sides are cut: 1920x1080 into a square keeps
    // 1080 columns, starting at 420.
    middle.w = std::max(1, static_cast<int>(std::lround(middle.h * shape)));
    middle.x = (source->w - middle.w) / 2;
  }
  // Linear, not nearest: a picture a quarter the size must still read.
  if (!source || SDL_SoftStretchLinear(source.get(), &middle, small.get(), nullptr) != 0) {
    Debug::LogWarning("thumbnail " + file.string() + ": " + SDL_GetError());
    return false;
  }
  std::string error;
  if (!PngFile::Save(small.get(), file, error)) {
    Debug::LogWarning("thumbnail " + file.string() + ": " + error);
    return false;
  }
  return true;
}

void SdlRenderer::MountPictures(const std::string& prefix, const std::filesystem::path& dir) {
  // Remembered as well as applied, so that MakeCaches can mount the folders again, in the same
  // order, on a new sprite cache.
  mounts_.emplace_back(prefix, dir);
  if (sprites_) sprites_->Mount(prefix, dir);
}

// ---------------------------------------------------------------------------
// Caches

void SdlRenderer::SetCacheLimits(const CacheLimits& limits) {
  // Kept for caches made later; those that exist now get the limits at once.
  limits_ = limits;
  if (sprites_) sprites_->SetLimits({limits.sprites, limits.spriteBytes});
  if (text_) text_->SetLimits({limits.textLines, limits.textBytes});
}

// A cache that does not exist leaves its fields at the defaults of CacheStats.
SdlRenderer::CacheStats SdlRenderer::cacheStats() const {
  CacheStats stats;
  if (sprites_) {
    const SdlSprites::Stats s = sprites_->stats();
    stats.sprites = s.entries;
    stats.spriteBytes = s.bytes;
    stats.spritesRasterised = s.rasterised;
    stats.spriteEvictions = s.evictions;
  }
  if (text_) {
    const SdlText::Stats t = text_->stats();
    stats.textLines = t.entries;
    stats.textBytes = t.bytes;
    stats.textRendered = t.rendered;
    stats.textEvictions = t.evictions;
  }
  return stats;
}
