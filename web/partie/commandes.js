// The page's controls wired to what they do: the menu bar's items (menus.js), the "Agrandir"
// button, the give button's pressed look, and the credit bar's contact link.
import { cliquerLienContact } from './a-propos.js';
import { commandesApparence } from './apparence.js';
import { lienContact } from './credits.js';
import { activerMenus } from './menus.js';
import { commandesLangue, t } from '../langue/langue.js';
import { DEUX } from './tour.js';

const REGLE = 'regle-du-jeu.html';

/**
 * Wires the menu bar's items and the page's buttons to what they do.
 * @param {Object} page  what the page lends: vue, repeindre(), jumeau (jumeau.js), commandes
 *   (the "Partie" and level items: partie-menu.js), nouvellePartie(premier) (tour.js),
 *   inviter() (en-ligne.js), montrerAPropos() (a-propos.js), basculerAgrandi() and
 *   basculerNumeros() (mise-en-page.js), apprendre() (the guided first game: guide.js), aviser(texte)
 *   (a notice: partie-menu.js)
 */
export function brancherCommandes({
  vue, repeindre, jumeau, commandes, nouvellePartie, inviter, montrerAPropos, basculerAgrandi, basculerNumeros, apprendre, aviser,
}) {
  activerMenus(document.getElementById('menus'), {
    ...commandes,
    'vous-commencez': () => nouvellePartie(0),
    'machine-commence': () => nouvellePartie(1),
    'deux-joueurs': () => nouvellePartie(DEUX),
    'inviter': inviter,
    'regle': () => window.open(REGLE, '_blank'),
    'apprendre': apprendre,
    ...commandesApparence(),
    ...commandesLangue(document.getElementById('menu-langues'),
      () => aviser(t('Le navigateur ne garde rien pour ce site : la langue ne peut pas changer. Autorisez-le à garder des données, puis choisissez-la à nouveau.'))),
    'a-propos-menu': montrerAPropos,
    'numeros': basculerNumeros,
  });
  document.getElementById('agrandir').addEventListener('click', basculerAgrandi);

  // The give button looks pressed while held.
  const enfoncer = (oui) => () => {
    if (vue.boutonEnfonce === oui) return;
    vue.boutonEnfonce = oui;
    repeindre();
  };
  jumeau.bouton.addEventListener('pointerdown', enfoncer(true));
  for (const fin of ['pointerup', 'pointerleave', 'pointercancel']) jumeau.bouton.addEventListener(fin, enfoncer(false));

  // The author's name in the credit bar: a link only when the build names a contact.
  jumeau.lien.textContent = vue.lien;
  if (lienContact) {
    jumeau.lien.href = lienContact;
    jumeau.lien.addEventListener('click', (e) => {
      e.preventDefault();
      cliquerLienContact((couleur) => {
        vue.couleurLien = couleur;
        repeindre();
      });
    });
  }
}
