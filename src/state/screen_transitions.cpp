/*
 * Seeds the random generator, draws an index into the list and sets that transition on the form.
 */
#include "state/screen_transitions.h"

#include "platform/forms/form.h"
#include "platform/system/random.h"

namespace state {

std::int32_t PickShowTransition(platform::Form& form, const platform::TransitionList& list) {
  platform::Randomize(form.App());
  const std::int32_t index = platform::Random(list.Count());
  form.SetShowTransition(list[index]);
  return index;
}

}  // namespace state
