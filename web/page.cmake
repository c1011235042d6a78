# The game as a web page (the web preset, Debian's emscripten): index.html with its .js, .wasm and
# .data (the art, its pictures and the DejaVu font packed into the page's file system), the web app manifest, its
# icons and the service worker, all in build/web/page/, the folder a server serves.
option(ESCAPE_WEB_SCRIPTS "Pack the driver scripts of tests/scenarios into the page (?script=NAME runs one)" OFF)

set(page_dir ${CMAKE_SOURCE_DIR}/build/web/page)
add_executable(escape src/app/browser_main.cpp)
target_link_libraries(escape PRIVATE escape_app)
set_target_properties(escape PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${page_dir})
# MINIFY_HTML=0: this emscripten's call of the HTML minifier fails on every optimised link. The save
# folder is IDBFS (-lidbfs.js); the page's script uses FS and IDBFS directly.
set(packed
  "--preload-file=${ESCAPE_WEB_ASSET_SOURCE}/art@/assets/art"
  "--preload-file=${ESCAPE_WEB_FONT_SOURCE}@/DejaVuSans.ttf")
# The looks' pictures (assets/svg, beside the art), rasterised in the page at its pixel ratio.
if(EXISTS ${ESCAPE_WEB_ASSET_SOURCE}/svg)
  list(APPEND packed "--preload-file=${ESCAPE_WEB_ASSET_SOURCE}/svg@/assets/svg")
endif()
if(ESCAPE_WEB_SCRIPTS)
  list(APPEND packed "--preload-file=${CMAKE_SOURCE_DIR}/tests/scenarios@/scenarios")
endif()
target_link_options(escape PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sDISABLE_EXCEPTION_CATCHING=0 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','addRunDependency','removeRunDependency','ccall']"
  "--shell-file=${CMAKE_SOURCE_DIR}/web/index.html" ${packed})
file(GLOB_RECURSE page_inputs CONFIGURE_DEPENDS ${ESCAPE_WEB_ASSET_SOURCE}/art/* ${ESCAPE_WEB_ASSET_SOURCE}/svg/*
  ${CMAKE_SOURCE_DIR}/tests/scenarios/*)
set_property(TARGET escape APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html ${page_inputs})

# The files beside the program, copied as they are.
foreach(file manifest.webmanifest sw.js icon.svg icon-192.png icon-512.png)
  configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${page_dir}/${file} COPYONLY)
endforeach()
