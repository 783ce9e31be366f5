/*
 * Composes looping pieces from small score tables and renders them to MP3 data. A score gives key,
 * tempo, one chord per bar and the instruments; MakeMusic seeds its random source from the piece's
 * name, writes a melody over the chords, then mixes melody and accompaniment into one Track.
 * Pitches stay scale degrees until a voice is synthesised, when Degree and NoteFrequency turn them
 * into hertz. Melody times are in beats until PlayTune converts them to seconds. The finishing
 * steps depend on their order: fold the tail, add reverb, set the level, fade the ends.
 */
#include "audio/music.h"

#include <cmath>
#include <stdexcept>

#include "audio/synth.h"
#include "formats/audio_files.h"
#include "rng.h"

namespace mkdemo {

namespace {

enum class Lead { Flute, Brass, Bell };
enum class Accompaniment { Harp, Waltz, Drums, Ostinato, Court };

// The scale must hold seven steps, because InChord and the octave moves in Phrase count in sevens.
// The number of chords must be a multiple of four, because Tune writes whole four-bar phrases and
// would otherwise run past the accompaniment.
struct PieceScore {
  const char* name;
  int tonic;               // MIDI note of the key's first degree, melody octave
  std::vector<int> scale;  // semitones above the tonic
  double bpm;
  int beats;                // per bar
  std::vector<int> chords;  // the root degree of each bar's chord; the piece loops over them
  Lead lead;
  Accompaniment accompaniment;
  double reverb;
};

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kPhrygian = {0, 1, 3, 5, 7, 8, 10};

// Each piece starts and ends on chord 0, so the last bar leads straight into the repeat. The Harp
// and Waltz pieces have three beats to the bar and the others four, which their accompaniments
// rely on.
const PieceScore kPieces[] = {
    {"MENU.mp3",
     62,
     kDorian,
     84,
     3,
     {0, 6, 5, 6, 0, 3, 4, 0, 2, 3, 6, 0, 5, 3, 4, 4, 0, 6, 3, 0},
     Lead::Flute,
     Accompaniment::Harp,
     0.35},
    {"Forest.mp3",
     67,
     kMajor,
     120,
     3,
     {0, 3, 4, 0, 5, 3, 4, 0, 0, 3, 4, 5, 3, 0, 4, 0, 5, 1, 4, 0, 3, 4, 4, 0},
     Lead::Flute,
     Accompaniment::Waltz,
     0.25},
    {"dragon1.mp3", 62, kMinor, 72, 4, {0, 5, 6, 0, 3, 0, 4, 0, 5, 3, 4, 0}, Lead::Brass, Accompaniment::Drums, 0.4},
    {"dragon2.mp3",
     64,
     kPhrygian,
     104,
     4,
     {0, 1, 0, 6, 0, 1, 5, 4, 0, 1, 0, 6, 3, 1, 4, 0},
     Lead::Brass,
     Accompaniment::Ostinato,
     0.3},
    {"zamok.mp3",
     60,
     kMajor,
     96,
     4,
     {0, 4, 5, 3, 0, 3, 4, 0, 5, 2, 3, 4, 0, 4, 3, 0},
     Lead::Bell,
     Accompaniment::Court,
     0.3},
};

// Turns a scale degree, which may be negative or beyond the scale, into a MIDI note. The octave is
// rounded down rather than towards zero, so the index stays inside the scale: with tonic 62 in
// kDorian, degree -2 gives octave -1 and index 5, hence 62 + 9 - 12 = 59.
int Degree(const PieceScore& p, int degree, int octave_shift = 0) {
  int n = int(p.scale.size());
  int oct = (degree >= 0 ? degree / n : -((-degree + n - 1) / n));
  int d = degree - oct * n;
  return p.tonic + p.scale[std::size_t(d)] + 12 * (oct + octave_shift);
}

// True for the root, third and fifth of the chord in whatever octave. The second modulo brings
// negative differences back into 0..6: degree -2 against root 5 is -7, which becomes 0, the root.
bool InChord(int degree, int root) {
  int d = ((degree - root) % 7 + 7) % 7;
  return d == 0 || d == 2 || d == 4;
}

// Phrase counts beats from its own first bar; Tune shifts them to the start of the piece.
struct Note {
  double beat, length;
  int degree;
};

// A four-bar phrase: chord tones on the strong beats, steps between them, and an ending on
// the chord's root so the phrase closes.
std::vector<Note> Phrase(const PieceScore& p, std::size_t first_bar, Rng& rng, int start_degree) {
  // Each rhythm adds up to exactly one bar. The last entry, a single held note, is reserved for
  // the closing bar of a phrase, so a new rhythm goes in before it.
  static const std::vector<std::vector<double>> kRhythms3 = {{1, 1, 1}, {2, 1}, {1, 0.5, 0.5, 1}, {1.5, 0.5, 1}, {3}};
  static const std::vector<std::vector<double>> kRhythms4 = {
      {1, 1, 2}, {2, 1, 1}, {1, 0.5, 0.5, 2}, {1.5, 0.5, 1, 1}, {4}};
  const auto& rhythms = p.beats == 3 ? kRhythms3 : kRhythms4;
  std::vector<Note> notes;
  int degree = start_degree;
  for (std::size_t bar = 0; bar < 4; ++bar) {
    int root = p.chords[(first_bar + bar) % p.chords.size()];
    const auto& rhythm = bar == 3 ? rhythms.back() : rhythms[std::size_t(rng.Int(0, int(rhythms.size()) - 2))];
    double beat = double(bar * std::size_t(p.beats));
    for (std::size_t k = 0; k < rhythm.size(); ++k) {
      bool strong = k == 0;
      if (bar == 3) {
        // Land on the chord's root nearest to where the tune is.
        int target = root;
        while (target < degree - 3) target += 7;
        while (target > degree + 3) target -= 7;
        // Any seven neighbouring degrees contain the root once, so the loops settle within three
        // of the current degree. From degree 6 with root 0, the target becomes 7 rather than 0.
        degree = target;
      } else {
        // A step of zero is replaced by one up or down, so the walk keeps moving.
        int step = rng.Int(-2, 2);
        if (step == 0) step = rng.Chance(0.5) ? 1 : -1;
        degree += step;
        // Only the first note of a bar is pulled towards the chord, down from above 4 and up
        // otherwise: degree 5 over root 0 moves to 4. The limit on tries ends the loop even if no
        // chord tone has been met.
        if (strong)
          for (int tries = 0; tries < 3 && !InChord(degree, root); ++tries) degree += degree > 4 ? -1 : 1;
      }
      // Keeps the melody within a singable span and stops the random walk from drifting away over
      // the bars.
      degree = std::max(-2, std::min(9, degree));
      notes.push_back({beat, rhythm[k], degree});
      beat += rhythm[k];
    }
  }
  return notes;
}

// The tune: phrases A A' B A'' ..., where A' repeats A with a new ending.
std::vector<Note> Tune(const PieceScore& p, Rng& phrase_rng) {
  const std::size_t bars = p.chords.size();
  std::vector<Note> tune;
  std::vector<Note> a = Phrase(p, 0, phrase_rng, 2);
  for (std::size_t start = 0; start < bars; start += 4) {
    std::size_t index = start / 4;
    std::vector<Note> phrase;
    // Of every four phrases the third is fresh material starting higher, on degree 4; the others
    // reuse the opening phrase.
    if (index % 4 == 2) {
      phrase = Phrase(p, start, phrase_rng, 4);
    } else {
      phrase = a;
      if (index % 4 != 0) {
        // Only degrees are borrowed, by position in the list, and only for the last two bars. The
        // rhythm remains that of the opening phrase, and the index is capped because the two
        // phrases can differ in note count.
        std::vector<Note> ending = Phrase(p, start, phrase_rng, a[a.size() / 2].degree);
        for (Note& n : phrase)
          if (n.beat >= 2 * p.beats)
            n.degree = ending[std::min(ending.size() - 1, std::size_t(&n - phrase.data()))].degree;
      }
      // The tune follows this phrase's chords at its strong beats.
      for (Note& n : phrase) {
        // The whole part of the beat divided by the bar length gives the bar: beat 7.5 in
        // three-beat time is 7 / 3 = 2, the third bar of the phrase.
        int root = p.chords[(start + std::size_t(n.beat) / std::size_t(p.beats)) % bars];
        if (std::fmod(n.beat, p.beats) == 0 && !InChord(n.degree, root)) n.degree += 1;
      }
    }
    for (Note n : phrase) {
      n.beat += double(start * std::size_t(p.beats));
      tune.push_back(n);
    }
  }
  // The last note resolves to the tonic, which leads back into the first bar.
  if (!tune.empty()) tune.back().degree = 0;
  return tune;
}

void PlayTune(Track& track, const PieceScore& p, const std::vector<Note>& tune, double beat_s) {
  for (const Note& n : tune) {
    // Sounding 95 percent of the written length leaves a small gap, so repeated notes stay
    // distinct.
    double start = n.beat * beat_s, dur = n.length * beat_s * 0.95;
    double f = NoteFrequency(Degree(p, n.degree));
    switch (p.lead) {
      case Lead::Flute:
        track.Add(Flute(f, dur, 0.006), start, 0.30, 0.15);
        break;
      case Lead::Brass:
        track.Add(Brass(f, dur), start, 0.26, -0.1);
        break;
      case Lead::Bell:
        // The bell rings at least 1.2 s however short the note is; the quiet flute beneath it
        // carries the true length.
        track.Add(BellTone(f, std::max(dur, 1.2), 2.0, 1.2), start, 0.26, 0.1);
        track.Add(Flute(f, dur, 0.004), start, 0.12, 0.1);
        break;
    }
  }
}

// One bar of the accompaniment, starting at t0 seconds, on the chord of `root`.
struct Bar {
  std::size_t index;
  int root;
  double t0, beat_s;
};

void Harp(Track& track, const PieceScore& p, const Bar& bar, const int chord[4], Rng& pluck_rng) {
  for (int k = 0; k < p.beats * 2; ++k) {
    // Climbs the chord and comes back: indices 0, 1, 2, 3, 2, 1 over six half beats. This needs a
    // three-beat bar, since k = 7 would give index -1.
    int d = chord[k < 4 ? k : 6 - k];
    track.Add(Pluck(NoteFrequency(Degree(p, d, -1)), 1.6, 0.55, pluck_rng), bar.t0 + k * bar.beat_s / 2, 0.22,
              -0.3 + 0.1 * k);
  }
  track.Add(Pad(NoteFrequency(Degree(p, bar.root, -2)), p.beats * bar.beat_s), bar.t0, 0.10, 0);
}

void Waltz(Track& track, const PieceScore& p, const Bar& bar, const int chord[4], Rng& pluck_rng) {
  track.Add(Bass(NoteFrequency(Degree(p, bar.root, -2)), bar.beat_s * 0.9), bar.t0, 0.35, 0);
  for (int k = 1; k < 3; ++k)
    for (int c = 0; c < 3; ++c)
      track.Add(Pluck(NoteFrequency(Degree(p, chord[c], -1)), 0.5, 0.7, pluck_rng), bar.t0 + k * bar.beat_s, 0.12,
                -0.2 + 0.2 * c);
}

void Drums(Track& track, const PieceScore& p, const Bar& bar) {
  const double t0 = bar.t0, beat_s = bar.beat_s;
  track.Add(Pad(NoteFrequency(Degree(p, bar.root, -2)), p.beats * beat_s), t0, 0.16, -0.2);
  track.Add(Pad(NoteFrequency(Degree(p, bar.root + 4, -2)), p.beats * beat_s), t0, 0.10, 0.2);
  track.Add(Bass(NoteFrequency(Degree(p, bar.root, -3)), p.beats * beat_s), t0, 0.4, 0);
  // Seeding from the bar number makes the drum noise of a bar independent of what was played
  // before it.
  Rng drum_rng(SeedOf("drum", bar.index));
  track.Add(Drum(70, 0.8, drum_rng), t0, 0.5, 0);
  track.Add(Drum(70, 0.8, drum_rng), t0 + 2.5 * beat_s, 0.35, 0);
  track.Add(Drum(110, 0.4, drum_rng), t0 + 3 * beat_s, 0.25, 0.3);
}

void Ostinato(Track& track, const PieceScore& p, const Bar& bar) {
  const double t0 = bar.t0, beat_s = bar.beat_s;
  // Half-beat pulses on the root, with each fourth one raised by a scale step.
  for (int k = 0; k < p.beats * 2; ++k)
    track.Add(Bass(NoteFrequency(Degree(p, k % 4 == 3 ? bar.root + 1 : bar.root, -2)), beat_s * 0.45),
              t0 + k * beat_s / 2, 0.28, 0);
  track.Add(Pad(NoteFrequency(Degree(p, bar.root + 2, -1)), p.beats * beat_s), t0, 0.08, 0.3);
  Rng drum_rng(SeedOf("tom", bar.index));
  for (int k = 0; k < p.beats; ++k) track.Add(Drum(k % 2 ? 120 : 80, 0.3, drum_rng), t0 + k * beat_s, 0.2, 0);
  track.Add(NoiseBurst(0.12, 3000, 9000, drum_rng), t0 + 1.5 * beat_s, 0.1, 0.4);
  track.Add(NoiseBurst(0.12, 3000, 9000, drum_rng), t0 + 3.5 * beat_s, 0.1, 0.4);
}

void Court(Track& track, const PieceScore& p, const Bar& bar, const int chord[4], Rng& pluck_rng) {
  const double t0 = bar.t0, beat_s = bar.beat_s;
  for (int k = 0; k < p.beats * 2; ++k) {
    // Steps of three modulo four visit the chord as 0, 3, 2, 1: root, octave, fifth, third.
    int d = chord[(k * 3) % 4];
    track.Add(Pluck(NoteFrequency(Degree(p, d, -1)), 0.6, 0.85, pluck_rng), t0 + k * beat_s / 2, 0.16, -0.4 + 0.1 * k);
  }
  track.Add(Bass(NoteFrequency(Degree(p, bar.root, -2)), beat_s * 1.8), t0, 0.3, 0);
  track.Add(Bass(NoteFrequency(Degree(p, bar.root + 4, -2)), beat_s * 1.8), t0 + 2 * beat_s, 0.25, 0);
  track.Add(Brass(NoteFrequency(Degree(p, bar.root, -1)), p.beats * beat_s), t0, 0.07, 0.3);
}

// The accompaniment, bar by bar.
void Accompany(Track& track, const PieceScore& p, double beat_s, Rng& pluck_rng) {
  for (std::size_t index = 0; index < p.chords.size(); ++index) {
    const Bar bar{index, p.chords[index], double(index) * p.beats * beat_s, beat_s};
    // Offsets are scale degrees, not semitones, so the chord turns major or minor according to the
    // scale.
    const int chord[] = {bar.root, bar.root + 2, bar.root + 4, bar.root + 7};
    switch (p.accompaniment) {
      case Accompaniment::Harp:
        Harp(track, p, bar, chord, pluck_rng);
        break;
      case Accompaniment::Waltz:
        Waltz(track, p, bar, chord, pluck_rng);
        break;
      case Accompaniment::Drums:
        Drums(track, p, bar);
        break;
      case Accompaniment::Ostinato:
        Ostinato(track, p, bar);
        break;
      case Accompaniment::Court:
        Court(track, p, bar, chord, pluck_rng);
        break;
    }
  }
}

}  // namespace

std::vector<std::string> MusicNames() {
  std::vector<std::string> names;
  for (const PieceScore& p : kPieces) names.push_back(p.name);
  return names;
}

LooseFile MakeMusic(const std::string& name) {
  const PieceScore* score = nullptr;
  for (const PieceScore& p : kPieces)
    if (name == p.name) score = &p;
  if (!score) throw std::logic_error("no piece " + name);
  const PieceScore& p = *score;
  Rng rng(SeedOf(p.name));
  const double beat_s = 60.0 / p.bpm;
  const double length = double(p.chords.size()) * p.beats * beat_s;
  // Four spare seconds let the last notes ring beyond the loop point before they are folded back.
  Track track(length + 4.0);

  // Tune and plucks draw from separate forks, so changing the number of draws in one leaves the
  // other as it was.
  Rng phrase_rng = rng.Fork(1);
  PlayTune(track, p, Tune(p, phrase_rng), beat_s);
  Rng pluck_rng = rng.Fork(2);
  Accompany(track, p, beat_s, pluck_rng);

  const std::size_t loop_frames = std::size_t(length * kSampleRate);
  // Ringing notes are added onto the opening, and the track is cut to the loop length. This comes
  // before the reverb, which has to circulate over the final loop.
  track.FoldTailInto(loop_frames);
  track.Reverb(p.reverb, 0.84, true);
  track.Normalise(0.8);
  // The loop already joins up; these few milliseconds keep a player that leaves a small
  // gap at the seam from clicking.
  track.FadeEnds(0.012, 0.012);
  return {std::string("sound/") + p.name, EncodeMp3(track)};
}

}  // namespace mkdemo
