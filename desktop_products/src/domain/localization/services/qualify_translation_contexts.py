#!/usr/bin/env python3
"""Gives the C++ contexts of .ts files their run-time names.

tr() in a Q_OBJECT class looks its text up under the class's meta-object
name, which carries the namespaces ("quillon::controllers::ExportLayersController").
Qt 5's lupdate does not read nested namespace definitions ("namespace a::b {"),
so it files such texts under the bare class name, where no lookup finds them.
This renames each such context to the qualified name of the Q_OBJECT class
declared in a header beside the context's source file. When lupdate runs
again it files those texts under the bare name once more and marks the
qualified ones vanished; the rename then takes their translations back.

Usage: qualify_translation_contexts.py <source root> <file.ts>...
"""

import os
import re
import sys
from xml.etree import ElementTree

COMMENTS_AND_STRINGS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"', re.S)
DECLARATIONS = re.compile(
    r"\bnamespace\s+([A-Za-z_][\w:]*)\s*\{|\bnamespace\s*\{|"
    r"\b(?:class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{]*)?\{|"
    r"\bQ_(?:OBJECT|GADGET)\b|[{}]")


def qobject_classes(header):
    """The qualified name of every Q_OBJECT or Q_GADGET class the header declares."""
    with open(header, encoding="utf-8", errors="replace") as source:
        code = COMMENTS_AND_STRINGS.sub(" ", source.read())
    names = []
    scopes = []  # (name, kind) of each open brace: "namespace", "class" or ""
    for token in DECLARATIONS.finditer(code):
        text = token.group(0)
        if token.group(1) is not None:
            scopes.append((token.group(1), "namespace"))
        elif text.startswith("namespace"):
            scopes.append(("", "namespace"))
        elif token.group(2) is not None:
            scopes.append((token.group(2), "class"))
        elif text == "{":
            scopes.append(("", ""))
        elif text == "}":
            if scopes:
                scopes.pop()
        elif scopes and scopes[-1][1] == "class":
            names.append("::".join(name for name, _ in scopes if name))
    return names


def classes_by_folder(root):
    """Folder -> {bare class name: qualified name} for every namespaced Q_OBJECT class."""
    folders = {}
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith(".h"):
                continue
            for qualified in qobject_classes(os.path.join(folder, name)):
                if "::" in qualified:
                    bare = qualified.rsplit("::", 1)[1]
                    folders.setdefault(os.path.realpath(folder), {})[bare] = qualified
    return folders


def merge_into(target, context):
    """Moves the messages of `context` into `target`, taking over the translation
    of a message `target` lost since lupdate last ran (marked vanished or obsolete)."""
    known = {}
    for message in target.findall("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") in ("vanished", "obsolete"):
            known[message.findtext("source")] = message
    for message in context.findall("message"):
        earlier = known.pop(message.findtext("source"), None)
        translation = message.find("translation")
        # lupdate may have guessed a text from elsewhere; the earlier one stands.
        if earlier is not None and translation is not None and translation.get("type") == "unfinished":
            old = earlier.find("translation")
            translation.text, translation[:] = old.text, list(old)
            if old.text or len(old):
                del translation.attrib["type"]
        if earlier is not None:
            target.remove(earlier)
        target.append(message)


def rewrite(ts_path, folders):
    tree = ElementTree.parse(ts_path)
    root = tree.getroot()
    ts_folder = os.path.dirname(os.path.realpath(ts_path))
    by_name = {context.findtext("name"): context for context in root.findall("context")}
    for context in root.findall("context"):
        name = context.findtext("name")
        if "::" in name:
            continue
        qualified = None
        for location in context.iter("location"):
            source = location.get("filename", "")
            if source.endswith((".cpp", ".h")):
                folder = os.path.dirname(os.path.realpath(os.path.join(ts_folder, source)))
                qualified = folders.get(folder, {}).get(name) or qualified
        if not qualified:
            continue
        if qualified in by_name:
            merge_into(by_name[qualified], context)
            root.remove(context)
        else:
            context.find("name").text = qualified
            by_name[qualified] = context
    ElementTree.indent(tree, space="    ")
    with open(ts_path, "w", encoding="utf-8") as ts:
        ts.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        ts.write(ElementTree.tostring(root, encoding="unicode"))
        ts.write("\n")


def main(argv):
    folders = classes_by_folder(argv[1])
    for ts_path in argv[2:]:
        rewrite(ts_path, folders)


if __name__ == "__main__":
    main(sys.argv)
