#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/forms/cursor.h"
#include "platform/graphics/geometry.h"
#include "platform/sdl/letterbox_scaler.h"
#include "platform/sdl/pointer_sprite.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace platform {

class Picture;

// Puts the game's frames into one SDL window, scaled to the window's size with the aspect
// ratio kept, and hands the window system only the pixels that changed. The window's own
// pixels (SDL's window surface) take the changed rectangles where the window system offers
// them, as X11 does; elsewhere a renderer's texture takes them, and the renderer then draws
// the whole window, as renderers must. A pointer drawn over the frames is one more change: the
// pixels it covered are put back where it was, and it is drawn where it is now.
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
  // The cursor drawn over the frames where a pad or a finger put the pointer (none: not
  // drawn); it shows there with the next Present, Redraw or ShowPointer.
  void SetPointerImage(std::shared_ptr<const CursorImage> cursor) { pointer_.SetImage(std::move(cursor)); }
  void SetPointerAt(std::optional<Point> client_point) { pointer_.ShowAt(client_point); }
  bool PointerShowing() const { return pointer_.Showing(); }
  // Draws the pointer where it is now over the last frame, handing the window system only its
  // old and new places. False when that needs the frame: present it whole then.
  bool ShowPointer();
  // The size of the frames shown; the game's size until the first.
  Size PictureSize() const { return picture_size_; }
  // Whether frames go through a renderer rather than the window's own pixels.
  bool UsesRenderer() const { return renderer_ != nullptr; }

 private:
  // False where the window has no pixels of its own to draw in.
  bool ToWindowPixels(const Picture& frame, const std::vector<Rect>& changed);
  // Redraw (the whole window to the window system) or ShowPointer (the pointer's places).
  bool Refresh(bool whole_window);
  // Puts back the window's pixels that the pointer covered, noting the place in `updates`.
  void TakeAwayPointer(SDL_Surface* surface, std::vector<SDL_Rect>& updates);
  // Keeps the window's pixels beneath the pointer's place now and draws it there.
  void PutPointer(SDL_Surface* surface, std::vector<SDL_Rect>& updates);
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
  PointerSprite pointer_;
  Rect pointer_drawn_;                        // in the window's pixels; empty where it is not
  std::vector<std::uint32_t> under_pointer_;  // the pixels it covers there
};

}  // namespace platform
