// The server stopped mid-game: both players are told (their room is left), and once it is back
// on the same port a new game begins and plays.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lancerServeur, Joueur, attendre } from './outils.mjs';

// The close code each client sees: "going away" for a server that stops, the connection lost
// for one killed; never 4000, the code of a client's own leaving.
for (const [signal, fermeture] of [['SIGTERM', 1001], ['SIGKILL', 1006]]) {
  test(`le serveur arrêté en pleine partie (${signal}), puis relancé`, async () => {
    let serveur = await lancerServeur();
    const port = serveur.port;
    const joueurs = [];
    try {
      joueurs.push(await Joueur.creer(serveur.url));
      joueurs.push(await Joueur.rejoindre(serveur.url, joueurs[0].code));
      await joueurs[1].camp();
      joueurs[0].envoyer('donner', { piece: 6 });
      await attendre(() => joueurs[1].ligne?.includes('>6'), 'le don');

      const fin = await serveur.arreter(signal);
      assert.equal(fin.signal ?? fin.code, signal === 'SIGTERM' ? 0 : 'SIGKILL');
      for (const j of joueurs) {
        await attendre(() => j.depart !== null, 'la salle quittée');
        assert.equal(j.depart, fermeture);
      }

      serveur = await lancerServeur({ port });
      await assert.rejects(Joueur.revenir(serveur.url, joueurs[0].jeton), 'la salle perdue ne revient pas');
      const blanc = await Joueur.creer(serveur.url);
      const noir = await Joueur.rejoindre(serveur.url, blanc.code);
      joueurs.push(blanc, noir);
      assert.equal(await noir.camp(), 1);
      blanc.envoyer('donner', { piece: 6 });
      await attendre(() => noir.ligne?.includes('>6'), 'le don dans la nouvelle partie');
    } finally {
      for (const j of joueurs) await j.quitter();
      await serveur.arreter();
    }
  });
}
