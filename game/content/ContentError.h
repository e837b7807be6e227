#pragma once
// A content file that cannot be used. Each problem is one line naming the file and, where it has one,
// the entry: content/heroes.json: entry 7 ("HERO_KNIGHT"): missing "AttackPower".
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> problems);

    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

}  // namespace game
