#pragma once
#include "platform/form.h"

namespace menu {

// The menu screen, the main form: closing it ends the program.
class TForm2 : public platform::Form {
 public:
  explicit TForm2(platform::Application& application);

  void FormCreate() override;
  void FormClose() override;
};

extern TForm2* Form2;

}  // namespace menu
