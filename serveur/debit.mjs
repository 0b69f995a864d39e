// How much one client may send: a bucket of messages refilled with time, and a size limit.
// A flood is refused without being read; its refusal is said once a second, not once a message.
// Every frame counts, the framework's own and the WebSocket's pings included; a connection that
// goes on far past the pace is closed.
import { RAISONS } from './textes.mjs';
import { LIMITES } from './protocole.mjs';

const { MESSAGE: TAILLE_MAX, RAFALE, PAR_SECONDE } = LIMITES;

/** Frames a connection may send, of any kind, before it is closed: ten times the messages' pace. */
export const FLOT = { RAFALE: 50 * RAFALE, PAR_SECONDE: 10 * PAR_SECONDE };

/** A bucket of `capacite` tokens refilled by `parSeconde` a second, full at first. */
export class Seau {
  constructor(capacite, parSeconde, maintenant) {
    this.capacite = capacite;
    this.parSeconde = parSeconde;
    this.jetons = capacite;
    this.depuis = maintenant;
  }

  remplir(maintenant) {
    this.jetons = Math.min(this.capacite, this.jetons + ((maintenant - this.depuis) / 1000) * this.parSeconde);
    this.depuis = maintenant;
  }

  /** Takes a token if there is one: whether it could. */
  prendre(maintenant) {
    this.remplir(maintenant);
    if (this.jetons < 1) return false;
    this.jetons -= 1;
    return true;
  }

  /** Whole seconds until a token is back (0 when there is one). */
  attente(maintenant) {
    this.remplir(maintenant);
    return this.jetons >= 1 ? 0 : Math.ceil((1 - this.jetons) / this.parSeconde);
  }

  /** Whether it is full again: nothing is owed, it may be forgotten. */
  plein(maintenant) {
    this.remplir(maintenant);
    return this.jetons >= this.capacite;
  }
}

export class Debit {
  constructor(maintenant = Date.now()) {
    this.messages = new Seau(RAFALE, PAR_SECONDE, maintenant);
    this.trames = new Seau(FLOT.RAFALE, FLOT.PAR_SECONDE, maintenant);
    this.dernierAvis = -Infinity;
  }

  /**
   * Whether a message of `taille` bytes may be read now: '' when it may, else the reason, or
   * null when it is refused silently (a flood already told this second).
   */
  admettre(taille, maintenant = Date.now()) {
    if (!this.messages.prendre(maintenant)) {
      if (maintenant - this.dernierAvis < 1000) return null;
      this.dernierAvis = maintenant;
      return RAISONS.tropFrequent;
    }
    return taille > TAILLE_MAX ? RAISONS.tropLong : '';
  }

  /** Counts one frame of any kind: false once the connection has gone past FLOT, to be closed. */
  compter(maintenant = Date.now()) {
    return this.trames.prendre(maintenant);
  }
}
