// What the window program checks and watches so that it never fails inside Qt: a display that
// cannot be opened, too little memory, a main window destroyed from outside. Each ends the
// program with one French line on standard error and status 1, or, for the window, normally.
#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

// The smallest address-space limit (ulimit -v) under which the window program starts.
inline constexpr long MEMOIRE_NECESSAIRE_KO = 512 * 1024;

// Before Qt starts: false, with the line written, when no display is named at all, or when the
// process may not have the memory that Qt and the game need.
bool demarrage_possible();

// Routes Qt's messages for the whole run: while the application object is being built, its
// warnings are held back and a fatal message (no platform could be opened) becomes one line
// and status 1; at any time, a thread that cannot be created (memory) does the same.
void surveiller_messages_qt();
// The application object is built: held warnings are written, later ones pass as usual.
void demarrage_reussi();

// Ends the program when the main window is destroyed by someone else (a window manager may
// destroy rather than ask to close): nothing would be left to show.
class FinSansFenetre : public QAbstractNativeEventFilter {
public:
    explicit FinSansFenetre(const QWidget& fenetre) : fenetre_(fenetre) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override;

private:
    const QWidget& fenetre_;
};
