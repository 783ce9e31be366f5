/*
 * Generates instrument voices as mono float samples and mixes them into a stereo Track that also
 * does the finishing work. A voice function returns a buffer of the requested length with its
 * loudness already shaped; Track::Add then places it by time, gain and pan. Samples may exceed
 * full scale while mixing, so Normalise belongs after the last addition or reverb, with ToPcm16
 * clamping what remains. Steady tones use Oscillator, while tones whose pitch moves sum their
 * phase sample by sample, so that a frequency change bends the wave without a jump.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace mkdemo {

namespace {
constexpr double kTwoPi = 2 * M_PI;

// Attack, then an exponential fall; a short release at the very end avoids clicks.
double Envelope(double t, double seconds, double attack, double decay) {
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double d = decay > 0 ? std::exp(-t / decay) : 1.0;
  double r = std::min(1.0, (seconds - t) / 0.03);
  return a * d * std::max(0.0, r);
}
// A sine by rotation rather than a library call per sample: a pair (cos, sin) turned by a
// fixed angle each step, pulled back onto the unit circle now and then.
class Oscillator {
 public:
  // The frequency is fixed here, since the rotation per sample is worked out once. Read Sin and
  // Cos before Step to get the current sample.
  Oscillator(double freq, double phase = 0)
      : c_(std::cos(phase)),
        s_(std::sin(phase)),
        cw_(std::cos(kTwoPi * freq / kSampleRate)),
        sw_(std::sin(kTwoPi * freq / kSampleRate)) {}
  double Sin() const { return s_; }
  double Cos() const { return c_; }
  void Step() {
    double c = c_ * cw_ - s_ * sw_;
    s_ = s_ * cw_ + c_ * sw_;
    c_ = c;
    // Rounding errors slowly change the length of the pair, which would make the tone swell or
    // fade; dividing by the length restores it.
    if (++count_ % 4096 == 0) {
      double k = 1 / std::sqrt(c_ * c_ + s_ * s_);
      c_ *= k;
      s_ *= k;
    }
  }

 private:
  double c_, s_, cw_, sw_;
  unsigned count_ = 0;
};

// sin(h x) for h = 1..n from sin x and cos x, by the recurrence of multiple angles.
template <typename F>
void Harmonics(double sin_x, double cos_x, int n, F&& use) {
  // Starts from sin 0 = 0 and sin x, then applies sin((h+1)x) = 2 cos x sin(hx) - sin((h-1)x). The
  // callback is called with h rising from 1, an order that Brass needs for its running amplitude.
  double prev = 0, cur = sin_x;
  for (int h = 1; h <= n; ++h) {
    use(h, cur);
    double next = 2 * cos_x * cur - prev;
    prev = cur;
    cur = next;
  }
}

}  // namespace

// A negative start is moved to zero, and whatever runs past the end of the track is dropped.
void Track::Add(const std::vector<float>& voice, double start, double gain, double pan) {
  std::size_t at = std::size_t(std::max(0.0, start) * kSampleRate);
  // Constant-power panning: the squares of the two gains add up to gain squared, so loudness holds
  // as a voice moves. In the centre each side gets about 0.71 of the gain. Pan must lie in -1..1,
  // or a square root goes negative.
  double left = gain * std::sqrt(0.5 * (1 - pan)), right = gain * std::sqrt(0.5 * (1 + pan));
  for (std::size_t i = 0; i < voice.size() && at + i < frames_; ++i) {
    samples_[2 * (at + i)] += float(voice[i] * left);
    samples_[2 * (at + i) + 1] += float(voice[i] * right);
  }
}

// Sources lie at or beyond loop_frames and targets below it, so no folded sample is folded again.
// The modulo lets a tail longer than the loop wrap more than once. The loop length must not be
// zero.
void Track::FoldTailInto(std::size_t loop_frames) {
  for (std::size_t i = loop_frames; i < frames_; ++i) {
    std::size_t j = (i - loop_frames) % loop_frames;
    samples_[2 * j] += samples_[2 * i];
    samples_[2 * j + 1] += samples_[2 * i + 1];
  }
  Truncate(loop_frames);
}

// Can shorten the track but not lengthen it.
void Track::Truncate(std::size_t frames) {
  frames_ = std::min(frames, frames_);
  samples_.resize(frames_ * 2);
}

void Track::Reverb(double wet, double room, bool looping) {
  // Schroeder's design: parallel combs, then allpasses, one set per channel with slightly
  // different lengths for width.
  static const int kComb[] = {1557, 1617, 1491, 1422};
  static const int kAllpass[] = {225, 556};
  for (int ch = 0; ch < 2; ++ch) {
    std::vector<std::vector<float>> combs, allpasses;
    // The second channel gets 23 more samples per comb and 11 more per allpass, so 1557 becomes
    // 1580 and the two echoes differ.
    for (int len : kComb) combs.emplace_back(std::size_t(len + ch * 23), 0.0f);
    for (int len : kAllpass) allpasses.emplace_back(std::size_t(len + ch * 11), 0.0f);
    std::vector<std::size_t> ci(combs.size(), 0), ai(allpasses.size(), 0);
    std::vector<float> out(frames_);
    // For a loop, the first pass fills the delay lines with the sound of the end, and the second
    // overwrites the output with the opening already carrying that echo. The delay lines are
    // therefore not cleared between passes.
    int passes = looping ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      for (std::size_t i = 0; i < frames_; ++i) {
        float in = samples_[2 * i + ch];
        float sum = 0;
        for (std::size_t c = 0; c < combs.size(); ++c) {
          float y = combs[c][ci[c]];
          // Each trip round the comb is scaled by room, which must stay below 1 for the echo to
          // die away.
          combs[c][ci[c]] = in + float(room) * y;
          if (++ci[c] == combs[c].size()) ci[c] = 0;
          sum += y;
        }
        sum *= 0.25f;
        for (std::size_t a = 0; a < allpasses.size(); ++a) {
          float buf = allpasses[a][ai[a]];
          float y = -sum + buf;
          allpasses[a][ai[a]] = sum + buf * 0.5f;
          if (++ai[a] == allpasses[a].size()) ai[a] = 0;
          sum = y;
        }
        out[i] = sum;
      }
    }
    // The wet signal is added only after all passes, because the second pass must read the dry
    // samples again.
    for (std::size_t i = 0; i < frames_; ++i) samples_[2 * i + ch] += float(wet) * out[i];
  }
}

void Track::Normalise(double peak) {
  // Starting above zero avoids a division by zero on a silent track, which stays silent.
  float top = 1e-6f;
  for (float s : samples_) top = std::max(top, std::abs(s));
  float k = float(peak / top);
  for (float& s : samples_) s *= k;
}

void Track::FadeEnds(double in_seconds, double out_seconds) {
  std::size_t in = std::size_t(in_seconds * kSampleRate), out = std::size_t(out_seconds * kSampleRate);
  for (std::size_t i = 0; i < frames_; ++i) {
    double k = 1;
    // The first sample becomes 0 and so does the last. On a track shorter than both fades
    // together, the smaller factor wins. A fade of zero length is skipped, so nothing is divided
    // by zero.
    if (i < in) k = double(i) / in;
    if (frames_ - i <= out) k = std::min(k, double(frames_ - i - 1) / out);
    samples_[2 * i] *= float(k);
    samples_[2 * i + 1] *= float(k);
  }
}

// Note 69 is 440 Hz, and each 12 notes double the frequency, so 81 gives 880 Hz.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::vector<float> Pluck(double freq, double seconds, double brightness, Rng& rng) {
  // Karplus-Strong: a burst of noise circulating in a delay line, losing its highs.
  std::size_t n = std::size_t(seconds * kSampleRate);
  // The delay length sets the pitch. It is rounded down to whole samples, and at least two are
  // kept so that a sample has a neighbour to be averaged with.
  std::size_t period = std::max<std::size_t>(2, std::size_t(kSampleRate / freq));
  std::vector<float> line(period);
  for (float& s : line) s = float(rng.Uniform(-1, 1));
  std::vector<float> out(n);
  float prev = 0;
  // Lower brightness both shortens the ring and blends in more of the neighbouring sample: 0.7
  // gives a damping of 0.993 per trip.
  double damping = 0.996 - (1 - brightness) * 0.01;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t k = i % period;
    float cur = line[k];
    float next = line[(k + 1) % period];
    line[k] = float(damping * (brightness * cur + (1 - brightness) * 0.5 * (cur + next)));
    out[i] = 0.5f * (cur + prev);
    prev = cur;
    double t = double(i) / kSampleRate;
    out[i] *= float(std::min(1.0, (seconds - t) / 0.03));
  }
  return out;
}

std::vector<float> Flute(double freq, double seconds, double vibrato) {
  std::size_t n = std::size_t(seconds * kSampleRate);
  std::vector<float> out(n);
  double phase = 0;
  Oscillator wobble(5.2);
  for (std::size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    // The vibrato argument is a share of the frequency, so 0.006 sways by 0.6 percent; it grows in
    // over the first 0.4 s.
    double vib = 1 + vibrato * std::min(1.0, t / 0.4) * wobble.Sin();
    wobble.Step();
    phase += kTwoPi * freq * vib / kSampleRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    double s = 0;
    Harmonics(std::sin(phase), std::cos(phase), 3, [&](int h, double v) {
      s += (h == 1 ? 1 : h == 2 ? 0.25 : 0.08) * v;
    });
    double env = std::min(1.0, t / 0.06) * std::min(1.0, (seconds - t) / 0.12) * (0.85 + 0.15 * std::exp(-t * 3));
    out[i] = float(0.6 * s * std::max(0.0, env));
  }
  return out;
}

std::vector<float> Pad(double freq, double seconds) {
  std::size_t n = std::size_t(seconds * kSampleRate);
  std::vector<float> out(n);
  // Three slightly mistuned copies beat slowly against each other, which thickens the sound. At
  // 200 Hz they run at 199.2, 200 and 201 Hz.
  const double detune[] = {-0.004, 0.0, 0.005};
  for (double d : detune) {
    double f = freq * (1 + d);
    // Keeps overtones at or below 8000 Hz, with the fundamental always present: a copy at 2000 Hz
    // gets four harmonics.
    int harmonics = std::max(1, std::min(6, int(8000 / f)));
    Oscillator osc(f, d * 100);
    for (std::size_t i = 0; i < n; ++i) {
      double sum = 0;
      Harmonics(osc.Sin(), osc.Cos(), harmonics, [&](int h, double v) { sum += 0.22 / h * v; });
      out[i] += float(sum);
      osc.Step();
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    out[i] *= float(std::min(1.0, t / 0.5) * std::max(0.0, std::min(1.0, (seconds - t) / 0.6)));
  }
  return out;
}

std::vector<float> Bass(double freq, double seconds) {
  std::size_t n = std::size_t(seconds * kSampleRate);
  std::vector<float> out(n);
  Oscillator osc(freq);
  // Multiplying by this once per sample gives a fall with a time constant of 1.2 s without calling
  // exp in the loop.
  double env = 1, fall = std::exp(-1.0 / (1.2 * kSampleRate));
  for (std::size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    double s = 0;
    Harmonics(osc.Sin(), osc.Cos(), 3, [&](int h, double v) { s += (h == 1 ? 1 : h == 2 ? 0.3 : 0.1) * v; });
    out[i] = float(0.7 * s * env * std::min(1.0, t / 0.01) * std::max(0.0, std::min(1.0, (seconds - t) / 0.03)));
    env *= fall;
    osc.Step();
  }
  return out;
}

std::vector<float> BellTone(double freq, double seconds, double ratio, double index) {
  std::size_t n = std::size_t(seconds * kSampleRate);
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    // Frequency modulation whose depth dies away, so the strike is rich in overtones and the ring
    // settles towards a plain sine.
    double mod = index * std::exp(-t * 2.5) * std::sin(kTwoPi * freq * ratio * t);
    out[i] = float(0.6 * std::sin(kTwoPi * freq * t + mod) * Envelope(t, seconds, 0.002, seconds * 0.35));
  }
  return out;
}

std::vector<float> Brass(double freq, double seconds) {
  std::size_t n = std::size_t(seconds * kSampleRate);
  std::vector<float> out(n);
  int harmonics = std::max(1, std::min(8, int(9000 / freq)));
  Oscillator vibrato(4.5);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    // Overtones open up during the first 0.08 s as rolloff goes from 0.55 to 0.8; the third
    // harmonic grows from about 0.10 to 0.21 of the first.
    double bright = std::min(1.0, t / 0.08), rolloff = 0.55 + 0.25 * bright;
    phase += kTwoPi * freq * (1 + 0.002 * vibrato.Sin()) / kSampleRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    double s = 0, amp = 1;
    Harmonics(std::sin(phase), std::cos(phase), harmonics, [&](int h, double v) {
      s += amp / h * v;
      amp *= rolloff;
    });
    double env = std::min(1.0, t / 0.05) * std::max(0.0, std::min(1.0, (seconds - t) / 0.1));
    out[i] = float(0.55 * s * env);
    vibrato.Step();
  }
  return out;
}

std::vector<float> Drum(double freq, double seconds, Rng& rng) {
  std::size_t n = std::size_t(seconds * kSampleRate);
  std::vector<float> out(n);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    // The pitch drops quickly from 2.5 times the given frequency, so a 70 Hz drum starts at 175
    // Hz. That fall gives the stroke its thump.
    double f = freq * (1 + 1.5 * std::exp(-t * 30));
    phase += kTwoPi * f / kSampleRate;
    double body = std::sin(phase) * std::exp(-t * 7);
    double skin = rng.Uniform(-1, 1) * std::exp(-t * 60) * 0.3;
    out[i] = float((body + skin) * std::min(1.0, (seconds - t) / 0.02));
  }
  return out;
}

std::vector<float> NoiseBurst(double seconds, double low, double high, Rng& rng) {
  // Noise through a simple band-pass: a low-pass above, a high-pass below.
  std::size_t n = std::size_t(seconds * kSampleRate);
  std::vector<float> out(n);
  double lp = 0, hp_prev_in = 0, hp = 0;
  double a_lp = 1 - std::exp(-kTwoPi * high / kSampleRate);
  double a_hp = std::exp(-kTwoPi * low / kSampleRate);
  for (std::size_t i = 0; i < n; ++i) {
    double x = rng.Uniform(-1, 1);
    lp += a_lp * (x - lp);
    // Uses the previous low-passed value, so hp_prev_in may be updated only after this line.
    hp = a_hp * (hp + lp - hp_prev_in);
    hp_prev_in = lp;
    double t = double(i) / kSampleRate;
    out[i] = float(hp * Envelope(t, seconds, 0.005, seconds * 0.3));
  }
  return out;
}

std::vector<float> Sweep(double from, double to, double seconds) {
  std::size_t n = std::size_t(seconds * kSampleRate);
  std::vector<float> out(n);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate, k = t / seconds;
    // The pitch moves by equal ratios in equal times: from 400 to 1600 Hz it passes 800 at the
    // halfway point. Both ends must be above zero.
    phase += kTwoPi * (from * std::pow(to / from, k)) / kSampleRate;
    out[i] = float(0.5 * std::sin(phase) * Envelope(t, seconds, 0.01, seconds * 0.5));
  }
  return out;
}

// Clamping comes first because a value beyond the 16-bit range would not survive the conversion.
// Full scale maps to 32767 and -32767.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    out[i] = std::int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
  return out;
}

}  // namespace mkdemo
