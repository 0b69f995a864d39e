// How much one client may send: a bucket of messages refilled with time, and a size limit.
// A flood is refused without being read; its refusal is said once a second, not once a message.
import { RAISONS } from './textes.mjs';
import { LIMITES } from './protocole.mjs';

const { MESSAGE: TAILLE_MAX, RAFALE, PAR_SECONDE } = LIMITES;

export class Debit {
  constructor(maintenant = Date.now()) {
    this.jetons = RAFALE;
    this.depuis = maintenant;
    this.dernierAvis = -Infinity;
  }

  /**
   * Whether a message of `taille` bytes may be read now: '' when it may, else the reason, or
   * null when it is refused silently (a flood already told this second).
   */
  admettre(taille, maintenant = Date.now()) {
    this.jetons = Math.min(RAFALE, this.jetons + ((maintenant - this.depuis) / 1000) * PAR_SECONDE);
    this.depuis = maintenant;
    if (this.jetons < 1) {
      if (maintenant - this.dernierAvis < 1000) return null;
      this.dernierAvis = maintenant;
      return RAISONS.tropFrequent;
    }
    this.jetons -= 1;
    return taille > TAILLE_MAX ? RAISONS.tropLong : '';
  }
}
