# The referee's module for a game server under Node: the engine's rules without its search
# tables, so a few megabytes of memory at most, beside its wrapper arbitre.js (build-web/web/).
# A CommonJS factory that the wrapper requires: Debian's Emscripten writes ES modules for node
# that use __dirname, which ES modules lack. It leaves the process's handlers of uncaught errors
# to the server.
add_executable(zerodovez-arbitre ${CMAKE_CURRENT_LIST_DIR}/arbitre.cpp)
target_link_libraries(zerodovez-arbitre PRIVATE zerodovez_engine)
target_link_options(zerodovez-arbitre PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=creerModuleArbitre -sENVIRONMENT=node
  -sNODEJS_CATCH_EXIT=0 -sNODEJS_CATCH_REJECTION=0
  -sINITIAL_MEMORY=1MB -sTOTAL_STACK=64KB -sFILESYSTEM=0
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString)
set_target_properties(zerodovez-arbitre PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web SUFFIX .cjs)
configure_file(${CMAKE_CURRENT_LIST_DIR}/arbitre.js ${CMAKE_BINARY_DIR}/web/arbitre.js COPYONLY)
