// The report's lines: add one here beside the benchmarks it compares; nothing else changes.
#include "ratio_goals.h"

// Supplies the fixed table that pairs each measured hot path with a reference and the limit their
// ratio is held to. The rows are plain data: the benchmarks are named by text alone, so the
// compiler can't notice a name that no longer matches a benchmark. Several rows share one
// reference, so renaming that benchmark means changing every row that names it. A row that gives
// no kind is judged by time, where a smaller ratio is better; the film row at the end is judged by
// rate, where a larger one is.
const std::vector<RatioGoal>& RatioGoals() {
  // Built on the first call and kept for later ones. Fields are filled by position, so swapping a
  // row's two benchmarks would turn its ratio upside down. With a goal of 1.2, a reference of 10
  // ms allows the hot path 12 ms; with the film row's 0.8, a reference rate of 500 asks for at
  // least 400.
  static const std::vector<RatioGoal> goals = {
      {"Level load (LoadLocac)", "BM_LevelLoad", "the work a load cannot skip", "BM_LevelLoadsUnskippableWork", 1.2},
      {"Archive Extract, 2.4 MB", "BM_ExtractLargeEntry", "plain buffered read", "BM_PlainBufferedRead", 1.5},
      {"Fade step over 24-bit bytes", "BM_DarkenStep24BitScreen", "memcpy 1024x768x3", "BM_Memcpy24BitScreen", 1.2},
      {"Fade step of the screen (GrafikUrovin)", "BM_GrafikUrovin", "memcpy of the same bytes", "BM_MemcpyFadeBytes",
       1.2},
      {"Opaque draw, full screen", "BM_OpaqueDrawScreen", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 1.5},
      {"Keyed sprite, full screen", "BM_KeyedSpriteScreen", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 1.5},
      {"Animation tick, scroll rolled up", "BM_AnimationTick/0", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Animation tick, list open", "BM_AnimationTick/15", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"List redraw, 20 names", "BM_ListRedraw", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 10},
      {"Menu creation, 231 pictures", "BM_MenuCreation", "SDL decoding them read from the archive",
       "BM_MenuPicturesReadAndDecodedBySdl", 1.3},
      {"Menu tick, a panel open", "BM_MenuTick", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, blend", "BM_TransitionFrame/blend", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, block", "BM_TransitionFrame/block", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, circle", "BM_TransitionFrame/circle", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, diagonal", "BM_TransitionFrame/diagonal", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, drip", "BM_TransitionFrame/drip", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, fuse", "BM_TransitionFrame/fuse", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, push", "BM_TransitionFrame/push", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, radial", "BM_TransitionFrame/radial", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, roll", "BM_TransitionFrame/roll", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Transition frame, waterfall", "BM_TransitionFrame/waterfall", "memcpy 1024x768x4", "BM_Memcpy32BitScreen", 3},
      {"Music player for a 40 s MP3 (TcmxMP3)", "BM_OpenMp3Player", "SDL_mixer decoding the MP3",
       "BM_SdlMixerDecodeWholeMp3", 0.05},
      {"dzcheck, the whole demo game", "BM_DzcheckDemoGame", "extracting every entry of both archives",
       "BM_ExtractEveryEntryOfBothArchives", 8},
      {"dzcheck command, the whole demo game", "BM_DzcheckCommand", "extracting every entry of both archives",
       "BM_ExtractEveryEntryOfBothArchives", 90},
      {"Film decode and conversion, 1024x768 MPEG-4", "BM_FilmDecodeAndConvert1024", "FFmpeg decoding alone",
       "BM_FfmpegDecodeFilm1024", 0.8, RatioGoal::Kind::RateAtLeast},
  };
  // The reference stays valid after the call because the table is static. A copy of the vector is
  // good too, since its text pointers lead to string literals.
  return goals;
}
