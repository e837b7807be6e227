// Writing and reading the save record's JSON: a ~50 KB record of 500 small
// unit objects, against a plain std::to_chars (and std::from_chars) loop over
// the same numbers in a reused buffer, the least any text form can cost.
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int UNITS = 500;

struct Unit {
    int64_t number;
    int64_t health;
    float x, y, z;
    float remainAttackTime;
};

// Built on the first call and then shared, so the writers and readers work on the same numbers.
// The fixed seed repeats them on each run with the same standard library.
const std::vector<Unit>& Units() {
    static const std::vector<Unit> list = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> position(-3.0f, 3.0f);
        std::uniform_real_distribution<float> time(0.0f, 2.0f);
        std::vector<Unit> made;
        for (int i = 0; i < UNITS; ++i) {
            // The health is widened to 64 bits before the multiplication: its largest value,
            // 4294967295 * 997, is about 4.28e12 and would not fit in 32 bits. The braces fix the
            // order in which the random numbers are drawn.
            made.push_back({static_cast<int64_t>(random() % 40), static_cast<int64_t>(random()) * 997, position(random),
                            position(random), 0.0f, time(random)});
        }
        return made;
    }();
    return list;
}

// BM_JsonReaderRecord looks fields up by these same key names and dereferences what it finds for
// "UnitData" and "Position", so a key renamed here must be renamed there too.
void WriteRecord(std::string& buffer) {
    engine::JsonWriter w(buffer);
    w.BeginObject();
    w.Key("Gold");
    w.Int(123456789012);
    w.Key("EnemyNumber");
    w.Int(42);
    w.Key("UnitData");
    w.BeginArray();
    for (const Unit& unit : Units()) {
        w.BeginObject();
        w.Key("Number");
        w.Int(unit.number);
        w.Key("Health");
        w.Int(unit.health);
        w.Key("Position");
        w.BeginObject();
        w.Key("x");
        w.Float(unit.x);
        w.Key("y");
        w.Float(unit.y);
        w.Key("z");
        w.Float(unit.z);
        w.EndObject();
        w.Key("RemainAttackTime");
        w.Float(unit.remainAttackTime);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

// The reference: the same numbers, comma-separated, nothing else.
char* WriteNumbers(char* at, char* end) {
    // The caller must bring enough room, as results are not checked against the end. A unit takes
    // at most 3 + 14 + 4 * 16 = 81 characters with its commas, so 500 units and the 16 of the
    // header stay near 40 KB.
    at = std::to_chars(at, end, int64_t{123456789012}).ptr;
    *at++ = ',';
    at = std::to_chars(at, end, int64_t{42}).ptr;
    *at++ = ',';
    for (const Unit& unit : Units()) {
        at = std::to_chars(at, end, unit.number).ptr;
        *at++ = ',';
        at = std::to_chars(at, end, unit.health).ptr;
        *at++ = ',';
        // Without a format argument to_chars writes the shortest text that reads back as the same
        // float, so 0.0f costs a single "0".
        for (const float value : {unit.x, unit.y, unit.z, unit.remainAttackTime}) {
            at = std::to_chars(at, end, value).ptr;
            *at++ = ',';
        }
    }
    return at;
}

void BM_JsonWriterRecord(benchmark::State& state) {
    std::string buffer;
    for (auto _ : state) {
        WriteRecord(buffer);
        // These two calls make the compiler treat the written bytes as used, so it cannot drop the
        // work being timed.
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
    state.counters["bytes"] = static_cast<double>(buffer.size());
}
BENCHMARK(BM_JsonWriterRecord);

void BM_ToCharsReference(benchmark::State& state) {
    // Sized and not merely reserved, because WriteNumbers stores characters through raw pointers.
    // The 131072 bytes leave ample room for the list.
    std::string buffer(1 << 17, '\0');
    std::size_t length = 0;
    for (auto _ : state) {
        char* at = WriteNumbers(buffer.data(), buffer.data() + buffer.size());
        length = static_cast<std::size_t>(at - buffer.data());
        benchmark::DoNotOptimize(at);
        benchmark::ClobberMemory();
    }
    // This text has no keys or braces and is shorter than the JSON, so compare the two by time per
    // iteration; bytes per second favours the longer text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
    state.counters["bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_ToCharsReference);

// Reading happens once per start: parse and take every field out again.
void BM_JsonReaderRecord(benchmark::State& state) {
    std::string text;
    WriteRecord(text);
    std::vector<Unit> read(UNITS);
    for (auto _ : state) {
        std::string error;
        const auto record = engine::JsonReader::Parse(text, error);
        const nlohmann::json* list = engine::JsonReader::Find(*record, "UnitData");
        // The second bound keeps the loop inside the preallocated list even if the array were
        // longer than UNITS.
        for (std::size_t i = 0; i < list->size() && i < read.size(); ++i) {
            const nlohmann::json& unit = (*list)[i];
            const nlohmann::json* position = engine::JsonReader::Find(unit, "Position");
            read[i] = {engine::JsonReader::GetInt(unit, "Number", 0), engine::JsonReader::GetInt(unit, "Health", 0),
                       engine::JsonReader::GetFloat(*position, "x", 0), engine::JsonReader::GetFloat(*position, "y", 0),
                       engine::JsonReader::GetFloat(*position, "z", 0),
                       engine::JsonReader::GetFloat(unit, "RemainAttackTime", 0)};
        }
        benchmark::DoNotOptimize(read.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonReaderRecord);

void BM_FromCharsReference(benchmark::State& state) {
    std::string text(1 << 17, '\0');
    // The text is cut to the length written, so that its end falls just after the last comma.
    text.resize(static_cast<std::size_t>(WriteNumbers(text.data(), text.data() + text.size()) - text.data()));
    std::vector<Unit> read(UNITS);
    for (auto _ : state) {
        const char* at = text.data();
        const char* end = text.data() + text.size();
        int64_t header = 0;
        // Both header numbers are parsed into the same variable and dropped. Each parse stops at a
        // comma and the + 1 steps over it: "123456789012," stops at index 12 and goes on at 13.
        // The last number has a comma too, so the final step lands exactly on the end.
        at = std::from_chars(at, end, header).ptr + 1;
        at = std::from_chars(at, end, header).ptr + 1;
        // The fields carry no names here, so their order must mirror WriteNumbers exactly.
        for (Unit& unit : read) {
            at = std::from_chars(at, end, unit.number).ptr + 1;
            at = std::from_chars(at, end, unit.health).ptr + 1;
            for (float* value : {&unit.x, &unit.y, &unit.z, &unit.remainAttackTime}) {
                at = std::from_chars(at, end, *value).ptr + 1;
            }
        }
        benchmark::DoNotOptimize(read.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FromCharsReference);

}  // namespace

BENCHMARK_MAIN();
