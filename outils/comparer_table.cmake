# cmake -DOUTIL=... -DARGUMENT=... -DECRITE=... -DTABLE=... [-DPREMIERS=N] -P comparer_table.cmake
# Regenerates a table with `OUTIL ARGUMENT ECRITE [--premiers N]` and compares it byte for byte
# with the committed one, TABLE.
if(DEFINED PREMIERS)
  set(echantillon --premiers ${PREMIERS})
endif()
execute_process(COMMAND ${OUTIL} ${ARGUMENT} ${ECRITE} ${echantillon} RESULT_VARIABLE statut)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "${OUTIL} ${ARGUMENT} : ${statut}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ECRITE} ${TABLE} RESULT_VARIABLE statut)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "La table régénérée diffère de la table du dépôt : diff ${ECRITE} ${TABLE}")
endif()
