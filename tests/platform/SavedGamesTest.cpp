/*
 * Checks saved games through their cycle of open, read and commit, with the handle that open
 * returns tying the steps together. Answers arrive through the main-thread queue, so the fixture's
 * helpers start a call, run the queue and return what the callback got. Slots live in a file in
 * the test folder, and building another service over it shows what was really stored. Further
 * tests cover refused input, sign-out, forced failures, conflicting commits and a damaged file.
 */
#include <nlohmann/json.hpp>

#include "PlatformTestFolder.h"
#include "platform/StandInGameServices.h"

namespace platform::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* SLOT = "nurvo.savedgame";

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class SavedGamesTest : public PlatformTestFolder {
protected:
    // Enables saved games and, unless told otherwise, signs in completely, so that the result can
    // open slots at once. Services made in the same test share the folder and therefore the stored
    // slots.
    std::unique_ptr<StandInGameServices> Make(bool signIn = true) {
        auto services = std::make_unique<StandInGameServices>(folder, queue, GameServicesConfig{});
        services->Configure({.enableSavedGames = true});
        if (signIn) {
            services->SignInInteractively(nullptr);
            services->CompleteSignIn();
            queue.RunPending();
        }
        return services;
    }
    std::pair<RequestStatus, SavedGame> Open(GameServices& services, const std::string& name = SLOT,
                                             ConflictPolicy policy = ConflictPolicy::MostRecentlySaved) {
        // Stays empty if the callback never runs; value() then throws and fails the test instead
        // of returning a made-up status.
        std::optional<std::pair<RequestStatus, SavedGame>> answer;
        services.OpenSavedGame(name, policy, [&](RequestStatus status, const SavedGame& game) {
            answer.emplace(status, game);
        });
        queue.RunPending();
        return answer.value();
    }
    std::pair<RequestStatus, SavedGame> Commit(GameServices& services, const SavedGame& game,
                                               const std::string& content, SavedGameUpdate update = {}) {
        std::optional<std::pair<RequestStatus, SavedGame>> answer;
        services.CommitSavedGame(game, update, Bytes(content), [&](RequestStatus status, const SavedGame& saved) {
            answer.emplace(status, saved);
        });
        queue.RunPending();
        return answer.value();
    }
    std::pair<RequestStatus, std::string> Read(GameServices& services, const SavedGame& game) {
        std::optional<std::pair<RequestStatus, std::string>> answer;
        services.ReadSavedGame(game, [&](RequestStatus status, const std::vector<uint8_t>& content) {
            // Turned into text so that tests can compare the content with plain literals.
            answer.emplace(status, std::string(content.begin(), content.end()));
        });
        queue.RunPending();
        return answer.value();
    }
    // Opens, commits and returns the slot's content as a fresh open reads it.
    std::string Save(GameServices& services, const std::string& content) {
        // The commit closes this handle, which is why Stored opens another one to read the result.
        const auto [opened, game] = Open(services);
        EXPECT_EQ(opened, RequestStatus::Success);
        EXPECT_EQ(Commit(services, game, content).first, RequestStatus::Success);
        return Stored(services);
    }
    std::string Stored(GameServices& services) {
        const auto [opened, game] = Open(services);
        EXPECT_EQ(opened, RequestStatus::Success);
        return Read(services, game).second;
    }
};

TEST_F(SavedGamesTest, OpenCommitReadRoundTripSurvivesANewInstance) {
    {
        auto services = Make();
        std::optional<RequestStatus> answer;
        // Written out instead of using Open, which runs the queue itself and would hide a callback
        // that came too early. The handle it gets is never committed and does not stop the next
        // open.
        services->OpenSavedGame(SLOT, ConflictPolicy::MostRecentlySaved,
                                [&](RequestStatus status, const SavedGame&) { answer = status; });
        EXPECT_FALSE(answer.has_value());
        queue.RunPending();
        EXPECT_EQ(answer, RequestStatus::Success);

        const auto [status, fresh] = Open(*services);
        ASSERT_EQ(status, RequestStatus::Success);
        EXPECT_TRUE(fresh.IsOpen());
        EXPECT_EQ(fresh.name, SLOT);
        EXPECT_EQ(fresh.description, "");
        // A slot that was never committed opens successfully and reads as empty; it is not an
        // error.
        EXPECT_EQ(Read(*services, fresh), std::pair(RequestStatus::Success, std::string()));

        const auto before = std::chrono::system_clock::now();
        const auto [committed, saved] = Commit(*services, fresh, "{\"Gold\":2000}", {.description = "Saved game at X"});
        ASSERT_EQ(committed, RequestStatus::Success);
        // The answer to a commit describes the saved version but is no longer an open handle.
        EXPECT_FALSE(saved.IsOpen());
        EXPECT_EQ(saved.description, "Saved game at X");
        // The second of slack tolerates a stored time that is coarser than the system clock.
        EXPECT_GE(saved.lastModified, before - 1s);
    }
    auto services = Make(false);
    EXPECT_EQ(Open(*services).first, RequestStatus::AuthenticationError);
    // After the interactive sign-in of the earlier instance in this folder, a silent one needs
    // only the queue to run, with no CompleteSignIn.
    services->SignInSilently(nullptr);
    queue.RunPending();
    const auto [status, game] = Open(*services);
    ASSERT_EQ(status, RequestStatus::Success);
    EXPECT_EQ(game.description, "Saved game at X");
    EXPECT_EQ(Read(*services, game), std::pair(RequestStatus::Success, std::string("{\"Gold\":2000}")));
}

TEST_F(SavedGamesTest, SavedGamesMustBeEnabledBeforeUse) {
    // Built by hand because Make would enable saved games.
    auto services = std::make_unique<StandInGameServices>(folder, queue, GameServicesConfig{});
    services->SignInInteractively(nullptr);
    services->CompleteSignIn();
    queue.RunPending();
    EXPECT_EQ(Open(*services).first, RequestStatus::InternalError);
    // Configure also takes effect on a service that is already signed in.
    services->Configure({.enableSavedGames = true, .debugLogging = true});
    EXPECT_EQ(Open(*services).first, RequestStatus::Success);
}

TEST_F(SavedGamesTest, BadNamesHandlesAndSizesAreBadInput) {
    auto services = Make();
    // Empty, with a space, with a slash, outside ASCII, and one character too long: 101 is refused
    // while 100 is accepted below.
    for (const std::string& name : {std::string(), std::string("nurvo savedgame"), std::string("a/b"),
                                   std::string("\xec\x84\xb8"), std::string(101, 'x')}) {
        EXPECT_EQ(Open(*services, name).first, RequestStatus::BadInputError) << name;
    }
    EXPECT_EQ(Open(*services, std::string(100, 'x')).first, RequestStatus::Success);

    const SavedGame never{};
    EXPECT_EQ(Read(*services, never).first, RequestStatus::BadInputError);
    EXPECT_EQ(Commit(*services, never, "x").first, RequestStatus::BadInputError);

    auto [opened, game] = Open(*services);
    ASSERT_EQ(opened, RequestStatus::Success);
    // Same handle under another name: the name has to match the slot that was opened, so a copy
    // cannot be redirected to a different slot.
    SavedGame renamed = game;
    renamed.name = "other.slot";
    EXPECT_EQ(Read(*services, renamed).first, RequestStatus::BadInputError);
    const std::string huge(SavedGameStore::MAX_CONTENT_BYTES + 1, 'z');
    // One byte over the limit. The refusal leaves the handle open, since the commit of "first"
    // below still succeeds with it.
    EXPECT_EQ(Commit(*services, game, huge).first, RequestStatus::BadInputError);

    ASSERT_EQ(Commit(*services, game, "first").first, RequestStatus::Success);
    EXPECT_EQ(Commit(*services, game, "second").first, RequestStatus::BadInputError) << "a commit closes it";
    EXPECT_EQ(Read(*services, game).first, RequestStatus::BadInputError);
    EXPECT_EQ(Stored(*services), "first");
}

TEST_F(SavedGamesTest, SigningOutClosesOpenSavedGames) {
    auto services = Make();
    const auto [opened, game] = Open(*services);
    ASSERT_EQ(opened, RequestStatus::Success);
    services->SignOut();
    // While signed out the missing sign-in is reported before the handle is looked at.
    EXPECT_EQ(Read(*services, game).first, RequestStatus::AuthenticationError);
    EXPECT_EQ(Commit(*services, game, "late").first, RequestStatus::AuthenticationError);
    services->SignInInteractively(nullptr);
    services->CompleteSignIn();
    queue.RunPending();
    // Signing in again does not revive the handle, so the status changes from AuthenticationError
    // to BadInputError and nothing is written.
    EXPECT_EQ(Commit(*services, game, "late").first, RequestStatus::BadInputError);
    EXPECT_EQ(Stored(*services), "");
}

TEST_F(SavedGamesTest, ReadGivesTheContentAsItWasWhenOpened) {
    auto services = Make();
    Save(*services, "old");
    const auto [opened, reader] = Open(*services);
    ASSERT_EQ(opened, RequestStatus::Success);
    // Save works through handles of its own, so the slot moves on while the reader stays open on
    // the older version.
    EXPECT_EQ(Save(*services, "new"), "new");
    EXPECT_EQ(Read(*services, reader).second, "old");
}

TEST_F(SavedGamesTest, ForcedStatusesFailTheirStepAndKeepTheSlot) {
    auto services = Make();
    Save(*services, "kept");
    for (const auto forced : {RequestStatus::TimeoutError, RequestStatus::InternalError,
                              RequestStatus::AuthenticationError, RequestStatus::BadInputError,
                              RequestStatus::NetworkError}) {
        // Each SetFailures replaces the set before it, so exactly one step fails at a time and the
        // open further down works again.
        services->SetFailures({.open = forced});
        const auto [openStatus, notOpened] = Open(*services);
        EXPECT_EQ(openStatus, forced);
        EXPECT_FALSE(notOpened.IsOpen());

        services->SetFailures({.commit = forced});
        const auto [opened, game] = Open(*services);
        ASSERT_EQ(opened, RequestStatus::Success);
        EXPECT_EQ(Commit(*services, game, "lost").first, forced);

        services->SetFailures({.read = forced});
        const auto [readStatus, content] = Read(*services, game);
        EXPECT_EQ(readStatus, forced);
        EXPECT_EQ(content, "");
    }
    // With the forced failures lifted the slot still holds "kept", so none of the five rounds of
    // "lost" got through.
    services->SetFailures({});
    EXPECT_EQ(Stored(*services), "kept");
}

TEST_F(SavedGamesTest, CommitThatCannotBeStoredIsAnInternalErrorAndCanBeRetried) {
    auto services = Make();
    Save(*services, "kept");
    const auto [opened, game] = Open(*services);
    // This replaces the slot file with a directory, so the commit cannot be written.
    BlockFile(SavedGameStore::FILE_NAME);
    EXPECT_EQ(Commit(*services, game, "new").first, RequestStatus::InternalError);
    UnblockFile(SavedGameStore::FILE_NAME);
    // The same handle works again: a commit that failed to be stored does not close it, unlike a
    // successful one.
    EXPECT_EQ(Commit(*services, game, "new").first, RequestStatus::Success);
    // Read through a new service, so the text must come from the file and not from memory.
    EXPECT_EQ(Stored(*Make()), "new");
}

TEST_F(SavedGamesTest, ConflictingCommitsAreSettledByTheNextOpensPolicy) {
    struct Case {
        ConflictPolicy policy;
        std::chrono::milliseconds laterPlayedTime;
        std::string expected;
    };
    // The earlier commit has 10 minutes of play. The most recent save wins even with 1 minute; by
    // playtime, 1 minute loses to 10 and 20 minutes beats it.
    for (const Case& c : {Case{ConflictPolicy::MostRecentlySaved, 1min, "later"},
                          Case{ConflictPolicy::LongestPlaytime, 1min, "earlier"},
                          Case{ConflictPolicy::LongestPlaytime, 20min, "later"}}) {
        // Each case starts with an empty slot; otherwise the version settled in the previous round
        // would take part.
        std::filesystem::remove(folder / SavedGameStore::FILE_NAME);
        {
            auto services = Make();
            // Both handles are opened on the same state of the slot, so whichever commits second
            // no longer builds on the current version.
            const auto [a, first] = Open(*services);
            const auto [b, second] = Open(*services);
            ASSERT_EQ(Commit(*services, second, "earlier", {.playedTime = 10min}).first, RequestStatus::Success);
            // Overtaken by the commit above: kept aside as a conflicting version.
            ASSERT_EQ(Commit(*services, first, "later", {.playedTime = c.laterPlayedTime}).first,
                      RequestStatus::Success);
        }
        auto services = Make();  // the conflict is stored, not only remembered
        const auto [opened, settled] = Open(*services, SLOT, c.policy);
        ASSERT_EQ(opened, RequestStatus::Success);
        EXPECT_EQ(Read(*services, settled).second, c.expected);
        // Stored opens with MostRecentlySaved. In the second case that would pick "later" if the
        // conflict were still there, so reading "earlier" shows that the first open removed it.
        EXPECT_EQ(Stored(*services), c.expected) << "settled for good";
    }
}

TEST_F(SavedGamesTest, DamagedSavedGamesFileIsKeptAsideAndTheSlotStartsEmpty) {
    Save(*Make(), "content");
    auto document = nlohmann::json::parse(ReadFile(SavedGameStore::FILE_NAME));
    // The file stays valid JSON; only the Base64 text of one slot is spoiled, so the damage shows
    // up when the content is decoded.
    document["slots"][SLOT]["current"]["content"] = "@@not base64@@";
    WriteFile(SavedGameStore::FILE_NAME, document.dump());
    auto services = Make();
    // The file has already been moved aside by the time Make returns, before any slot is opened.
    EXPECT_EQ(FilesStartingWith(std::string(SavedGameStore::FILE_NAME) + ".corrupt-").size(), 1u);
    EXPECT_EQ(Stored(*services), "");
    EXPECT_EQ(Save(*services, "again"), "again");
}

}  // namespace
}  // namespace platform::testing
