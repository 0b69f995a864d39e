// The names players go by: the hostile ones refused (too short or long, hidden or control
// characters, turned-around text, markup, another script's look-alikes, the game's own words however
// written), the others kept tidied; a player without one is "Anonyme" and a number. Checked at the
// door of every game and at the address the page asks before keeping one.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Client } from 'colyseus.js';
import { attendre, lancerServeur, Joueur } from './outils.mjs';
import { RAISONS_NOM, verifierNom } from '../../serveur/noms.mjs';
import { ADRESSE_NOM, SALLE } from '../../serveur/protocole.mjs';

let serveur;
before(async () => { serveur = await lancerServeur(); });
after(() => serveur?.arreter());

const REFUSES = [
  ['', 'longueur'], ['A', 'longueur'], ['   B   ', 'longueur'], ['x'.repeat(21), 'longueur'],
  ['é'.repeat(21), 'longueur'], [42, 'forme'], [null, 'forme'], [['Alice'], 'forme'], [{}, 'forme'],
  ['Al\u0000ice', 'invisible'], ['Al\tice', 'invisible'], ['Alice\n', 'invisible'], ['Ali\u200Bce', 'invisible'],
  ['\u202Eecila', 'invisible'], ['Al\u2066ice', 'invisible'], ['Alice\u00AD', 'invisible'], ['Ali\uFEFFce', 'invisible'],
  ['Ali\u0301\u0301\u0301ce', 'invisible'], ['Al\u2028ice', 'invisible'], ['Al\uE000ice', 'invisible'],
  ['<b>Alice</b>', 'caracteres'], ['Alice&amp;', 'caracteres'], ['"Alice"', 'caracteres'], ['Alice;', 'caracteres'],
  ['Алиса', 'caracteres'], ['Ѕerveur', 'caracteres'], ['Alice 🎲', 'caracteres'], ['李雷', 'caracteres'],
  ['...', 'sansLettre'], ['- _ -', 'sansLettre'],
  ['Serveur', 'reserve'], ['serveur', 'reserve'], ['S E R V E U R', 'reserve'], ['Sèrvéur', 'reserve'],
  ['s3rv3ur', 'reserve'], ['Le Serveur de jeu', 'reserve'], ['Zerodovez', 'reserve'], ['Zéro-Dovez', 'reserve'],
  ['ZER0D0VEZ', 'reserve'], ['Zeroo dovvez', 'reserve'], ['Arbitre', 'reserve'], ['Arb1tre', 'reserve'],
  ['Système', 'reserve'], ['S.Y.S.T.È.M.E', 'reserve'], ['SYSTEM', 'reserve'], ['Ｓｅｒｖｅｕｒ', 'reserve'],
  ['Anonyme 12', 'reserve'], ['Votre adversaire', 'reserve'], ['Modérateur', 'reserve'],
];
const ACCEPTES = [
  ['Alice', 'Alice'], ['  Jean   Paul  ', 'Jean Paul'], ['Émilie-Rose', 'Émilie-Rose'], ["L'Aïeul", "L'Aïeul"],
  ['Zoé_92', 'Zoé_92'], ['Jo', 'Jo'], ['x'.repeat(20), 'x'.repeat(20)], ['Ｊｕｌｉｅ', 'Julie'], ['Bob\u00A0Dylan', 'Bob Dylan'],
  ['Servane', 'Servane'], ['Ali\u0301ce', 'Alíce'], ['Sylvie', 'Sylvie'],
];

test('les noms hostiles sont refusés, chacun par sa raison ; les autres gardés, mis au propre', () => {
  for (const [nom, raison] of REFUSES) assert.deepEqual(verifierNom(nom), { raison: RAISONS_NOM[raison] }, JSON.stringify(nom));
  for (const [nom, propre] of ACCEPTES) assert.deepEqual(verifierNom(nom), { nom: propre }, JSON.stringify(nom));
});

test("l'adresse des noms répond comme la porte des parties", async () => {
  for (const [nom, attendu] of [['Serveur', { raison: RAISONS_NOM.reserve }], [' Alice ', { nom: 'Alice' }],
    ['\u202Eecila', { raison: RAISONS_NOM.invisible }], [undefined, { raison: RAISONS_NOM.longueur }]]) {
    const requete = nom === undefined ? '' : `?nom=${encodeURIComponent(nom)}`;
    const reponse = await fetch(`${serveur.url}/${ADRESSE_NOM}${requete}`);
    assert.equal(reponse.headers.get('cache-control'), 'no-store');
    assert.deepEqual(await reponse.json(), attendu, String(nom));
  }
});

test("un nom hostile n'entre dans aucune partie ; le nom choisi est celui que voient l'adversaire et les spectateurs", async () => {
  for (const [nom] of REFUSES.filter(([, raison]) => raison === 'invisible' || raison === 'reserve').slice(0, 6)) {
    await assert.rejects(new Client(serveur.url).create(SALLE, { nom }), /nom/i, JSON.stringify(nom));
  }
  const blanc = await Joueur.creer(serveur.url, { nom: ' Émilie-Rose ' });
  await assert.rejects(Joueur.rejoindre(serveur.url, blanc.code, { nom: '<img src=x>' }), /lettres, chiffres/);
  const noir = await Joueur.rejoindre(serveur.url, blanc.code);
  const spectateur = await Joueur.rejoindre(serveur.url, blanc.code, { nom: 'Curieux' });
  try {
    assert.equal(await spectateur.camp(), -1);
    for (const j of [blanc, noir, spectateur]) {
      await attendre(() => j.etat?.nomNoirs, 'le nom des noirs');
      assert.equal(j.etat.nomBlancs, 'Émilie-Rose');
      assert.match(j.etat.nomNoirs, /^Anonyme [1-9][0-9]{0,3}$/);
    }
    // His seat free, his name goes with him.
    await noir.quitter();
    await attendre(() => blanc.etat.nomNoirs === '', 'le nom retiré');
  } finally {
    await Promise.all([blanc, spectateur].map((j) => j.quitter()));
  }
});
