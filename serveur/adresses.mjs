// Who a request comes from: the address of its connection, or, when that connection is one of the
// proxies the server was told to trust (--mandataires), the client those proxies name in
// X-Forwarded-For. Anyone can write that header: read from any other peer, it would let one
// client pass for as many as he likes, so it is read only from the proxies named. Likewise an
// IPv6 client is given a whole /64 (2^64 addresses): the limits count him by it.
import { isIP } from 'node:net';

// An IPv4 peer of a dual-stack socket is written "::ffff:1.2.3.4": one address, one spelling.
const normaliser = (adresse) => (/^::ffff:\d+\.\d+\.\d+\.\d+$/i.test(adresse) ? adresse.slice(7) : adresse.toLowerCase());

/**
 * The proxies of "--mandataires": addresses separated by commas, none by default. A Set of their
 * normal spellings, or null when one of them is not an address.
 */
export function lireMandataires(texte = '') {
  const adresses = texte.split(',').map((a) => a.trim()).filter((a) => a !== '');
  return adresses.every((a) => isIP(a) !== 0) ? new Set(adresses.map(normaliser)) : null;
}

/**
 * The client's address of a request (HTTP or WebSocket). Behind trusted proxies, each appends the
 * address it received from to X-Forwarded-For: read from the right, the first address that is not
 * a trusted proxy is the client (what lies left of it, he may have written himself).
 */
export function adresseDuClient(req, mandataires) {
  let adresse = normaliser(req.socket.remoteAddress ?? '');
  if (!mandataires.has(adresse)) return adresse;
  const chaine = String(req.headers['x-forwarded-for'] ?? '').split(',').map((a) => normaliser(a.trim()));
  while (mandataires.has(adresse) && chaine.length > 0) {
    const precedente = chaine.pop();
    if (isIP(precedente) === 0) break;  // a chain the proxies did not write: the last proxy answers for it
    adresse = precedente;
  }
  return adresse;
}

/** The eight groups of an IPv6 address, as written (hexadecimal), its zone left out. */
function groupes(adresse) {
  // A tail written as IPv4 (::1.2.3.4) is the last two groups.
  const texte = adresse.split('%')[0].replace(/(\d+)\.(\d+)\.(\d+)\.(\d+)$/,
    (_, a, b, c, d) => `${((a << 8) | b).toString(16)}:${((c << 8) | d).toString(16)}`);
  const [gauche, droite] = texte.split('::');
  const g = gauche ? gauche.split(':') : [];
  if (droite === undefined) return g;
  const d = droite ? droite.split(':') : [];
  return [...g, ...Array(8 - g.length - d.length).fill('0'), ...d];
}

/**
 * The client as the limits count him (adresseDuClient): an IPv4 address, or the /64 of an IPv6
 * one, written `2001:db8:1:2::/64`.
 */
export function cleDuClient(req, mandataires) {
  const adresse = adresseDuClient(req, mandataires);
  if (isIP(adresse) !== 6) return adresse;
  return `${groupes(adresse).slice(0, 4).map((h) => parseInt(h, 16).toString(16)).join(':')}::/64`;
}
