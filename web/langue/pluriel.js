// A catalogue's Plural-Forms rule, read by the build into a tree (web/site/catalogues.mjs: a number,
// 'n', or [operator, operands…], the conditional '?'), evaluated here: the site's policy forbids
// compiling the rule's text as code.
const OPERATIONS = {
  '||': (a, b) => a() || b(), '&&': (a, b) => a() && b(),
  '==': (a, b) => a() === b(), '!=': (a, b) => a() !== b(),
  '<': (a, b) => a() < b(), '<=': (a, b) => a() <= b(), '>': (a, b) => a() > b(), '>=': (a, b) => a() >= b(),
  '+': (a, b) => a() + b(), '-': (a, b) => a() - b(), '*': (a, b) => a() * b(),
  '/': (a, b) => Math.trunc(a() / b()), '%': (a, b) => a() % b(),
  '!': (a) => !a(),
  '?': (c, a, b) => (c() ? a() : b()),
};
const valeur = (arbre, n) => {
  if (arbre === 'n') return n;
  if (typeof arbre === 'number') return arbre;
  const [operation, ...operandes] = arbre;
  return OPERATIONS[operation](...operandes.map((o) => () => valeur(o, n)));
};

/** The index of the plural form for the number n (a boolean rule's true is form 1). */
export const formePlurielle = (regle, n) => Number(valeur(regle, n));
