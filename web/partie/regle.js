// The rules page's script: the look chosen in the game (apparence.js), and its way back. The game
// opens the rules in a tab of their own: "Revenir au jeu" closes that tab, back to the game left
// in its own, rather than starting a second game in this one. Opened by themselves (a link, a
// bookmark), the rules' link opens the game.
import './apparence.js';

document.getElementById('revenir-au-jeu')?.addEventListener('click', (e) => {
  if (!window.opener || window.opener.closed) return;
  e.preventDefault();
  window.opener.focus();
  window.close();
});
