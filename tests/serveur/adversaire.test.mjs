// Finding an opponent: the public room `salon` pairs players looking for compatible time controls
// into a game room of their own, each seated by his token, colours drawn; it counts who waits and
// who plays, leaves the queue with whoever leaves it, and lists the paired games one may watch,
// best first. With two processes and Redis, players arriving through either are paired.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Client } from 'colyseus.js';
import { attendre, borner, lancerServeur, lancerRedis, portLibre, Joueur } from './outils.mjs';
import { PENDULE_ENTRE_INCONNUS, trierParties } from '../../serveur/salon.mjs';
import { AVIS, DEMANDES, PENDULE_LIBRE, SALLE, SALON } from '../../serveur/protocole.mjs';
import { TEXTES } from '../../serveur/textes.mjs';

let serveur;
before(async () => { serveur = await lancerServeur(); });
after(() => serveur?.arreter());

/** Someone in the public room: looking for `pendule` (undefined: only following the list). */
class Visiteur {
  constructor(salle) {
    this.salle = salle;
    this.adversaire = null;
    this.parties = [];
    this.refus = [];
    salle.onMessage(AVIS.ADVERSAIRE, (m) => { this.adversaire = m; });
    salle.onMessage(AVIS.PARTIES, (p) => { this.parties = p; });
    salle.onMessage(AVIS.REFUS, (m) => this.refus.push(m.raison));
  }

  static async entrer(url, pendule) {
    const options = pendule === undefined ? {} : { pendule };
    return new Visiteur(await borner(new Client(url).joinOrCreate(SALON, options), 'entrée dans le salon'));
  }

  attentes() { return this.salle.state?.attentes?.toArray() ?? []; }
  async apparie() { return attendre(() => this.adversaire, "l'avis « adversaire »"); }
  quitter() { return this.salle.leave(true).catch(() => {}); }

  /** Leaves the public room and takes the seat of the game found, under `nom` if given. */
  async jouer(url, nom) {
    const { code, jeton } = await this.apparie();
    await this.quitter();
    return Joueur.rejoindre(url, code, nom === undefined ? { jeton } : { jeton, nom });
  }
}

const quitterTous = (gens) => Promise.all(gens.map((g) => g.quitter()));

test('deux joueurs de pendules compatibles sont appariés dans une partie, couleurs tirées, chacun à sa place', async () => {
  // [first, second, the game's control]: the same control, either taking any, both taking any.
  const cas = [[1, 1, 1], [3, PENDULE_LIBRE, 3], [PENDULE_LIBRE, 0, 0], [PENDULE_LIBRE, PENDULE_LIBRE, PENDULE_ENTRE_INCONNUS]];
  const camps = new Set();
  for (const [p, q, pendule] of cas) {
    const a = await Visiteur.entrer(serveur.url, p);
    await attendre(() => a.attentes()[p + 1] === 1, `l'attente de ${p} comptée`);
    const b = await Visiteur.entrer(serveur.url, q);
    const [ja, jb] = [await a.jouer(serveur.url, 'Alice'), await b.jouer(serveur.url, 'Bruno')];
    try {
      assert.equal(ja.code, jb.code, 'une même partie');
      const [ca, cb] = [await ja.camp(), await jb.camp()];
      assert.deepEqual([ca, cb].sort(), [0, 1], `${p} et ${q} : une couleur chacun`);
      camps.add(ca);
      assert.ok(ja.secret && jb.secret, 'chacun a le secret de sa place');
      await attendre(() => ja.etat?.nomBlancs && ja.etat?.nomNoirs, 'les deux noms');
      assert.equal(ja.etat.pendule, pendule, `${p} et ${q} : la pendule de la partie`);
      assert.deepEqual([ja.etat.nomBlancs, ja.etat.nomNoirs], ca === 0 ? ['Alice', 'Bruno'] : ['Bruno', 'Alice']);
      // The game plays as any other: white gives.
      (ca === 0 ? ja : jb).envoyer(DEMANDES.DONNER, { piece: 3 });
      await jb.attendreLigne('zerodovez 1 deux : >3');
    } finally {
      await quitterTous([ja, jb]);
    }
  }
  // Drawn at random: over four pairings the first comer was not always the same colour, but for
  // one chance in eight; the test goes on drawing until both showed, bounded.
  for (let n = 0; camps.size < 2 && n < 20; n++) {
    const a = await Visiteur.entrer(serveur.url, 2);
    const b = await Visiteur.entrer(serveur.url, 2);
    const [ja, jb] = [await a.jouer(serveur.url), await b.jouer(serveur.url)];
    camps.add(await ja.camp());
    await quitterTous([ja, jb]);
  }
  assert.equal(camps.size, 2, 'le premier venu a eu les deux couleurs');
});

test("des pendules différentes attendent chacune, comptées à part, jusqu'à un joueur compatible", async () => {
  const un = await Visiteur.entrer(serveur.url, 1);
  const trois = await Visiteur.entrer(serveur.url, 3);
  const regard = await Visiteur.entrer(serveur.url);
  try {
    await attendre(() => regard.attentes().join() === '0,0,1,0,1', `les attentes (${regard.attentes()})`);
    assert.equal(un.adversaire, null);
    assert.equal(trois.adversaire, null);
    // Whoever takes any is paired with the one waiting longest.
    const libre = await Visiteur.entrer(serveur.url, PENDULE_LIBRE);
    assert.equal((await libre.apparie()).code, (await un.apparie()).code);
    await attendre(() => regard.attentes().join() === '0,0,0,0,1', `les attentes (${regard.attentes()})`);
    assert.equal(trois.adversaire, null);
    await quitterTous([libre, un]);
  } finally {
    await quitterTous([trois, regard]);
  }
});

test("« Annuler » : qui quitte le salon n'attend plus et ne sera apparié à personne", async () => {
  const regard = await Visiteur.entrer(serveur.url);
  const parti = await Visiteur.entrer(serveur.url, 2);
  await attendre(() => regard.attentes()[3] === 1, "l'attente comptée");
  await parti.quitter();
  await attendre(() => regard.attentes()[3] === 0, "l'attente décomptée");
  const a = await Visiteur.entrer(serveur.url, 2);
  const b = await Visiteur.entrer(serveur.url, 2);
  assert.equal((await a.apparie()).code, (await b.apparie()).code, 'les deux suivants ensemble');
  assert.equal(parti.adversaire, null);
  await quitterTous([a, b, regard]);
});

test('des options de recherche hors bornes ou d\'une autre sorte sont refusées', async () => {
  for (const pendule of [-2, 4, 1.5, '1', true, null, 2 ** 40]) {
    await assert.rejects(new Client(serveur.url).joinOrCreate(SALON, { pendule }),
      (e) => /pendule cherchée/.test(e.message), JSON.stringify(pendule));
  }
  const regard = await Visiteur.entrer(serveur.url);
  await attendre(() => regard.attentes().join() === '0,0,0,0,0', 'personne en attente');
  // Nothing is asked of the room by message.
  regard.salle.send(DEMANDES.DONNER, { piece: 1 });
  await attendre(() => regard.refus.length > 0, 'le refus');
  await regard.quitter();
});

test("la partie appariée n'assoit que ses deux joueurs, et ne s'ouvre pas sans la recherche", async () => {
  const a = await Visiteur.entrer(serveur.url, 0);
  const b = await Visiteur.entrer(serveur.url, 0);
  const { code, jeton } = await a.apparie();
  await b.apparie();
  // Before they come: no token, a false one, or one already used seats nobody.
  const intrus = [await Joueur.rejoindre(serveur.url, code), await Joueur.rejoindre(serveur.url, code, { jeton: 'A'.repeat(22) })];
  const ja = await a.jouer(serveur.url);
  intrus.push(await Joueur.rejoindre(serveur.url, code, { jeton }));
  for (const j of intrus) assert.equal(await j.camp(), -1, 'il regarde');
  const jb = await b.jouer(serveur.url);
  assert.notEqual(await jb.camp(), -1);
  await quitterTous([ja, jb, ...intrus]);
  // A creation naming a pairing the queue did not write opens nothing.
  for (const appariement of ['B'.repeat(22), 'x', 12]) {
    await assert.rejects(new Client(serveur.url).create(SALLE, { appariement }), /recherche d'un adversaire/, String(appariement));
  }
});

test('« Parties en cours » : les parties appariées, en jeu, les plus longues puis les plus serrées en tête ; les invitations restent privées', async () => {
  const regard = await Visiteur.entrer(serveur.url);
  const invitee = await Joueur.creer(serveur.url);
  const ami = await Joueur.rejoindre(serveur.url, invitee.code);
  const parties = [];
  for (const noms of [['Anne', 'Basile'], ['Carla', 'David']]) {
    const [a, b] = [await Visiteur.entrer(serveur.url, 1), await Visiteur.entrer(serveur.url, 1)];
    const joueurs = [await a.jouer(serveur.url, noms[0]), await b.jouer(serveur.url, noms[1])];
    if (await joueurs[0].camp() === 1) {
      joueurs.reverse();
      noms.reverse();
    }
    parties.push(joueurs);
  }
  try {
    await attendre(() => regard.parties.length === 2, 'deux parties listées');
    assert.ok(!regard.parties.some((p) => p.code === invitee.code), "l'invitation n'est pas listée");
    assert.equal(regard.salle.state.enJeu, 4);
    // The second game goes further: it comes first.
    const [blanc, noir] = parties[1];
    blanc.envoyer(DEMANDES.DONNER, { piece: 3 });
    await noir.attendreLigne('zerodovez 1 deux : >3');
    await attendre(() => regard.parties[0]?.decisions === 1, 'la plus longue en tête');
    assert.equal(regard.parties[0].code, blanc.code);
    const [premiere] = regard.parties;
    assert.deepEqual([premiere.blancs, premiere.noirs].sort(), ['Carla', 'David']);
    assert.equal(premiere.blancs, blanc.etat.nomBlancs);
    // A watcher opening it from the list watches.
    const spectateur = await Joueur.rejoindre(serveur.url, premiere.code);
    assert.equal(await spectateur.camp(), -1);
    await spectateur.quitter();
    // Over (resigned), it leaves the list.
    noir.envoyer(DEMANDES.ABANDONNER);
    await attendre(() => regard.parties.length === 1, 'la partie finie retirée');
  } finally {
    await quitterTous([regard, invitee, ami, ...parties.flat()]);
  }
});

test("un adversaire apparié qui ne vient pas : l'autre le sait ; venu tard, il prend la place restée libre", async () => {
  // Seats held 2 seconds: the paired seats wait no longer than that.
  const court = await lancerServeur({ attente: 2 });
  try {
    const a = await Visiteur.entrer(court.url, 1);
    const b = await Visiteur.entrer(court.url, 1);
    const ja = await a.jouer(court.url);
    const { code, jeton } = await b.apparie();
    await b.quitter();
    await ja.attendreInfo(TEXTES.pasVenu);
    // Come late, he takes the seat left free, as in any game, and the one who stayed is told.
    const tard = await Joueur.rejoindre(court.url, code, { jeton });
    assert.equal(await tard.camp(), 1 - await ja.camp());
    await ja.attendreInfo(TEXTES.arrive);
    await quitterTous([ja, tard]);
  } finally {
    await court.arreter();
  }
});

test('les parties à regarder se trient par longueur, puis par écart de score', () => {
  const p = (code, decisions, ecart) => ({ code, decisions, ecart });
  const triees = trierParties([p('a', 3, 2), p('b', 9, 5), p('c', 9, 0), p('d', 0, 0)]);
  assert.deepEqual(triees.map((x) => x.code), ['c', 'b', 'a', 'd']);
  assert.equal(trierParties(Array.from({ length: 80 }, (_, k) => p(String(k), k, 0))).length, 50);
});

test('deux processus et Redis : deux joueurs entrés chacun par un processus sont appariés', async () => {
  const redis = await lancerRedis();
  const ports = [await portLibre(), await portLibre()];
  const serveurs = await Promise.all(ports.map((port) => lancerServeur({ port, redis: redis.url, adressePublique: `127.0.0.1:${port}` })));
  try {
    const a = await Visiteur.entrer(serveurs[0].url, 2);
    const b = await Visiteur.entrer(serveurs[1].url, PENDULE_LIBRE);
    const [ja, jb] = [await a.jouer(serveurs[1].url, 'Alice'), await b.jouer(serveurs[0].url, 'Bruno')];
    assert.deepEqual([await ja.camp(), await jb.camp()].sort(), [0, 1]);
    await attendre(() => jb.etat?.nomBlancs && jb.etat?.nomNoirs, 'les deux noms');
    await quitterTous([ja, jb]);
  } finally {
    await Promise.all(serveurs.map((s) => s.arreter()));
    await redis.arreter();
  }
});
