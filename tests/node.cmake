# The node suites, in the WebAssembly build's tree: the engine's module under node (tests/wasm),
# the site in Debian's Chromium (tests/navigateur) and the game server with its referee
# (tests/serveur), one ctest test per file, labelled by suite, side by side as ctest -j allows:
# each file starts its own servers on free ports and its own browser; the games of a server started
# without a data folder of its own are kept in the build's. The browser's and the
# server's files need the site, which the fixture `site` builds first.
find_program(NODE node REQUIRED)
if(TARGET site)
  add_test(NAME site COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target site)
  set_tests_properties(site PROPERTIES FIXTURES_SETUP site LABELS "navigateur;serveur")
endif()
foreach(suite wasm navigateur serveur)
  file(GLOB fichiers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${suite}/*.test.mjs)
  foreach(fichier ${fichiers})
    get_filename_component(nom ${fichier} NAME_WE)
    add_test(NAME ${suite}_${nom} COMMAND ${NODE} --test ${fichier} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    # A fresh tree has no record of how long each file takes: its length stands in, so that the
    # longest files start first and none is left running alone at the end.
    file(STRINGS ${fichier} lignes ENCODING UTF-8)
    list(LENGTH lignes longueur)
    set_tests_properties(${suite}_${nom} PROPERTIES LABELS ${suite} TIMEOUT 900 COST ${longueur}
      ENVIRONMENT "ZERODOVEZ_BUILD_WEB=${CMAKE_BINARY_DIR};ZERODOVEZ_SITE=${CMAKE_BINARY_DIR}/site;ZERODOVEZ_DONNEES=${CMAKE_BINARY_DIR}/donnees-essais")
    if(NOT suite STREQUAL wasm AND TARGET site)
      set_tests_properties(${suite}_${nom} PROPERTIES FIXTURES_REQUIRED site)
    endif()
    # Every page of a browser test comes from 127.0.0.1: one address, whose limits the game server
    # it starts lifts.
    if(suite STREQUAL navigateur)
      set_property(TEST ${suite}_${nom} APPEND PROPERTY ENVIRONMENT
        "ZERODOVEZ_SALLES_PAR_MINUTE=100000;ZERODOVEZ_CONNEXIONS=100000")
    endif()
  endforeach()
endforeach()
