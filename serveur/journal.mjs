// What the server writes on its standard error. A client's fault (a refused request, a forged
// token, a flood) is one line, at most once a minute for each address, whatever it sends: the
// faults kept quiet meanwhile are counted in its next line. The server's own errors are written
// whole, stack included: they are what a developer needs.

export const MINUTE = 60_000;  // ms

const LIGNE_MAX = 200;  // characters of a fault's text: what a client sends may be in it

/** The first line of a message or an error, without its stack, control characters or excess. */
export function premiereLigne(quoi) {
  const texte = quoi instanceof Error ? quoi.message : String(quoi);
  return texte.split('\n', 1)[0].replace(/[\u0000-\u001f\u007f]/g, '?').slice(0, LIGNE_MAX);
}

export class Journal {
  /** `ecrire(ligne)` writes one line; `maintenant()` is a monotonic clock in ms. */
  constructor(ecrire = (ligne) => process.stderr.write(`${ligne}\n`), maintenant = () => performance.now()) {
    this.ecrire = ecrire;
    this.maintenant = maintenant;
    this.parAdresse = new Map();  // address → { depuis: ms of its latest line, tues: faults not written since }
    this.balaye = maintenant();
  }

  /** A client's fault: written unless its address already had its line this minute. */
  faute(adresse, quoi) {
    const maintenant = this.maintenant();
    const connue = this.parAdresse.get(adresse);
    if (connue && maintenant - connue.depuis < MINUTE) {
      connue.tues += 1;
    } else {
      this.ecrire(`Faute d'un client (${adresse}) : ${premiereLigne(quoi)}${depuisLaPrecedente(connue?.tues ?? 0)}`);
      this.parAdresse.set(adresse, { depuis: maintenant, tues: 0 });
    }
    this.balayer(maintenant);
  }

  /** The server's own error, written whole. */
  erreur(...quoi) {
    this.ecrire(quoi.map((q) => (q instanceof Error ? q.stack : String(q))).join(' '));
  }

  // Once a minute: an address whose minute is over is forgotten, or, when faults were kept quiet
  // in it, their count is its line of the new minute. The map holds only the latest minutes'
  // addresses, however many have come.
  balayer(maintenant) {
    if (maintenant - this.balaye < MINUTE) return;
    this.balaye = maintenant;
    for (const [adresse, connue] of this.parAdresse) {
      if (maintenant - connue.depuis < MINUTE) continue;
      if (connue.tues === 0) {
        this.parAdresse.delete(adresse);
        continue;
      }
      this.ecrire(`Fautes d'un client (${adresse}) : ${connue.tues} de plus depuis la ligne précédente`);
      this.parAdresse.set(adresse, { depuis: maintenant, tues: 0 });
    }
  }
}

const depuisLaPrecedente = (tues) => (tues === 0 ? ''
  : ` (et ${tues} autre${tues > 1 ? 's' : ''} depuis la ligne précédente)`);
