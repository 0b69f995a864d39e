// What one address may do, whatever it sends: create so many rooms a minute (a room lives as long
// as anyone holds it), and hold so many connections at once. Past either, it is told why in
// French and nothing is done. Each address's counts are forgotten once they owe nothing: the maps
// hold only the addresses that have lately come.
import { Seau } from './debit.mjs';
import { LIMITES_DITES } from './textes.mjs';
import { MINUTE } from './journal.mjs';

/** The limits unless the server is told otherwise (--salles-par-minute, --connexions). */
export const PAR_ADRESSE = Object.freeze({
  SALLES_PAR_MINUTE: 20,  // rooms created, at once or over a minute
  CONNEXIONS: 40,         // WebSocket connections held at once: two players and thirty watchers fit
});

/** Seconds a connection has to say what it wants: an HTTP request its headers, a WebSocket its room. */
export const ENTREE = 10;

export class LimitesParAdresse {
  constructor({ sallesParMinute = PAR_ADRESSE.SALLES_PAR_MINUTE, connexions = PAR_ADRESSE.CONNEXIONS } = {},
    maintenant = () => performance.now()) {
    this.sallesParMinute = sallesParMinute;
    this.connexionsMax = connexions;
    this.maintenant = maintenant;
    this.creations = new Map();  // address → Seau of its rooms to create
    this.connexions = new Map();  // address → connections it holds (none: not in the map)
    this.balaye = maintenant();
  }

  /** A room to be created for `adresse`: '' when it may, else why not (and it is not counted). */
  creer(adresse) {
    const maintenant = this.maintenant();
    this.oublierLesCreations(maintenant);
    let seau = this.creations.get(adresse);
    if (!seau) this.creations.set(adresse, (seau = new Seau(this.sallesParMinute, this.sallesParMinute / 60, maintenant)));
    return seau.prendre(maintenant) ? '' : LIMITES_DITES.salles(this.sallesParMinute, seau.attente(maintenant));
  }

  /** Why `adresse` may not open another connection now, or ''. */
  pleine(adresse) {
    return (this.connexions.get(adresse) ?? 0) >= this.connexionsMax ? LIMITES_DITES.connexions(this.connexionsMax) : '';
  }

  /** A connection opened by `adresse`: '' when it is counted, else why it may not. */
  ouvrir(adresse) {
    const refus = this.pleine(adresse);
    if (!refus) this.connexions.set(adresse, (this.connexions.get(adresse) ?? 0) + 1);
    return refus;
  }

  /** A connection counted by ouvrir() has closed. */
  fermer(adresse) {
    const reste = (this.connexions.get(adresse) ?? 1) - 1;
    if (reste > 0) this.connexions.set(adresse, reste);
    else this.connexions.delete(adresse);
  }

  oublierLesCreations(maintenant) {
    if (maintenant - this.balaye < MINUTE) return;
    this.balaye = maintenant;
    for (const [adresse, seau] of this.creations) if (seau.plein(maintenant)) this.creations.delete(adresse);
  }
}
