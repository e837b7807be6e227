#pragma once
// How a rewarded-ad network's initialisation, load and show ended.
#include <string_view>

#include "platform/EnumNames.h"

namespace platform {

enum class AdInitStatus {
    Success,
    InternalError,
    InvalidArgument,  // no game id
    AdBlockerDetected,
};

enum class AdLoadStatus {
    Loaded,
    NoFill,
    NetworkError,
    Timeout,
    InternalError,
    NotInitialized,
    InvalidAdUnit,
};

enum class AdShowOutcome {
    Completed,  // the reward is earned
    Skipped,
    Failed,
    NotReady,
};

// How a placement network's second notice of a view (show complete) says it ended.
enum class AdShowCompletion {
    Completed,
    Skipped,
    Unknown,
};

// Which notices of a view a placement network sends. Real networks differ, and one
// network may send both, the completion later than the result.
enum class AdShowNotices {
    Both,
    ResultOnly,
    CompletionOnly,
};

inline constexpr EnumName<AdInitStatus> AD_INIT_STATUS_NAMES[] = {
    {AdInitStatus::Success, "success"},
    {AdInitStatus::InternalError, "internalError"},
    {AdInitStatus::InvalidArgument, "invalidArgument"},
    {AdInitStatus::AdBlockerDetected, "adBlockerDetected"},
};

inline constexpr EnumName<AdLoadStatus> AD_LOAD_STATUS_NAMES[] = {
    {AdLoadStatus::Loaded, "loaded"},
    {AdLoadStatus::NoFill, "noFill"},
    {AdLoadStatus::NetworkError, "networkError"},
    {AdLoadStatus::Timeout, "timeout"},
    {AdLoadStatus::InternalError, "internalError"},
    {AdLoadStatus::NotInitialized, "notInitialized"},
    {AdLoadStatus::InvalidAdUnit, "invalidAdUnit"},
};

inline constexpr EnumName<AdShowOutcome> AD_SHOW_OUTCOME_NAMES[] = {
    {AdShowOutcome::Completed, "completed"},
    {AdShowOutcome::Skipped, "skipped"},
    {AdShowOutcome::Failed, "failed"},
    {AdShowOutcome::NotReady, "notReady"},
};

inline constexpr EnumName<AdShowCompletion> AD_SHOW_COMPLETION_NAMES[] = {
    {AdShowCompletion::Completed, "completed"},
    {AdShowCompletion::Skipped, "skipped"},
    {AdShowCompletion::Unknown, "unknown"},
};

inline constexpr EnumName<AdShowNotices> AD_SHOW_NOTICES_NAMES[] = {
    {AdShowNotices::Both, "both"},
    {AdShowNotices::ResultOnly, "result"},
    {AdShowNotices::CompletionOnly, "completion"},
};

inline std::string_view ToString(AdInitStatus status) { return NameIn(AD_INIT_STATUS_NAMES, status); }
inline std::string_view ToString(AdLoadStatus status) { return NameIn(AD_LOAD_STATUS_NAMES, status); }
inline std::string_view ToString(AdShowOutcome outcome) { return NameIn(AD_SHOW_OUTCOME_NAMES, outcome); }
inline std::string_view ToString(AdShowCompletion state) { return NameIn(AD_SHOW_COMPLETION_NAMES, state); }
inline bool Parse(std::string_view name, AdInitStatus& status) { return ParseIn(AD_INIT_STATUS_NAMES, name, status); }
inline bool Parse(std::string_view name, AdLoadStatus& status) { return ParseIn(AD_LOAD_STATUS_NAMES, name, status); }
inline bool Parse(std::string_view name, AdShowNotices& notices) { return ParseIn(AD_SHOW_NOTICES_NAMES, name, notices); }

}  // namespace platform
