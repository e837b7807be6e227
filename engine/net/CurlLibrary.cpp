/*
 * Opens the curl library at run time, looks up its entry points by name and runs its global
 * initialisation. The object is handed out only when all of that succeeded; otherwise its
 * destructor closes whatever was opened.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    // The first missing name is the one reported, as later failures find error already filled.
    if (function == nullptr && error.empty()) error = std::string(name) + " is missing from the web library";
    return function != nullptr;
}

}  // namespace

std::unique_ptr<const CurlLibrary> CurlLibrary::Load(std::string& error, const char* fileName) {
    std::unique_ptr<CurlLibrary> library(new CurlLibrary());
    if (!library->Open(fileName, error)) return nullptr;
    return library;
}

bool CurlLibrary::Open(const char* fileName, std::string& error) {
    // RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols out of the global scope.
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
    resolved &= Resolve(handle_, "curl_easy_perform", easyPerform, error);
    resolved &= Resolve(handle_, "curl_easy_getinfo", easyGetinfo, error);
    resolved &= Resolve(handle_, "curl_easy_cleanup", easyCleanup, error);
    resolved &= Resolve(handle_, "curl_easy_strerror", easyStrerror, error);
    // Initialisation runs only once every lookup has succeeded, so globalInit is not null here.
    if (resolved && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "the web library could not be initialised";
        resolved = false;
    }
    // The destructor takes a set pointer to mean that initialisation succeeded.
    if (!resolved) globalCleanup_ = nullptr;  // nothing to clean up but the handle
    return resolved;
}

CurlLibrary::~CurlLibrary() {
    // The cleanup is code inside the library, so it must run before the handle is closed.
    if (globalCleanup_ != nullptr) globalCleanup_();
    if (handle_ != nullptr) dlclose(handle_);
}

}  // namespace engine
