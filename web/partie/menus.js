// The menu bar, as a menu bar behaves: a click opens a menu and a click elsewhere closes it;
// from the keyboard (one tab stop), the arrows move along the bar and through the menus, Enter,
// Space or Down open, Escape closes the menu and returns to its item, and a command gives the
// focus back to where it was before the bar took it.

const MENU = '[role=menu]';
const ELEMENT = ':is([role=menuitem], [role=menuitemradio], [role=menuitemcheckbox])';

/**
 * @param {HTMLElement} barre  the element of role menubar
 * @param {Object<string, () => void>} commandes  by id of their item
 */
export function activerMenus(barre, commandes) {
  const enTete = [...barre.querySelectorAll(`:scope > ${ELEMENT}, :scope > .menu > ${ELEMENT}`)];
  let focusAvant = null;  // where the keyboard was before the bar

  const sousMenu = (element) => element.parentElement.querySelector(`:scope > ${MENU}`);
  const elementsDe = (menu) => [...menu.querySelectorAll(`:scope > ${ELEMENT}, :scope > .menu > ${ELEMENT}`)];
  const menuDe = (element) => element.closest(MENU);
  const parentDe = (menu) => menu.parentElement.querySelector(`:scope > ${ELEMENT}`);
  const estOuvert = (element) => element.getAttribute('aria-expanded') === 'true';

  function fermer(element) {
    if (!element.hasAttribute('aria-haspopup')) return;
    element.setAttribute('aria-expanded', 'false');
    for (const dedans of elementsDe(sousMenu(element))) fermer(dedans);
  }
  const toutFermer = () => enTete.forEach(fermer);
  // Opens the menu of `element` (closing the others that do not hold it); focuses its first item when asked.
  function ouvrir(element, focaliser) {
    for (const autre of elementsDe(element.parentElement.parentElement)) if (autre !== element) fermer(autre);
    element.setAttribute('aria-expanded', 'true');
    // Within the screen: a menu that would pass its right edge moves left.
    const menu = sousMenu(element);
    menu.style.translate = '';
    const depasse = menu.getBoundingClientRect().right - document.documentElement.clientWidth;
    if (depasse > 0) menu.style.translate = `${-Math.min(depasse, menu.getBoundingClientRect().left)}px 0`;
    if (focaliser) elementsDe(sousMenu(element))[0].focus();
  }
  // Along the bar: the tab stop moves, and the menu opens when one was open.
  function allerEnTete(element, ouvrirSonMenu) {
    toutFermer();
    enTete.forEach((e) => { e.tabIndex = e === element ? 0 : -1; });
    element.focus();
    if (ouvrirSonMenu && element.hasAttribute('aria-haspopup')) ouvrir(element, true);
  }
  const voisin = (liste, element, pas) => liste[(liste.indexOf(element) + pas + liste.length) % liste.length];
  const teteDe = (element) => enTete.find((e) => e === element || e.parentElement.contains(element));

  function commander(element) {
    toutFermer();
    const retour = focusAvant?.isConnected ? focusAvant : teteDe(element);
    focusAvant = null;
    retour.focus();
    commandes[element.id]();
  }

  for (const element of barre.querySelectorAll(ELEMENT)) {
    element.addEventListener('click', (e) => {
      e.stopPropagation();
      if (!element.hasAttribute('aria-haspopup')) commander(element);
      else if (estOuvert(element)) fermer(element);
      else ouvrir(element, e.detail === 0);  // Enter or Space: into the menu
    });
  }
  barre.addEventListener('keydown', (e) => {
    const element = e.target.closest(ELEMENT);
    if (!element) return;
    const menu = menuDe(element);
    const tete = teteDe(element);
    const actions = menu === null ? {
      ArrowRight: () => allerEnTete(voisin(enTete, element, 1), false),
      ArrowLeft: () => allerEnTete(voisin(enTete, element, -1), false),
      Home: () => allerEnTete(enTete[0], false),
      End: () => allerEnTete(enTete.at(-1), false),
      ArrowDown: () => element.hasAttribute('aria-haspopup') && ouvrir(element, true),
      Escape: () => toutFermer(),
    } : {
      ArrowDown: () => voisin(elementsDe(menu), element, 1).focus(),
      ArrowUp: () => voisin(elementsDe(menu), element, -1).focus(),
      Home: () => elementsDe(menu)[0].focus(),
      End: () => elementsDe(menu).at(-1).focus(),
      ArrowRight: () => (element.hasAttribute('aria-haspopup') ? ouvrir(element, true) : allerEnTete(voisin(enTete, tete, 1), true)),
      ArrowLeft: () => {
        const parent = parentDe(menu);
        if (parent === tete) allerEnTete(voisin(enTete, tete, -1), true);
        else { fermer(parent); parent.focus(); }
      },
      Escape: () => { const parent = parentDe(menu); fermer(parent); parent.focus(); },
      Tab: () => toutFermer(),
    };
    const action = actions[e.key];
    if (!action) return;
    if (e.key !== 'Tab') e.preventDefault();
    action();
  });
  barre.addEventListener('focusin', (e) => {
    if (!barre.contains(e.relatedTarget) && e.relatedTarget) focusAvant = e.relatedTarget;
  });
  document.addEventListener('click', toutFermer);
}
