#pragma once
// libcurl, loaded while a web request needs it and let go of after. The game makes one request a
// session (the title's version check), and libcurl with its TLS stack (gnutls, Kerberos, LDAP,
// ...) stays resident for hours when linked: about 4 MB that unloading gives back. The entry
// points are the library's own; see curl/curl.h for each.
#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {

class CurlLibrary {
public:
    static constexpr const char* FILE_NAME = "libcurl.so.4";

    // The library, initialised, shared by every transfer under way: loaded by the first and
    // unloaded when the last one lets go. Null, with the reason in `error`, when it cannot be.
    static std::shared_ptr<const CurlLibrary> Acquire(std::string& error, const char* fileName = FILE_NAME);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;

private:
    CurlLibrary() = default;
    bool Load(const char* fileName, std::string& error);

    void* handle_ = nullptr;
    decltype(&curl_global_cleanup) globalCleanup_ = nullptr;
};

}  // namespace engine
