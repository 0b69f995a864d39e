// A seat survives its player's lost connection: he comes back by his token to the same seat, the
// other is told both ways; a third person watches and cannot play.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerServeur, Joueur, chargerArbitre, attendre } from './outils.mjs';

let serveur;
let arbitre;
before(async () => {
  [serveur, arbitre] = await Promise.all([lancerServeur(), chargerArbitre()]);
});
after(() => serveur?.arreter());

for (const campCoupe of [0, 1]) {
  test(`le joueur ${campCoupe === 0 ? 'blanc' : 'noir'} perd sa connexion et revient à sa place`, async () => {
    const blanc = await Joueur.creer(serveur.url);
    const noir = await Joueur.rejoindre(serveur.url, blanc.code);
    const joueurs = [blanc, noir];
    const parti = joueurs[campCoupe];
    const autre = joueurs[1 - campCoupe];
    let revenu;
    try {
      await noir.camp();
      blanc.envoyer('donner', { piece: 7 });
      const ligne = arbitre.jouer(arbitre.nouvelle(), 0, { type: 'donner', piece: 7 }).ligne;
      await noir.attendreLigne(ligne);
      const jeton = parti.jeton;

      parti.couper();
      await autre.attendreInfo("Votre adversaire s'est déconnecté… sa place lui est gardée.");
      await attendre(() => parti.depart !== null, 'la fin de la connexion coupée');
      const connecte = campCoupe === 0 ? 'blancConnecte' : 'noirConnecte';
      const occupe = campCoupe === 0 ? 'blancOccupe' : 'noirOccupe';
      await attendre(() => autre.etat[connecte] === false, `${connecte} faux`);
      assert.equal(autre.etat[occupe], true, 'la place reste tenue');

      // Meanwhile a newcomer only watches: the seat is held.
      const curieux = await Joueur.rejoindre(serveur.url, blanc.code);
      assert.equal(await curieux.camp(), -1);
      await curieux.quitter();

      revenu = await Joueur.revenir(serveur.url, jeton);
      assert.equal(await revenu.camp(), campCoupe);
      await autre.attendreInfo('Votre adversaire est revenu.');
      await attendre(() => autre.etat[connecte] === true, `${connecte} vrai`);
      await revenu.attendreLigne(ligne);
      joueurs[campCoupe] = revenu;

      // The game goes on from the seat it came back to.
      const suite = { colonne: 4, retournee: true };
      assert.ok(await joueurs[0].refuse('placer', suite), 'blanc ne place pas la pièce de noir');
      joueurs[1].envoyer('placer', suite);
      const apres = arbitre.jouer(ligne, 1, { type: 'placer', ...suite }).ligne;
      for (const j of joueurs) await j.attendreLigne(apres);
    } finally {
      await revenu?.quitter();
      for (const j of joueurs) await j.quitter();
    }
  });
}

test("un jeton inconnu ne prend aucune place", async () => {
  const blanc = await Joueur.creer(serveur.url);
  try {
    await assert.rejects(Joueur.revenir(serveur.url, `${blanc.code}:faux`));
    await assert.rejects(Joueur.revenir(serveur.url, 'inconnu:faux'));
  } finally {
    await blanc.quitter();
  }
});

test('un spectateur regarde la partie et ne peut pas jouer', async () => {
  const blanc = await Joueur.creer(serveur.url);
  const noir = await Joueur.rejoindre(serveur.url, blanc.code);
  const spectateur = await Joueur.rejoindre(serveur.url, blanc.code);
  try {
    assert.equal(await spectateur.camp(), -1);
    const attendu = 'Vous regardez cette partie : seuls les deux joueurs jouent.';
    for (const [type, contenu] of [['donner', { piece: 1 }], ['placer', { colonne: 0, retournee: false }],
      ['annuler', undefined], ['refuserAnnulation', undefined]]) {
      assert.equal(await spectateur.refuse(type, contenu), attendu);
    }
    blanc.envoyer('donner', { piece: 1 });
    const ligne = arbitre.jouer(arbitre.nouvelle(), 0, { type: 'donner', piece: 1 }).ligne;
    // Each client receives the same patch in its own time.
    for (const j of [spectateur, noir]) await j.attendreLigne(ligne);
  } finally {
    for (const j of [spectateur, blanc, noir]) await j.quitter();
  }
});

test('une place quittée de plein gré revient au premier qui ouvre le lien', async () => {
  const blanc = await Joueur.creer(serveur.url);
  const noir = await Joueur.rejoindre(serveur.url, blanc.code);
  let remplacant;
  try {
    await noir.camp();
    await noir.quitter();
    await blanc.attendreInfo('Votre adversaire a quitté la partie : sa place est libre.');
    await attendre(() => blanc.etat.noirOccupe === false, 'la place des noirs libre');
    assert.equal(await blanc.refuse('donner', { piece: 2 }), 'Attendez votre adversaire : la partie commence quand il arrive.');
    remplacant = await Joueur.rejoindre(serveur.url, blanc.code);
    assert.equal(await remplacant.camp(), 1);
  } finally {
    await remplacant?.quitter();
    await blanc.quitter();
  }
});
