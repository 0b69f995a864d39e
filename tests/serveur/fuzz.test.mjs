// A fuzz of the room's message handler, apart from the network: random and mutated messages
// (wire frames, types, contents, seats) from a fixed seed, in a bounded loop. The handler never
// throws; a refused message leaves the game as it was; an accepted one leaves a valid game, whose
// line grows only by one legal decision of the seat whose turn the rule says, or loses its latest
// decision only by the consent of the one who did not ask.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { inspect } from 'node:util';
import { pack } from '@colyseus/msgpackr';
import { Protocol } from '@colyseus/core';
import { traiterMessage } from '../../serveur/partie.mjs';
import { lireTrame } from '../../serveur/trame.mjs';
import { campDeLaDecision, chargerArbitre, choixLegaux, generateur } from './outils.mjs';

const TOURS = 20000;
let arbitre;
before(async () => { arbitre = await chargerArbitre(); });

const TYPES = ['donner', 'placer', 'annuler', 'refuserAnnulation', 'revanche', '', 'jouer', '__proto__', 'constructor', 0, 7, -1];

/** A value of any kind, small or odd. */
function valeurQuelconque(tirer, profondeur = 0) {
  switch (tirer(12)) {
    case 0: return tirer(14) - 2;
    case 1: return tirer(1000) / 7 - 50;
    case 2: return [NaN, Infinity, -Infinity, -0, 2 ** 53, -(2 ** 31), 2 ** 32][tirer(7)];
    case 3: return tirer(2) === 0;
    case 4: return null;
    case 5: return undefined;
    case 6: return String(tirer(12));
    case 7: return 'é\u0000\ud800'.repeat(tirer(4));
    case 8: return profondeur > 2 ? [] : Array.from({ length: tirer(4) }, () => valeurQuelconque(tirer, profondeur + 1));
    case 9: return profondeur > 2 ? {} : contenuQuelconque(tirer, profondeur + 1);
    case 10: return new Uint8Array(tirer(5));
    default: return BigInt(tirer(20) - 5);
  }
}

const CLES = ['piece', 'colonne', 'retournee', 'camp', 'type', '__proto__', 'constructor', 'x'];

function contenuQuelconque(tirer, profondeur = 0) {
  const contenu = {};
  for (let i = tirer(4); i > 0; i--) contenu[CLES[tirer(CLES.length)]] = valeurQuelconque(tirer, profondeur);
  return contenu;
}

/**
 * A message near a legal one (mutated), or anything at all; a game over, an offer of another; a
 * request to take back standing, an answer from either seat.
 */
function messageQuelconque(tirer, { ligne, annulation }) {
  if (annulation >= 0 && tirer(3) === 0) return { camp: tirer(2), type: 'annuler', contenu: {} };
  const legaux = arbitre.etat(ligne).quoi === 'fin'
    ? [0, 1].map((camp) => ({ camp, type: 'revanche', contenu: {} })) : choixLegaux(arbitre, ligne);
  if (legaux.length > 0 && tirer(3) === 0) {
    const m = legaux[tirer(legaux.length)];
    const contenu = { ...m.contenu };
    if (tirer(3) === 0) contenu[CLES[tirer(CLES.length)]] = valeurQuelconque(tirer);
    return { camp: tirer(4) === 0 ? 1 - m.camp : m.camp, type: m.type, contenu };
  }
  const type = TYPES[tirer(TYPES.length)];
  const contenu = tirer(4) === 0 ? valeurQuelconque(tirer) : contenuQuelconque(tirer);
  return { camp: tirer(3) - 1, type, contenu };
}

test('le gestionnaire de messages ne lance jamais et garde une partie valide', () => {
  const tirer = generateur(20261215);
  let partie = { ligne: arbitre.nouvelle(), annulation: -1, revanche: -1 };
  let acceptes = 0;
  let reprises = 0;
  for (let tour = 0; tour < TOURS; tour++) {
    const { camp, type, contenu } = messageQuelconque(tirer, partie);
    const complet = tirer(10) !== 0;
    const avant = structuredClone(partie);
    const r = traiterMessage(arbitre, partie, camp, complet, type, contenu);
    assert.equal(typeof r.raison, 'string');
    if (r.raison) {
      assert.deepEqual(r.partie, avant, `refusé mais changé : ${type} ${inspect(contenu)}`);
      assert.equal(r.pourAdversaire, '');
    } else {
      acceptes++;
      assert.ok(camp === 0 || camp === 1, 'seul un joueur assis change la partie');
      assert.ok(arbitre.etat(r.partie.ligne).valide, r.partie.ligne);
      assert.ok([-1, 0, 1].includes(r.partie.annulation));
      assert.ok([-1, 0, 1].includes(r.partie.revanche));
      // Another game begins only from a game over, both asking, and begins new.
      if (r.echange) assert.ok(avant.revanche === 1 - camp && r.partie.ligne === arbitre.nouvelle(), type);
      else verifierLaLigne(avant, r.partie, camp, type, contenu);
      if (type === 'annuler' && r.partie.ligne !== avant.ligne) reprises++;
      partie = r.partie;
    }
    if (arbitre.etat(partie.ligne).quoi === 'fin' && tirer(4) === 0) partie = { ligne: arbitre.nouvelle(), annulation: -1, revanche: -1 };
  }
  assert.ok(acceptes > TOURS / 20, `${acceptes} messages acceptés : le fuzz atteint le jeu`);
  assert.ok(reprises > 50, `${reprises} décisions reprises d'un commun accord : le fuzz atteint l'annulation`);
});

/** What an accepted message did to the line: a decision of the seat to play, a decision taken back, or nothing. */
function verifierLaLigne(avant, apres, camp, type, contenu) {
  const etat = arbitre.etat(avant.ligne);
  const n = arbitre.etat(apres.ligne).nbDecisions;
  const quoi = `${avant.ligne} : ${camp} ${type} ${inspect(contenu)}`;
  if (type === 'donner' || type === 'placer') {
    assert.equal(camp, campDeLaDecision(etat.nbDecisions), `hors de son tour : ${quoi}`);
    assert.equal(type, etat.quoi, quoi);
    assert.equal(n, etat.nbDecisions + 1, quoi);
    assert.equal(apres.ligne, arbitre.jouer(avant.ligne, camp, { type, ...contenu }).ligne, quoi);
    assert.ok(apres.ligne.startsWith(avant.ligne), quoi);
  } else if (apres.ligne !== avant.ligne) {
    assert.ok(type === 'annuler' && avant.annulation === 1 - camp, `repris sans accord : ${quoi}`);
    assert.equal(n, etat.nbDecisions - 1, `une seule décision reprise : ${quoi}`);
    assert.ok(avant.ligne.startsWith(apres.ligne), quoi);
  }
}

/** A room frame as the client writes it: the code, the type, the content. */
function trame(type, contenu, code = Protocol.ROOM_DATA) {
  const nom = Buffer.from(type);
  const tete = nom.length < 32 ? [0xa0 | nom.length] : [0xd9, nom.length];
  return Buffer.concat([Buffer.from([code, ...tete]), nom, contenu === undefined ? Buffer.alloc(0) : pack(contenu)]);
}

test('les trames reçues : lues ou refusées, jamais plus', () => {
  const tirer = generateur(42);
  const modeles = [trame('donner', { piece: 3 }), trame('placer', { colonne: 9, retournee: true }),
    trame('annuler'), trame('refuserAnnulation', {}), trame('revanche'), trame('donner', new Uint8Array([1]), Protocol.ROOM_DATA_BYTES)];
  let lues = 0;
  // The framework's reader says so on standard error for every string that is not UTF-8:
  // counted here, not printed.
  const erreurStandard = console.error;
  let signalees = 0;
  console.error = () => { signalees++; };
  try {
    for (let tour = 0; tour < TOURS; tour++) {
      let octets;
      if (tirer(4) === 0) {
        octets = Buffer.from(Array.from({ length: tirer(40) }, () => tirer(256)));
        octets[0] = [Protocol.ROOM_DATA, Protocol.ROOM_DATA_BYTES][tirer(2)];
      } else {
        octets = Buffer.from(modeles[tirer(modeles.length)]);
        for (let i = tirer(4); i > 0; i--) octets[1 + tirer(octets.length - 1)] = tirer(256);
        if (tirer(4) === 0) octets = octets.subarray(0, 1 + tirer(octets.length));
      }
      let message;
      try {
        message = lireTrame(octets);
      } catch (erreur) {
        assert.ok(erreur instanceof Error);
        continue;
      }
      lues++;
      const partie = { ligne: arbitre.nouvelle(), annulation: -1, revanche: -1 };
      for (const camp of [-1, 0, 1]) {
        const r = traiterMessage(arbitre, partie, camp, true, message.type, message.contenu);
        if (!r.raison) assert.ok(arbitre.etat(r.partie.ligne).valide);
      }
    }
  } finally {
    console.error = erreurStandard;
  }
  assert.ok(lues > TOURS / 4, `${lues} trames lues (${signalees} chaînes illisibles signalées)`);
});
