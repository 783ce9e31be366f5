#include "film/film_form.h"

#include "platform/loop/application.h"
#include "platform/system/freed_memory.h"

namespace film {

TVidForm* VidForm = nullptr;

TVidForm::TVidForm(platform::Application& application)
    : Form(application, "VidForm"), Panel1(*this), MediaPlayer1(std::make_unique<platform::MediaPlayer>()) {
  SetClientColor(platform::kBlack);
  SetStayOnTop(true);
  Panel1.SetColor(platform::kBlack);
  MediaPlayer1->Display = &Panel1;
  MediaPlayer1->OnNotify = [this] { MediaPlayer1Notify(); };
}

void TVidForm::FormCreate() {
  // The client area is the screen's, 1024 x 768; the panel, aligned to it, fills it.
  Panel1.SetBounds(platform::kScreenRect);
}

void TVidForm::FormPaint() { Panel1.Paint(); }

void TVidForm::FormKeyPress(char& /*key*/) { Close(); }

void TVidForm::Panel1Click() { Close(); }

void TVidForm::MediaPlayer1Notify() {
  MediaPlayer1.reset();
  Close();
}

void PlayFilm(platform::Form& owner, const std::string& cp1251_path) {
  platform::Application& app = owner.App();
  auto form = std::make_unique<TVidForm>(app);
  struct Current {
    explicit Current(TVidForm* form) { VidForm = form; }
    ~Current() { VidForm = nullptr; }
  } current(form.get());

  form->FormCreate();
  form->Show();
  form->MediaPlayer1->FileName = cp1251_path;
  try {
    form->MediaPlayer1->Open();
  } catch (const platform::Exception& e) {
    // Without its film the form has nothing to show: it goes, and the caller goes on
    // (the menu lists its save slots, the ending returns to the menu).
    form->Hide();
    form.reset();
    app.Errors().Report(e);
    return;
  }
  form->MediaPlayer1->Play();
  TVidForm* shown = form.get();
  app.RunUntil([shown] { return !shown->Visible(); });
  form.reset();
  platform::ReturnFreedMemoryToSystem();
}

}  // namespace film
