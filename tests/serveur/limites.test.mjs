// What one address may do against a real server, each limit answered in French: rooms created a
// minute (by a bare request as by a connected creator), connections held at once, connections
// that never say what they want closed, every frame counted, and its faults written once a
// minute without a stack. Behind a proxy named by --mandataires the client is the one the proxy
// names; from anyone else that header changes nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { connect } from 'node:net';
import { join } from 'node:path';
import WebSocket from 'ws';
import { Protocol } from 'colyseus.js';
import { lancerServeur, Joueur, attendre, borner, chargerArbitre, racine } from './outils.mjs';

const SALLES = /^Trop de parties créées depuis votre adresse \((\d+) par minute\) : réessayez dans \d+ secondes?\.$/;
const CONNEXIONS = (n) => `Trop de connexions depuis votre adresse (${n} à la fois) : fermez d'autres parties, puis réessayez.`;
const FLOT = 'Trop de messages : la connexion est fermée.';
const ENTREE = "Connexion fermée : elle n'a rejoint aucune partie à temps.";
const FERMETURE = 15_000;  // ms: a connection closed after the server's ten seconds, with room to spare

let serveur;    // the limits as they are by default
let serveurCreations;  // the same, its rooms all taken by the test of creations
let serveurLent;  // one room a minute
let mandate;    // behind a proxy at 127.0.0.1, with small limits
let arbitre;
before(async () => {
  [serveur, serveurCreations, serveurLent, mandate, arbitre] = await Promise.all([lancerServeur(), lancerServeur(),
    lancerServeur({ options: ['--salles-par-minute', '1'] }),
    lancerServeur({ options: ['--mandataires', '127.0.0.1', '--salles-par-minute', '3', '--connexions', '3'] }),
    chargerArbitre()]);
});
after(() => Promise.all([serveur, serveurCreations, serveurLent, mandate].map((s) => s?.arreter())));

/** A room request as the framework's client sends it, from `adresse` when the server trusts its proxy. */
async function demander(s, methode, cible, corps = {}, adresse) {
  const r = await fetch(`${s.url}/matchmake/${methode}/${cible}`, {
    method: 'POST', body: JSON.stringify(corps),
    headers: { 'Content-Type': 'application/json', ...(adresse ? { 'X-Forwarded-For': adresse } : {}) },
  });
  return { statut: r.status, ...(await r.json()) };
}

/**
 * The WebSocket of a seat reserved by demander(), opened as the framework's client opens it (and
 * joined unless `joindre` is false): resolves once open, or to { refus: status, texte } when the
 * server refuses it.
 */
function brancher(s, reservation, adresse, joindre = true) {
  const { room: { processId, roomId }, sessionId } = reservation;
  const ws = new WebSocket(`ws://127.0.0.1:${s.port}/${processId}/${roomId}?sessionId=${sessionId}`,
    { headers: adresse ? { 'X-Forwarded-For': adresse } : {} });
  ws.fermeture = new Promise((r) => ws.once('close', (code, raison) => r({ code, raison: raison.toString() })));
  // The framework's client answers the server's "joined" with its own.
  ws.on('message', (trame) => {
    if (joindre && trame[0] === Protocol.JOIN_ROOM) ws.send(new Uint8Array([Protocol.JOIN_ROOM]));
  });
  return borner(new Promise((resoudre) => {
    ws.once('open', () => resoudre(ws));
    ws.once('unexpected-response', (_, res) => {
      let texte = '';
      res.on('data', (m) => { texte += m; });
      res.on('end', () => resoudre({ refus: res.statusCode, texte }));
    });
  }), 'la connexion WebSocket');
}

/** What the server answers to `octets` sent raw, once it has closed the connection. */
function brut(port, octets) {
  const socket = connect(port, '127.0.0.1', () => socket.write(octets));
  let reponse = '';
  socket.on('data', (m) => { reponse += m; });
  return borner(new Promise((r) => socket.once('close', () => r(reponse))), `la réponse à ${JSON.stringify(octets)}`);
}

// A room is given back every three seconds: however slowly the machine runs the test, the rooms
// made before the first refusal are the twenty and those given back meanwhile, no more.
test('des salles par minute et par adresse : vingt, par une requête nue comme par un créateur connecté', async () => {
  const connectes = [];
  try {
    const debut = performance.now();
    for (let i = 0; i < 10; i++) assert.equal((await demander(serveurCreations, 'create', 'partie')).statut, 200, `requête ${i}`);
    for (let i = 0; i < 10; i++) connectes.push(await Joueur.creer(serveurCreations.url));
    let faites = 20;
    let refus;
    while (!refus && faites < 100) {
      const r = await demander(serveurCreations, 'create', 'partie');
      if (r.statut === 200) faites++;
      else refus = r;
    }
    assert.ok(faites <= 20 + Math.ceil((performance.now() - debut) / 3000), `${faites} salles`);
    assert.equal(refus.statut, 429);
    assert.equal(refus.error.match(SALLES)?.[1], '20', refus.error);
  } finally {
    for (const c of connectes) await c.quitter();
  }
});

// One room a minute: every way of creating another within it is refused; joining is not creating.
test('au-delà, toute création refusée en français, rejoindre toujours permis', async () => {
  const createur = await Joueur.creer(serveurLent.url);
  try {
    assert.match((await demander(serveurLent, 'create', 'partie')).error, SALLES);
    for (const camp of [0, 1])
      await assert.rejects(Joueur.creer(serveurLent.url, { camp }), (e) => SALLES.test(e.message), `camp ${camp}`);
    // Another room request (a room is private: this one creates too).
    assert.match((await demander(serveurLent, 'joinOrCreate', 'partie')).error, SALLES);
    // Without a trusted proxy, the forwarding header is anyone's: it names no other client.
    assert.match((await demander(serveurLent, 'create', 'partie', {}, '198.51.100.1')).error, SALLES);
    const invite = await Joueur.rejoindre(serveurLent.url, createur.code);
    assert.equal(await invite.camp(), 1);
    await invite.quitter();
  } finally {
    await createur.quitter();
  }
});

test('des connexions tenues par adresse : quarante, puis refusées en français, rendues en partant', async () => {
  const joueurs = [];
  try {
    for (const n of [32, 8]) {
      const createur = await Joueur.creer(serveur.url);
      joueurs.push(createur);
      for (let i = 1; i < n; i++) joueurs.push(await Joueur.rejoindre(serveur.url, createur.code));
    }
    await assert.rejects(Joueur.rejoindre(serveur.url, joueurs[32].code), (e) => e.message === CONNEXIONS(40));
    const r = await demander(serveur, 'joinById', joueurs[32].code);
    assert.deepEqual([r.statut, r.error], [429, CONNEXIONS(40)]);
    // One leaves: another may come.
    await joueurs.pop().quitter();
    const arrivant = await borner((async () => {
      for (;;) {
        try {
          return await Joueur.rejoindre(serveur.url, joueurs[32].code);
        } catch (e) {
          if (e.message !== CONNEXIONS(40)) throw e;
          await new Promise((p) => setTimeout(p, 50));
        }
      }
    })(), 'une place rendue');
    joueurs.push(arrivant);
  } finally {
    for (const j of joueurs) await j.quitter();
  }
});

test("derrière un mandataire nommé : chaque client par l'adresse que le mandataire dit", async () => {
  // Rooms: three a minute for each client the proxy names, the proxy itself one of them.
  for (let i = 0; i < 3; i++) assert.equal((await demander(mandate, 'create', 'partie', {}, '198.51.100.1')).statut, 200);
  const refus = await demander(mandate, 'create', 'partie', {}, '198.51.100.1');
  assert.equal(refus.statut, 429);
  assert.equal(refus.error.match(SALLES)[1], '3');
  // The client's own header is left of what the proxy appended: it changes nothing.
  assert.equal((await demander(mandate, 'create', 'partie', {}, '6.6.6.6, 198.51.100.1')).statut, 429);
  assert.equal((await demander(mandate, 'create', 'partie', {}, '198.51.100.2')).statut, 200);
  assert.equal((await demander(mandate, 'create', 'partie')).statut, 200);
  // An IPv6 client counts by his /64: another address of it is the same client, the next /64 another.
  for (let i = 1; i <= 3; i++) assert.equal((await demander(mandate, 'create', 'partie', {}, `2001:db8:1:2::${i}`)).statut, 200);
  assert.equal((await demander(mandate, 'create', 'partie', {}, '2001:db8:1:2:ffff::9')).statut, 429);
  assert.equal((await demander(mandate, 'create', 'partie', {}, '2001:db8:1:3::1')).statut, 200);

  // Connections: three for a client; his fourth refused at the request and at the connection.
  const adresse = '198.51.100.3';
  const salle = await demander(mandate, 'create', 'partie', {}, adresse);
  const tenues = [await brancher(mandate, salle, adresse)];
  try {
    for (let i = 0; i < 2; i++) tenues.push(await brancher(mandate, await demander(mandate, 'joinById', salle.room.roomId, {}, adresse), adresse));
    const autreSiege = await demander(mandate, 'joinById', salle.room.roomId, {}, '198.51.100.4');
    assert.deepEqual((await demander(mandate, 'joinById', salle.room.roomId, {}, adresse)).error, CONNEXIONS(3));
    const quatrieme = await brancher(mandate, autreSiege, adresse);
    assert.deepEqual(quatrieme, { refus: 429, texte: CONNEXIONS(3) });
    // The seat reserved for another client: his, from his address.
    tenues.push(await brancher(mandate, autreSiege, '198.51.100.4'));
    assert.ok(tenues.every((ws) => ws.readyState === WebSocket.OPEN));
    tenues[0].close();
    await tenues[0].fermeture;
    const rendue = await borner((async () => {
      for (;;) {
        const r = await demander(mandate, 'joinById', salle.room.roomId, {}, adresse);
        if (r.statut === 200) return r;
        await new Promise((p) => setTimeout(p, 50));
      }
    })(), 'une connexion rendue');
    tenues.push(await brancher(mandate, rendue, adresse));
    assert.equal(tenues.at(-1).readyState, WebSocket.OPEN);
  } finally {
    for (const ws of tenues) ws.terminate?.();
  }
});

test("les connexions qui ne disent pas ce qu'elles veulent : fermées en quelques secondes", async () => {
  const createur = await Joueur.creer(serveur.url);
  const muette = connect(serveur.port, '127.0.0.1');
  let reponse = '';
  muette.on('data', (m) => { reponse += m; });
  const muetteFermee = new Promise((r) => muette.once('close', r));
  muette.on('error', () => {});
  try {
    // A WebSocket with its seat that never says it has joined, beside a player who did.
    const ws = await brancher(serveur, await demander(serveur, 'joinById', createur.code), undefined, false);
    const { code, raison } = await borner(ws.fermeture, 'la fermeture de la connexion muette', FERMETURE);
    assert.deepEqual([code, raison], [1008, ENTREE]);
    await borner(muetteFermee, 'la fermeture de la connexion TCP muette', FERMETURE);
    assert.match(reponse, /^HTTP\/1\.1 408 Request Timeout\r\n[^]*\r\n\r\nConnexion fermée : aucune requête à temps\.$/);
    // A request that does not read is told so too.
    const illisible = await brut(serveur.port, 'BONJOUR\r\n\r\n');
    assert.match(illisible, /^HTTP\/1\.1 400 Bad Request\r\n[^]*\r\n\r\nRequête illisible\.$/);
    assert.equal(createur.depart, null, 'le joueur entré reste');
    assert.equal(await createur.refuse('annuler'), 'rien à annuler', 'et le serveur lui répond');
  } finally {
    muette.destroy();
    await createur.quitter();
  }
});

test('chaque trame compte : celles du cadre et les pings comme les messages', async () => {
  const blanc = await Joueur.creer(serveur.url);
  const noir = await Joueur.rejoindre(serveur.url, blanc.code);
  const intrus = [];
  try {
    await noir.camp();
    // Frames that are not room messages take their place in the pace: the move after them waits.
    for (let i = 0; i < 25; i++) blanc.salle.connection.send(new Uint8Array([Protocol.JOIN_ROOM]));
    assert.equal(await blanc.refuse('donner', { piece: 3 }), 'Trop de messages : attendez un instant.');
    assert.equal(blanc.ligne, arbitre.nouvelle());

    // Far past the pace, of any kind, the connection is closed and told why. Pings the WebSocket
    // library answers itself, and cuts (1006) when their answers pile up: closed either way.
    const envois = [
      ['des pongs', (ws) => ws.pong(), [1008]],
      ['des trames inconnues', (ws) => ws.send(new Uint8Array([255])), [1008]],
      ['des messages', (ws) => ws.send(new Uint8Array([Protocol.ROOM_DATA, 0xa6, ...Buffer.from('donner'), 0x81, 0xa5,
        ...Buffer.from('piece'), 3])), [1008]],
      ['des pings', (ws) => ws.ping(), [1008, 1006]],
    ];
    for (const [quoi, envoyer, codes] of envois) {
      const j = await Joueur.rejoindre(serveur.url, blanc.code);
      intrus.push(j);
      assert.equal(await j.camp(), -1);
      const ws = j.salle.connection.transport.ws;
      const fermeture = new Promise((r) => ws.once('close', (code, raison) => r({ code, raison: raison.toString() })));
      for (let i = 0; i < 3000 && ws.readyState === WebSocket.OPEN; i++) envoyer(ws);
      const { code, raison } = await borner(fermeture, `la fermeture après ${quoi}`);
      assert.ok(codes.includes(code), `${quoi} : ${code}`);
      if (code === 1008) assert.equal(raison, FLOT, quoi);
    }
    // The players play on.
    await new Promise((r) => setTimeout(r, 1500));
    blanc.envoyer('donner', { piece: 3 });
    const ligne = arbitre.jouer(arbitre.nouvelle(), 0, { type: 'donner', piece: 3 }).ligne;
    for (const j of [blanc, noir]) await j.attendreLigne(ligne);
  } finally {
    for (const j of [...intrus, blanc, noir]) await j.quitter();
  }
});

// Leaving is never a flood: a player past the pace who leaves frees his seat at once, the other told.
test('au-delà du rythme, un joueur part encore de son plein gré', async () => {
  const blanc = await Joueur.creer(serveur.url);
  const noir = await Joueur.rejoindre(serveur.url, blanc.code);
  try {
    await noir.camp();
    for (let i = 0; i < 25; i++) blanc.salle.connection.send(new Uint8Array([Protocol.JOIN_ROOM]));
    await blanc.quitter();
    await noir.attendreInfo('Votre adversaire a quitté la partie : sa place est libre.');
    assert.equal(blanc.depart, 4000, 'son départ, pas une connexion perdue');
  } finally {
    for (const j of [blanc, noir]) await j.quitter();
  }
});

test("les fautes d'un client écrites une fois la minute par adresse, sans pile", async () => {
  const [forge, createur, connecte] = ['198.51.100.11', '198.51.100.12', '198.51.100.13'];
  const salle = await demander(mandate, 'create', 'partie', {}, '198.51.100.14');
  const createurTenu = await brancher(mandate, salle, '198.51.100.14');  // the room lives while he holds it
  const avant = mandate.sortie().length;
  // Forged reconnections, to a room and to none; bad creations; forged seats; a frame too large.
  for (let i = 0; i < 200; i++)
    await demander(mandate, 'reconnect', i % 2 ? salle.room.roomId : 'inconnue', { reconnectionToken: `faux${i}` }, forge);
  for (let i = 0; i < 100; i++) await demander(mandate, 'create', 'partie', { camp: 5 }, createur);
  for (let i = 0; i < 50; i++) {
    const ws = await brancher(mandate, { room: salle.room, sessionId: `faux${i}` }, connecte);
    await ws.fermeture;
  }
  const siege = await brancher(mandate, await demander(mandate, 'joinById', salle.room.roomId, {}, connecte), connecte);
  siege.send(Buffer.alloc(1 << 20, Protocol.ROOM_DATA));
  await borner(siege.fermeture, 'la fermeture après la trame énorme');
  await new Promise((r) => setTimeout(r, 300));
  createurTenu.terminate();

  const lignes = mandate.sortie().slice(avant).split('\n').filter((l) => l !== '');
  assert.deepEqual(lignes.map((l) => l.match(/^Faute d'un client \(([^)]+)\) : /)?.[1]), [forge, createur, connecte],
    lignes.join('\n'));
  assert.ok(!lignes.some((l) => /^\s+at /.test(l)), 'aucune pile');
  assert.ok(lignes.join('\n').length < 1000, `${lignes.join('\n').length} octets`);
  assert.match(lignes[1], /Le camp se choisit par 0/, 'la faute dite en clair');
});

// Each refused before the server listens, as a wrong port is.
for (const [option, valeur, message] of [
  ['--mandataires', 'localhost', 'mandataires invalides « localhost » (des adresses IP séparées par des virgules)'],
  ['--mandataires', '10.0.0.0/8', 'mandataires invalides « 10.0.0.0/8 » (des adresses IP séparées par des virgules)'],
  ['--salles-par-minute', '0', 'nombre de salles par minute invalide « 0 » (de 1 à 100000)'],
  ['--salles-par-minute', '1e3', 'nombre de salles par minute invalide « 1e3 » (de 1 à 100000)'],
  ['--connexions', '100001', 'nombre de connexions invalide « 100001 » (de 1 à 100000)'],
  ['--connexions', 'beaucoup', 'nombre de connexions invalide « beaucoup » (de 1 à 100000)'],
]) {
  test(`${option} ${valeur} : refusé`, () => {
    const r = spawnSync(process.execPath, [join(racine, 'serveur', 'principal.mjs'), '--port', '0', `${option}=${valeur}`],
      { encoding: 'utf8', timeout: 20000 });
    assert.equal(r.status, 2, `${r.stdout}${r.stderr}`);
    assert.equal(r.stderr, `Erreur : ${message}.\n`);
    assert.equal(r.stdout, '', "il n'écoute pas");
  });
}
