#!/usr/bin/env bash
# Runs the content generators of tools/ and fails when the committed scenes, sprites or sounds
# differ from what they make (edit the generator, then commit its output).
set -euo pipefail
cd "$(dirname "$0")/.."
python3 tools/scenes/make_scenes.py >/dev/null
python3 tools/art/make_art.py >/dev/null
python3 tools/art/make_sounds.py >/dev/null
changed=$(git status --porcelain -- content)
if [ -n "$changed" ]; then
    echo "content/ differs from what tools/ generate:" >&2
    echo "$changed" >&2
    git --no-pager diff --stat -- content >&2
    exit 1
fi
echo "content/ matches its generators"
