// What the replay runner's `state` says of the sound: the music that plays and every wave
// sound started since the last `state`, whichever component played it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "film/film_form.h"
#include "game/game_screen.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

std::string LastLine(const std::ostringstream& out) {
  std::string text = out.str();
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text.substr(text.rfind('\n') + 1);
}

TEST(ReplayMediaState, ShowsTheMusicPlayingAndTheSoundsOfBothWaveComponents) {
  fixture::GameFolder folder;
  folder.AddFindableObjectLevel(1, "bell.wav");
  folder.Dir().WriteFile("sound/d1.wav", fixture::ToneWav(200, 500));
  folder.WriteArchives();
  fixture::Game game(folder);
  game.Start();

  const std::string sound = folder.Path() + "/sound/";
  game.Do("state");
  EXPECT_NE(LastLine(game.out).find("\"music\":\"" + sound + "MENU.mp3\",\"sounds\":[],\"films\":[\"" + folder.Path() +
                                    "/Start_1.avi\"]"),
            std::string::npos)
      << LastLine(game.out);

  game.ShowLevel(1);
  game.Do("click 110 110");
  game::Form1->LMDWaveComp2.LoadFromFile(folder.Path() + "/sound/d1.wav");
  game::Form1->LMDWaveComp2.Play();
  game.Do("state");
  EXPECT_NE(LastLine(game.out).find("\"music\":\"" + sound + "Forest.mp3\",\"sounds\":[\"" + sound + "bell.wav\",\"" +
                                    sound + "d1.wav\"]"),
            std::string::npos)
      << LastLine(game.out);

  // The music plays on past its end (it starts again); the sounds are those since the last state.
  game.Do("wait " + std::to_string(fixture::kFixtureMusicMs + 500));
  game.Do("state");
  EXPECT_NE(LastLine(game.out).find("\"music\":\"" + sound + "Forest.mp3\",\"sounds\":[]"), std::string::npos)
      << LastLine(game.out);
}

// A script's lines are taken in the film's nested loop: `state` there sees the film form.
TEST(ReplayMediaState, ShowsTheFilmFormAndTheFilmsOpenedSinceTheLastState) {
  fixture::GameFolder folder;
  folder.WriteArchives();
  fixture::FilmSpec spec;
  spec.frames = 10;
  folder.Dir().WriteFile("Intro.avi", fixture::EncodeFilm(spec));
  fixture::Game game(folder);
  game.Start();
  game.session.App().Post([&] { film::PlayFilm(*game::Form1, folder.Path() + "\\intro.AVI"); });
  game.Do("state");
  EXPECT_NE(LastLine(game.out).find("\"visible\":[\"VidForm\",\"Form2\"]"), std::string::npos) << LastLine(game.out);
  EXPECT_NE(
      LastLine(game.out).find("\"films\":[\"" + folder.Path() + "/Start_1.avi\",\"" + folder.Path() + "/Intro.avi\"]"),
      std::string::npos)
      << LastLine(game.out);
  game.Do("wait 1000");
  game.Do("state");
  EXPECT_NE(LastLine(game.out).find("\"visible\":[\"Form2\"]"), std::string::npos) << LastLine(game.out);
  EXPECT_NE(LastLine(game.out).find("\"films\":[]"), std::string::npos) << LastLine(game.out);
}

}  // namespace
