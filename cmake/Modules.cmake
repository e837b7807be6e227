# herofold_layer(NAME FOLDER DEPS...): a static library of every .cpp under FOLDER.
# The folder's root is the include root, so headers are included as "engine/core/GameObject.h".
# A web/ folder holds the web build's own sources: there web/Name.cpp replaces the Name.cpp beside
# the folder (same header, browser services instead of threads, curl or fontconfig); elsewhere
# web/ folders are left out.
function(herofold_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(web_sources ${sources})
  list(FILTER web_sources INCLUDE REGEX "/web/[^/]+$")
  list(FILTER sources EXCLUDE REGEX "/web/[^/]+$")
  if(EMSCRIPTEN)
    foreach(web_source ${web_sources})
      string(REGEX REPLACE "/web/([^/]+)$" "/\\1" replaced ${web_source})
      list(REMOVE_ITEM sources ${replaced})
    endforeach()
    list(APPEND sources ${web_sources})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} ${scope} ${ARGN})
endfunction()

# herofold_link_content(FOLDER): links content/ into FOLDER of the build tree, because the programs
# find their content beside themselves (ContentLoader::DefaultFolder), as an installed game does.
function(herofold_link_content folder)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${folder}/content SYMBOLIC)
endfunction()
