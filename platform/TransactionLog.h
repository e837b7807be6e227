#pragma once
// Every paid purchase of the stand-in store, kept in "purchases.json", with
// whether the game has been handed it, so that a purchase paid just before the
// game was closed is handed over at the next launch.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/JsonFile.h"

namespace platform {

struct Transaction {
    std::string id;
    std::string productId;
    std::chrono::system_clock::time_point time{};
    bool delivered = false;
};

class TransactionLog {
public:
    static constexpr const char* FILE_NAME = "purchases.json";

    explicit TransactionLog(const std::filesystem::path& dataFolder);

    // The new transaction, or nothing when it could not be stored.
    std::optional<Transaction> Record(const std::string& productId);
    void MarkDelivered(const std::string& transactionId);
    std::vector<Transaction> Undelivered() const;
    const std::vector<Transaction>& All() const { return transactions_; }

private:
    bool Save() const;

    JsonFile file_;
    std::vector<Transaction> transactions_;
};

}  // namespace platform
