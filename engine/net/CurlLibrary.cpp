#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {
namespace {

// Loading, initialising, cleaning up and unloading happen one at a time, whichever thread
// lets go of the library last.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::weak_ptr<const CurlLibrary>& Loaded() {
    static std::weak_ptr<const CurlLibrary> loaded;
    return loaded;
}

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (function == nullptr && error.empty()) error = std::string(name) + " is missing from the web library";
    return function != nullptr;
}

}  // namespace

std::shared_ptr<const CurlLibrary> CurlLibrary::Acquire(std::string& error, const char* fileName) {
    std::shared_ptr<CurlLibrary> library;  // declared first: a failed one is let go of after the lock
    std::lock_guard guard(Lock());
    if (auto shared = Loaded().lock()) return shared;
    library.reset(new CurlLibrary());
    if (!library->Load(fileName, error)) return nullptr;
    Loaded() = library;
    return library;
}

bool CurlLibrary::Load(const char* fileName, std::string& error) {
    handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        error = std::string("the web library ") + fileName + " could not be loaded" + (reason ? std::string(": ") + reason : "");
        return false;
    }
    decltype(&curl_global_init) globalInit = nullptr;
    bool resolved = Resolve(handle_, "curl_global_init", globalInit, error);
    resolved &= Resolve(handle_, "curl_global_cleanup", globalCleanup_, error);
    resolved &= Resolve(handle_, "curl_easy_init", easyInit, error);
    resolved &= Resolve(handle_, "curl_easy_setopt", easySetopt, error);
    resolved &= Resolve(handle_, "curl_easy_getinfo", easyGetinfo, error);
    resolved &= Resolve(handle_, "curl_easy_cleanup", easyCleanup, error);
    resolved &= Resolve(handle_, "curl_easy_strerror", easyStrerror, error);
    resolved &= Resolve(handle_, "curl_multi_init", multiInit, error);
    resolved &= Resolve(handle_, "curl_multi_add_handle", multiAddHandle, error);
    resolved &= Resolve(handle_, "curl_multi_remove_handle", multiRemoveHandle, error);
    resolved &= Resolve(handle_, "curl_multi_perform", multiPerform, error);
    resolved &= Resolve(handle_, "curl_multi_poll", multiPoll, error);
    resolved &= Resolve(handle_, "curl_multi_info_read", multiInfoRead, error);
    resolved &= Resolve(handle_, "curl_multi_wakeup", multiWakeup, error);
    resolved &= Resolve(handle_, "curl_multi_cleanup", multiCleanup, error);
    if (resolved && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "the web library could not be initialised";
        resolved = false;
    }
    if (!resolved) globalCleanup_ = nullptr;  // nothing to clean up but the handle
    return resolved;
}

CurlLibrary::~CurlLibrary() {
    std::lock_guard guard(Lock());
    if (globalCleanup_ != nullptr) globalCleanup_();
    if (handle_ != nullptr) dlclose(handle_);
}

}  // namespace engine
