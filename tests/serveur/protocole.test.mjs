// The page and the server speak one protocol (web/protocole/protocole.js): every request the page
// sends is named by the module and handled by the server, and no other is; every notice the
// server sends is named by it and listened to by the page; neither side spells a message's name.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { traiterMessage } from '../../serveur/partie.mjs';
import { AVIS, CHAMPS, DEMANDES, SALLE } from '../../serveur/protocole.mjs';
import { RAISONS } from '../../serveur/textes.mjs';
import { chargerArbitre, racine } from './outils.mjs';

let arbitre;
before(async () => { arbitre = await chargerArbitre(); });

const sansCommentaires = (texte) => texte.replace(/\/\*[\s\S]*?\*\//g, '').replace(/(^|[^:])\/\/.*$/gm, '$1');

/** What a folder's scripts name where they send, listen or open a room: `appel` → [first argument as written]. */
function appels(dossier) {
  const trouves = {};
  const scripts = readdirSync(join(racine, dossier), { recursive: true }).filter((f) => /\.m?js$/.test(f));
  for (const f of scripts) {
    const texte = sansCommentaires(readFileSync(join(racine, dossier, f), 'utf8'));
    for (const [, appel, nom] of texte.matchAll(/\.(send|broadcast|onMessage|create|define)\(\s*([^,)]*)/g))
      (trouves[appel] ??= []).push(nom.trim());
  }
  return trouves;
}

/** The keys of `famille` (DEMANDES, AVIS) that `noms` name, each checked to be `NOM.KEY` of one. */
function cles(noms, nom, famille) {
  return new Set(noms.map((n) => {
    const [, cle] = n.match(new RegExp(`^${nom}\\.([A-Z_]+)$`)) ?? [];
    assert.ok(cle !== undefined && Object.hasOwn(famille, cle), `« ${n} » n'est pas un nom de ${nom}`);
    return cle;
  }));
}

test('la page envoie chaque demande et écoute chaque avis, nommés par le protocole', () => {
  const page = appels('web');
  assert.deepEqual(cles(page.send, 'DEMANDES', DEMANDES), new Set(Object.keys(DEMANDES)));
  assert.deepEqual(cles(page.onMessage, 'AVIS', AVIS), new Set(Object.keys(AVIS)));
  assert.deepEqual(page.create, ['SALLE']);
});

test('le serveur envoie chaque avis, nommé par le protocole, et ouvre la salle de la page', () => {
  const serveur = appels('serveur');
  assert.deepEqual(cles([...serveur.send, ...serveur.broadcast], 'AVIS', AVIS), new Set(Object.keys(AVIS)));
  assert.deepEqual(serveur.define, ['SALLE', 'SALON']);
  assert.equal(SALLE, 'partie');
});

// Seated in a game under way, with a content of the right form: each request reaches its own
// handling (the referee's word, a request, an offer refused before the end), never "unknown".
test('le serveur traite chaque demande du protocole, et aucune autre', () => {
  assert.deepEqual(Object.keys(CHAMPS).sort(), Object.values(DEMANDES).sort());
  const partie = { ligne: 'zerodovez 1 deux : >3', annulation: -1, revanche: -1 };
  const contenus = { [DEMANDES.DONNER]: { piece: 4 }, [DEMANDES.PLACER]: { colonne: 0, retournee: false } };
  for (const type of Object.values(DEMANDES)) {
    const r = traiterMessage(arbitre, partie, 1, true, type, contenus[type]);
    assert.notEqual(r.raison, RAISONS.inconnu, type);
  }
  const voisins = Object.values(DEMANDES).flatMap((t) => [t.toUpperCase(), `${t} `, t.slice(1)]);
  for (const type of [...voisins, 'constructor', '__proto__', 'toString', 'hasOwnProperty', '', 0, 7])
    assert.equal(traiterMessage(arbitre, partie, 1, true, type, undefined).raison, RAISONS.inconnu, String(type));
});
