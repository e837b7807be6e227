#pragma once
// libcurl, opened by the page fetch's own process (PageFetchChild) only: linked, or opened by the
// game, curl and its TLS stack (OpenSSL, p11-kit, Kerberos, LDAP, ...) would stay resident for the
// whole session, for one request a session (the title's version check). The entry points are the
// library's own; see curl/curl.h for each.
#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {

class CurlLibrary {
public:
    static constexpr const char* FILE_NAME = "libcurl.so.4";

    // The library, loaded and initialised; null, with the reason in `error`, when it cannot be.
    static std::unique_ptr<const CurlLibrary> Load(std::string& error, const char* fileName = FILE_NAME);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;

private:
    CurlLibrary() = default;
    bool Open(const char* fileName, std::string& error);

    void* handle_ = nullptr;
    decltype(&curl_global_cleanup) globalCleanup_ = nullptr;
};

}  // namespace engine
