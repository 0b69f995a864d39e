// The room's state as every client sees it, kept in step by the framework.
import { Schema, defineTypes } from '@colyseus/schema';
import { BLANC } from './constantes.mjs';

export class EtatPartie extends Schema {
  constructor(ligne, pendule = 0) {
    super();
    this.ligne = ligne;           // the game, as the referee writes it
    this.blancOccupe = false;     // a player holds the seat (connected or awaited)
    this.noirOccupe = false;
    this.blancConnecte = false;   // ... and is connected now
    this.noirConnecte = false;
    this.nomBlancs = '';          // the name each seat's player goes by (checked: noms.mjs), '' free
    this.nomNoirs = '';
    this.annulation = -1;         // the camp asking to take back the latest decision, -1 none
    this.revanche = -1;           // the camp asking for another game, colours swapped, -1 none
    this.reclamation = -1;        // the camp that may claim the win (the other gone, or idle, too long), -1 none
    this.spectateurs = 0;         // watchers connected
    // The clocks (PENDULES[pendule]; 0: none): each side's milliseconds left as this state is
    // sent, and the side whose clock runs (-1: none runs).
    this.pendule = pendule;
    this.tempsBlancs = 0;
    this.tempsNoirs = 0;
    this.enCours = -1;
    this.archive = '';            // the finished game's ID in the store (its permanent link), once kept
  }
}
defineTypes(EtatPartie, {
  ligne: 'string',
  blancOccupe: 'boolean',
  noirOccupe: 'boolean',
  blancConnecte: 'boolean',
  noirConnecte: 'boolean',
  nomBlancs: 'string',
  nomNoirs: 'string',
  annulation: 'int8',
  revanche: 'int8',
  reclamation: 'int8',
  spectateurs: 'uint8',
  pendule: 'uint8',
  tempsBlancs: 'int32',
  tempsNoirs: 'int32',
  enCours: 'int8',
  archive: 'string',
});

/** Marks a seat taken or free, connected or not. */
export function marquerSiege(etat, camp, occupe, connecte) {
  if (camp === BLANC) {
    etat.blancOccupe = occupe;
    etat.blancConnecte = connecte;
  } else {
    etat.noirOccupe = occupe;
    etat.noirConnecte = connecte;
  }
}

/** The name a seat's player goes by ('' for a free seat). */
export function nommerSiege(etat, camp, nom) {
  if (camp === BLANC) etat.nomBlancs = nom;
  else etat.nomNoirs = nom;
}

/** The two seats' marks and names swapped, as the players swap colours for another game. */
export function echangerMarques(etat) {
  [etat.blancOccupe, etat.noirOccupe] = [etat.noirOccupe, etat.blancOccupe];
  [etat.blancConnecte, etat.noirConnecte] = [etat.noirConnecte, etat.blancConnecte];
  [etat.nomBlancs, etat.nomNoirs] = [etat.nomNoirs, etat.nomBlancs];
}
