# The tests that prove the web build writes and reads numbers and saves as the desktop does: the JSON
# tests, the shared number table and the save record's tests that need no window, threads or child
# processes, in one program run under node (tools/web/unit-tests.sh). Built when HEROFOLD_WEB_GTEST
# names GoogleTest built with emcc (tools/web/build-googletest.sh).
if(NOT HEROFOLD_WEB_GTEST)
  return()
endif()

foreach(library gtest gmock)
  add_library(GTest::${library} STATIC IMPORTED GLOBAL)
  set_target_properties(GTest::${library} PROPERTIES
    IMPORTED_LOCATION ${HEROFOLD_WEB_GTEST}/lib/lib${library}.a
    INTERFACE_INCLUDE_DIRECTORIES ${HEROFOLD_WEB_GTEST}/include
    INTERFACE_COMPILE_DEFINITIONS GTEST_HAS_PTHREAD=0)
endforeach()

set(tests ${CMAKE_SOURCE_DIR}/tests)
add_executable(herofold_web_tests
  ${tests}/support/TestMain.cpp
  ${tests}/engine/compat/FloatTextTableTest.cpp
  ${tests}/engine/json/JsonReaderTest.cpp
  ${tests}/engine/json/JsonWriterTest.cpp
  ${tests}/game/save/ApplyToGameTest.cpp
  ${tests}/game/save/DateTimeTextTest.cpp
  ${tests}/game/save/LocalStorageTest.cpp
  ${tests}/game/save/PersistentDataTest.cpp
  ${tests}/game/save/SaveInPlayTest.cpp
  ${tests}/game/support/MainSceneHarness.cpp)
target_include_directories(herofold_web_tests PRIVATE ${CMAKE_SOURCE_DIR} ${tests})
target_link_libraries(herofold_web_tests PRIVATE herofold_game herofold_platform herofold_engine GTest::gmock GTest::gtest)
set_target_properties(herofold_web_tests PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(herofold_web_tests PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1
  # The game's content in the program's own file system, where it finds it beside itself (/).
  "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--exclude-file *.py"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tools/web/node-navigator.js"
  # A test program is linked once and run once: a quicker link beats a smaller one.
  -O1)
