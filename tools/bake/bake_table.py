"""usage: bake_table.py SOURCE.json OUTPUT.json"""
import json
import pathlib
import sys

source, output = map(pathlib.Path, sys.argv[1:])
try:
    table = json.loads(source.read_text(encoding="utf-8"))
except ValueError as error:
    sys.exit(f"{source}: {error}")
output.parent.mkdir(parents=True, exist_ok=True)
output.write_text(json.dumps(table, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
