/*
 * Keeps all slots in memory and writes the whole set to one JSON file after each change, undoing
 * the change in memory when the write fails. Open copies a slot's current version and its revision
 * under a fresh handle. Read then serves that copy, and Commit compares the two revisions to
 * choose between replacing the current version and filing a conflict for a later Open to settle.
 * Load runs once, from the constructor, and restores the counter that orders commits.
 */
#include "platform/SavedGameStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <tuple>

#include "platform/Base64.h"
#include "platform/JsonNumbers.h"

namespace platform {

namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

// Times reach the file in whole milliseconds, so versions saved close together can tie after a
// reload; their sequence still tells them apart.
int64_t ToMilliseconds(system_clock::time_point time) {
    return std::chrono::duration_cast<milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

bool SavedGameStore::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH) return false;
    // Spelled-out ranges give the same answer in every locale, and a non-ASCII byte fails them
    // all.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '.' || c == '_' || c == '~';
    });
}

SavedGameStore::SavedGameStore(const std::filesystem::path& dataFolder) : file_(dataFolder / FILE_NAME) {
    Load();
}

RequestStatus SavedGameStore::Open(const std::string& name, ConflictPolicy policy, SavedGame& opened) {
    if (!IsValidName(name)) return RequestStatus::BadInputError;
    // The first open of a name creates an empty slot at revision 0, which Save leaves out of the
    // file until something is committed.
    Slot& slot = slots_[name];
    if (slot.conflict) {
        const Slot before = slot;
        if (Prefers(policy, *slot.conflict, slot.current)) slot.current = *slot.conflict;
        slot.conflict.reset();
        // Settling counts as a change, so handles opened before it become stale. A handle taken at
        // revision 4 finds 5 afterwards, and its commit is filed as a conflict instead of
        // overwriting the settled version.
        ++slot.revision;
        if (!Save()) {
            // Puts the conflict back, so memory matches the file and the next open can try to
            // settle it again.
            slot = before;
            return RequestStatus::InternalError;
        }
    }
    const uint64_t handle = nextHandle_++;
    open_[handle] = {name, slot.revision, slot.current};
    opened = Describe(handle, name, slot.current);
    return RequestStatus::Success;
}

// A commit filed as a conflict also answers Success and describes the caller's own version. After
// any failure the handle stays open and committed is untouched, so the same game can be committed
// again.
RequestStatus SavedGameStore::Commit(const SavedGame& game, const SavedGameUpdate& update,
                                     std::vector<uint8_t> content, SavedGame& committed) {
    const OpenGame* open = FindOpen(game);
    if (!open || content.size() > MAX_CONTENT_BYTES) return RequestStatus::BadInputError;
    Version version = open->snapshot;
    version.content = std::move(content);
    if (update.description) version.description = *update.description;
    if (update.playedTime) version.playedTime = *update.playedTime;
    version.lastModified = system_clock::now();
    // A failed save still uses up its number; gaps do no harm because only the order is compared.
    version.sequence = nextSequence_++;

    Slot& slot = slots_[open->name];
    const Slot before = slot;
    // If two handles were opened at revision 4, the first commit makes it 5. The second still
    // carries 4, so it goes to conflict and the revision stays at 5.
    if (slot.revision == open->revision) {
        slot.current = version;
        ++slot.revision;
    } else {
        slot.conflict = version;
    }
    if (!Save()) {
        slot = before;
        return RequestStatus::InternalError;
    }
    committed = Describe(0, open->name, version);
    // The erase comes last because open points into this map and its name is needed until here.
    open_.erase(game.handle);
    return RequestStatus::Success;
}

RequestStatus SavedGameStore::Read(const SavedGame& game, std::vector<uint8_t>& content) const {
    const OpenGame* open = FindOpen(game);
    if (!open) return RequestStatus::BadInputError;
    content = open->snapshot.content;
    return RequestStatus::Success;
}

bool SavedGameStore::Prefers(ConflictPolicy policy, const Version& candidate, const Version& current) {
    const auto recency = [](const Version& v) { return std::tie(v.lastModified, v.sequence); };
    // Equal playtimes fall through to recency. Under LongestPlaytime, 90 minutes beats 60 whatever
    // the dates; at 60 against 60 the later save wins, and on equal dates the higher sequence.
    if (policy == ConflictPolicy::LongestPlaytime && candidate.playedTime != current.playedTime) {
        return candidate.playedTime > current.playedTime;
    }
    return recency(candidate) > recency(current);
}

SavedGame SavedGameStore::Describe(uint64_t handle, const std::string& name, const Version& version) {
    return {handle, name, version.description, version.playedTime, version.lastModified};
}

// The name must match as well as the number. Handle 0 is never found, since numbering starts at 1.
const SavedGameStore::OpenGame* SavedGameStore::FindOpen(const SavedGame& game) const {
    const auto found = open_.find(game.handle);
    if (found == open_.end() || found->second.name != game.name) return nullptr;
    return &found->second;
}

nlohmann::json SavedGameStore::ToJson(const Version& version) {
    return {{"content", Base64::Encode(version.content)},
            {"description", version.description},
            {"playedTimeMs", version.playedTime.count()},
            {"lastModifiedMs", ToMilliseconds(version.lastModified)},
            {"sequence", version.sequence}};
}

SavedGameStore::Version SavedGameStore::VersionFromJson(const nlohmann::json& entry) {
    auto content = Base64::Decode(entry.at("content").get<std::string>());
    if (!content) throw std::runtime_error("content is not Base64");
    return {std::move(*content), entry.at("description").get<std::string>(),
            MillisecondsAt(entry, "playedTimeMs"),
            system_clock::time_point(MillisecondsAt(entry, "lastModifiedMs")),
            WholeNumberAt<uint64_t>(entry, "sequence")};
}

void SavedGameStore::Load() {
    const auto document = file_.Load();
    if (!document) return;
    try {
        // Entries are gathered in a local map and moved in only once all have parsed, so a bad
        // entry leaves the store empty, not half filled.
        std::map<std::string, Slot> slots;
        uint64_t lastSequence = 0;
        for (const auto& [name, entry] : document->at("slots").items()) {
            if (!IsValidName(name)) throw std::runtime_error("bad slot name");
            Slot& slot = slots[name];
            slot.revision = WholeNumberAt<uint64_t>(entry, "revision");
            slot.current = VersionFromJson(entry.at("current"));
            if (entry.contains("conflict")) slot.conflict = VersionFromJson(entry.at("conflict"));
            // Conflicts count too: with current at 7 and conflict at 9, the next commit gets 10
            // and still ranks as the latest.
            lastSequence = std::max({lastSequence, slot.current.sequence,
                                     slot.conflict ? slot.conflict->sequence : 0});
        }
        slots_ = std::move(slots);
        nextSequence_ = lastSequence + 1;
    } catch (const std::exception&) {
        file_.SetAside("is not a saved-games record");
    }
}

bool SavedGameStore::Save() const {
    nlohmann::json slots = nlohmann::json::object();
    for (const auto& [name, slot] : slots_) {
        if (slot.current.sequence == 0 && !slot.conflict) continue;  // opened, never committed
        nlohmann::json entry = {{"revision", slot.revision}, {"current", ToJson(slot.current)}};
        if (slot.conflict) entry["conflict"] = ToJson(*slot.conflict);
        slots[name] = entry;
    }
    return file_.Save({{"slots", slots}});
}

}  // namespace platform
