// The one door through which tests and the build's picture tool see into the main window: its
// game record and its client area, and the two values that long automated runs shorten (the
// machine's depth and the pause between the blink's drawings).
#pragma once

#include "Unit1.h"

class AccesFenetre {
public:
    static const TPirlette& record(const TForm1& f) { return *f.jeu->p; }
    static QWidget* client(const TForm1& f) { return f.Client; }
    static void accelerer(TForm1& f, int profondeur, int pause_clignotement_ms)
    {
        f.jeu->machine.profondeur = profondeur;
        f.pause_clignotement_ms = pause_clignotement_ms;
    }
};
