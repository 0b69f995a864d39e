// Shared by the tests of the driver and the session: a front end that writes down every event
// it is told, one line each ("debut", "reflexion", "clignoter 4", "coup_joue 1 5R>7",
// "a_jouer 0 placer", "fin").
#pragma once

#include "conduite.h"
#include "jeu.h"

#include <functional>
#include <string>
#include <vector>

using Evenements = std::vector<std::string>;

// `pendant`, when set, runs inside the callback whose event begins with `quand`.
struct Enregistreur {
    Evenements evenements;
    std::string quand;
    std::function<void()> pendant;
    Ecran ecran;

    Enregistreur()
    {
        ecran.contexte = this;
        ecran.debut = [](void* c) { soi(c).noter("debut"); };
        ecran.reflexion = [](void* c) { soi(c).noter("reflexion"); };
        ecran.clignoter = [](void* c, int colonne) { soi(c).noter("clignoter " + std::to_string(colonne)); };
        ecran.coup_joue = [](void* c, int camp, const Coup& m) {
            soi(c).noter("coup_joue " + std::to_string(camp) + " " + texte_tour(m));
        };
        ecran.a_jouer = [](void* c, int camp, int quoi) {
            soi(c).noter("a_jouer " + std::to_string(camp) + (quoi == A_DONNER ? " donner" : " placer"));
        };
        ecran.fin = [](void* c) { soi(c).noter("fin"); };
    }
    static Enregistreur& soi(void* c) { return *static_cast<Enregistreur*>(c); }
    void noter(const std::string& e)
    {
        evenements.push_back(e);
        if (pendant && e.rfind(quand, 0) == 0)
            pendant();
    }
    std::vector<std::string> conduire_et_relever(Jeu& j, int premier_don = -1)
    {
        evenements.clear();
        conduire(j, ecran, premier_don);
        return evenements;
    }
};

// The events of the machine's latest turn as the game recorded it, played for `camp`.
inline Evenements tour_machine_attendu(const Jeu& j, int camp)
{
    const Coup& m = j.decisions[j.nb_decisions - 1].coup;
    Evenements e{"reflexion"};
    if (m.colonne >= 0)
        e.push_back("clignoter " + std::to_string(m.colonne));
    e.push_back("coup_joue " + std::to_string(camp) + " " + texte_tour(m));
    return e;
}
