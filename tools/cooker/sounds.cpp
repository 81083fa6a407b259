/*
 * Turns a text recipe into a WAV file. Each line goes to a mixer, which has sox render layers and
 * notes as float samples and adds them into one growing mix; finishing wraps or trims that mix,
 * sets its peak and hands it over for encoding. Lines take effect in order, so instruments,
 * patterns and the tempo must precede the `play` lines that use them. Errors are plain exceptions
 * until the outermost function attaches the file and line number.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

#include "tools/cooker/recipes.h"

namespace Cooker {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kLongestSeconds = 180;
/// Silence handed to the master effects, for their echoes to die away in.
constexpr size_t kTailSamples = 3 * kSampleRate;
/// What is quieter than this fraction of the peak is cut from the end.
constexpr float kSilence = 0.001f;
/// A sound that does not loop starts and ends with a ramp this long, so that it cannot click.
constexpr size_t kRampSamples = kSampleRate / 500;
// Nesting limit for patterns, which stops one that refers to itself, directly or through others.
constexpr int kDeepestPattern = 16;

using Samples = std::vector<float>;
using Words = std::vector<std::string>;

Words SplitWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// The whole word must be a number, so "3x" fails. `from_chars` also accepts "inf" and "nan", hence
// the check for a finite value.
double ParseNumber(std::string_view word) {
  double value = 0;
  const auto [stop, error] = std::from_chars(word.begin(), word.end(), value);
  if (error != std::errc{} || stop != word.end() || !std::isfinite(value)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  }
  return value;
}

// An amplitude ratio: 0 dB gives 1, -20 dB gives 0.1.
float FromDecibels(double decibels) { return float(std::pow(10.0, decibels / 20)); }

size_t ToSamples(double seconds) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds >= 0 && seconds <= kLongestSeconds)) {
    throw std::runtime_error(fmt::format("{} s is not between 0 and {} s", seconds, kLongestSeconds));
  }
  return size_t(std::lround(seconds * kSampleRate));
}

/// "A4" is 440 Hz; "#" or "b" may follow the letter.
double FrequencyOf(std::string_view note) {
  // The position in the string is the semitone above C: D is at 2, F at 5, A at 9. The dots stand
  // for the black keys and must not be found as letters themselves.
  const size_t letter =
      note.empty() || note[0] == '.' ? note.npos : std::string_view("C.D.EF.G.A.B").find(note[0]);
  const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
  if (letter == note.npos || (note.size() != 2 && !altered) || !std::isdigit(note.back())) {
    throw std::runtime_error(fmt::format("\"{}\" is neither a note nor a pattern", note));
  }
  constexpr int kSemitonesToA4 = 57;
  // "A4" gives 12 * 4 + 9 = 57, thus 440 Hz; "C4" gives 48, nine semitones lower, about 261.6 Hz.
  const int semitones = 12 * (note.back() - '0') + int(letter) + (altered ? (note[1] == '#' ? 1 : -1) : 0);
  return 440 * std::exp2((semitones - kSemitonesToA4) / 12.0);
}

/// Replaces "{hz}" and "{len}", each with an optional "*factor" or "+amount", by their values.
std::string FillIn(std::string word, double hertz, double seconds) {
  // The search restarts after each replacement and ends because the inserted numbers contain no
  // brace.
  for (size_t open = word.find('{'); open != word.npos; open = word.find('{')) {
    const size_t close = word.find('}', open);
    const std::string formula = word.substr(open + 1, close - open - 1);
    // With 440 Hz, "{hz*2}" becomes "880.0000" and "{hz+5}" becomes "445.0000".
    const size_t sign = formula.find_first_of("*+");
    const std::string name = formula.substr(0, sign);
    // A missing brace is caught only here; until then `substr` merely clips the oversized length.
    // It has to be caught before `replace` below relies on `close`.
    if (close == word.npos || (name != "hz" && name != "len"))
      throw std::runtime_error("cannot fill in " + word);
    double value = name == "hz" ? hertz : seconds;
    if (sign != formula.npos) {
      const double operand = ParseNumber(formula.substr(sign + 1));
      value = formula[sign] == '*' ? value * operand : value + operand;
    }
    word.replace(open, close - open + 1, fmt::format("{:.4f}", value));
  }
  return word;
}

/// Passes `input` through sox effects; without input they start from nothing, as "synth" does.
Samples RunSox(const Words& effects, const Samples& input = {}) {
  const std::string format = fmt::format("-r {} -c 1", kSampleRate);
  // The raw format is spelled out for both input and output because headerless samples do not
  // describe themselves. -R makes sox's random numbers repeatable, so noise comes out the same on
  // each run.
  Words command =
      SplitWords(fmt::format("sox -R -V1 {0} {1} {0} -t f32 -", format, input.empty() ? "-n" : "-t f32 -"));
  command.insert(command.end(), effects.begin(), effects.end());
  // Bounds effects that would otherwise go on for ever. A result that reaches this length counts
  // as endless and is refused below, so a usable one is always shorter.
  command.insert(command.end(), {"trim", "0", fmt::format("{}", kLongestSeconds)});
  const std::string bytes =
      RunProgram(command, {reinterpret_cast<const char*>(input.data()), input.size() * sizeof(float)});
  Samples samples(bytes.size() / sizeof(float));
  if (samples.empty() || samples.size() >= ToSamples(kLongestSeconds)) {
    throw std::runtime_error("these effects give nothing, or never end");
  }
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// Scales the samples so that the loudest has the magnitude `peak`. Silence, which includes an
// empty mix, throws instead of dividing by zero.
void Normalise(Samples& samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) throw std::runtime_error("the sound is silent");
  for (float& sample : samples) sample *= peak / loudest;
}

/// 16-bit mono.
std::string ToWav(const Samples& samples) {
  std::string wav;
  // Writes the lowest byte first, as RIFF wants: 44100 in four bytes is 44 AC 00 00.
  const auto put = [&](size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += char(value >> (8 * i));
  };
  const size_t dataBytes = samples.size() * 2;
  wav += "RIFF";
  // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
  // the data chunk's header, then the samples.
  put(36 + dataBytes, 4);
  wav += "WAVEfmt ";
  put(16, 4);  // Length of this chunk.
  put(1, 2);   // PCM.
  put(1, 2);   // Channels.
  put(kSampleRate, 4);
  put(kSampleRate * 2, 4);  // Bytes a second.
  put(2, 2);                // Bytes a frame.
  put(16, 2);               // Bits a sample.
  wav += "data";
  put(dataBytes, 4);
  // A negative sample wraps when made unsigned, and its low two bytes are its two's complement
  // form: -1 is written as FF FF. Samples must lie within -1 and 1, which holds because `peak` is
  // never above 0 dB.
  for (const float sample : samples) put(size_t(std::lround(sample * INT16_MAX)), 2);
  return wav;
}

/// Carries out a recipe (docs/formats/sounds.md) line by line: sox makes each layer and note, this mixes
/// them.
class Mixer {
 public:
  void ReadLine(const std::string& line) {
    Words words = SplitWords(line);
    // A comment begins at a word that starts with "#", so the note "A#4" is left intact.
    words.erase(std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('#'); }),
                words.end());
    if (words.empty()) return;
    const auto colon =
        std::ranges::find_if(words, [](const std::string& word) { return word.ends_with(':'); });
    if (colon == words.end()) return ReadSetting(words);

    // Strips the colon in place, before `head` copies the word. In "play bass at 4: C4 E4" the
    // head is "play bass at 4" and the body holds the notes.
    colon->pop_back();
    const Words head(words.begin(), colon + 1);
    const Words body(colon + 1, words.end());
    const std::string& verb = head[0];
    if (verb == "layer") {
      const Placement placement = ReadPlacement(head, 1);
      Add(body, placement.at, placement.gain);
    } else if (verb == "instrument" && head.size() == 2) {
      // Each further line for the same name adds a layer that sounds with every note, whereas
      // further lines of a pattern lengthen its score.
      m_instruments[head[1]].push_back(body);
    } else if (verb == "pattern" && head.size() == 2) {
      Words& pattern = m_patterns[head[1]];
      pattern.insert(pattern.end(), body.begin(), body.end());
    } else if (verb == "play" && head.size() >= 2) {
      if (!m_instruments.contains(head[1])) throw std::runtime_error("no instrument " + head[1]);
      Placement placement = ReadPlacement(head, 2);
      // Each `play` line has a cursor of its own, so several lines sound together unless "at" sets
      // them apart.
      Play(m_instruments[head[1]], body, placement, 0);
    } else if (verb == "master" && head.size() == 1) {
      // Affects only what has been mixed so far; later lines are added without these effects.
      ApplyMaster(body);
    } else {
      throw std::runtime_error("expected layer, instrument NAME, pattern NAME, play NAME or master");
    }
  }

  // The peak is set last because wrapping and trimming both change the level. The mix is moved
  // out, so this may be called only once.
  Samples Finish() {
    if (m_loopBeats > 0) {
      WrapAround(ToSamples(Seconds(m_loopBeats)));
    } else {
      TrimAndRamp();
    }
    Normalise(m_mix, FromDecibels(m_peakDecibels));
    return std::move(m_mix);
  }

 private:
  struct Placement {
    double at = 0;  ///< Seconds for a layer, beats for notes.
    float gain = 1;
  };

  // At tempo 120, 4 beats last 2 seconds. Notes use the tempo in force when they are played, the
  // loop length the one at the end.
  double Seconds(double beats) const { return beats * 60 / m_tempo; }

  void ReadSetting(const Words& words) {
    // NAN fails every comparison below, so a wrong number of words ends in the same error as a bad
    // value.
    const double value = words.size() == 2 ? ParseNumber(words[1]) : NAN;
    if (words[0] == "tempo" && value > 0) {
      m_tempo = value;
    } else if (words[0] == "loop" && value > 0) {
      m_loopBeats = value;
    } else if (words[0] == "peak" && value <= 0) {
      m_peakDecibels = value;
    } else {
      throw std::runtime_error("expected tempo BPM, loop BEATS, peak DB (0 or less), or a line with a colon");
    }
  }

  static Placement ReadPlacement(const Words& head, size_t first) {
    Placement placement;
    for (size_t i = first; i < head.size(); i += 2) {
      // Words are read in pairs; a last one without its value is refused here, before `i + 1` is
      // used.
      if (i + 1 == head.size() || (head[i] != "at" && head[i] != "gain")) {
        throw std::runtime_error("expected at TIME or gain DB, not " + head[i]);
      }
      if (head[i] == "at") placement.at = ParseNumber(head[i + 1]);
      if (head[i] == "gain") placement.gain = FromDecibels(ParseNumber(head[i + 1]));
    }
    return placement;
  }

  void Add(const Words& effects, double seconds, float gain) {
    // Equal effect words are rendered once and reused, so a repeated note of equal length costs
    // one sox run. An empty entry means not yet rendered, since `RunSox` never returns an empty
    // result.
    Samples& samples = m_rendered[effects];
    if (samples.empty()) samples = RunSox(effects);
    const size_t start = ToSamples(seconds);
    m_mix.resize(std::max(m_mix.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) m_mix[start + i] += samples[i] * gain;
  }

  /// Moves `cursor.at` past the score.
  void Play(const std::vector<Words>& instrument, const Words& score, Placement& cursor, int depth) {
    if (depth > kDeepestPattern) throw std::runtime_error("a pattern contains itself");
    for (const std::string& word : score) {
      if (word == "|") continue;
      const size_t star = word.find('*');
      const std::string name = word.substr(0, star);
      // The number is a length in beats for a note or rest but a repeat count for a pattern:
      // "C4*2" holds for two beats, "riff*2" plays twice. A pattern's name takes precedence over a
      // note spelled the same.
      const double times = star == word.npos ? 1 : ParseNumber(word.substr(star + 1));
      if (const auto pattern = m_patterns.find(name); pattern != m_patterns.end()) {
        for (int i = 0; i < times; ++i) Play(instrument, pattern->second, cursor, depth + 1);
        continue;
      }
      // A rest yields no notes and only moves the cursor. The notes of "C4+E4" start together, as
      // the cursor moves once after the whole chord.
      std::istringstream chord(name == "-" ? "" : name);
      for (std::string note; std::getline(chord, note, '+');) {
        // Copies the effects, so that the placeholders in the instrument survive for the next
        // note.
        for (Words effects : instrument) {
          for (std::string& effect : effects) effect = FillIn(effect, FrequencyOf(note), Seconds(times));
          Add(effects, Seconds(cursor.at), cursor.gain);
        }
      }
      cursor.at += times;
    }
  }

  void ApplyMaster(const Words& effects) {
    constexpr float kHeadroom = 0.25f;  // sox clips at 1, also between effects.
    // This level is temporary, as `Finish` sets the final peak.
    Normalise(m_mix, kHeadroom);
    m_mix.resize(m_mix.size() + kTailSamples);
    m_mix = RunSox(effects, m_mix);
  }

  /// What rings on past the end is heard over the beginning, as it would be if the players went on.
  void WrapAround(size_t length) {
    if (length == 0) throw std::runtime_error("the loop is too short");
    // With a length of 10, sample 23 is added to sample 3. Targets always lie below `length`, so
    // the tail being read is never altered; a mix shorter than the loop is padded with silence by
    // the resize.
    for (size_t i = length; i < m_mix.size(); ++i) m_mix[i % length] += m_mix[i];
    m_mix.resize(length);
  }

  void TrimAndRamp() {
    // Makes `kSilence` a fraction of the peak, and ensures a loud sample at which the trimming
    // below stops before the mix is empty.
    Normalise(m_mix, 1);
    while (std::abs(m_mix.back()) < kSilence) m_mix.pop_back();
    // The first and last samples become 0 and the gain climbs inwards over 88 samples. In a
    // shorter sound the two ramps overlap and multiply.
    for (size_t i = 0; i < std::min(kRampSamples, m_mix.size()); ++i) {
      const float ramp = float(i) / kRampSamples;
      m_mix[i] *= ramp;
      m_mix[m_mix.size() - 1 - i] *= ramp;
    }
  }

  double m_tempo = 60;
  // In beats; 0 means that the sound does not loop.
  double m_loopBeats = 0;
  double m_peakDecibels = -9;
  std::map<std::string, std::vector<Words>> m_instruments;
  std::map<std::string, Words> m_patterns;
  // Samples by their filled-in effects, before gain, so one rendering serves at any loudness.
  std::map<Words, Samples> m_rendered;
  Samples m_mix;
};

}  // namespace

void CookSound(Kitchen& kitchen, const Source& source) {
  const std::string recipe = ReadFile(source.file);
  // Runs only when the cache has no result for this recipe text.
  const auto mix = [&] {
    Mixer mixer;
    std::istringstream lines(recipe);
    size_t number = 0;
    try {
      for (std::string line; std::getline(lines, line);) {
        ++number;
        mixer.ReadLine(line);
      }
      return ToWav(mixer.Finish());
    } catch (const std::exception& error) {
      // `number` is the last line read, so a fault found while finishing, such as a silent mix, is
      // reported on the recipe's last line.
      throw CookError(source.file, number, error.what());
    }
  };
  kitchen.Serve(source.AssetPath() + ".wav", kitchen.Cached(recipe, mix));
}

}  // namespace Cooker
