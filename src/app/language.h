// The language the game and its tools speak to their user.
#pragma once

namespace app {

// Takes the catalog of the first language the user reads that has one (the system's
// preferred languages), from the translations' folder beside the executable
// (`locale_from_executable`, one of korvelna_build's relations), for the rest of the run;
// English where none has. A catalog that is there but cannot be read is told on standard
// error as "program: ...", and the next language is looked for.
void SpeakTheUsersLanguage(const char* program, const char* locale_from_executable);

}  // namespace app
