#pragma once
// A music loop as notes: its tempo and length in beats, the instruments it
// plays, and tracks of notes (each a chord of one or more pitches, or a rest,
// starting at a beat). Loaded from content/music/*.json by MusicLoader.
#include <string>
#include <vector>

#include "game/audio/Instrument.h"

namespace game {

struct ScoreNote {
    std::vector<float> frequencies;  // empty: a rest
    float startBeat = 0;
    float beats = 1;
};

struct ScoreTrack {
    size_t instrument = 0;  // index into MusicScore::instruments
    std::vector<ScoreNote> notes;
};

struct MusicScore {
    float tempo = 120;  // beats per minute
    float beats = 16;   // the loop's length
    std::vector<std::string> instrumentNames;
    std::vector<Instrument> instruments;
    std::vector<ScoreTrack> tracks;

    float Seconds() const { return beats * 60 / tempo; }
};

}  // namespace game
