# The game as a web page (the web preset, Debian's emscripten): index.html with its .js, .wasm and
# .data (the assets: art, pictures, sounds; and the DejaVu font, packed into the page's file system),
# the web app manifest, its icons and the service worker, all in build/web/page/, the folder a server serves.
option(ESCAPE_WEB_SCRIPTS "Pack the driver scripts of tests/scenarios into the page (?script=NAME runs one)" OFF)

set(page_dir ${CMAKE_SOURCE_DIR}/build/web/page)
add_executable(escape src/app/browser_main.cpp)
target_link_libraries(escape PRIVATE escape_app)
set_target_properties(escape PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${page_dir})
# MINIFY_HTML=0: this emscripten's call of the HTML minifier fails on every optimised link. The save
# folder is IDBFS (-lidbfs.js); the page's script uses FS and IDBFS directly. SDL's audio in the page
# calls two of emscripten's library functions that only its own port of SDL asks to be linked (named
# in a file: CMake and ninja would mangle their leading "$" on the command line).
set(packed
  "--preload-file=${ESCAPE_WEB_ASSET_SOURCE}@/assets"
  "--preload-file=${ESCAPE_WEB_FONT_SOURCE}@/DejaVuSans.ttf")
if(ESCAPE_WEB_SCRIPTS)
  list(APPEND packed "--preload-file=${CMAKE_SOURCE_DIR}/tests/scenarios@/scenarios")
endif()
target_link_options(escape PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sDISABLE_EXCEPTION_CATCHING=0 -sFETCH=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','addRunDependency','removeRunDependency','ccall']"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl_audio_functions.json"
  "--shell-file=${CMAKE_SOURCE_DIR}/web/index.html" ${packed})
file(GLOB_RECURSE page_inputs CONFIGURE_DEPENDS ${ESCAPE_WEB_ASSET_SOURCE}/* ${CMAKE_SOURCE_DIR}/tests/scenarios/*)
set_property(TARGET escape APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html ${page_inputs})

# The files beside the program, copied as they are.
foreach(file manifest.webmanifest sw.js icon.svg icon-192.png icon-512.png)
  configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${page_dir}/${file} COPYONLY)
endforeach()
