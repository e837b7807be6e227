# The web build (emcmake): the libraries come from tools/web/build-deps.sh, whose folder is given as
# HEROFOLD_WEB_DEPS, under the same target names the desktop build gets from Debian's packages.
if(NOT HEROFOLD_WEB_DEPS)
  message(FATAL_ERROR "HEROFOLD_WEB_DEPS must name the folder tools/web/build-deps.sh printed")
endif()

function(herofold_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libraries)
  foreach(library ${ARGN})
    list(APPEND libraries ${HEROFOLD_WEB_DEPS}/lib/lib${library}.a)
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${HEROFOLD_WEB_DEPS}/include;${HEROFOLD_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

herofold_web_library(SDL2::SDL2 SDL2)
herofold_web_library(SDL2_ttf::SDL2_ttf SDL2_ttf harfbuzz freetype)
herofold_web_library(SDL2_image::SDL2_image SDL2_image)
herofold_web_library(SQLite::SQLite3 sqlite3)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${HEROFOLD_WEB_DEPS}/include")
# The browser answers web requests (fetch) and has no fontconfig; threads stay off (see docs/web.md).
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# The page's store keeps its values plain (engine/store/web/PackedText.cpp).
add_library(ZLIB::ZLIB INTERFACE IMPORTED GLOBAL)
# The JSON reader and the content loaders report bad input by exceptions, so they must be caught.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
set(HEROFOLD_TESTS OFF)
set(HEROFOLD_BENCH OFF)
