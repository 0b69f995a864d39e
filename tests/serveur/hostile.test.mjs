// A hostile client, through the framework's own client and under it: every message that is out
// of turn, for the other seat, illegal, malformed, too large or one of a flood is refused, the
// game stays as it was, and the server goes on serving both players.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Protocol } from 'colyseus.js';
import { lancerServeur, Joueur, chargerArbitre, attendre } from './outils.mjs';

let serveur;
let arbitre;
let blanc;
let noir;
let ligne;  // the game as it must stay
const RYTHME = 110;  // ms between messages: within what the server lets one client send
before(async () => {
  [serveur, arbitre] = await Promise.all([lancerServeur(), chargerArbitre()]);
  blanc = await Joueur.creer(serveur.url);
  noir = await Joueur.rejoindre(serveur.url, blanc.code);
  await noir.camp();
  // Two decisions in: a piece given, a column taken.
  blanc.envoyer('donner', { piece: 5 });
  noir.envoyer('placer', { colonne: 2, retournee: false });
  ligne = arbitre.jouer(arbitre.nouvelle(), 0, { type: 'donner', piece: 5 }).ligne;
  ligne = arbitre.jouer(ligne, 1, { type: 'placer', colonne: 2, retournee: false }).ligne;
  await blanc.attendreLigne(ligne);
});
after(async () => {
  await blanc?.quitter();
  await noir?.quitter();
  await serveur?.arreter();
});

/** The game unchanged for both, the server still answering. */
async function rienNAChange() {
  const r = await fetch(`${serveur.url}/salons/etat`);
  assert.equal(r.status, 200);
  for (const j of [blanc, noir]) {
    assert.equal(j.ligne, ligne);
    assert.equal(j.etat.annulation, -1);
  }
}

test('hors de son tour, pour l\'autre camp, ou un coup illégal : refusé', async () => {
  // Black is to give: white may not, nor place.
  const cas = [
    [blanc, 'donner', { piece: 3 }],
    [blanc, 'placer', { colonne: 4, retournee: false }],
    [noir, 'placer', { colonne: 4, retournee: false }],  // black has placed: now he gives
    [noir, 'donner', { piece: 5 }],                      // piece 5 is on the board
    [noir, 'donner', { piece: 3, camp: 0 }],             // no seat is named in a message
    [blanc, 'donner', { piece: 3, camp: 1 }],
  ];
  for (const [joueur, type, contenu] of cas) {
    assert.ok(await joueur.refuse(type, contenu), `${type} ${JSON.stringify(contenu)}`);
    await rienNAChange();
  }
  // The referee's own reason is what the player reads.
  const attendu = arbitre.jouer(ligne, 0, { type: 'donner', piece: 3 }).raison;
  assert.equal(await blanc.refuse('donner', { piece: 3 }), attendu);
});

// The protocol's bounds are the server's own, checked before the referee's rules: from the player
// out of turn, a number just out is refused in the engine's words (the console's, the column
// numbered from 1), one just within reaches the referee, which says whose turn it is.
test('une pièce ou une colonne de chaque côté de ses bornes', async () => {
  blanc.rythme = RYTHME;
  const horsTour = "ce n'est pas à ce camp de jouer";
  const cas = [
    ['donner', { piece: -1 }, 'pièce invalide « -1 » : un numéro de 0 à 9'],
    ['donner', { piece: 0 }, horsTour],
    ['donner', { piece: 9 }, horsTour],
    ['donner', { piece: 10 }, 'pièce invalide « 10 » : un numéro de 0 à 9'],
    ['placer', { colonne: -1, retournee: false }, 'colonne invalide « 0 » : un numéro de 1 à 10'],
    ['placer', { colonne: 0, retournee: true }, horsTour],
    ['placer', { colonne: 9, retournee: false }, horsTour],
    ['placer', { colonne: 10, retournee: true }, 'colonne invalide « 11 » : un numéro de 1 à 10'],
  ];
  for (const [type, contenu, raison] of cas)
    assert.equal(await blanc.refuse(type, contenu), raison, `${type} ${JSON.stringify(contenu)}`);
  blanc.rythme = 0;
  await rienNAChange();
});

test('des messages mal formés : refusés', async () => {
  noir.rythme = RYTHME;
  const contenus = [
    undefined, null, 3, 'donner', [], [3], {}, { piece: '3' }, { piece: 3.5 }, { piece: -1 },
    { piece: 10 }, { piece: 2 ** 53 }, { piece: NaN }, { piece: true }, { piece: null }, { Piece: 3 },
    { colonne: 1, retournee: 'oui' }, { colonne: 10, retournee: false }, { colonne: -1, retournee: true },
    { colonne: 1 }, { colonne: '1', retournee: false }, { __proto__: { piece: 3 } },
  ];
  for (const type of ['donner', 'placer']) {
    for (const contenu of contenus) {
      assert.ok(await noir.refuse(type, contenu), `${type} ${JSON.stringify(contenu)}`);
    }
  }
  for (const type of ['jouer', 'constructor', '__proto__', 'toString', '', 7, 0]) {
    assert.equal(await noir.refuse(type, { piece: 3 }), 'Message inconnu.');
  }
  assert.equal(await noir.refuse('annuler', { oui: true }), 'Ce message ne prend aucun contenu.');
  await rienNAChange();

  // Under the client: frames that do not read.
  const trames = [
    [Protocol.ROOM_DATA],
    [Protocol.ROOM_DATA, 0xd9],                       // a string announced, cut short
    [Protocol.ROOM_DATA, 0xa6, 0x64, 0x6f],            // "donner" cut short
    [Protocol.ROOM_DATA, 0xa6, ...Buffer.from('donner'), 0xc1],  // msgpack's "never used" byte
    [Protocol.ROOM_DATA, 0xa6, ...Buffer.from('donner'), 0x81, 0xa5, ...Buffer.from('piece')],
    [Protocol.ROOM_DATA_BYTES],
  ];
  for (const octets of trames) {
    const avant = noir.recus.refus.length;
    noir.salle.connection.send(new Uint8Array(octets));
    await attendre(() => noir.recus.refus.length > avant, `le refus de la trame ${octets}`);
  }
  // A type given as a number: whole, it names no message; cut short by a byte, it does not read
  // (read past its end, it would be a number too).
  const nombres = [[0xcc, 1], [0xcd, 2], [0xce, 4], [0xcf, 8], [0xd0, 1], [0xd1, 2], [0xd2, 4], [0xd3, 8],
    [0xca, 4], [0xcb, 8]];
  const types = [[[0x07], 'Message inconnu.']];
  for (const [marque, taille] of nombres) {
    types.push([[marque, ...Array(taille).fill(1)], 'Message inconnu.']);
    types.push([[marque, ...Array(taille - 1).fill(1)], 'Message illisible.']);
  }
  for (const [octets, raison] of types) {
    const avant = noir.recus.refus.length;
    noir.salle.connection.send(new Uint8Array([Protocol.ROOM_DATA, ...octets]));
    await attendre(() => noir.recus.refus.length > avant, `le refus de la trame ${octets}`);
    assert.equal(noir.recus.refus[avant].raison, raison, `trame ${octets.map((o) => o.toString(16))}`);
    await new Promise((r) => setTimeout(r, RYTHME));
  }
  // Bytes where an object is expected, and frames of the framework's own kinds out of place.
  assert.ok(await noir.refuse('donner', undefined));
  noir.salle.sendBytes('donner', new Uint8Array([3]));
  for (const code of [Protocol.JOIN_ROOM, Protocol.ROOM_STATE, Protocol.ROOM_STATE_PATCH, 255, 0]) {
    noir.salle.connection.send(new Uint8Array([code, 1, 2, 3]));
  }
  noir.envoyer('donner', { piece: 'x' });
  await attendre(() => noir.recus.refus.at(-1)?.raison.startsWith('La pièce'), 'un refus après les trames');
  assert.equal(noir.depart, null, 'la connexion tient');
  noir.rythme = 0;
  await rienNAChange();
});

test('un message trop long : refusé ; une trame énorme ferme la seule connexion qui l\'envoie', async () => {
  assert.equal(await noir.refuse('donner', { piece: 3, bourrage: 'x'.repeat(2000) }), 'Message trop long.');
  assert.equal(await noir.refuse('x'.repeat(1000)), 'Message trop long.');
  await rienNAChange();

  const intrus = await Joueur.rejoindre(serveur.url, blanc.code);
  assert.equal(await intrus.camp(), -1);
  intrus.salle.connection.send(new Uint8Array(1 << 20).fill(Protocol.ROOM_DATA));
  await attendre(() => intrus.depart !== null, 'la fermeture de la connexion de l\'intrus');
  await rienNAChange();
});

test('un flot de messages : refusé sans être lu, puis le joueur rejoue', async () => {
  const avant = noir.recus.refus.length;
  for (let i = 0; i < 500; i++) blanc.envoyer('donner', { piece: i % 10 });
  await attendre(() => blanc.recus.refus.some((r) => r.raison === 'Trop de messages : attendez un instant.'),
    'le refus du flot');
  // Answered at most once a second beyond the allowed burst: the flood is not echoed.
  await new Promise((r) => setTimeout(r, 300));
  assert.ok(blanc.recus.refus.length < 100, `${blanc.recus.refus.length} refus pour 500 messages`);
  assert.equal(noir.recus.refus.length, avant, "l'autre joueur n'en sait rien");
  await rienNAChange();

  // A second later the same player plays as usual.
  await new Promise((r) => setTimeout(r, 1500));
  noir.envoyer('donner', { piece: 8 });
  ligne = arbitre.jouer(ligne, 1, { type: 'donner', piece: 8 }).ligne;
  await blanc.attendreLigne(ligne);
  blanc.envoyer('placer', { colonne: 9, retournee: true });
  ligne = arbitre.jouer(ligne, 0, { type: 'placer', colonne: 9, retournee: true }).ligne;
  await noir.attendreLigne(ligne);
});

test('des requêtes de salle démesurées ou fausses : refusées, le serveur tient', async () => {
  const url = `${serveur.url}/matchmake/create/partie`;
  const grand = await fetch(url, { method: 'POST', body: JSON.stringify({ camp: 0, x: 'x'.repeat(100000) }),
    headers: { 'Content-Type': 'application/json' } });
  assert.equal(grand.status, 413);
  for (const corps of ['{', '', '{"camp":"blanc"}', '{"camp":5}', '{"camp":[0]}']) {
    const r = await (await fetch(url, { method: 'POST', body: corps })).json();
    assert.ok(r.error, `${corps} : ${JSON.stringify(r)}`);
  }
  // A room is found by its code alone: asking for "any room" never lands in this one.
  const r = await (await fetch(`${serveur.url}/matchmake/join/partie`, { method: 'POST', body: '{}' })).json();
  assert.ok(r.error);
  await rienNAChange();
});
