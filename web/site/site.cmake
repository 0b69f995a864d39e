# Lays out the site's files (cmake -P, from the `site` target): FICHIERS ('|' between them, each
# PLACE=SOURCE) as they are, the rooms' own scripts (under SCRIPTS) without their comment lines;
# the page with its style sheet written into it, since a style sheet of its own would hold up its
# first paint for one more request; the game server's client without its source map's reference
# (the map is not served).
string(REPLACE "|" ";" fichiers "${FICHIERS}")
# The browser needs no comments, and every first visit downloads the page's scripts before the
# game can be played: a comment line is left empty, so that a line the browser names in an
# error is the source's.
foreach(entree ${fichiers})
  string(REGEX MATCH "^[^=]*" place "${entree}")
  string(REGEX REPLACE "^[^=]*=" "" source "${entree}")
  string(FIND "${source}" "${SCRIPTS}/" dans_les_salles)
  if(dans_les_salles EQUAL 0 AND place MATCHES "\\.js$")
    file(READ ${source} script)
    string(REGEX REPLACE "\n[ \t]*//[^\n]*" "\n" script "\n${script}")
    string(SUBSTRING "${script}" 1 -1 script)
    file(WRITE ${SITE}/${place} "${script}")
  else()
    configure_file(${source} ${SITE}/${place} COPYONLY)
  endif()
endforeach()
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
file(WRITE ${SITE}/en-ligne/colyseus.js "${client}")
