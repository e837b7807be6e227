# The web build's program: herofold.js and herofold.wasm, with the content and the two font faces
# packed into herofold.data (the page's virtual file system). tools/web/build.sh adds the page.
set(HEROFOLD_FONT_FOLDER /usr/share/fonts/truetype/nanum CACHE PATH "where fonts-nanum keeps its faces")
set_target_properties(herofold PROPERTIES SUFFIX ".js")
target_link_options(herofold PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sFETCH=1
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=0
  -sMODULARIZE=0
  # SDL's audio starts suspended until the first touch; these let it resume then (read from a
  # file: a "$" on the command line would reach the shell).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/library-functions.json"
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ccall\",\"addRunDependency\",\"removeRunDependency\"]"
  # The browser test's probe lives in a library object nothing else calls: named here to be kept.
  "-sEXPORTED_FUNCTIONS=_main,_herofold_probe"
  -lidbfs.js
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/tools/web/backing-store.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/engine/store/web/BrowserStorageSync.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${HEROFOLD_FONT_FOLDER}/NanumGothic.ttf@/fonts/NanumGothic.ttf"
  "SHELL:--preload-file ${HEROFOLD_FONT_FOLDER}/NanumGothicBold.ttf@/fonts/NanumGothicBold.ttf"
  # The fonts are OFL-1.1: they travel unmodified, with their licence beside them.
  "SHELL:--preload-file /usr/share/doc/fonts-nanum/copyright@/fonts/LICENSE.txt"
  "SHELL:--exclude-file *.py")
set_property(TARGET herofold APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/web/backing-store.js ${CMAKE_SOURCE_DIR}/engine/store/web/BrowserStorageSync.js)
