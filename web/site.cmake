# Lays out the site's files (cmake -P, from the `site` target): FICHIERS ('|' between them) as
# they are; the page with its style sheet written into it, since a style sheet of its own would
# hold up its first paint for one more request; the game server's client without its source
# map's reference (the map is not served).
string(REPLACE "|" ";" fichiers "${FICHIERS}")
file(COPY ${fichiers} DESTINATION ${SITE})
file(READ ${SOURCE}/page.css style)
file(READ ${SOURCE}/index.html page)
set(lien "<link rel=\"stylesheet\" href=\"page.css\">")
string(FIND "${page}" "${lien}" trouve)
if(trouve EQUAL -1)
  message(FATAL_ERROR "index.html ne lie plus page.css par « ${lien} »")
endif()
string(REPLACE "${lien}" "<style>\n${style}</style>" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
file(READ ${CLIENT_EN_LIGNE} client)
string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*" "" client "${client}")
file(WRITE ${SITE}/colyseus.js "${client}")
