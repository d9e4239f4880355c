"""How the scene files are written: a JSON value on one line where it fits in 116 columns, otherwise
one member or element a line, indented by two. Shared by the scene tools in this folder."""

import json

WIDTH = 116


def render(value, indent=0, lead=0, width=WIDTH):
    """`value` as text starting at column `indent` + `lead` (`lead`: what stands before it, its key)."""
    text = json.dumps(value, ensure_ascii=False)
    if indent + lead + len(text) <= width or not isinstance(value, (dict, list)) or not value:
        return text
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for key, member in value.items():
            name = json.dumps(key, ensure_ascii=False)
            items.append(f"{inner}{name}: {render(member, indent + 2, len(name) + 2, width)}")
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return "[\n" + ",\n".join(inner + render(member, indent + 2, 0, width) for member in value) + "\n" + pad + "]"


def write(path, document):
    with open(path, "w", encoding="utf-8") as out:
        out.write(render(document) + "\n")
