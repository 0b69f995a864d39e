// Whole games between two players through the server, each side beginning: both see the same
// line after every decision, the line the referee gives; undo only with the other's consent.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerServeur, Joueur, attendre, chargerArbitre, choixLegaux, generateur, jouerJusquALaFin } from './outils.mjs';
import { TEXTES } from '../../serveur/textes.mjs';

let serveur;
let arbitre;
before(async () => {
  [serveur, arbitre] = await Promise.all([lancerServeur(), chargerArbitre()]);
});
after(() => serveur?.arreter());

/** A room whose creator chose `campCreateur`: the two players by their seat. */
async function deuxJoueurs(campCreateur) {
  const createur = await Joueur.creer(serveur.url, { camp: campCreateur });
  assert.match(createur.code, /^[A-Za-z0-9_-]{22,}$/, 'un code de 128 bits, sûr dans une adresse');
  const invite = await Joueur.rejoindre(serveur.url, createur.code);
  assert.equal(await createur.camp(), campCreateur);
  assert.equal(await invite.camp(), 1 - campCreateur);
  await createur.attendreInfo('Votre adversaire est arrivé : la partie commence.');
  const parCamp = [];
  parCamp[campCreateur] = createur;
  parCamp[1 - campCreateur] = invite;
  return parCamp;
}

for (const campCreateur of [0, 1]) {
  test(`une partie entière, le créateur ${campCreateur === 0 ? 'blanc' : 'noir'}`, async () => {
    const joueurs = await deuxJoueurs(campCreateur);
    const tirer = generateur(21 + campCreateur);
    let ligne = arbitre.nouvelle();
    for (const j of joueurs) await j.attendreLigne(ligne);
    try {
      // The other seat cannot play in its place: refused, nothing changes.
      ligne = await jouerJusquALaFin(arbitre, joueurs, tirer, ligne, async ({ camp, type, contenu }) => {
        assert.ok(await joueurs[1 - camp].refuse(type, contenu));
      });
      assert.notEqual(arbitre.etat(ligne).resultat, '');
      // At the end nothing more is played.
      assert.ok(await joueurs[0].refuse('donner', { piece: 0 }));
      assert.equal(joueurs[1].ligne, ligne);
    } finally {
      for (const j of joueurs) await j.quitter();
    }
  });
}

test("annuler : seulement avec l'accord de l'autre", async () => {
  const [blanc, noir] = await deuxJoueurs(0);
  try {
    assert.equal(await blanc.refuse('annuler'), 'rien à annuler');  // the engine's words, as the console's
    blanc.envoyer('donner', { piece: 4 });
    const apresDon = arbitre.jouer(arbitre.nouvelle(), 0, { type: 'donner', piece: 4 }).ligne;
    await noir.attendreLigne(apresDon);

    // Asked and refused: the line stays, the asker is told.
    blanc.envoyer('annuler');
    await noir.attendreInfo("Votre adversaire demande d'annuler le dernier coup.");
    assert.equal(noir.etat.annulation, 0);
    assert.equal(await blanc.refuse('annuler'), "Vous avez déjà demandé d'annuler : votre adversaire doit répondre.");
    assert.equal(await blanc.refuse('refuserAnnulation'), "Aucune demande d'annulation n'attend votre réponse.");
    noir.envoyer('refuserAnnulation');
    await blanc.attendreInfo("Votre adversaire refuse d'annuler le dernier coup.");
    assert.equal(blanc.etat.annulation, -1);
    assert.equal(blanc.ligne, apresDon);

    // Asked and granted: the latest decision is taken back, for both.
    blanc.envoyer('annuler');
    await noir.attendreInfo("Votre adversaire demande d'annuler le dernier coup.");
    noir.envoyer('annuler');
    await blanc.attendreInfo('Votre adversaire accepte : le dernier coup est annulé.');
    for (const j of [blanc, noir]) await j.attendreLigne(arbitre.nouvelle());
    assert.equal(noir.etat.annulation, -1);

    // A decision played answers a pending request.
    blanc.envoyer('donner', { piece: 4 });
    await noir.attendreLigne(apresDon);
    noir.envoyer('annuler');
    await attendreAnnulation(blanc, 1);
    const suite = choixLegaux(arbitre, apresDon)[0];
    noir.envoyer(suite.type, suite.contenu);
    await blanc.attendreLigne(arbitre.jouer(apresDon, 1, { type: suite.type, ...suite.contenu }).ligne);
    assert.equal(blanc.etat.annulation, -1);
  } finally {
    await blanc.quitter();
    await noir.quitter();
  }
});

// Whoever is given a piece places it, piece 0 as any other; a decision taken back with consent
// is that decision alone, after a gift as after a placement.
test("la pièce 0 donnée, l'autre la place ; annuler reprend une seule décision", async () => {
  const [blanc, noir] = await deuxJoueurs(0);
  const joueurs = [blanc, noir];
  try {
    const lignes = [arbitre.nouvelle()];
    const jouer = async (camp, type, contenu) => {
      joueurs[camp].envoyer(type, contenu);
      lignes.push(arbitre.jouer(lignes.at(-1), camp, { type, ...contenu }).ligne);
      for (const j of joueurs) await j.attendreLigne(lignes.at(-1));
    };
    const reprendre = async (demandeur) => {
      joueurs[demandeur].envoyer('annuler');
      await attendre(() => joueurs[1 - demandeur].etat.annulation === demandeur, 'la demande dans l\'état');
      joueurs[1 - demandeur].envoyer('annuler');
      lignes.pop();
      for (const j of joueurs) await j.attendreLigne(lignes.at(-1));
    };
    await jouer(0, 'donner', { piece: 0 });
    assert.equal(await blanc.refuse('placer', { colonne: 0, retournee: false }), "ce n'est pas à ce camp de jouer");
    await jouer(1, 'placer', { colonne: 0, retournee: false });
    await jouer(1, 'donner', { piece: 1 });
    await reprendre(1);  // after a gift
    await jouer(1, 'donner', { piece: 1 });
    await jouer(0, 'placer', { colonne: 1, retournee: true });
    await reprendre(1);  // after a placement
    assert.equal(arbitre.etat(blanc.ligne).nbDecisions, 3);
  } finally {
    for (const j of joueurs) await j.quitter();
  }
});

// A request to take back a move is its asker's: once he has left, the other's "annuler" can only
// be a request of his own, never a consent that takes back a decision without anyone's word.
// A game under way keeps the leaver's seat (the other may claim the win), but not his request:
// the other's "annuler" is a request of his own, never a consent that takes back a decision.
test("une demande d'annulation s'en va avec qui l'a faite", async () => {
  const [blanc, noir] = await deuxJoueurs(0);
  try {
    blanc.envoyer('donner', { piece: 6 });
    const apresDon = arbitre.jouer(arbitre.nouvelle(), 0, { type: 'donner', piece: 6 }).ligne;
    await noir.attendreLigne(apresDon);
    blanc.envoyer('annuler');
    await attendreAnnulation(noir, 0);
    await blanc.quitter();
    await noir.attendreInfo(TEXTES.partiReclamer);
    await attendre(() => noir.etat.annulation === -1, 'la demande retirée');
    noir.envoyer('annuler');
    await attendre(() => noir.etat.annulation === 1, 'la demande des noirs');
    assert.equal(noir.ligne, apresDon, 'aucune décision reprise');
  } finally {
    for (const j of [blanc, noir]) await j?.quitter();
  }
});

async function attendreAnnulation(joueur, camp) {
  await joueur.attendreInfo("Votre adversaire demande d'annuler le dernier coup.");
  assert.equal(joueur.etat.annulation, camp);
}

test('un camp de créateur invalide est refusé', async () => {
  for (const camp of [2, -1, '0', null, 0.5]) {
    await assert.rejects(Joueur.creer(serveur.url, { camp }), /Le camp se choisit par 0/);
  }
});
