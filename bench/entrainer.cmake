# Run by the target profil_du_moteur (bench/profil.cmake), with SOURCES, ARBRE, COMPTES,
# GENERATEUR, COMPILATEUR, OPTIONS and TACHES (its parallel jobs): builds the instrumented bench
# in ARBRE, configured again only when its options change, and whenever the bench (or this
# script) is new, runs its suite and ten solves afresh (counts add up from run to run), so that
# COMPTES holds one training of the current sources.
set(options "${OPTIONS} -fprofile-generate=${COMPTES} -fprofile-prefix-path=${ARBRE} -fprofile-update=single")
set(memo ${ARBRE}/options.txt)
set(options_connues "")
if(EXISTS ${memo})
  file(READ ${memo} options_connues)
endif()
if(NOT EXISTS ${ARBRE}/CMakeCache.txt OR NOT options_connues STREQUAL options)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCES} -B ${ARBRE} -G ${GENERATEUR}
                          -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${COMPILATEUR} -DCMAKE_CXX_FLAGS=${options}
                          -DZERODOVEZ_PGO=OFF -DZERODOVEZ_FENETRE=OFF -DBUILD_TESTING=OFF
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE ${memo} "${options}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${ARBRE} --target zerodovez-bench --parallel ${TACHES}
                OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie RESULT_VARIABLE echec)
if(echec)
  message(FATAL_ERROR "${sortie}")
endif()

set(bench ${ARBRE}/bench/zerodovez-bench)
set(fait ${COMPTES}/fait)
if(NOT EXISTS ${fait} OR ${bench} IS_NEWER_THAN ${fait} OR ${CMAKE_CURRENT_LIST_FILE} IS_NEWER_THAN ${fait})
  file(MAKE_DIRECTORY ${COMPTES})
  file(GLOB anciens ${COMPTES}/*.gcda)
  if(anciens)
    file(REMOVE ${anciens})
  endif()
  execute_process(COMMAND ${bench} OUTPUT_FILE ${ARBRE}/bench.txt COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${bench} pleines 2 10 OUTPUT_FILE ${ARBRE}/solveur.txt COMMAND_ERROR_IS_FATAL ANY)
  file(TOUCH ${fait})
endif()
