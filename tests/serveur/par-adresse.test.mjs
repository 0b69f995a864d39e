// What the server keeps of each address, on clocks of the tests' own: who a request comes from
// (the forwarding header read only from the proxies named), the rooms it may create a minute and
// the connections it may hold, and its faults written once a minute, one line each.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { adresseDuClient, cleDuClient, lireMandataires } from '../../serveur/adresses.mjs';
import { LimitesParAdresse } from '../../serveur/limites.mjs';
import { Journal, MINUTE } from '../../serveur/journal.mjs';

const requete = (pair, transmis) => ({
  socket: { remoteAddress: pair },
  headers: transmis === undefined ? {} : { 'x-forwarded-for': transmis },
});

test("l'adresse du client : l'en-tête des mandataires nommés, d'eux seuls", () => {
  const mandataires = lireMandataires('10.0.0.1, ::1,10.0.0.2');
  const cas = [
    // [peer, X-Forwarded-For, client]
    ['203.0.113.9', '198.51.100.7', '203.0.113.9'],         // not a proxy: its header is anyone's
    ['::ffff:203.0.113.9', undefined, '203.0.113.9'],        // one address, one spelling
    ['10.0.0.1', '198.51.100.7', '198.51.100.7'],
    ['::ffff:10.0.0.1', '198.51.100.7', '198.51.100.7'],
    ['::1', '2001:DB8::5', '2001:db8::5'],
    ['10.0.0.1', '6.6.6.6, 198.51.100.7', '198.51.100.7'],  // what the client wrote himself stays left
    ['10.0.0.1', '198.51.100.7, 10.0.0.2', '198.51.100.7'], // through two proxies
    ['10.0.0.1', '10.0.0.2', '10.0.0.2'],                    // proxies all along: the first one
    ['10.0.0.1', undefined, '10.0.0.1'],                     // a proxy that names nobody answers for itself
    ['10.0.0.1', '', '10.0.0.1'],
    ['10.0.0.1', 'pas-une-adresse', '10.0.0.1'],
    ['10.0.0.1', '198.51.100.7, nimporte, 10.0.0.2', '10.0.0.2'],
  ];
  for (const [pair, transmis, client] of cas)
    assert.equal(adresseDuClient(requete(pair, transmis), mandataires), client, `${pair} ${transmis}`);
  // By default no proxy is trusted.
  assert.equal(adresseDuClient(requete('127.0.0.1', '198.51.100.7'), lireMandataires()), '127.0.0.1');
});

// One IPv6 subscriber holds a whole /64: counted as one client, however he spells his addresses.
test('le client compté : une adresse IPv4, le /64 d\'une adresse IPv6', () => {
  const mandataires = lireMandataires('10.0.0.1');
  const cas = [
    // [peer, X-Forwarded-For, client]
    ['203.0.113.9', undefined, '203.0.113.9'],
    ['::ffff:203.0.113.9', undefined, '203.0.113.9'],
    ['2001:db8:1:2:3:4:5:6', undefined, '2001:db8:1:2::/64'],
    ['2001:DB8:1:2:FFFF::', undefined, '2001:db8:1:2::/64'],
    ['2001:0db8:0001:0002::9', undefined, '2001:db8:1:2::/64'],
    ['2001:db8:1:3::1', undefined, '2001:db8:1:3::/64'],
    ['2001:db8::1', undefined, '2001:db8:0:0::/64'],
    ['::1', undefined, '0:0:0:0::/64'],
    ['1:2::3:4:5:6.7.8.9', undefined, '1:2:0:3::/64'],
    ['1:2:3:4:5:6:7.8.9.10', undefined, '1:2:3:4::/64'],
    ['fe80::1%eth0', undefined, 'fe80:0:0:0::/64'],
    ['10.0.0.1', '2001:db8:1:2::7', '2001:db8:1:2::/64'],  // named by a trusted proxy
  ];
  for (const [pair, transmis, client] of cas)
    assert.equal(cleDuClient(requete(pair, transmis), mandataires), client, `${pair} ${transmis}`);
});

test('les mandataires : des adresses séparées par des virgules, sinon rien', () => {
  assert.deepEqual([...lireMandataires('')], []);
  assert.deepEqual([...lireMandataires('127.0.0.1,::1')], ['127.0.0.1', '::1']);
  for (const faux of ['localhost', '10.0.0.0/8', '127.0.0.1;::1', '1.2.3', '127.0.0.1,proxy'])
    assert.equal(lireMandataires(faux), null, faux);
});

test('des salles créées par minute, par adresse, rendues avec le temps', () => {
  let t = 0;
  const limites = new LimitesParAdresse({ sallesParMinute: 3, connexions: 2 }, () => t);
  for (let i = 0; i < 3; i++) assert.equal(limites.creer('a'), '', `salle ${i}`);
  assert.equal(limites.creer('a'), 'Trop de parties créées depuis votre adresse (3 par minute) : réessayez dans 20 secondes.');
  assert.equal(limites.creer('b'), '', "une autre adresse n'en pâtit pas");
  t = 19_000;
  assert.match(limites.creer('a'), /réessayez dans 1 seconde\.$/);
  t = 20_000;
  assert.equal(limites.creer('a'), '', 'une salle rendue toutes les vingt secondes');
  assert.notEqual(limites.creer('a'), '');
  // A long quiet gives back the whole minute's rooms, never more.
  t = 10 * MINUTE;
  for (let i = 0; i < 3; i++) assert.equal(limites.creer('a'), '');
  assert.notEqual(limites.creer('a'), '');
});

test('des connexions tenues par adresse, rendues quand elles ferment', () => {
  const limites = new LimitesParAdresse({ sallesParMinute: 3, connexions: 2 });
  const plein = "Trop de connexions depuis votre adresse (2 à la fois) : fermez d'autres parties, puis réessayez.";
  assert.equal(limites.ouvrir('a'), '');
  assert.equal(limites.pleine('a'), '');
  assert.equal(limites.ouvrir('a'), '');
  assert.equal(limites.pleine('a'), plein);
  assert.equal(limites.ouvrir('a'), plein);
  assert.equal(limites.ouvrir('b'), '');
  limites.fermer('a');
  assert.equal(limites.ouvrir('a'), '', 'une connexion refusée ne compte pas');
  for (const adresse of ['a', 'a', 'b']) limites.fermer(adresse);
  assert.equal(limites.connexions.size, 0, 'une adresse sans connexion est oubliée');
});

test("les adresses d'hier sont oubliées : la mémoire tient", () => {
  let t = 0;
  const limites = new LimitesParAdresse({ sallesParMinute: 2, connexions: 2 }, () => t);
  for (let i = 0; i < 1000; i++) limites.creer(`10.0.${i >> 8}.${i & 255}`);
  t = 2 * MINUTE;
  limites.creer('a');
  assert.equal(limites.creations.size, 1);
});

test("les fautes d'une adresse : une ligne par minute, sans pile, le reste compté", () => {
  let t = 0;
  const lignes = [];
  const journal = new Journal((l) => lignes.push(l), () => t);
  const pile = new Error('jeton de retour invalide');
  for (let i = 0; i < 200; i++) journal.faute('1.2.3.4', pile);
  journal.faute('5.6.7.8', 'seat reservation expired.\n    at onConnection (x.js:1:1)');
  journal.faute('5.6.7.8', 'encore');
  assert.deepEqual(lignes, [
    "Faute d'un client (1.2.3.4) : jeton de retour invalide",
    "Faute d'un client (5.6.7.8) : seat reservation expired.",
  ]);
  t = MINUTE - 1;
  journal.faute('1.2.3.4', 'toujours');
  assert.equal(lignes.length, 2, 'la minute n\'est pas finie');
  t = MINUTE;
  journal.faute('1.2.3.4', 'la minute suivante');
  assert.deepEqual(lignes.slice(2), [
    "Faute d'un client (1.2.3.4) : la minute suivante (et 200 autres depuis la ligne précédente)",
    // An address quiet since is told of what was kept quiet, then forgotten.
    "Fautes d'un client (5.6.7.8) : 1 de plus depuis la ligne précédente",
  ]);
  t = 3 * MINUTE;
  journal.faute('9.9.9.9', 'x');
  assert.deepEqual([...journal.parAdresse.keys()], ['9.9.9.9']);
  // What a client sends cannot start a line of its own.
  journal.faute('1.1.1.1', `salle « a\rb\u001b[31m » ${'x'.repeat(500)}`);
  assert.match(lignes.at(-1), /^Faute d'un client \(1\.1\.1\.1\) : salle « a\?b\?\[31m » x+$/);
  assert.ok(lignes.at(-1).length < 300);
  // The server's own error is written whole.
  journal.erreur(pile);
  assert.match(lignes.at(-1), /^Error: jeton de retour invalide\n {4}at /);
});
