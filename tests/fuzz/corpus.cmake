# Seeds the fuzz targets' corpus (cmake -P, the fixture fuzz_corpus): CORPUS/<target> from the
# sources' tests (SOURCE), keeping what earlier runs found.
file(GLOB scripts ${SOURCE}/console/*.txt)
file(GLOB parties ${SOURCE}/fuzz/graines-moteur/*)
file(GLOB lignes ${SOURCE}/fuzz/graines-partie/*)
file(COPY ${scripts} DESTINATION ${CORPUS}/console)
file(COPY ${parties} DESTINATION ${CORPUS}/moteur)
file(COPY ${lignes} DESTINATION ${CORPUS}/partie)
