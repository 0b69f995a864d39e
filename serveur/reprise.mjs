// A game taken back up from the store when a player asks for its room by code (the framework's
// `joinById`) and no living process has that room: the room of a process that stopped or died,
// or one left by all its players. This process takes the game's lease, then makes its room again
// with the same code, as it was last written; the join then goes on as usual. While the lease of
// a process that died still runs, nothing is taken: the join fails, and the page tries again.
import { setTimeout as attendre } from 'node:timers/promises';
import { matchMaker } from '@colyseus/core';
import { reprises } from './salle.mjs';
import { SALLE } from './protocole.mjs';
import { RAISONS } from './textes.mjs';

// Both players may come back at once through two processes: the one that did not take the game
// waits this long for the other's room to be listed.
const VUES = 20;
const ENTRE_DEUX_MS = 100;

/**
 * The function that readies the room of `code` before a join, for this process (`titulaire`,
 * leases of `bail` ms): a promise of '' once the room is there (or the game unknown, for the
 * framework to refuse), or of a refusal in French while another process holds the game without
 * a room to show for it yet (a join to try again).
 */
export function preparerReprises(magasin, titulaire, bail) {
  const enCours = new Map();  // code → the takeover under way: both players may come at once
  async function reprendre(code) {
    const listage = await matchMaker.getRoomById(code);
    if (listage) {
      if (listage.processId === matchMaker.processId) return '';
      // Another process's room: alive while it renews its lease (or when this store does not
      // know the game: its own store); else what a dead one left behind.
      const partie = await magasin.lirePartie(code);
      if (!partie || (partie.titulaire !== null && partie.bailFin >= Date.now())) return '';
      await listage.remove();
    }
    const partie = await magasin.prendrePartie(code, titulaire, bail);
    if (!partie) return attendreAilleurs(code);
    reprises.set(code, partie);
    try {
      await matchMaker.handleCreateRoom(SALLE, { reprise: code });
    } catch (erreur) {
      await magasin.rendrePartie(code, titulaire);
      throw erreur;
    } finally {
      reprises.delete(code);
    }
    return '';
  }
  // Held by another process, living or dead: its room, once listed, takes the join.
  async function attendreAilleurs(code) {
    const connue = await magasin.lirePartie(code);
    if (!connue || connue.fermee) return '';
    for (let vue = 0; vue < VUES; vue++) {
      if (await matchMaker.getRoomById(code)) return '';
      await attendre(ENTRE_DEUX_MS);
    }
    return RAISONS.reprise;
  }
  return (code) => {
    let prete = enCours.get(code);
    if (!prete) {
      prete = reprendre(code).finally(() => enCours.delete(code));
      enCours.set(code, prete);
    }
    return prete;
  };
}
