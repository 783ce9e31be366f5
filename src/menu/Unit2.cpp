/*
 * A menu form that sets its own colour and cursor and leaves the work of creation and closing to
 * the application's steps.
 */
#include "menu/Unit2.h"

#include "app/startup.h"
#include "platform/application.h"

namespace menu {

TForm2* Form2 = nullptr;

TForm2::TForm2(platform::Application& application) : Form(application, "Form2") {
  SetClientColor(platform::kButtonFace);
  SetCursor(platform::CursorId::HandPoint);
}

void TForm2::FormCreate() { app::MenuCreationSteps(App()); }

void TForm2::FormClose() { app::MenuCloseSteps(App()); }

}  // namespace menu
