#include "app/start_up_problem.h"

#include "app/startup.h"
#include "platform/forms/form.h"
#include "platform/loop/application.h"

namespace app {

void ShowStartUpProblem(platform::Backend& desktop, const std::string& utf8_problem) {
  platform::Application application(desktop);
  application.SetTitle(kApplicationTitle);
  // A bare black form under the box, the main form, so that closing the window ends it.
  application.CreateForm<platform::Form>("StartUpProblem").SetClientColor(platform::kBlack);
  application.ShowMainForm();
  application.Errors().Show(utf8_problem);
  application.RunUntil([&] { return !application.Errors().Showing(); });
}

}  // namespace app
