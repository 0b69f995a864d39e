// Offline play: every file of the site is kept by the service worker (sw.js, written by the
// site's build), and the browser looks for a new version of it at every visit.

/** Registers the site's service worker, where the browser has them. */
export function garderHorsLigne() {
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
}
