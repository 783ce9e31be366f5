#pragma once
#include <string>

namespace platform {
class Form;
}

namespace film {

// Plays the film at `cp1251_path` on a borderless full-screen form owned by `owner` and
// returns once that form has closed: the film ended, or a click or a key stopped it.
// Messages keep being handled meanwhile, so timers tick during a film.
void PlayFilm(platform::Form& owner, const std::string& cp1251_path);

}  // namespace film
