# Warnings for our own targets only; third-party headers come in as system includes.
# -Wnull-dereference is left out: gcc 12 reports false ones inside the standard library.
# Hiding a base's init() by an init(args...) is the scenes' two-phase pattern, not a mistake.
set(TB_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wimplicit-fallthrough -Wno-unused-parameter -Wno-overloaded-virtual)
if(TB_WERROR)
  list(APPEND TB_WARNINGS -Werror)
endif()

if(TB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# tb_target_defaults(target): the project's warnings and include root.
function(tb_target_defaults target)
  target_compile_options(${target} PRIVATE ${TB_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
