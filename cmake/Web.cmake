# The web build (Emscripten): what cmake/Dependencies.cmake finds on the desktop, made for
# WebAssembly. The C libraries are compiled here from their Debian source packages, which
# scripts/web fetches into TB_WEB_SOURCES (build-web/third-party); the browser stands in for
# SDL2, SDL2_mixer, EGL and libcurl (engine/*/web), so their targets are empty.
set(TB_WEB ON)
set(TB_WEB_SOURCES "${CMAKE_BINARY_DIR}/third-party" CACHE PATH
    "Where scripts/web unpacked the Debian source packages of zlib, libpng, jansson, tinyxml2, freetype")
# Where the page finds its assets and writes its files (the packs are unpacked there).
set(TB_ASSET_DIR "/assets" CACHE STRING "The asset root inside the page's file system")

find_package(Threads)
if(NOT TARGET Threads::Threads)
  add_library(Threads::Threads INTERFACE IMPORTED)
endif()

# tb_web_source_dir(VAR package): the unpacked folder of a Debian source package.
function(tb_web_source_dir var package)
  file(GLOB dirs LIST_DIRECTORIES true "${TB_WEB_SOURCES}/${package}-*")
  list(FILTER dirs EXCLUDE REGEX "\\.(dsc|tar\\..*|asc)$")
  if(NOT dirs)
    message(FATAL_ERROR "No ${package} sources in ${TB_WEB_SOURCES}: run scripts/web build, "
                        "which fetches them with apt-get source")
  endif()
  list(GET dirs 0 dir)
  set(${var} "${dir}" PARENT_SCOPE)
endfunction()

# Third-party code is built with its own defaults, without our warnings.
function(tb_web_library name dir)
  cmake_parse_arguments(L "" "" "SOURCES;INCLUDES;DEFINES" ${ARGN})
  list(TRANSFORM L_SOURCES PREPEND "${dir}/")
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} SYSTEM PUBLIC ${L_INCLUDES})
  target_compile_definitions(${name} PRIVATE ${L_DEFINES})
  target_compile_options(${name} PRIVATE -w)
endfunction()

tb_web_source_dir(TB_ZLIB_DIR zlib)
tb_web_library(tb_web_zlib ${TB_ZLIB_DIR}
  SOURCES adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c
          infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
  INCLUDES ${TB_ZLIB_DIR}
  DEFINES HAVE_UNISTD_H)

tb_web_source_dir(TB_PNG_DIR libpng1.6)
set(TB_PNG_CONFIG "${CMAKE_BINARY_DIR}/third-party-config/png")
configure_file(${TB_PNG_DIR}/scripts/pnglibconf.h.prebuilt ${TB_PNG_CONFIG}/pnglibconf.h COPYONLY)
tb_web_library(tb_web_png ${TB_PNG_DIR}
  SOURCES png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c
          pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
  INCLUDES ${TB_PNG_DIR} ${TB_PNG_CONFIG}
  DEFINES PNG_ARM_NEON_OPT=0 PNG_INTEL_SSE_OPT=0 PNG_MIPS_MSA_OPT=0 PNG_POWERPC_VSX_OPT=0)
target_link_libraries(tb_web_png PUBLIC tb_web_zlib)

tb_web_source_dir(TB_JANSSON_DIR jansson)
set(TB_JANSSON_CONFIG "${CMAKE_BINARY_DIR}/third-party-config/jansson")
file(WRITE ${TB_JANSSON_CONFIG}/jansson_config.h.new [=[
#ifndef JANSSON_CONFIG_H
#define JANSSON_CONFIG_H
#define JSON_INLINE inline
#define JSON_INTEGER_IS_LONG_LONG 1
#define JSON_HAVE_LOCALECONV 1
#define JSON_HAVE_ATOMIC_BUILTINS 1
#define JSON_HAVE_SYNC_BUILTINS 1
#define JSON_PARSER_MAX_DEPTH 2048
#endif
]=])
file(WRITE ${TB_JANSSON_CONFIG}/jansson_private_config.h.new [=[
#define HAVE_STDINT_H 1
#define HAVE_INTTYPES_H 1
#define HAVE_UNISTD_H 1
#define HAVE_FCNTL_H 1
#define HAVE_SYS_TIME_H 1
#define HAVE_SYS_TYPES_H 1
#define HAVE_SYS_STAT_H 1
#define HAVE_LOCALE_H 1
#define HAVE_GETTIMEOFDAY 1
#define HAVE_GETPID 1
#define HAVE_STRTOLL 1
#define HAVE_LOCALECONV 1
#define USE_URANDOM 1
#define INITIAL_HASHTABLE_ORDER 3
]=])
foreach(header jansson_config.h jansson_private_config.h)
  configure_file(${TB_JANSSON_CONFIG}/${header}.new ${TB_JANSSON_CONFIG}/${header} COPYONLY)
endforeach()
tb_web_library(tb_web_jansson ${TB_JANSSON_DIR}/src
  SOURCES dump.c error.c hashtable.c hashtable_seed.c load.c memory.c pack_unpack.c
          strbuffer.c strconv.c utf.c value.c version.c
  INCLUDES ${TB_JANSSON_DIR}/src ${TB_JANSSON_CONFIG}
  DEFINES HAVE_CONFIG_H=0 HAVE_STDINT_H=1)
target_compile_options(tb_web_jansson PRIVATE -include jansson_private_config.h)

tb_web_source_dir(TB_TINYXML2_DIR tinyxml2)
tb_web_library(tb_web_tinyxml2 ${TB_TINYXML2_DIR} SOURCES tinyxml2.cpp INCLUDES ${TB_TINYXML2_DIR})

# FreeType with its own build, on our zlib (its bundled copy would clash with it), every other
# optional library off: the labels need TrueType only.
tb_web_source_dir(TB_FREETYPE_DIR freetype)
set(ZLIB_INCLUDE_DIR ${TB_ZLIB_DIR} CACHE PATH "" FORCE)
set(ZLIB_LIBRARY ${CMAKE_BINARY_DIR}/libtb_web_zlib.a CACHE FILEPATH "" FORCE)
set(FT_REQUIRE_ZLIB ON CACHE BOOL "" FORCE)
foreach(option FT_DISABLE_BZIP2 FT_DISABLE_PNG FT_DISABLE_HARFBUZZ FT_DISABLE_BROTLI)
  set(${option} ON CACHE BOOL "" FORCE)
endforeach()
set(SKIP_INSTALL_ALL ON)
set(BUILD_SHARED_LIBS OFF)
add_subdirectory(${TB_FREETYPE_DIR} ${CMAKE_BINARY_DIR}/third-party-build/freetype EXCLUDE_FROM_ALL)
target_compile_options(freetype PRIVATE -w)
add_dependencies(freetype tb_web_zlib)

# The names the engine's CMakeLists link, as on the desktop.
function(tb_web_package name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  if(ARGN)
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()
tb_web_package(PNG tb_web_png)
tb_web_package(JANSSON tb_web_jansson)
tb_web_package(TINYXML2 tb_web_tinyxml2)
tb_web_package(FREETYPE freetype)
# GLES2 comes with Emscripten (WebGL 1); the rest is the browser's.
foreach(name GLESV2 EGL SDL2 SDL2_MIXER CURL CAIRO)
  tb_web_package(${name})
endforeach()

# The whole page: WebGL 1 only, memory that grows, the file system for assets and the
# writable folder (IndexedDB), and main started by the page once its first pack is in.
add_compile_options(-fno-exceptions
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/web/charconv.h>")
add_link_options(
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
  -lidbfs.js "SHELL:-sEXPORTED_RUNTIME_METHODS=[FS,ENV,callMain,UTF8ToString]"
  -sDISABLE_EXCEPTION_CATCHING=1)

# tb_web_js_library(target file.js): JavaScript the target's web code calls, linked into the
# page wherever the target is.
function(tb_web_js_library target file)
  target_link_options(${target} INTERFACE "SHELL:--js-library ${file}")
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_DEPENDS ${file})
endfunction()

# On the desktop these headers are in /usr/include for every target; so they are here.
include_directories(SYSTEM ${TB_ZLIB_DIR} ${TB_PNG_DIR} ${TB_PNG_CONFIG} ${TB_JANSSON_DIR}/src
                    ${TB_JANSSON_CONFIG} ${TB_TINYXML2_DIR} ${TB_FREETYPE_DIR}/include)

# Emscripten's linker runs JavaScript tools with node, which must find Debian's acorn (a
# node from elsewhere does not look in /usr/share/nodejs by itself).
if(EXISTS /usr/share/nodejs/acorn)
  set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK
               "env NODE_PATH=/usr/share/nodejs:$ENV{NODE_PATH}")
endif()
