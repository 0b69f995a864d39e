// What ends a game before its board is full: a resignation, and the win claimed from an opponent
// gone (past his seat's hold, or leaving of his own will) or idle too long in a game without
// clocks, warned first. Each is written in the line; none is open to a watcher or to the side
// that may not claim it; a player back at his seat takes the claim away.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerServeur, Joueur, attendre, partieCommencee } from './outils.mjs';
import { TEXTES, RAISONS } from '../../serveur/textes.mjs';

const ATTENTE_S = 1;
const INACTIVITE_S = 3;
let serveur;
before(async () => {
  serveur = await lancerServeur({ attente: ATTENTE_S, inactivite: INACTIVITE_S });
});
after(() => serveur?.arreter());


test("abandonner : la partie perdue par qui abandonne, dite aux deux et au spectateur ; rien avant que l'autre arrive", async () => {
  const seul = await Joueur.creer(serveur.url);
  assert.equal(await seul.refuse('abandonner'), RAISONS.attendre);
  await seul.quitter();

  for (const camp of [0, 1]) {
    const joueurs = await partieCommencee(serveur.url);
    const spectateur = await Joueur.rejoindre(serveur.url, joueurs[0].code);
    try {
      assert.equal(await spectateur.refuse('abandonner'), RAISONS.spectateur);
      joueurs[camp].envoyer('abandonner');
      const fin = `zerodovez 1 deux : >3 abandon-${camp ? 'noirs' : 'blancs'}`;
      for (const j of [...joueurs, spectateur]) await j.attendreLigne(fin);
      assert.match(await joueurs[1 - camp].refuse('abandonner'), /partie est finie/);
      assert.equal(await joueurs[camp].refuse('reclamer'), RAISONS.pasDeReclamation);
    } finally {
      for (const j of [...joueurs, spectateur]) await j.quitter();
    }
  }
});

test("un adversaire qui ne revient pas : sa place gardée, la victoire à réclamer ; revenu, plus rien à réclamer", async () => {
  const [blanc, noir] = await partieCommencee(serveur.url);
  const secret = noir.secret;
  let revenu;
  try {
    assert.equal(await blanc.refuse('reclamer'), RAISONS.pasDeReclamation);
    noir.couper();
    await blanc.attendreInfo(TEXTES.pasRevenuReclamer);
    await attendre(() => blanc.etat.reclamation === 0, 'la réclamation ouverte aux blancs');
    assert.equal(blanc.etat.noirOccupe, true, 'une partie en cours garde la place');
    // A newcomer watches: the seat is not his.
    const curieux = await Joueur.rejoindre(serveur.url, blanc.code);
    assert.equal(await curieux.camp(), -1);
    assert.equal(await curieux.refuse('reclamer'), RAISONS.spectateur);
    await curieux.quitter();

    // Back by its secret, past the hold: the seat is his again, and nothing is to claim.
    revenu = await Joueur.rejoindre(serveur.url, blanc.code, { secret });
    assert.equal(await revenu.camp(), 1);
    await attendre(() => blanc.etat.reclamation === -1, 'la réclamation close');
    assert.equal(await blanc.refuse('reclamer'), RAISONS.pasDeReclamation);

    // Gone again for good: claimed, the game is won.
    revenu.couper();
    await attendre(() => blanc.etat.reclamation === 0, 'la réclamation ouverte à nouveau');
    blanc.envoyer('reclamer');
    await blanc.attendreLigne('zerodovez 1 deux : >3 forfait-noirs');
  } finally {
    for (const j of [blanc, noir, revenu]) await j?.quitter();
  }
});

test("un adversaire qui quitte la partie : la victoire à réclamer, et sa demande d'annulation oubliée", async () => {
  const [blanc, noir] = await partieCommencee(serveur.url);
  try {
    blanc.envoyer('annuler');
    await attendre(() => noir.etat.annulation === 0, "la demande d'annulation des blancs");
    await blanc.quitter();
    await noir.attendreInfo(TEXTES.partiReclamer);
    await attendre(() => noir.etat.reclamation === 1 && noir.etat.annulation === -1, 'la réclamation ouverte, la demande oubliée');
    noir.envoyer('reclamer');
    await noir.attendreLigne('zerodovez 1 deux : >3 forfait-blancs');
  } finally {
    await noir.quitter();
  }
});

test("sans pendule, un joueur qui ne joue plus : averti d'abord, puis l'autre peut réclamer", async () => {
  const [blanc, noir] = await partieCommencee(serveur.url);
  try {
    // Black, to place, is idle: warned before the claim is open, then told it is.
    const averti = Math.round(0.8 * INACTIVITE_S);
    const delai = 1000 * INACTIVITE_S + 8000;
    await attendre(() => noir.recus.info.some((i) => i.texte === TEXTES.inactifAverti(averti, INACTIVITE_S - averti)), "l'avertissement", delai);
    assert.equal(blanc.etat.reclamation, -1, "l'avertissement vient avant la réclamation");
    await attendre(() => blanc.recus.info.some((i) => i.texte === TEXTES.inactifReclamer(INACTIVITE_S)), 'la réclamation dite', delai);
    await noir.attendreInfo(TEXTES.inactifPrevenu);
    assert.equal(blanc.etat.reclamation, 0);
    // The idle side cannot claim against the other.
    assert.equal(await noir.refuse('reclamer'), RAISONS.pasDeReclamation);
    blanc.envoyer('reclamer');
    await noir.attendreLigne('zerodovez 1 deux : >3 forfait-noirs');
  } finally {
    await blanc.quitter();
    await noir.quitter();
  }
});

test("un joueur inactif qui joue à temps : plus rien à réclamer", async () => {
  const [blanc, noir] = await partieCommencee(serveur.url);
  try {
    await attendre(() => blanc.etat.reclamation === 0, 'la réclamation ouverte', 1000 * INACTIVITE_S + 8000);
    noir.envoyer('placer', { colonne: 0, retournee: false });
    await blanc.attendreLigne('zerodovez 1 deux : >3 1');
    await attendre(() => blanc.etat.reclamation === -1, 'la réclamation close par la décision');
    assert.equal(await blanc.refuse('reclamer'), RAISONS.pasDeReclamation);
  } finally {
    await blanc.quitter();
    await noir.quitter();
  }
});
