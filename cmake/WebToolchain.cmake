# The web build's toolchain: Emscripten's own CMake platform, found through em-config, so
# Debian's package (/usr/share/emscripten) and an emsdk checkout both work.
#   cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake
# scripts/web does this (and sets NODE_PATH, see docs/web.md).
if(NOT EMSCRIPTEN_ROOT_PATH)
  find_program(TB_EM_CONFIG em-config REQUIRED)
  execute_process(COMMAND ${TB_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE EMSCRIPTEN_ROOT_PATH
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
include(${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake)
