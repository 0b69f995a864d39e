// Loaded before the server (node --import): the framework's package.json says the version given in
// ZERODOVEZ_VERSION_DU_CADRE, as another installed framework would.
import { register } from 'node:module';

const crochets = `
let version;
export function initialize(donnees) { version = donnees.version; }
export async function load(url, contexte, suivant) {
  const r = await suivant(url, contexte);
  if (!url.endsWith('/@colyseus/core/package.json')) return r;
  return { ...r, source: JSON.stringify({ ...JSON.parse(String(r.source)), version }) };
}`;
register(`data:text/javascript,${encodeURIComponent(crochets)}`, { data: { version: process.env.ZERODOVEZ_VERSION_DU_CADRE } });
