#!/bin/bash
# Installs what building and running the game needs, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
echo "Building the game (a few minutes the first time)…"
tools/build.sh --game --target kelvoro >/dev/null
if [ ! -e kelvoro.rec ]; then
  echo "Starting the game. This first start says \"Error in reading file\": there is no high-score" \
       "table yet, and the game makes kelvoro.rec here next."
else
  echo "Starting the game…"
fi
exec build/kelvoro
