/*
 * Converts ABC text to MIDI with abc2midi and renders single voices of it with fluidsynth. The
 * constructor converts once and cuts the file into tracks, which seconds and play then only read.
 * Tracks are kept as raw chunks with their headers, so play can build a smaller MIDI file by
 * joining them behind a new file header. In a file of several tracks, the first goes along with
 * every voice and the rest are the voices in order.
 */
#include "bake/sound/Score.h"

#include <cmath>

#include "bake/core/Files.h"
#include "bake/core/SourceLines.h"
#include "bake/core/Tool.h"
#include "bake/sound/Sox.h"

namespace bake {
namespace {

using namespace std::string_literals;

constexpr std::string_view SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr std::size_t FILE_HEADER_SIZE = 14;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr int TICKS_PER_BEAT = 480;
/// abc2midi ends every track this much after its last bar line.
constexpr int TRAILING_TICKS = 26;
// The status, type and length of a tempo event; three bytes of microseconds per beat follow.
constexpr std::string_view TEMPO_EVENT = "\xFF\x51\x03";

std::string fileHeader(std::size_t tracks) {
  // The s suffix keeps the zero bytes, at the first of which a plain literal would end. The ticks
  // per beat must be those abc2midi used, as the tracks are copied with their timing unchanged.
  return "MThd\0\0\0\6\0\1\0"s + char(tracks) + char(TICKS_PER_BEAT >> 8) + char(TICKS_PER_BEAT & 0xFF);
}

std::size_t bigEndian(std::string_view bytes) {
  std::size_t number = 0;
  // Reading the bytes as unsigned keeps those from 0x80 up from turning negative.
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

// Seven bits to a byte, with the top bit set on all but the last: 81 40 is 1 * 128 + 64 = 192. The
// bytes read are taken off the caller's view.
std::size_t takeQuantity(std::string_view& bytes) {
  std::size_t number = 0;
  for (bool more = true; more; bytes.remove_prefix(1)) {
    number = number << 7 | (bytes.at(0) & 0x7F);
    more = bytes[0] & 0x80;
  }
  return number;
}

/// Knows only what abc2midi writes: channel and meta events, each with its own status byte.
std::size_t ticksIn(std::string_view track) {
  constexpr int META = 0xFF;
  constexpr int PROGRAM_CHANGE = 0xC0;
  std::size_t ticks = 0;
  for (auto events = track.substr(CHUNK_HEADER_SIZE); !events.empty();) {
    ticks += takeQuantity(events);
    const unsigned char status = events.at(0);
    // Skips the status with one byte for a meta event's type or a program's number, otherwise with
    // two. A meta event's length and content are still to come.
    events = events.substr(status == META || (status & 0xF0) == PROGRAM_CHANGE ? 2 : 3);
    if (status == META) {
      const std::size_t size = takeQuantity(events);
      events = events.substr(size);
    }
  }
  return ticks;
}

}  // namespace

Score::Score(const Place& source, const std::string& abc) : source_(source) {
  const TemporaryFolder scratch;
  writeFile(scratch / "tune.abc", abc);
  const std::string report = runTool(source, {"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"});
  for (const std::string& line : split(report, '\n')) {
    // A warning stops the bake just as an error does.
    if (line.starts_with("Error") || line.starts_with("Warning")) throw Error(source, line);
  }
  if (!fs::exists(scratch / "tune.mid")) throw Error(source, "holds no tune");

  const std::string midi = readFile(scratch / "tune.mid");
  for (std::size_t at = FILE_HEADER_SIZE; at < midi.size(); at += tracks_.back().size()) {
    // The size in a chunk's header leaves out the header's own 8 bytes, so they are added to reach
    // the next track.
    tracks_.push_back(midi.substr(at, CHUNK_HEADER_SIZE + bigEndian(midi.substr(at + 4, 4))));
  }
}

double Score::seconds() const {
  const std::string& first = tracks_.front();
  // Only the first tempo is read, so the length is right for a tune that keeps one tempo
  // throughout.
  const auto microsecondsPerBeat = bigEndian(first.substr(first.find(TEMPO_EVENT) + TEMPO_EVENT.size(), 3));
  // At 400000 microseconds per beat, a last track of 7706 ticks is (7706 - 26) / 480 = 16 beats,
  // or 6.4 seconds.
  const double beats = double(ticksIn(tracks_.back()) - TRAILING_TICKS) / TICKS_PER_BEAT;
  return beats * microsecondsPerBeat / 1e6;
}

Audio Score::play(std::size_t voice) const {
  const TemporaryFolder scratch;
  // A file of one track holds both tempo and notes, and the voice's number is then ignored.
  // Otherwise at() throws for a voice that does not exist.
  writeFile(scratch / "voice.mid", tracks_.size() == 1 ? fileHeader(1) + tracks_[0]
                                                       : fileHeader(2) + tracks_[0] + tracks_.at(voice + 1));
  // Without a reset, only the instrument that the voice names is decoded: ten times as fast.
  writeFile(scratch / "commands", fmt::format("load {} 0\n", SOUND_FONT));
  const std::string options = fmt::format(
      "fluidsynth -niq -R 0 -C 0 -r {} -T raw -O float -o synth.default-soundfont= -o player.reset-synth=0 "
      "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0",
      SAMPLE_RATE);
  Words command = split(options);
  // The paths are added after the split, so that a space in one cannot break it in two.
  command.insert(command.end(), {"-f", scratch / "commands", "-F", scratch / "out", scratch / "voice.mid"});
  runTool(source_, command);
  return readSamples(scratch / "out", 2);
}

}  // namespace bake
