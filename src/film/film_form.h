#pragma once
#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/panel.h"
#include "platform/media/media_player.h"

// The film form: a black borderless form of the screen's size on which one film plays.
namespace film {

class TVidForm : public platform::Form {
 public:
  explicit TVidForm(platform::Application& application);

  platform::Panel Panel1;  // fills the form, black, with its raised edge; the film shows inside
  // The hidden player, its display Panel1; released when the film is over.
  std::unique_ptr<platform::MediaPlayer> MediaPlayer1;

  void FormCreate() override;
  void FormPaint() override;
  void FormClick() override { Panel1Click(); }
  void FormKeyPress(char& key) override;
  void Panel1Click();
  void MediaPlayer1Notify();
};

// The one film form while a film plays, or none.
extern TVidForm* VidForm;

// Plays the film at `cp1251_path` on a borderless full-screen form owned by `owner` and
// returns once that form has closed: the film ended, or a click or a key stopped it.
// Messages keep being handled meanwhile, so timers tick during a film. A film that cannot
// be opened is reported (the player's device error with its text) and PlayFilm returns.
void PlayFilm(platform::Form& owner, const std::string& cp1251_path);

}  // namespace film
