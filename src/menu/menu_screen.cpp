#include "menu/menu_screen.h"

#include "state/shell_steps.h"
#include "platform/application.h"

namespace menu {

TForm2* Form2 = nullptr;

TForm2::TForm2(platform::Application& application) : Form(application, "Form2") {
  SetClientColor(platform::kButtonFace);
  SetCursor(platform::CursorId::HandPoint);
}

void TForm2::FormCreate() { state::MenuCreationSteps(App()); }

void TForm2::FormClose() { state::MenuCloseSteps(App()); }

}  // namespace menu
