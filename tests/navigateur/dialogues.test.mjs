// Every dialog whole on a phone: on each screen of the table (the smallest phone, two common
// ones, one held sideways), each dialog a player opens shows its main text and its buttons
// inside the screen without scrolling, its text 14 px or more, every target a finger's size
// (44 px), and the dialogs that show the board under them (the review, the problem) cover
// neither pool nor board.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { C, attendre, attendreCalme, attendreEtat, lireJeu, ouvrirPage, poserAuDoigt, serveurDeJeuEtNavigateur } from './outils.mjs';

const { ETAT, NB_COLONNES } = C;
const doigt = (l, h) => ({ viewport: { width: l, height: h }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
const env = serveurDeJeuEtNavigateur();

const menu = async (page, tete, item) => {
  await page.locator('#menus > .menu > [role=menuitem], #menus > [role=menuitem]').filter({ hasText: tete }).tap();
  if (item) await page.locator(item).tap();
};
const ouvert = (page, id) => attendre(page, (i) => document.getElementById(i).open, id, `la boîte ${id}`, 60000);

// Each dialog: how it is opened, its main text, and whether it is docked beside the game.
const DIALOGUES = {
  revue: {
    async ouvrir(page) {
      await page.locator('#donner').tap();
      await attendreEtat(page, ETAT.PLACER);
      await menu(page, 'Partie', '#revoir');
      await ouvert(page, 'revue');
      await attendre(page, () => document.querySelectorAll('#revue-tours li').length > 0, null, 'les tours revus');
    },
    textes: '#revue-etat, #revue-tours li:first-child',
    ancre: true,
  },
  probleme: {
    // The problem set, then answered (a placement where one is due, and a gift): its verdict in sight.
    async ouvrir(page) {
      await menu(page, 'Partie', '#probleme-du-jour');
      await attendre(page, () => document.getElementById('probleme').open && document.getElementById('enonce-probleme').textContent,
        null, 'le problème', 60000);
      await page.locator('#jouer-probleme').tap();
      const jeu = await lireJeu(page);
      if (jeu.etat === ETAT.PLACER) {
        await poserAuDoigt(page, [...Array(NB_COLONNES).keys()].find((c) => jeu.cases[4 * c] === '.'), 0.25);
        await attendreEtat(page, ETAT.DONNER);
      }
      const { disponibles } = await lireJeu(page);
      await page.locator(`#reserve [data-index="${disponibles.indexOf(true)}"]`).tap();
      await attendreCalme(page);
      await page.locator('#donner').tap();
      await attendre(page, () => !document.getElementById('verdict-probleme').hidden && document.getElementById('probleme').open,
        null, 'le verdict', 60000);
    },
    textes: '#titre-probleme, #enonce-probleme, #verdict-probleme',
    ancre: true,
  },
  'a-propos': {
    ouvrir: (page) => menu(page, 'à propos'),
    textes: '#a-propos .ligne',
  },
  statistiques: {
    ouvrir: (page) => menu(page, 'Partie', '#statistiques-menu'),
    textes: '#statistiques caption, #statistiques tbody tr',
  },
  invitation: {
    async ouvrir(page) {
      await attendre(page, () => document.getElementById('inviter').getAttribute('aria-disabled') === 'false', null, 'le serveur');
      await menu(page, 'Fichier');
      await page.locator('[role=menuitem]', { hasText: 'Jouer en ligne' }).tap();
      await page.locator('#inviter').tap();
    },
    textes: '#titre-invitation, #choix-camp label',
  },
  // The same once the room is made: the link, its button and "Fermer" beside the choices.
  'invitation, lien créé': {
    async ouvrir(page) {
      await DIALOGUES.invitation.ouvrir(page);
      await page.locator('#creer-salon').tap();
      await attendre(page, () => !document.getElementById('lien-salon').hidden, null, 'le lien', 20000);
    },
    textes: '#titre-invitation, #lien-salon p, #etat-invitation',
  },
  guide: {
    ouvrir: (page) => menu(page, 'Partie', '#apprendre'),
    textes: '#guide-titre, #guide-texte',
  },
};

// What shows of the open dialog: its texts and its targets with their boxes, whether it
// scrolls, and the pool's and the board's cells.
const mesurer = (page, textes) => page.evaluate((textes) => {
  const boite = document.querySelector('dialog[open]');
  const vus = (s, racine = document) => [...racine.querySelectorAll(s)].filter((e) => e.checkVisibility())
    .map((e) => ({ nom: e.id || e.textContent.trim().slice(0, 40), balise: e.tagName, taille: parseFloat(getComputedStyle(e).fontSize),
      ...e.getBoundingClientRect().toJSON() }));
  return {
    textes: vus(textes),
    cibles: vus('button, a[href], input:not([type=radio]), label', boite),
    boite: boite.getBoundingClientRect().toJSON(),
    defile: boite.scrollHeight > boite.clientHeight + 1 || boite.scrollWidth > boite.clientWidth + 1,
    jeu: vus('#reserve [role=gridcell], #plateau [role=gridcell]'),
  };
}, textes);

const dedans = (l, h) => (b) => b.left >= -0.5 && b.right <= l + 0.5 && b.top >= -0.5 && b.bottom <= h + 0.5;
const croise = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

for (const [l, h] of [[320, 568], [360, 740], [390, 844], [740, 360]]) {
  describe(`téléphone ${l} × ${h}`, () => {
    for (const [nom, { ouvrir, textes, ancre }] of Object.entries(DIALOGUES)) {
      test(`${nom} : texte et boutons dans l'écran, sans défiler, chaque cible de 44 px`, { timeout: 120000 }, async () => {
        const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, doigt(l, h));
        await ouvrir(page);
        await attendreCalme(page);
        const m = await mesurer(page, textes);
        const tient = dedans(l, h);
        assert.ok(m.textes.length > 0, 'un texte');
        for (const b of [...m.textes, ...m.cibles]) {
          assert.ok(tient(b), `${b.nom} hors de l'écran : ${JSON.stringify(b)}`);
          assert.ok(b.taille >= 14, `${b.nom} : un texte de ${b.taille} px`);
        }
        for (const b of m.cibles) assert.ok(b.height >= 44 && (b.width >= 44 || /^(A|LABEL)$/.test(b.balise)), `${b.nom} : ${b.width} × ${b.height}`);
        assert.ok(!m.defile, 'la boîte ne défile pas');
        if (ancre) {
          assert.ok(m.jeu.length > 0);
          for (const b of m.jeu) assert.ok(!croise(b, m.boite) && tient(b), `${b.nom} couvert : ${JSON.stringify([b, m.boite])}`);
        }
        assert.deepEqual(erreurs, []);
        await contexte.close();
      });
    }
  });
}
