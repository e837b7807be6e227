/*
 * Keeps the list of paid purchases in memory and writes the whole of it to the file after each
 * change. Record adds an undelivered entry, MarkDelivered settles it, and Undelivered gives copies
 * of those still owed to the game. Entries are not removed once stored, so the list also serves as
 * the purchase history.
 */
#include "platform/TransactionLog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/JsonNumbers.h"

namespace platform {

namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

}  // namespace

TransactionLog::TransactionLog(const std::filesystem::path& dataFolder) : file_(dataFolder / FILE_NAME) {
    const auto document = file_.Load();
    if (!document) return;
    try {
        // Filled apart from the member, so one unreadable entry leaves the log empty instead of
        // half loaded.
        std::vector<Transaction> transactions;
        for (const auto& entry : document->at("transactions")) {
            transactions.push_back({entry.at("id").get<std::string>(), entry.at("productId").get<std::string>(),
                                    system_clock::time_point(MillisecondsAt(entry, "timeMs")),
                                    entry.at("delivered").get<bool>()});
        }
        transactions_ = std::move(transactions);
    } catch (const nlohmann::json::exception&) {
        file_.SetAside("is not a purchase record");
    }
}

std::optional<Transaction> TransactionLog::Record(const std::string& productId) {
    // Cut to whole milliseconds, the precision the file keeps, so the time is the same after a
    // reload.
    const auto now = std::chrono::time_point_cast<milliseconds>(system_clock::now());
    // The list position keeps apart two purchases paid in the same millisecond: the second entry,
    // paid at 1700000000000, becomes "T1700000000000-2".
    Transaction transaction{"T" + std::to_string(now.time_since_epoch().count()) + "-" +
                                std::to_string(transactions_.size() + 1),
                            productId, now, false};
    transactions_.push_back(transaction);
    if (Save()) return transaction;
    // Taken back so that a purchase reported as not stored does not turn up later in Undelivered.
    transactions_.pop_back();
    return std::nullopt;
}

void TransactionLog::MarkDelivered(const std::string& transactionId) {
    const auto found = std::find_if(transactions_.begin(), transactions_.end(),
                                    [&](const Transaction& t) { return t.id == transactionId; });
    // An unknown or already delivered id changes nothing, so the file is not rewritten.
    if (found == transactions_.end() || found->delivered) return;
    found->delivered = true;
    Save();
}

std::vector<Transaction> TransactionLog::Undelivered() const {
    std::vector<Transaction> undelivered;
    std::copy_if(transactions_.begin(), transactions_.end(), std::back_inserter(undelivered),
                 [](const Transaction& t) { return !t.delivered; });
    return undelivered;
}

bool TransactionLog::Save() const {
    nlohmann::json transactions = nlohmann::json::array();
    for (const auto& t : transactions_) {
        transactions.push_back({{"id", t.id},
                                {"productId", t.productId},
                                {"timeMs", std::chrono::duration_cast<milliseconds>(t.time.time_since_epoch()).count()},
                                {"delivered", t.delivered}});
    }
    return file_.Save({{"transactions", transactions}});
}

}  // namespace platform
