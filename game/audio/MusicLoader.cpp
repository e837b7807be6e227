/*
 * Turns a music JSON file into a MusicScore, or throws with the problems gathered on the way. Load
 * takes the header first, then the instruments, then the tracks, because a track is checked
 * against the loop's beats and the instrument names already in the score. Every reader is handed
 * the same problem list, and reading goes on past a mistake with a fallback or a skipped note. The
 * score is returned only if that list is still empty at the end.
 */
#include "game/audio/MusicLoader.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"
#include "game/content/EntryReader.h"
#include "engine/compat/FloatChars.h"

namespace game {

namespace {

// The lower bound also keeps the tempo away from zero, which MusicScore::Seconds and
// MusicRendering divide by.
constexpr float MIN_TEMPO = 30, MAX_TEMPO = 300;
// Limits the loop and each single note. At the slowest tempo a loop lasts 1024 * 60 / 30 = 2048
// seconds, which bounds the buffer MusicRendering allocates.
constexpr float MAX_BEATS = 1024;
// A loop's beats and a track's sum may differ by float rounding, never by more.
constexpr float BEAT_TOLERANCE = 1e-3f;

struct WaveName {
    std::string_view name;
    VoiceWave wave;
};
constexpr std::array<WaveName, 6> WAVES{{{"Sine", VoiceWave::Sine},
                                         {"Square", VoiceWave::Square},
                                         {"Triangle", VoiceWave::Triangle},
                                         {"Saw", VoiceWave::Saw},
                                         {"Noise", VoiceWave::Noise},
                                         {"Kick", VoiceWave::Kick}}};

std::optional<VoiceWave> ParseWave(std::string_view text) {
    for (const WaveName& entry : WAVES) {
        if (entry.name == text) return entry.wave;
    }
    return std::nullopt;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The shortest text that reads back as the number: 3, 0.25.
std::string Shown(float value) {
    char text[32];
    const auto result = engine::ToChars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A float in [low, high] or the fallback, reported when out of range.
float Ranged(EntryReader& reader, std::string_view field, float fallback, float low, float high) {
    const float value = reader.FloatOr(field, fallback);
    if (reader.Has(field) && reader.IsValid(field) && (value < low || value > high)) {
        reader.Report(Quoted(field) + " is " + Shown(value) + ", expected " + Shown(low) + " to " + Shown(high));
        return fallback;
    }
    return value;
}

// The fallback of each ranged field is the value Instrument itself starts with, so an omitted
// field keeps that default. Duty stops short of 0 and 1 because Voice compares the phase with it,
// and at either end a square wave would be a constant level.
Instrument ReadInstrument(EntryReader& reader) {
    Instrument instrument;
    instrument.wave = reader.Enumeration<VoiceWave>("Wave", ParseWave, "Sine, Square, Triangle, Saw, Noise, Kick");
    instrument.duty = Ranged(reader, "Duty", instrument.duty, 0.05f, 0.95f);
    instrument.attack = Ranged(reader, "Attack", instrument.attack, 0, 4);
    instrument.decay = Ranged(reader, "Decay", instrument.decay, 0, 4);
    instrument.sustain = Ranged(reader, "Sustain", instrument.sustain, 0, 1);
    instrument.release = Ranged(reader, "Release", instrument.release, 0, 4);
    instrument.volume = Ranged(reader, "Volume", instrument.volume, 0, 1);
    instrument.vibratoDepth = Ranged(reader, "VibratoDepth", instrument.vibratoDepth, 0, 2);
    instrument.vibratoRate = Ranged(reader, "VibratoRate", instrument.vibratoRate, 0, 20);
    instrument.slide = Ranged(reader, "Slide", instrument.slide, -48, 48);
    instrument.lowPass = Ranged(reader, "LowPass", instrument.lowPass, 0, 20000);
    return instrument;
}

// Parses one "C4+E4/1.5" token into a note, or says what is wrong with it.
std::optional<std::string> ParseNote(std::string_view token, ScoreNote& note) {
    const size_t slash = token.find('/');
    if (slash == std::string_view::npos) return "expected pitches, \"/\" and beats";
    const std::string_view pitches = token.substr(0, slash), length = token.substr(slash + 1);
    float beats = 0;
    const auto [end, error] = engine::FromChars(length.data(), length.data() + length.size(), beats);
    // Comparing end with the end of the text refuses trailing characters, as in "1x", and !(beats
    // > 0) refuses NaN as well as zero and negative lengths.
    if (error != std::errc() || end != length.data() + length.size() || !(beats > 0) || beats > MAX_BEATS) {
        return "beats " + Quoted(length) + " must be a number above 0";
    }
    note.beats = beats;
    // A rest succeeds with no frequencies, which is how ReadTrack tells it from a sounding note.
    if (pitches == "R") return std::nullopt;
    size_t from = 0;
    // The bound is <= so that an empty pitch is looked up and refused: "C4+" has size 3, and after
    // C4 from is 3, which gives "". For "C4+E4" from goes 0, 3, 6 and the loop ends.
    while (from <= pitches.size()) {
        const size_t plus = std::min(pitches.find('+', from), pitches.size());
        const std::string_view pitch = pitches.substr(from, plus - from);
        const std::optional<float> frequency = MusicLoader::PitchFrequency(pitch);
        if (!frequency) return "unknown pitch " + Quoted(pitch);
        note.frequencies.push_back(*frequency);
        from = plus + 1;
    }
    return std::nullopt;
}

ScoreTrack ReadTrack(EntryReader& reader, const std::string& context, const MusicScore& score,
                     std::vector<std::string>& problems) {
    ScoreTrack track;
    const std::string instrument = reader.String("Instrument");
    const std::string notes = reader.String("Notes");
    bool found = false;
    for (size_t i = 0; i < score.instrumentNames.size(); ++i) {
        // The index serves both instrumentNames and instruments. The search does not stop at a
        // match, so of equal names the last one counts.
        if (score.instrumentNames[i] == instrument) track.instrument = i, found = true;
    }
    if (!instrument.empty() && !found) reader.Report("no instrument is called " + Quoted(instrument));

    float beat = 0;
    int index = 0;
    size_t from = 0;
    while (from < notes.size()) {
        while (from < notes.size() && std::isspace(static_cast<unsigned char>(notes[from]))) ++from;
        size_t end = from;
        while (end < notes.size() && !std::isspace(static_cast<unsigned char>(notes[end]))) ++end;
        const std::string_view token = std::string_view(notes).substr(from, end - from);
        from = end;
        // Whitespace at the end of the text leaves an empty last token. Bar lines are skipped
        // before the count, so the index in a message counts notes and rests only.
        if (token.empty() || token == "|") continue;
        ++index;
        ScoreNote note;
        note.startBeat = beat;
        if (const auto problem = ParseNote(token, note)) {
            problems.push_back(context + ": note " + std::to_string(index) + " " + Quoted(token) + ": " + *problem);
            // A refused note does not advance beat, so the sum below usually comes out short and
            // is reported as well.
            continue;
        }
        beat += note.beats;
        // Rests move the beat on but are not stored: "E5/0.5 R/1 C6/1" gives two notes, starting
        // at 0 and 1.5.
        if (!note.frequencies.empty()) track.notes.push_back(std::move(note));
    }
    if (!notes.empty() && std::fabs(beat - score.beats) > BEAT_TOLERANCE) {
        reader.Report("the notes fill " + Shown(beat) + " of the loop's " + Shown(score.beats) + " beats");
    }
    return track;
}

}  // namespace

// Counts semitones on the MIDI scale, where 69 is A4 and 12 steps double the frequency. "Bb2"
// gives 11 - 1 = 10, then (2 + 1) * 12 + 10 = 46, and 440 * 2^(-23/12) is about 116.5 Hz.
std::optional<float> MusicLoader::PitchFrequency(std::string_view pitch) {
    static constexpr std::array<int, 7> STEPS{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (pitch.size() < 2 || pitch.size() > 3) return std::nullopt;
    const char letter = pitch[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = STEPS[size_t(letter - 'A')];
    size_t at = 1;
    if (pitch[at] == '#' || pitch[at] == 'b') semitone += pitch[at++] == '#' ? 1 : -1;
    // The length test comes first, so "C#", where at is already 2, is refused before pitch[at]
    // could read past the end.
    if (at + 1 != pitch.size() || pitch[at] < '0' || pitch[at] > '8') return std::nullopt;
    const int midi = (pitch[at] - '0' + 1) * 12 + semitone;
    return 440.0f * std::exp2(float(midi - 69) / 12.0f);
}

MusicScore MusicLoader::Load(const std::filesystem::path& folder, std::string_view fileName) {
    const std::string shown = ContentFile::DisplayName(folder, fileName);
    const nlohmann::json document = ContentFile::Read(folder, fileName);
    std::vector<std::string> problems;
    MusicScore score;
    // The two lists are read below; the reader checks the rest of the top level.
    nlohmann::json header = document;
    if (header.is_object()) header.erase("Instruments"), header.erase("Tracks");
    EntryReader top(header, shown, problems);
    score.tempo = top.Float("Tempo");
    score.beats = top.Float("Beats");
    if (top.IsValid("Tempo") && (score.tempo < MIN_TEMPO || score.tempo > MAX_TEMPO)) {
        top.Report("\"Tempo\" must be " + Shown(MIN_TEMPO) + " to " + Shown(MAX_TEMPO));
    }
    if (top.IsValid("Beats") && !(score.beats > 0 && score.beats <= MAX_BEATS)) top.Report("\"Beats\" must be above 0");
    top.RejectUnknownFields();

    const nlohmann::json empty = nlohmann::json::array();
    auto list = [&](const char* field) -> const nlohmann::json& {
        if (!document.is_object()) return empty;
        const auto found = document.find(field);
        if (found == document.end() || !found->is_array()) {
            problems.push_back(shown + ": " + Quoted(field) + " must be an array");
            return empty;
        }
        return *found;
    };
    const nlohmann::json& instruments = list("Instruments");
    const nlohmann::json& tracks = list("Tracks");

    for (size_t i = 0; i < instruments.size(); ++i) {
        const nlohmann::json& entry = instruments[i];
        std::string context = shown + ": instrument " + std::to_string(i + 1);
        // The type checks come first because get<std::string>() throws on another type, which
        // would end the load before the problems are gathered.
        if (entry.is_object() && entry.contains("Name") && entry["Name"].is_string()) context += " (" + Quoted(entry["Name"].get<std::string>()) + ")";
        EntryReader reader(entry, context, problems);
        // The name is stored even when it is faulty, so that names and instruments keep the same
        // indices.
        score.instrumentNames.push_back(reader.String("Name"));
        score.instruments.push_back(ReadInstrument(reader));
        reader.RejectUnknownFields();
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        const nlohmann::json& entry = tracks[i];
        std::string context = shown + ": track " + std::to_string(i + 1);
        if (entry.is_object() && entry.contains("Instrument") && entry["Instrument"].is_string()) {
            context += " (" + Quoted(entry["Instrument"].get<std::string>()) + ")";
        }
        EntryReader reader(entry, context, problems);
        score.tracks.push_back(ReadTrack(reader, context, score, problems));
        reader.RejectUnknownFields();
    }
    if (!problems.empty()) throw ContentError(std::move(problems));
    return score;
}

}  // namespace game
