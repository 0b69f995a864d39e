// A seat belongs to its player by the secret given as he sat, not to a connection: joining with
// it takes the seat back at once (the old connection, if open, closed), before, during or after
// the hold; a secret of another seat or room, or of a bad form, takes nothing; a seat a game under
// way holds is never given to a newcomer. Watchers are counted, and refused as "complet" once
// every watcher's place is taken.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerServeur, Joueur, attendre, borner, partieCommencee } from './outils.mjs';
import { CODES, FERMETURES, SECRET } from '../../serveur/protocole.mjs';
import { TEXTES } from '../../serveur/textes.mjs';

let serveur;
before(async () => {
  serveur = await lancerServeur({ attente: 1 });
});
after(() => serveur?.arreter());


test('chaque joueur reçoit un secret de 128 bits, le sien seul ; un spectateur aucun', async () => {
  const [blanc, noir] = await partieCommencee(serveur.url);
  const spectateur = await Joueur.rejoindre(serveur.url, blanc.code);
  try {
    await spectateur.camp();
    for (const j of [blanc, noir]) assert.match(j.secret, SECRET);
    assert.notEqual(blanc.secret, noir.secret);
    assert.equal(spectateur.secret, undefined);
  } finally {
    for (const j of [blanc, noir, spectateur]) await j.quitter();
  }
});

// Taken back from another tab while the first is open, while its hold runs, and past it.
for (const quand of ['ouvert', 'tenu', 'perdu']) {
  test(`le secret reprend la place à l'instant : ancienne connexion ${quand}`, async () => {
    const [blanc, noir] = await partieCommencee(serveur.url);
    let onglet;
    try {
      const infos = blanc.recus.info.length;
      if (quand !== 'ouvert') {
        noir.couper();
        await attendre(() => blanc.etat.noirConnecte === false, 'la coupure vue');
      }
      if (quand === 'perdu') await blanc.attendreInfo(TEXTES.pasRevenuReclamer);
      onglet = await Joueur.rejoindre(serveur.url, blanc.code, { secret: noir.secret });
      assert.equal(await onglet.camp(), 1);
      assert.equal(onglet.secret, undefined, 'le secret ne circule qu\'une fois');
      await onglet.attendreLigne('zerodovez 1 deux : >3');
      await attendre(() => blanc.etat.noirConnecte === true && blanc.etat.reclamation === -1, 'les noirs de retour');
      if (quand === 'ouvert') {
        await attendre(() => noir.depart !== null, "l'ancien onglet fermé");
        assert.equal(noir.depart, FERMETURES.REPRISE);
        // The other was never told his opponent had gone.
        assert.ok(!blanc.recus.info.slice(infos).some((i) => i.texte === TEXTES.revenu || i.texte === TEXTES.deconnecte));
      } else {
        await blanc.attendreInfo(TEXTES.revenu);
      }
      onglet.envoyer('placer', { colonne: 0, retournee: false });
      await blanc.attendreLigne('zerodovez 1 deux : >3 1');
    } finally {
      for (const j of [blanc, noir, onglet]) await j?.quitter();
    }
  });
}

test("un secret faux, d'un autre siège ou d'une autre salle, ne prend aucune place", async () => {
  const [blanc, noir] = await partieCommencee(serveur.url);
  const [autreBlanc, autreNoir] = await partieCommencee(serveur.url);
  const venus = [];
  try {
    noir.couper();
    await blanc.attendreInfo(TEXTES.pasRevenuReclamer);
    const faux = `${noir.secret.slice(0, 21)}${noir.secret.at(-1) === 'A' ? 'B' : 'A'}`;
    for (const secret of [faux, autreNoir.secret, noir.secret.slice(1), `${noir.secret} `, 42, null, { secret: 1 }]) {
      const j = await Joueur.rejoindre(serveur.url, blanc.code, { secret });
      venus.push(j);
      assert.equal(await j.camp(), -1, JSON.stringify(secret));
    }
    // White's own secret takes white's seat, never black's.
    const onglet = await Joueur.rejoindre(serveur.url, blanc.code, { secret: blanc.secret });
    venus.push(onglet);
    assert.equal(await onglet.camp(), 0);
    assert.equal(blanc.etat.noirOccupe, true, 'la place des noirs reste gardée');
  } finally {
    for (const j of [blanc, noir, autreBlanc, autreNoir, ...venus]) await j.quitter();
  }
});

test('les spectateurs comptés ; au-delà de trente, « complet »', async () => {
  const [blanc, noir] = await partieCommencee(serveur.url);
  const spectateurs = [];
  try {
    for (let k = 0; k < 30; k++) spectateurs.push(await Joueur.rejoindre(serveur.url, blanc.code));
    await attendre(() => blanc.etat.spectateurs === 30, `30 spectateurs comptés (${blanc.etat.spectateurs})`);
    const refus = await borner(Joueur.rejoindre(serveur.url, blanc.code).then(() => null, (e) => e), 'le refus');
    assert.equal(refus?.code, CODES.COMPLET, String(refus));
    // A player's own secret still takes his seat back when every place is taken.
    const onglet = await Joueur.rejoindre(serveur.url, blanc.code, { secret: noir.secret });
    spectateurs.push(onglet);
    assert.equal(await onglet.camp(), 1);
    await spectateurs[0].quitter();
    await attendre(() => blanc.etat.spectateurs === 29, 'un spectateur de moins');
  } finally {
    for (const j of [blanc, noir, ...spectateurs]) await j.quitter();
  }
});
