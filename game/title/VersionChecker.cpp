/*
 * Fetches one web page, searches it for a version number and reports whether that equals the
 * running version. Awake creates the request and starts the routine; the routine waits for the
 * result, hands the page's text to FindStoreVersion and passes the verdict to the callback, which
 * raises OnNeedToUpdate only for false. The verdict starts as true, so a failure only logs.
 */
#include "game/title/VersionChecker.h"

#include <algorithm>
#include <regex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace game {

namespace {

constexpr std::string_view SPAN_START = "<span class=\"htlgb\">";
constexpr std::string_view SPAN_END = "</span>";

}  // namespace

VersionChecker::VersionChecker() = default;

VersionChecker::~VersionChecker() = default;

void VersionChecker::Awake() {
    engine::WebRequest::Limits limits;
    limits.maxBodyBytes = MAX_PAGE_BYTES;
    // The request must exist before the routine starts, since IsUpToDate uses request_ without
    // checking it.
    request_ = std::make_unique<engine::WebRequest>(engine::Engine::Instance().mainThread(), limits);
    check_ = StartRoutine(IsUpToDate([this](bool upToDate) {
        // The handler is tested here, at answer time, so one set while the page loads is still
        // called.
        if (!upToDate && OnNeedToUpdate) OnNeedToUpdate();
    }));
}

void VersionChecker::OnDestroy() { request_.reset(); }

engine::Routine VersionChecker::IsUpToDate(std::function<void(bool)> action) {
    const auto state = request_->Get(pageAddress + appIdentifier);
    const engine::WebResult& result = co_await engine::WaitForResult(state);
    bool upToDate = true;
    if (!result.ok) {
        engine::Log::Error("Version acquring error: " + result.error);
    } else if (const std::optional<std::string> storeVersion = FindStoreVersion(result.body, appVersion)) {
        engine::Log::Info("Application version: " + appVersion + " / Store version: " + *storeVersion);
        // Plain text equality, not an ordering: a store version 1.9 against a running 1.10 also
        // counts as not up to date.
        upToDate = *storeVersion == appVersion;
    } else {
        engine::Log::Error("Version acquring error: the store page shows no version of the form " + appVersion);
    }
    if (action) action(upToDate);
}

std::optional<std::string> VersionChecker::FindStoreVersion(std::string_view page, std::string_view appVersion) {
    // A running version 1.2.3 has two dots, so the pattern takes two numbers each followed by a
    // dot, then a last number; a span holding 1.2 would not match.
    const auto dots = std::count(appVersion.begin(), appVersion.end(), '.');
    std::string pattern = "<span class=\"htlgb\">(";
    for (std::ptrdiff_t i = 0; i < dots; ++i) pattern += "[0-9]+\\.";
    pattern += "[0-9]+)</span>";
    const std::regex expression(pattern);
    // Every match begins with the span's opening tag, so the expression is tried only where one begins:
    // a long page is scanned by a plain search, and the first match found is the first on the page.
    for (std::size_t at = page.find(SPAN_START); at != std::string_view::npos; at = page.find(SPAN_START, at + 1)) {
        const std::size_t close = page.find(SPAN_END, at + SPAN_START.size());
        // With no closing tag after this opening one, no later span can be closed either.
        if (close == std::string_view::npos) break;
        const std::string_view candidate = page.substr(at, close + SPAN_END.size() - at);
        std::match_results<std::string_view::const_iterator> match;
        if (std::regex_match(candidate.begin(), candidate.end(), match, expression)) return match[1].str();
    }
    return std::nullopt;
}

}  // namespace game
