// How long a seat waits for a player whose connection was lost is the server's setting: the
// others are told the seconds left when the wait begins, and whoever arrives or comes back during
// it; past it the seat is free, before it the player takes it back.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { lancerServeur, Joueur, attendre, racine, chargerArbitre } from './outils.mjs';

const COURTE = 2;   // seconds: a wait the tests see to its end
const LONGUE = 60;  // seconds: a wait that outlasts any test
const DECONNECTE = "Votre adversaire s'est déconnecté… sa place lui est gardée.";
const PAS_REVENU = "Votre adversaire n'est pas revenu : sa place est libre.";

let courte;
let longue;
let arbitre;
before(async () => {
  [courte, longue, arbitre] = await Promise.all([lancerServeur({ attente: COURTE }),
    lancerServeur({ attente: LONGUE }), chargerArbitre()]);
});
after(() => Promise.all([courte?.arreter(), longue?.arreter()]));

/** A room with its two players seated: [blanc, noir]. */
async function salleADeux(url) {
  const blanc = await Joueur.creer(url);
  const noir = await Joueur.rejoindre(url, blanc.code);
  await noir.camp();
  await blanc.attendreInfo('Votre adversaire est arrivé : la partie commence.');
  return [blanc, noir];
}

/** The latest wait a client was told of for a seat. */
async function absence(joueur, camp) {
  await attendre(() => joueur.recus.absence.some((a) => a.camp === camp), `l'attente de la place ${camp}`);
  return joueur.recus.absence.findLast((a) => a.camp === camp).secondes;
}

test("une place attendue en vain se libère à la fin de l'attente, et le suivant la prend", async () => {
  const [blanc, noir] = await salleADeux(courte.url);
  const spectateur = await Joueur.rejoindre(courte.url, blanc.code);
  let remplacant;
  try {
    assert.equal(await spectateur.camp(), -1);
    // Each told how long a seat is held, so that a page tries to come back as long.
    for (const j of [blanc, noir, spectateur]) assert.equal(j.recus.siege.at(-1).attente, COURTE);
    assert.deepEqual(spectateur.recus.absence, [], 'personne n\'est attendu');
    noir.couper();
    await blanc.attendreInfo(DECONNECTE);
    for (const j of [blanc, spectateur]) assert.equal(await absence(j, 1), COURTE);

    // Arrived during the wait: told what is left of it, not the whole.
    const tardif = await Joueur.rejoindre(courte.url, blanc.code);
    const reste = await absence(tardif, 1);
    assert.ok(reste >= 0 && reste <= COURTE, `${reste} s restantes`);
    await tardif.quitter();

    await blanc.attendreInfo(PAS_REVENU);
    await attendre(() => blanc.etat.noirOccupe === false, 'la place des noirs libre');
    assert.equal(blanc.recus.info.filter((i) => i.texte === PAS_REVENU).length, 1, 'dit une fois');
    await assert.rejects(Joueur.revenir(courte.url, noir.jeton), 'trop tard pour revenir');
    remplacant = await Joueur.rejoindre(courte.url, blanc.code);
    assert.equal(await remplacant.camp(), 1);
    assert.deepEqual(remplacant.recus.absence, [], "plus personne n'est attendu");
    await blanc.attendreInfo('Votre adversaire est arrivé : la partie commence.');
  } finally {
    for (const j of [remplacant, spectateur, blanc, noir]) await j?.quitter();
  }
});

test("revenu à temps, le joueur garde sa place au-delà de l'attente", async () => {
  const [blanc, noir] = await salleADeux(courte.url);
  let revenu;
  try {
    noir.couper();
    await blanc.attendreInfo(DECONNECTE);
    assert.equal(await absence(blanc, 1), COURTE);
    revenu = await Joueur.revenir(courte.url, noir.jeton);
    assert.equal(await revenu.camp(), 1);
    await blanc.attendreInfo('Votre adversaire est revenu.');
    assert.deepEqual(revenu.recus.absence, [], "son adversaire n'est pas attendu");

    // The wait he cut short ends nothing once its time has passed.
    await new Promise((r) => setTimeout(r, (COURTE + 1) * 1000));
    assert.ok(!blanc.recus.info.some((i) => i.texte === PAS_REVENU), 'la place est restée la sienne');
    assert.equal(blanc.etat.noirOccupe, true);
    assert.equal(blanc.etat.noirConnecte, true);
    let ligne = arbitre.nouvelle();
    for (const [joueur, camp, decision] of [[blanc, 0, { type: 'donner', piece: 3 }],
      [revenu, 1, { type: 'placer', colonne: 0, retournee: false }]]) {
      const { type, ...contenu } = decision;
      joueur.envoyer(type, contenu);
      ligne = arbitre.jouer(ligne, camp, decision).ligne;
      for (const j of [blanc, revenu]) await j.attendreLigne(ligne);
    }
  } finally {
    for (const j of [revenu, blanc, noir]) await j?.quitter();
  }
});

test("revenu pendant que l'autre est absent, un joueur est dit combien de temps sa place l'attend encore", async () => {
  const [blanc, noir] = await salleADeux(longue.url);
  let revenu;
  try {
    blanc.couper();
    await noir.attendreInfo(DECONNECTE);
    assert.equal(await absence(noir, 0), LONGUE);
    noir.couper();
    await attendre(() => noir.depart !== null, 'la connexion des noirs coupée');
    revenu = await Joueur.revenir(longue.url, blanc.jeton);
    assert.equal(await revenu.camp(), 0);
    const reste = await absence(revenu, 1);
    assert.ok(reste > LONGUE - 10 && reste <= LONGUE, `${reste} s restantes`);
    assert.ok(!revenu.recus.absence.some((a) => a.camp === 0), "le revenu n'est pas dit attendu");
  } finally {
    for (const j of [revenu, blanc, noir]) await j?.quitter();
  }
});

// Each refused before the server listens, as a wrong port is.
for (const [valeur, env] of [['0'], ['-5'], ['1.5'], ['1e3'], ['abc'], [''], ['86401'], [' 5'], ['0', true]]) {
  test(`une attente invalide « ${valeur} »${env ? ' (environnement)' : ''} est refusée`, () => {
    const args = [join(racine, 'serveur', 'principal.mjs'), '--port', '0'];
    if (!env) args.push(`--attente=${valeur}`);
    const r = spawnSync(process.execPath, args, {
      encoding: 'utf8', timeout: 20000, env: { ...process.env, ...(env ? { ZERODOVEZ_ATTENTE: valeur } : {}) },
    });
    assert.equal(r.status, 2, `${r.stdout}${r.stderr}`);
    assert.match(r.stderr, new RegExp(`^Erreur : attente invalide « ${valeur.replace('.', '\\.')} » \\(de 1 à 86400 secondes\\)\\.$`, 'm'));
    assert.equal(r.stdout, '', "il n'écoute pas");
  });
}
