#include "archive/archive_reader.h"
#include "game/entry_pictures.h"
#include "game/game_screen.h"
#include "game/screen_layout.h"
#include "platform/loop/application.h"
#include "state/game_state.h"

namespace game {
void TForm1::FormMouseMove(int x, int y) {
  GameMouseX = x;
  GameMouseY = y;
}

void TForm1::FormClick() {
  if (FadeStep != 0 || AnimFrame != 0 || (ScrollFrame >= 1 && ScrollFrame <= 14)) return;
  if (ScrollClick()) return;
  // Off the mask nothing can be found, whatever number a description gave its colour.
  if (!SceneMask.Contains(GameMouseX, GameMouseY)) return;
  const platform::TColor c = SceneMask.Pixel(GameMouseX, GameMouseY);
  if (c == platform::kWhite) return;
  for (std::int32_t i = 0; i < ObjectCount; ++i)
    if (LevelObjects[i].MaskColor == c) Anima(i);
}

void TForm1::Anima(std::int32_t index) {
  TObgektTupe& object = LevelObjects[index];
  if (object.Found) return;
  CaptionStep = 0;
  slovo.SetEnabled(true);
  AnimDir = 1;
  AnimObject = index;
  AnimFrame = 0;
  object.Found = true;
  if (object.SoundFile != "none") {
    // A sound that cannot be opened is reported, but the find itself goes on: the
    // object is found, so it must animate and count for the level's completion.
    try {
      LMDWaveComp1.LoadFromFile(state::InProgramDir(state::SoundFileName(object.SoundFile)));
      LMDWaveComp1.Play();
    } catch (const std::exception& e) {
      App().Errors().ReportOnce(e);
    }
  }
  DrawSvitok(true);
  // A missing frame is a find without that picture, as content may leave an object
  // unanimated. A frame that is there but broken is reported, once a level: a damaged archive
  // would otherwise speak up at every find. Either way the animation runs, since its last tick
  // is what completes the level.
  EntryPictures frames(*state::LevelArchive, state::kLevelArchiveName, EntryPictures::Missing::IsAllowed);
  for (int k = 0; k < kObjectFrameCount; ++k)
    frames.Load(ObjectFrameEntry(state::CurrentLevel, index, k), AnimFrames[k]);
  if (frames.Failed() && !FrameFailureReported) {
    FrameFailureReported = true;
    frames.Report(App());
  }
  AnimaTimer.SetEnabled(true);
}

void TForm1::AnimaTimerTimer() {
  AnimFrame += AnimDir;
  const TObgektTupe& object = LevelObjects[AnimObject];
  AnimFrames[AnimFrame].DrawSprite(BackBuffer, object.X, object.Y);
  DrawSvitok(false);
  if (AnimFrame == 5) AnimDir = -1;
  if (AnimFrame == 0) AnimaTimer.SetEnabled(false);
  LevelCompleteCheck();
}

void TForm1::slovoTimer() {
  const std::string& name = LevelObjects[AnimObject].DisplayName;
  // A nameless object has no caption to flash.
  if (name.empty()) {
    slovo.SetEnabled(false);
    return;
  }
  CaptionStep += 1;
  const platform::Font font =
      platform::Font::Points(platform::kGameDisplayFace, kCaptionPoints, kCaptionColors[CaptionStep - 1]);
  const std::string t = name.substr(0, name.size() - 1) + " ";
  const platform::Size extent = platform::Picture::TextExtent(t, font);
  const int x = (platform::kScreenWidth - extent.width) / 2;
  BackBuffer.TextOut(x, kCaptionTop, t, font);
  if (CaptionStep == 5) {
    slovo.SetEnabled(false);
    const platform::Rect caption{x, kCaptionTop, extent.width, extent.height};
    BackBuffer.CopyRect(caption, SceneBackground, caption);
  }
}

}  // namespace game
