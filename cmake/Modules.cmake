# herofold_layer(NAME FOLDER DEPS...): a static library of every .cpp under FOLDER.
# The folder's root is the include root, so headers are included as "engine/core/GameObject.h".
function(herofold_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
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
