// The referee of games between two people, for a game server under Node: the engine's rules
// over a room's line ("zerodovez 1 deux : >3 5R>4"), one module per process for every room.
// What comes from the network is untrusted: nothing here throws on any value given; whatever
// is not a game, not that side's turn, or not a legal decision is refused, the line unchanged.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const creerModuleArbitre = createRequire(import.meta.url)('./zerodovez-arbitre.cjs');

/** A whole number the engine can take (int32), else undefined. */
function entier(x) {
  return Number.isInteger(x) && x >= -0x80000000 && x <= 0x7fffffff ? x : undefined;
}

/** `options`, when given, is the module's own object (a test reads its memory there). */
export async function creerArbitre(options = {}) {
  options.wasmBinary ??= readFileSync(new URL('zerodovez-arbitre.wasm', import.meta.url));
  const m = await creerModuleArbitre(options);
  const tampon = m._arb_tampon();
  const taille = m._arb_taille();
  const encodeur = new TextEncoder();
  const texte = (ptr) => m.UTF8ToString(ptr);

  // Loads `ligne` into the engine: 0 or its refusal.
  function charger(ligne) {
    if (typeof ligne !== 'string') return m._arb_charger(-1);
    if (ligne.length > taille) return m._arb_charger(taille + 1);
    const { read, written } = encodeur.encodeInto(ligne, m.HEAPU8.subarray(tampon, tampon + taille));
    return m._arb_charger(read < ligne.length ? taille + 1 : written);
  }

  // Plays a decision on the game loaded: 0 or its refusal. An object whose fields cannot even
  // be read (a getter that throws) is unreadable like any other.
  function decider(camp, d) {
    try {
      return lireEtDecider(camp, d);
    } catch {
      return m._arb_illisible();
    }
  }

  function lireEtDecider(camp, d) {
    const c = entier(camp) ?? -1;
    if (d === null || typeof d !== 'object') return m._arb_illisible();
    if (d.type === 'donner') {
      const piece = entier(d.piece);
      return piece === undefined ? m._arb_illisible() : m._arb_donner(c, piece);
    }
    if (d.type === 'placer') {
      const colonne = entier(d.colonne);
      const r = d.retournee ?? false;
      if (colonne === undefined || typeof r !== 'boolean') return m._arb_illisible();
      return m._arb_placer(c, colonne, r ? 1 : 0);
    }
    return m._arb_illisible();
  }

  // The answer to an action on `ligne`: the new line, or the one given when refused.
  function reponse(ligne, refus) {
    return {
      refus,
      raison: refus === 0 ? '' : texte(m._arb_raison()),
      ligne: refus === 0 ? texte(m._arb_ligne()) : typeof ligne === 'string' ? ligne : '',
    };
  }

  return {
    /** The refusal codes by name: { AUCUN: 0, ETAT: -1, ..., CAMP: -5, LIGNE: -6 }. */
    REFUS: Object.fromEntries(
      texte(m._arb_refus()).trim().split(' ').map((paire) => {
        const [nom, code] = paire.split('=');
        return [nom, Number(code)];
      }),
    ),
    nouvelle() {
      m._arb_nouvelle();
      return texte(m._arb_ligne());
    },
    jouer(ligne, camp, decision) {
      let refus = charger(ligne);
      if (refus === 0) refus = decider(camp, decision);
      return reponse(ligne, refus);
    },
    annuler(ligne) {
      let refus = charger(ligne);
      if (refus === 0) refus = m._arb_annuler();
      return reponse(ligne, refus);
    },
    /**
     * The game ended by the table (`raison`, FIN of the engine's numbers: on time, resigned, forfeited),
     * the side `perdant` losing it: its line says so after its turns.
     */
    finir(ligne, raison, perdant) {
      let refus = charger(ligne);
      if (refus === 0) refus = m._arb_finir(entier(raison) ?? -1, entier(perdant) ?? -1);
      return reponse(ligne, refus);
    },
    /**
     * Why a piece (`donner`) or a column (from 0) is none, in the engine's words and as the player
     * numbers them: "pièce invalide « 10 » : un numéro de 0 à 9", "colonne invalide « 11 » : un
     * numéro de 1 à 10". A number the engine cannot take is an unreadable decision.
     */
    horsBornes(donner, valeur) {
      const n = entier(valeur);
      if (n === undefined) m._arb_illisible();
      return texte(n === undefined ? m._arb_raison() : m._arb_hors_bornes(donner ? 1 : 0, n));
    },
    etat(ligne) {
      const valide = charger(ligne) === 0;
      return {
        valide,
        camp: valide ? m._arb_camp() : -1,
        quoi: valide ? texte(m._arb_quoi()) : 'fin',
        pieceAPlacer: valide ? m._arb_piece() : -1,
        cases: valide ? texte(m._arb_cases()) : '.'.repeat(m._arb_nb_cases()),
        resultat: valide ? texte(m._arb_resultat()) : '',
        nbDecisions: valide ? m._arb_nb_decisions() : 0,
        // The gap between the two colours' largest chains, in cells.
        ecart: valide ? m._arb_ecart() : 0,
        // How the table ended it (FIN), and who lost it; -1 when the table did not.
        fin: valide ? m._arb_fin() : 0,
        perdant: valide ? m._arb_perdant() : -1,
      };
    },
  };
}
