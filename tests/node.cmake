# The node suites, in the WebAssembly build's tree: the engine's module under node (tests/wasm),
# the site in Debian's Chromium (tests/navigateur: run `--target site` first) and the game server
# with its referee (tests/serveur), one ctest test per file, labelled by suite. The browser and
# server files run one at a time, as node's own runner ran them: each starts servers and a
# browser, and their waits are bounded for a machine that is not also running another.
find_program(NODE node REQUIRED)
foreach(suite wasm navigateur serveur)
  file(GLOB fichiers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${suite}/*.test.mjs)
  foreach(fichier ${fichiers})
    get_filename_component(nom ${fichier} NAME_WE)
    add_test(NAME ${suite}_${nom} COMMAND ${NODE} --test ${fichier} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${suite}_${nom} PROPERTIES LABELS ${suite} TIMEOUT 900
      ENVIRONMENT "ZERODOVEZ_BUILD_WEB=${CMAKE_BINARY_DIR};ZERODOVEZ_SITE=${CMAKE_BINARY_DIR}/site")
    if(NOT suite STREQUAL wasm)
      set_tests_properties(${suite}_${nom} PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endforeach()
