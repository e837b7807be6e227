/*
 * Joins the problems into the exception's message, one per line, and also keeps them as a list.
 */
#include "game/content/ContentError.h"

namespace game {
namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

// The base is initialised first, so the message is built before the list is moved.
ContentError::ContentError(std::vector<std::string> problems)
    : std::runtime_error(JoinLines(problems)), problems_(std::move(problems)) {}

}  // namespace game
