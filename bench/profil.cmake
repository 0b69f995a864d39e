# Profile-guided optimisation of the game and engine libraries (native GCC Release build): a
# copy of the project in profil/ builds the bench instrumented and runs its suite and ten solves
# (`pleines 2 10`: untrained, the solver ran a few percent slower under the profile's options),
# and the libraries are compiled with the counts they left. Both trees name an object's counts
# by its path below their root, so each file finds its own. The copy is brought up to date at
# every build and trained again only when its bench has changed: a library file recompiled for
# its own change finds the counts of its current code, the others keep the counts they were
# compiled with. Functions the training never runs are compiled as without counts.
set(arbre_profil ${CMAKE_BINARY_DIR}/profil)
set(comptes ${arbre_profil}/comptes)
# The copy is built from within this build's own step, where make's job slots do not reach: it
# is given as many of its own as the machine has cores.
cmake_host_system_information(RESULT coeurs QUERY NUMBER_OF_LOGICAL_CORES)
add_custom_target(profil_du_moteur
  COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR} -DARBRE=${arbre_profil} -DCOMPTES=${comptes}
          -DGENERATEUR=${CMAKE_GENERATOR} -DCOMPILATEUR=${CMAKE_CXX_COMPILER} -DOPTIONS=${CMAKE_CXX_FLAGS}
          -DTACHES=${coeurs}
          -P ${CMAKE_CURRENT_LIST_DIR}/entrainer.cmake
  COMMENT "Profil du moteur : bench instrumenté"
  VERBATIM)
foreach(cible zerodovez_game zerodovez_coups zerodovez_recherche zerodovez_solveur zerodovez_livre zerodovez_jeu zerodovez_services)
  add_dependencies(${cible} profil_du_moteur)
  target_compile_options(${cible} PRIVATE -fprofile-use=${comptes} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                                          -fprofile-partial-training -Wno-missing-profile)
endforeach()
