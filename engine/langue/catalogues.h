// The catalogues the build compiled from po/ (msgfmt) and embedded, one per language of
// po/LINGUAS, in GNU's .mo format.
#pragma once

#include <cstddef>

struct CatalogueEmbarque {
    const char* langue;  // "en"
    const unsigned char* octets;
    std::size_t taille;
};

extern const CatalogueEmbarque CATALOGUES_EMBARQUES[];
extern const std::size_t NB_CATALOGUES_EMBARQUES;
