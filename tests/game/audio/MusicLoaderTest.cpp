/*
 * Follows music from a JSON file to samples. The loader turns the text into a score of timed notes
 * or throws an error that lists the problems, and the synth renders a score to PCM, in one call or
 * spread over steps. The loader tests write their own file to a temporary folder first, while the
 * synth tests load the shipped loops. Pitch names and the mixing of a single voice into a buffer
 * are checked on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/audio/Loudness.h"
#include "game/audio/MusicLoader.h"
#include "game/audio/MusicRendering.h"
#include "game/audio/MusicSynth.h"
#include "game/audio/Voice.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"

namespace game {
namespace {

// A content folder of its own, holding one music file; one a process, as ctest runs the tests side by side.
class MusicLoaderTest : public testing::Test {
protected:
    // Write depends on the "music" folder made here, because an ofstream does not create missing
    // folders and fails without throwing.
    MusicLoaderTest() : folder(std::filesystem::temp_directory_path() / ("herofold-music-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder / "music");
    }
    ~MusicLoaderTest() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a loader opens it. Opening it truncates the file, so each call replaces the text of
    // the one before.
    void Write(const std::string& text) { std::ofstream(folder / "music" / "loop.json") << text; }

    // The problems the loader reports for a file, joined by new lines.
    std::string Problems(const std::string& text) {
        Write(text);
        try {
            MusicLoader::Load(folder, "music/loop.json");
        } catch (const ContentError& error) {
            std::string joined;
            for (const std::string& problem : error.Problems()) joined += problem + "\n";
            return joined;
        }
        // A file that loads without an error gives an empty string. No expected text is found in
        // that, so a case that is wrongly accepted fails.
        return "";
    }

    std::filesystem::path folder;
};

constexpr const char* LEAD = R"({"Name": "lead", "Wave": "Square", "Volume": 0.3})";

// Pastes the parts together unchecked, so a case can break just one of them. Replacing `top` swaps
// the tempo and the beats, and the other cases keep a valid head of 120 and 4.
std::string Loop(const std::string& instruments, const std::string& tracks, const std::string& top = R"("Tempo": 120, "Beats": 4)") {
    return "{" + top + R"(, "Instruments": [)" + instruments + R"(], "Tracks": [)" + tracks + "]}";
}

TEST_F(MusicLoaderTest, ReadsChordsRestsAndBarLinesIntoTimedNotes) {
    // The chord fills beats 0 to 1, the rest 1 to 1.5, A4 1.5 to 2, F#5 2 to 3 and Bb2 3 to 4. The
    // bar line takes no time, so the track fills the loop's four beats exactly.
    Write(Loop(LEAD, R"({"Instrument": "lead", "Notes": "C4+E4+G4/1 R/0.5 A4/0.5 | F#5/1 Bb2/1"})"));
    const MusicScore score = MusicLoader::Load(folder, "music/loop.json");
    ASSERT_EQ(score.tracks.size(), 1u);
    const std::vector<ScoreNote>& notes = score.tracks[0].notes;
    ASSERT_EQ(notes.size(), 4u) << "the rest takes time but makes no note";
    EXPECT_EQ(notes[0].frequencies.size(), 3u);
    EXPECT_FLOAT_EQ(notes[1].startBeat, 1.5f);
    EXPECT_NEAR(notes[1].frequencies[0], 440, 0.01);
    EXPECT_FLOAT_EQ(notes[3].startBeat, 3);
    // Four beats at 120 a minute last 4 * 60 / 120 = 2 seconds.
    EXPECT_FLOAT_EQ(score.Seconds(), 2);
}

TEST_F(MusicLoaderTest, ReportsTheFileAndTheEntryOfEveryProblem) {
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Tracks, notes and instruments are numbered from 1 in the messages: "H4/1" is the third note
    // and is reported as note 3. The expected texts are fragments, and some begin in the middle of
    // a message.
    const Case cases[] = {
        {"unknown pitch", Loop(LEAD, R"({"Instrument": "lead", "Notes": "C4/1 D4/1 H4/1 E4/1"})"),
         R"(music/loop.json: track 1 ("lead"): note 3 "H4/1": unknown pitch "H4")"},
        {"beats not a number", Loop(LEAD, R"({"Instrument": "lead", "Notes": "C4/x C4/4"})"),
         R"(track 1 ("lead"): note 1 "C4/x": beats "x" must be a number above 0)"},
        {"no slash", Loop(LEAD, R"({"Instrument": "lead", "Notes": "C4 C4/4"})"), R"(note 1 "C4": expected pitches)"},
        {"track too short", Loop(LEAD, R"({"Instrument": "lead", "Notes": "C4/1"})"), R"(track 1 ("lead"): the notes fill 1 of the loop's 4 beats)"},
        {"unknown instrument", Loop(LEAD, R"({"Instrument": "flute", "Notes": "C4/4"})"), R"(track 1 ("flute"): no instrument is called "flute")"},
        {"unknown wave", Loop(R"({"Name": "lead", "Wave": "Kazoo"})", R"({"Instrument": "lead", "Notes": "C4/4"})"),
         R"(instrument 1 ("lead"): "Wave" is "Kazoo")"},
        {"misspelt field", Loop(R"({"Name": "lead", "Wave": "Sine", "Volumme": 0.3})", R"({"Instrument": "lead", "Notes": "C4/4"})"),
         R"(instrument 1 ("lead"): unknown field "Volumme")"},
        {"volume out of range", Loop(R"({"Name": "lead", "Wave": "Sine", "Volume": 3})", R"({"Instrument": "lead", "Notes": "C4/4"})"),
         R"("Volume" is 3, expected 0 to 1)"},
        {"tempo out of range", Loop(LEAD, R"({"Instrument": "lead", "Notes": "C4/4"})", R"("Tempo": 5, "Beats": 4)"), R"("Tempo" must be)"},
        {"tracks not a list", R"({"Tempo": 120, "Beats": 4, "Instruments": [], "Tracks": 7})", R"("Tracks" must be an array)"},
        {"not JSON", "{", "music/loop.json: invalid JSON"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string problems = Problems(test.text);
        // Searching for a fragment allows further problems in the same report. The whole report is
        // printed when the fragment is absent.
        EXPECT_NE(problems.find(test.expected), std::string::npos) << problems;
    }
    try {
        MusicLoader::Load(folder, "music/missing.json");
        // FAIL returns from the test, so a load that succeeds does not pass unnoticed by skipping
        // the catch below.
        FAIL() << "a missing file is reported";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("music/missing.json"), std::string::npos);
    }
}

TEST(MusicPitchTest, NamesPitchesInEqualTemperament) {
    // Each semitone multiplies the frequency by 2^(1/12), counted from A4 at 440 Hz. C4 lies nine
    // semitones below, 440 * 2^(-9/12) = 261.63, and F#5 nine above, 739.99.
    EXPECT_NEAR(*MusicLoader::PitchFrequency("A4"), 440, 0.01);
    EXPECT_NEAR(*MusicLoader::PitchFrequency("C4"), 261.63, 0.01);
    EXPECT_NEAR(*MusicLoader::PitchFrequency("F#5"), 739.99, 0.01);
    EXPECT_NEAR(*MusicLoader::PitchFrequency("Bb2"), 116.54, 0.01);
    // Wrong names give an empty result, not an exception. "C" and "C#" lack the octave, "c4" is in
    // lower case, "C#4x" has a character left over, and "C9" is refused although its form is
    // right.
    for (const char* wrong : {"H4", "C9", "C", "C#", "c4", "C#4x", ""}) EXPECT_FALSE(MusicLoader::PitchFrequency(wrong)) << wrong;
}

// The shipped loops: each renders to its exact length, audible, below clipping, and rings on across its seam.
TEST(MusicSynthTest, ShippedLoopsRenderToTheirLengthAtTheMusicsLoudness) {
    for (const char* file : {"music/title.json", "music/main.json"}) {
        SCOPED_TRACE(file);
        const MusicScore score = MusicLoader::Load(ContentLoader::DefaultFolder(), file);
        const engine::PcmBuffer pcm = MusicSynth::Render(score);
        EXPECT_EQ(pcm.sampleRate, MusicSynth::SAMPLE_RATE);
        EXPECT_NEAR(pcm.Seconds(), score.Seconds(), 0.001);
        EXPECT_GT(score.Seconds(), 20) << "a loop long enough not to nag";
        EXPECT_LE(Loudness::Peak(pcm), MusicSynth::PEAK_CEILING + 1e-4f);
        // A loop may come out quieter than the target, but not below half of it.
        EXPECT_GT(Loudness::Rms(pcm), MusicSynth::TARGET_RMS * 0.5f);
        // A wave can cross zero at any one sample, so two samples are added up. The sum is zero
        // only if both are silent.
        EXPECT_GT(std::fabs(pcm.samples.front()) + std::fabs(pcm.samples[10]), 0) << "no silent gap at the loop's start";
    }
}

// Spread over frames, a loop must come out sample for sample as rendered at once, whatever the steps.
TEST(MusicSynthTest, RenderingInStepsGivesTheSamplesOfRenderingAtOnce) {
    const MusicScore score = MusicLoader::Load(ContentLoader::DefaultFolder(), "music/main.json");
    const engine::PcmBuffer whole = MusicSynth::Render(score);
    // A budget of 1 is the smallest useful step and 200000 a large one. Both must give the same
    // samples, compared for exact equality and not within a tolerance.
    for (const size_t budget : {size_t(1), size_t(200000)}) {
        SCOPED_TRACE(budget);
        MusicRendering rendering(score, MusicSynth::SAMPLE_RATE);
        // Starts at 1 because the call to Advance that returns true ends the loop without being
        // counted in its body.
        int steps = 1;
        while (!rendering.Advance(budget)) ++steps;
        EXPECT_GT(steps, 3) << "the work is spread";
        // Finish is called only once Advance has reported the end.
        const engine::PcmBuffer stepped = rendering.Finish();
        EXPECT_EQ(stepped.sampleRate, whole.sampleRate);
        EXPECT_EQ(stepped.samples, whole.samples);
    }
    MusicScore empty;
    empty.tempo = 0;
    // With no tracks and a tempo of 0, Done must hold straight after construction, before any call
    // to Advance.
    EXPECT_TRUE(MusicRendering(empty, MusicSynth::SAMPLE_RATE).Done()) << "nothing to render is done at once";
}

TEST(VoiceTest, ANoteAtTheEndOfALoopRingsOnAtItsStart) {
    Instrument instrument;
    instrument.wave = VoiceWave::Sine;
    instrument.release = 0.1f;
    std::vector<float> loop(1000, 0.0f);
    // The note starts at sample 950 of 1000, so only 50 samples fit before the end. With the last
    // argument true, the rest is mixed in from index 0 onwards.
    Voice::Add(loop, 950, 1000, instrument, {50, 0.1f}, true);
    // Three places are added up, since a sine may happen to be zero at one of them.
    EXPECT_GT(std::fabs(loop[20]) + std::fabs(loop[40]) + std::fabs(loop[60]), 0);
    std::vector<float> once(1000, 0.0f);
    Voice::Add(once, 950, 1000, instrument, {50, 0.1f});
    EXPECT_EQ(once[20], 0) << "without wrapping the tail is cut";
}

}  // namespace
}  // namespace game
