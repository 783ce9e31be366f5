/*
 * Builds short one-shot sounds by layering synthesised voices on a Track at chosen times, gains
 * and pans, then encoding the result as WAV. Object sounds are picked by file name, while level
 * jingles are computed from the level number. Both seed their noise from that name or number, and
 * both finish with reverb, then normalising, then a fade, so the fade has the last word on how the
 * ends sound.
 */
#include "audio/sound_effects.h"

#include <cmath>
#include <stdexcept>

#include "audio/synth.h"
#include "formats/audio_files.h"
#include "rng.h"

namespace mkdemo {

namespace {

// The squared progress makes the glide start slowly: from 2600 to 4200 Hz the pitch is only 3000
// Hz at half time. Phase is summed sample by sample because the frequency changes, and the
// half-sine loudness brings both ends down to silence without a click.
std::vector<float> Chirp(double f0, double f1, double seconds) {
  std::size_t n = std::size_t(seconds * kSampleRate);
  std::vector<float> out(n);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate, k = t / seconds;
    phase += 2 * M_PI * (f0 + (f1 - f0) * k * k) / kSampleRate;
    out[i] = float(0.5 * std::sin(phase) * std::sin(M_PI * k));
  }
  return out;
}

// The reverb does not loop, so its tail lasts only as long as the track; the 0.05 s fade hides the
// cut.
LooseFile Finish(const std::string& name, Track& track, double peak, bool stereo) {
  track.Reverb(0.18, 0.7, false);
  track.Normalise(peak);
  track.FadeEnds(0.002, 0.05);
  return {"sound/" + name, EncodeWav(track, stereo)};
}

}  // namespace

LooseFile MakeObjectSound(const std::string& name) {
  Rng rng(SeedOf(name.c_str()));
  // Leaves room for the longest layer to end, with some space for reverb after it.
  Track t(1.3);
  if (name == "zvon.wav") {
    t.Add(BellTone(1318.5, 1.1, 3.5, 1.5), 0, 0.5, -0.2);
    t.Add(BellTone(1760.0, 1.0, 3.5, 1.5), 0.12, 0.45, 0.2);
  } else if (name == "monetka.wav") {
    // A modulator ratio that is not a whole number, here 2.76, puts the overtones off the harmonic
    // series and makes the tone metallic.
    t.Add(BellTone(2637.0, 0.5, 2.76, 3.0), 0, 0.5, 0);
    t.Add(BellTone(3136.0, 0.45, 2.76, 3.0), 0.09, 0.4, 0.1);
    t.Add(NoiseBurst(0.05, 3000, 9000, rng), 0, 0.2, 0);
  } else if (name == "shoroh.wav") {
    for (int i = 0; i < 5; ++i)
      t.Add(NoiseBurst(0.14, 800, 5000, rng), i * 0.07 + rng.Uniform(0, 0.03), 0.35, rng.Uniform(-0.4, 0.4));
  } else if (name == "steklo.wav") {
    t.Add(BellTone(2093.0, 0.9, 2.7, 0.6), 0, 0.5, 0);
    t.Add(BellTone(3520.0, 0.6, 1.5, 0.3), 0.02, 0.25, 0.2);
  } else if (name == "derevo.wav") {
    t.Add(Drum(260, 0.25, rng), 0, 0.6, -0.1);
    t.Add(Drum(320, 0.2, rng), 0.16, 0.45, 0.1);
  } else if (name == "metall.wav") {
    t.Add(BellTone(520, 0.9, 1.41, 4.0), 0, 0.5, 0);
    t.Add(NoiseBurst(0.08, 2000, 8000, rng), 0, 0.3, 0);
  } else if (name == "magiya.wav") {
    // The four bell notes enter 0.09 s apart while the rising sweep is still sounding.
    t.Add(Sweep(400, 1600, 0.8), 0, 0.25, 0);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) t.Add(BellTone(notes[i], 0.7, 2.0, 0.8), 0.1 + i * 0.09, 0.3, -0.45 + 0.3 * i);
  } else if (name == "ptica.wav") {
    for (int i = 0; i < 3; ++i) t.Add(Chirp(2600, 4200 - i * 300, 0.09), i * 0.13, 0.5, 0.2);
    t.Add(Chirp(3800, 2400, 0.16), 0.42, 0.45, 0.2);
  } else if (name == "kost.wav") {
    for (int i = 0; i < 6; ++i)
      t.Add(Drum(600 + i * 90, 0.06, rng), i * 0.05 + rng.Uniform(0, 0.02), 0.5, rng.Uniform(-0.3, 0.3));
  } else if (name == "bumaga.wav") {
    t.Add(NoiseBurst(0.25, 2500, 9000, rng), 0, 0.35, -0.2);
    t.Add(NoiseBurst(0.2, 2000, 7000, rng), 0.18, 0.3, 0.2);
  } else {
    // An unknown name stops here instead of yielding a silent file.
    throw std::logic_error("no sound " + name);
  }
  return Finish(name, t, 0.7, false);
}

// Expects levels 1 to 15: a level below 1 would index arp with a negative number, and one above 15
// would get no lead instrument.
LooseFile MakeLevelJingle(int level) {
  Rng rng(SeedOf("jingle", std::uint64_t(level)));
  const bool finale = level == 15;
  Track t(finale ? 9.5 : 3.0);
  const int theme = (level - 1) / 5;  // forest, lair, castle
  const int base = theme == 0 ? 67 : theme == 1 ? 62 : 60;
  // Runs through -4, -2, 0, 2, 4 semitones within a theme. Level 7 has theme 1 and shift -2, so
  // its base 62 becomes 60.
  const int shift = ((level - 1) % 5) * 2 - 4;  // each level of a theme a little different
  // A rising arpeggio to the major chord, then the chord held.
  const int arp[5][4] = {{0, 4, 7, 12}, {0, 7, 12, 16}, {-5, 0, 4, 7}, {0, 4, 12, 7}, {4, 7, 12, 16}};
  const int* pattern = arp[(level - 1) % 5];
  const double step = finale ? 0.22 : 0.13;
  for (int i = 0; i < 4; ++i) {
    double f = NoteFrequency(base + shift + pattern[i]);
    double at = i * step;
    if (theme == 0) t.Add(Flute(f * 2, step * 1.2, 0.004), at, 0.35, 0.2);
    if (theme == 1) t.Add(Brass(f, step * 1.3), at, 0.35, -0.1);
    if (theme == 2) t.Add(BellTone(f * 2, 1.0), at, 0.35, 0.1);
    t.Add(Pluck(f, 0.8, 0.7, rng), at, 0.2, -0.3);
  }
  // The chord enters right after the fourth arpeggio note, at 0.52 s, or 0.88 s in the finale.
  const double chord_at = 4 * step;
  const double hold = finale ? 5.5 : 1.6;
  for (int note : {0, 4, 7, 12}) {
    double f = NoteFrequency(base + shift + note);
    t.Add(theme == 1 || finale ? Brass(f, hold) : Pad(f, hold), chord_at, 0.22, -0.3 + note * 0.05);
    t.Add(BellTone(f * 2, hold), chord_at, 0.12, 0.3);
  }
  if (theme == 1 || finale) {
    Rng drum_rng(SeedOf("jingle drum", std::uint64_t(level)));
    t.Add(Drum(70, 1.0, drum_rng), chord_at, 0.6, 0);
  }
  if (finale) {
    // The game's end: a second, higher statement and a last chord ringing out.
    for (int i = 0; i < 4; ++i)
      t.Add(Brass(NoteFrequency(base + 12 + pattern[i]), 0.3), chord_at + 1.6 + i * 0.2, 0.3, 0.1);
    // The shift is left out here, so the last chord rests on 60 itself, while the first chord of
    // the finale stood on 64.
    for (int note : {0, 4, 7, 12, 16}) {
      t.Add(Brass(NoteFrequency(base + note), 3.5), chord_at + 2.6, 0.2, -0.2 + note * 0.03);
      t.Add(BellTone(NoteFrequency(base + 24 + note), 3.5), chord_at + 2.6, 0.1, 0.3);
    }
    // Sixteen growing strokes, the last at 2.5 s after chord_at, lead into the heavy stroke at 2.6
    // s that falls together with the last chord.
    Rng roll(SeedOf("finale roll"));
    for (int i = 0; i < 16; ++i) t.Add(Drum(90, 0.2, roll), chord_at + 1.6 + i * 0.06, 0.15 + i * 0.01, 0);
    t.Add(Drum(60, 1.5, roll), chord_at + 2.6, 0.7, 0);
  }
  Track& out = t;
  out.Reverb(0.3, 0.82, false);
  out.Normalise(0.8);
  out.FadeEnds(0.002, finale ? 1.5 : 0.4);
  return {"sound/d" + std::to_string(level) + ".wav", EncodeWav(out, true)};
}

}  // namespace mkdemo
