#include "film/film_form.h"

namespace film {

// The film form arrives with its own subsystem; until then films are skipped.
void PlayFilm(platform::Form& /*owner*/, const std::string& /*cp1251_path*/) {}

}  // namespace film
