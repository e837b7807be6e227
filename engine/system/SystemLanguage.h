#pragma once
// The language the player set on the device, as a lower-case code ("ko", "en").
#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
public:
    // The first preferred language, or empty when the device names none.
    static std::string Code();
    // "ko_KR.UTF-8", "ko-KR" and "KO" give "ko"; "C", "POSIX" and "" give "".
    static std::string CodeOf(std::string_view locale);
};

}  // namespace engine
