#pragma once
// Reads a music loop from the content folder, for example music/main.json:
//
//   {"Tempo": 132, "Beats": 64,
//    "Instruments": [{"Name": "lead", "Wave": "Square", "Duty": 0.25, "Volume": 0.3, ...}],
//    "Tracks": [{"Instrument": "lead", "Notes": "E5/0.5 G5/0.5 C6/1 R/1 C4+E4+G4/2 ..."}]}
//
// A note is its pitches joined by "+" (a chord), a slash and its length in
// beats; "R" is a rest and "|" a bar line, ignored. Pitches are a letter, an
// optional # or b and an octave (A4 is 440 Hz). Every track must fill the
// loop's beats exactly. Problems are collected and thrown together as a
// ContentError naming the file and the entry: 'content/music/main.json:
// track 2 ("bass") note 7 "H2/1": unknown pitch "H2"'.
#include <filesystem>
#include <optional>
#include <string_view>

#include "game/audio/MusicScore.h"

namespace game {

class MusicLoader {
public:
    static MusicScore Load(const std::filesystem::path& folder, std::string_view fileName);
    // The frequency of a pitch name ("C4", "F#5", "Bb2"), or nothing.
    static std::optional<float> PitchFrequency(std::string_view pitch);
};

}  // namespace game
