// Another game once one is over: offered by one player, told to the other and kept in the room's
// state, begun in the same room when both ask, the colours swapped, the spectators told; refused
// to a spectator, before the end, without an opponent; withdrawn when its player leaves; kept
// across a lost connection.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerServeur, Joueur, chargerArbitre, generateur, jouerJusquALaFin, attendre } from './outils.mjs';

const OFFRE = 'Votre adversaire propose une revanche, couleurs échangées.';
const ACCEPTEE = 'Votre adversaire accepte la revanche : une nouvelle partie commence, couleurs échangées.';
const OFFRE_VUE = 'Les blancs proposent une revanche, couleurs échangées.';
const POUR_SPECTATEUR = 'Revanche : une nouvelle partie commence entre les mêmes joueurs, couleurs échangées.';
const dits = (joueur, texte) => joueur.recus.info.filter((i) => i.texte === texte).length;

let serveur;
let arbitre;
before(async () => {
  [serveur, arbitre] = await Promise.all([lancerServeur(), chargerArbitre()]);
});
after(() => serveur?.arreter());

/** Two players in a new room, by their seat, both told theirs. */
async function deuxJoueurs() {
  const blanc = await Joueur.creer(serveur.url);
  const noir = await Joueur.rejoindre(serveur.url, blanc.code);
  assert.equal(await blanc.camp(), 0);
  assert.equal(await noir.camp(), 1);
  return [blanc, noir];
}

/** The game played to its end through the server: its final line. */
const finir = (joueurs, graine) => jouerJusquALaFin(arbitre, joueurs, generateur(graine), arbitre.nouvelle());

/** Waits for the `n`th 'siege' message of a player: the seat it gives. */
async function nouveauSiege(joueur, n) {
  await attendre(() => joueur.recus.siege.length >= n, `le message « siege » n° ${n}`);
  return joueur.recus.siege[n - 1].camp;
}

test('une partie finie, la revanche proposée puis acceptée : une nouvelle partie, couleurs échangées', async () => {
  const [blanc, noir] = await deuxJoueurs();
  const spectateur = await Joueur.rejoindre(serveur.url, blanc.code);
  try {
    assert.equal(await spectateur.camp(), -1);
    assert.equal(await blanc.refuse('revanche'), 'La revanche se propose une fois la partie finie.');
    const fin = await finir([blanc, noir], 7);

    for (const [qui, contenu, raison] of [
      [spectateur, undefined, 'Vous regardez cette partie : seuls les deux joueurs jouent.'],
      [blanc, { oui: true }, 'Ce message ne prend aucun contenu.'],
    ]) assert.equal(await qui.refuse('revanche', contenu), raison);

    // Offered: the other is told, and the spectators in their own words; everyone's state holds
    // the offer, the game stays as it ended.
    blanc.envoyer('revanche');
    await noir.attendreInfo(OFFRE);
    await spectateur.attendreInfo(OFFRE_VUE);
    for (const j of [blanc, noir, spectateur]) await attendre(() => j.etat.revanche === 0, "l'offre dans l'état");
    assert.deepEqual([blanc, noir].map((j) => dits(j, OFFRE_VUE)), [0, 0]);
    assert.equal(await blanc.refuse('revanche'), 'Vous avez déjà proposé la revanche : votre adversaire doit accepter.');
    assert.equal(noir.ligne, fin);

    // Accepted: a new game in the same room, each player told his new seat, the offer gone.
    noir.envoyer('revanche');
    await blanc.attendreInfo(ACCEPTEE);
    assert.equal(await nouveauSiege(blanc, 2), 1);
    assert.equal(await nouveauSiege(noir, 2), 0);
    for (const j of [blanc, noir, spectateur]) await j.attendreLigne(arbitre.nouvelle());
    for (const j of [blanc, noir, spectateur]) {
      assert.equal(j.etat.revanche, -1);
      assert.deepEqual([j.etat.blancOccupe, j.etat.noirOccupe, j.etat.blancConnecte, j.etat.noirConnecte],
        [true, true, true, true]);
    }
    assert.equal(spectateur.recus.siege.length, 1, 'a spectator keeps watching');
    // ... and is told that what he watches is a new game; the players are told their colours instead.
    await spectateur.attendreInfo(POUR_SPECTATEUR);
    assert.deepEqual([blanc, noir].map((j) => dits(j, POUR_SPECTATEUR)), [0, 0]);

    // The new white gives first; the old one no longer may.
    assert.ok(await blanc.refuse('donner', { piece: 5 }));
    noir.envoyer('donner', { piece: 5 });
    const ligne = arbitre.jouer(arbitre.nouvelle(), 0, { type: 'donner', piece: 5 }).ligne;
    for (const j of [blanc, noir, spectateur]) await j.attendreLigne(ligne);

    // A second game over, a second rematch: the colours swap back. The server lets a client send
    // 20 messages at once and 10 a second after: the first game spent them, they come back.
    await new Promise((r) => setTimeout(r, 2000));
    const seconde = await jouerJusquALaFin(arbitre, [noir, blanc], generateur(8), ligne);
    assert.equal(arbitre.etat(seconde).quoi, 'fin');
    blanc.envoyer('revanche');
    await attendre(() => noir.etat.revanche === 1, "la seconde offre dans l'état");
    await spectateur.attendreInfo('Les noirs proposent une revanche, couleurs échangées.');
    noir.envoyer('revanche');
    assert.equal(await nouveauSiege(blanc, 3), 0);
    assert.equal(await nouveauSiege(noir, 3), 1);
    await blanc.attendreLigne(arbitre.nouvelle());
    await attendre(() => dits(spectateur, POUR_SPECTATEUR) === 2, 'la seconde revanche dite au spectateur');
  } finally {
    for (const j of [spectateur, blanc, noir]) await j.quitter();
  }
});

test("l'offre retirée quand son joueur s'en va, et pas de revanche sans adversaire", async () => {
  const [blanc, noir] = await deuxJoueurs();
  let venu;
  try {
    await finir([blanc, noir], 11);
    noir.envoyer('revanche');
    await blanc.attendreInfo(OFFRE);
    await noir.quitter();
    await blanc.attendreInfo('Votre adversaire a quitté la partie : sa place est libre.');
    await attendre(() => blanc.etat.revanche === -1, "l'offre retirée");
    assert.equal(await blanc.refuse('revanche'), 'La revanche se joue à deux : la place de votre adversaire est libre.');

    // Whoever takes the free seat may play another game with the one who stayed.
    venu = await Joueur.rejoindre(serveur.url, blanc.code);
    assert.equal(await venu.camp(), 1);
    await blanc.attendreInfo('Votre adversaire est arrivé : la partie commence.');
    venu.envoyer('revanche');
    await blanc.attendreInfo(OFFRE);
    blanc.envoyer('revanche');
    assert.equal(await nouveauSiege(venu, 2), 0);
    assert.equal(await nouveauSiege(blanc, 2), 1);
  } finally {
    await venu?.quitter();
    await blanc.quitter();
  }
});

test("l'offre gardée pendant une coupure, et la revanche commencée pendant l'absence de l'autre", async () => {
  const [blanc, noir] = await deuxJoueurs();
  const joueurs = [blanc, noir];
  try {
    await finir(joueurs, 13);
    blanc.envoyer('revanche');
    await noir.attendreInfo(OFFRE);

    // Black comes back after a lost connection: the offer is in the state he is given.
    const jetonNoir = noir.jeton;
    noir.couper();
    await blanc.attendreInfo("Votre adversaire s'est déconnecté… sa place lui est gardée.");
    await attendre(() => noir.depart !== null, 'la fin de la connexion coupée');
    joueurs[1] = await Joueur.revenir(serveur.url, jetonNoir);
    assert.equal(await joueurs[1].camp(), 1);
    await attendre(() => joueurs[1].etat?.revanche === 0, "l'offre vue au retour");

    // White, who offered, loses his connection; black accepts meanwhile.
    const jetonBlanc = blanc.jeton;
    blanc.couper();
    await attendre(() => joueurs[1].etat.blancConnecte === false, 'blanc déconnecté');
    joueurs[1].envoyer('revanche');
    assert.equal(await nouveauSiege(joueurs[1], 2), 0);
    await joueurs[1].attendreLigne(arbitre.nouvelle());
    assert.deepEqual([joueurs[1].etat.blancConnecte, joueurs[1].etat.noirConnecte], [true, false],
      'the seat held for the player away swapped with him');
    await attendre(() => joueurs[1].recus.absence.at(-1)?.camp === 1, "l'attente dite à la nouvelle place de l'absent");

    // He comes back to his new seat, and the game begins.
    joueurs[0] = await Joueur.revenir(serveur.url, jetonBlanc);
    assert.equal(await joueurs[0].camp(), 1);
    await attendre(() => joueurs[1].etat.noirConnecte === true, 'noir revenu');
    joueurs[1].envoyer('donner', { piece: 2 });
    await joueurs[0].attendreLigne(arbitre.jouer(arbitre.nouvelle(), 0, { type: 'donner', piece: 2 }).ligne);
  } finally {
    for (const j of [blanc, noir, ...joueurs]) await j.quitter();
  }
});
