# The browser build, configured with emcmake: engine, Common, Game and host/web, compiled to WebAssembly against
# the libraries scripts/web-libs builds from Debian's sources (GF_WEB_PREFIX), with the resource tree
# converted for the web (GF_WEB_ASSETS, from the native target web-assets). No tools, tests or benchmarks:
# the asset generator runs natively.
set(GF_WEB_PREFIX "" CACHE PATH "Where scripts/web-libs installed the libraries built for the web")
set(GF_WEB_ASSETS "" CACHE PATH "The resource tree converted for the web (native target web-assets)")
set(GF_WEB_ICONS "" CACHE PATH "The generator's icons (the native build's icons folder)")
foreach(var GF_WEB_PREFIX GF_WEB_ASSETS GF_WEB_ICONS)
  if(NOT IS_DIRECTORY "${${var}}")
    message(FATAL_ERROR "${var} must name a folder (scripts/web sets it)")
  endif()
endforeach()

function(gf_defaults target)
  # Clang counts an init() beside the base's init(args) as hiding it; GCC, which the desktop builds with, does
  # not, and the engine's nodes are written that way.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-overloaded-virtual)
endfunction()

# The libraries by path: a bare -lSDL2 or find_package(SDL2) would turn into one of Emscripten's ports,
# which download.
function(gf_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES SYSTEM OFF)
  list(TRANSFORM ARGN PREPEND ${GF_WEB_PREFIX}/lib/)
  target_link_libraries(${name} INTERFACE ${ARGN})
  # Not as system folders: those come after the sysroot's, which holds other SDL headers. SDL's folder only
  # with SDL's libraries, so that what links no SDL (the game) sees none.
  if(name MATCHES "SDL2")
    target_include_directories(${name} INTERFACE ${GF_WEB_PREFIX}/include/SDL2)
  endif()
  target_include_directories(${name} INTERFACE ${GF_WEB_PREFIX}/include)
endfunction()
gf_web_library(PkgConfig::SDL2 libSDL2.a)
gf_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a)
gf_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
gf_web_library(PkgConfig::SQLITE3 libsqlite3.a)
gf_web_library(pugixml::pugixml libpugixml.a)
gf_web_library(nlohmann_json::nlohmann_json)

# The progress hash's SHA-1 comes from SQLite's source tree (host/web/crypto), behind the one libcrypto call
# the game makes.
add_library(web_sha1 STATIC ${CMAKE_CURRENT_LIST_DIR}/crypto/EvpSha1.cpp)
gf_defaults(web_sha1)
target_include_directories(web_sha1 PUBLIC ${CMAKE_CURRENT_LIST_DIR}/compat)
target_link_libraries(web_sha1 PUBLIC ${GF_WEB_PREFIX}/lib/libsqlite3_sha1.a PkgConfig::SQLITE3)
add_library(OpenSSL::Crypto ALIAS web_sha1)

foreach(dir engine Common Game host/common host/web)
  add_subdirectory(${dir})
endforeach()
