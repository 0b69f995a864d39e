#!/usr/bin/env bash
# Runs the bench and compares its node total with the signature written in the README.
set -euo pipefail
bench=$1
readme=$2
attendue=$(sed -n 's/^Signature du bench : \([0-9]*\).*/\1/p' "$readme")
obtenue=$("$bench" | sed -n 's/^Signature : \([0-9]*\)$/\1/p')
if [ -z "$attendue" ] || [ "$obtenue" != "$attendue" ]; then
  echo "signature du bench : $obtenue, attendue : ${attendue:-absente du README}" >&2
  exit 1
fi
echo "signature du bench : $obtenue"
