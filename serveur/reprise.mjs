// A game taken back up from the store when a player asks for its room by code (the framework's
// `joinById`) and no living process has that room: the room of a process that stopped or died,
// or one left by all its players. This process takes the game's lease, then makes its room again
// with the same code, as it was last written; the join then goes on as usual. While the lease of
// a process that died still runs, nothing is taken: the join fails, and the page tries again.
import { matchMaker } from '@colyseus/core';
import { reprises } from './salle.mjs';
import { SALLE } from './protocole.mjs';

/**
 * The function that readies the room of `code` before a join (a promise, resolved once the room
 * is there, or left to the framework to refuse), for this process (`titulaire`, leases of `bail` ms).
 */
export function preparerReprises(magasin, titulaire, bail) {
  const enCours = new Map();  // code → the takeover under way: both players may come at once
  async function reprendre(code) {
    const listage = await matchMaker.getRoomById(code);
    if (listage) {
      if (listage.processId === matchMaker.processId) return;
      // Another process's room: alive while it renews its lease (or when this store does not
      // know the game: its own store); else what a dead one left behind.
      const partie = await magasin.lirePartie(code);
      if (!partie || (partie.titulaire !== null && partie.bailFin >= Date.now())) return;
      await listage.remove();
    }
    const partie = await magasin.prendrePartie(code, titulaire, bail);
    if (!partie) return;
    reprises.set(code, partie);
    try {
      await matchMaker.handleCreateRoom(SALLE, { reprise: code });
    } catch (erreur) {
      await magasin.rendrePartie(code, titulaire);
      throw erreur;
    } finally {
      reprises.delete(code);
    }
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
