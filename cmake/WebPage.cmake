# The page: the game's program (tumbleberry.js and .wasm), the page around it and the packs
# of assets (tools/web-pack), all in build-web/page/, ready to be served as static files.
set(TB_WEB_ASSETS "${PROJECT_SOURCE_DIR}/build/assets" CACHE PATH
    "The desktop build's generated assets, which the page packs")
set(TB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set_target_properties(tumbleberry PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TB_PAGE_DIR})

find_program(TB_NODE node REQUIRED)
set(TB_PACKER ${PROJECT_SOURCE_DIR}/tools/web-pack/web-pack.mjs)
file(GLOB TB_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/web-pack/page/*)
file(GLOB TB_MANIFESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/manifest/*.h)
file(GLOB TB_HARNESS_SCRIPTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/scripts/*
     ${PROJECT_SOURCE_DIR}/tests/web/scripts/*)
set(TB_PACK_STAMP ${CMAKE_BINARY_DIR}/packs.stamp)
add_custom_command(
  OUTPUT ${TB_PACK_STAMP}
  COMMAND ${TB_NODE} ${TB_PACKER} --assets ${TB_WEB_ASSETS}
          --scripts ${PROJECT_SOURCE_DIR}/tests/scripts
          --scripts ${PROJECT_SOURCE_DIR}/tests/web/scripts
          --font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          --rules ${PROJECT_SOURCE_DIR}/tools/web-pack/packs.txt
          --manifests ${PROJECT_SOURCE_DIR}/assets/manifest
          --page ${PROJECT_SOURCE_DIR}/tools/web-pack/page --out ${TB_PAGE_DIR}
          --stamp ${TB_PACK_STAMP}
  DEPENDS ${TB_PACKER} ${PROJECT_SOURCE_DIR}/tools/web-pack/packs.txt ${TB_PAGE_FILES}
          ${TB_MANIFESTS}
          ${TB_HARNESS_SCRIPTS} ${TB_WEB_ASSETS}/../assets.stamp
  COMMENT "Packing the assets and the page into ${TB_PAGE_DIR}"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${TB_PACK_STAMP})
