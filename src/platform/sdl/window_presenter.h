#pragma once
#include <optional>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/sdl/letterbox_scaler.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

class Picture;

// Puts the game's frames into one SDL window, scaled to the window's size with the aspect
// ratio kept, and hands the window system only the pixels that changed. The window's own
// pixels (SDL's window surface) take the changed rectangles where the window system offers
// them, as X11 does; elsewhere a renderer's texture takes them, and the renderer then draws
// the whole window, as renderers must.
class WindowPresenter {
 public:
  explicit WindowPresenter(SDL_Window* window) : window_(window) {}
  ~WindowPresenter();
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // `changed` is what differs from the frame presented before.
  void Present(const Picture& frame, const std::vector<Rect>& changed);
  // Shows the last frame again: the window was exposed, shown again or resized. False when
  // that needs the frame (a resized window's pixels are new): present it whole then.
  bool Redraw();
  // The size of the frames shown; the game's size until the first.
  Size PictureSize() const { return picture_size_; }
  // Whether frames go through a renderer rather than the window's own pixels.
  bool UsesRenderer() const { return renderer_ != nullptr; }

 private:
  // False where the window has no pixels of its own to draw in.
  bool ToWindowPixels(const Picture& frame, const std::vector<Rect>& changed);
  void ToRenderer(const Picture& frame, const std::vector<Rect>& changed, bool whole);
  void Render();
  // The window's pixels, made anew (all of them to be drawn) when SDL made them anew; null
  // where there are none.
  SDL_Surface* WindowPixels(bool& fresh);
  // The output rectangle that shows `area` of the frame.
  Rect OutputOf(const Rect& area) const;
  void DrawOutput(const Picture& frame, const Rect& target, SDL_Surface* surface) const;
  bool Unscaled() const;

  SDL_Window* window_;
  Size picture_size_{1024, 768};
  bool presented_ = false;
  bool window_pixels_failed_ = false;
  SDL_Surface* surface_ = nullptr;  // the window's pixels, while SDL keeps them
  std::optional<LetterboxScaler> scaler_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace platform
