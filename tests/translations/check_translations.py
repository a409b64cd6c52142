#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the translations are complete and match the code.

check_translations.py LUPDATE SOURCE_DIR TS_FILE...

For each .ts file: every message is translated (nothing unfinished, obsolete or vanished), every plural form is
filled (two for German, three for Russian), every placeholder (%1 to %9, %n) of the English text is kept, and a
text has a keyboard accelerator (&) exactly when the English one has. Then lupdate reads the code into a scratch
copy: a text in the code that the .ts lacks, or one in the .ts that the code no longer has, fails too (run the
update_translations target, then translate what it added).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLURAL_FORMS = {"de": 2, "ru": 3}
PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
# "&&" is a literal ampersand; "& " is one in running text.
ACCELERATOR = re.compile(r"&(?!&|\s)")


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def key(context, message):
    return (context, message.findtext("source"), message.findtext("comment") or "")


def check_file(path):
    problems = []
    root = ET.parse(path).getroot()
    language = (root.get("language") or "").split("_")[0]
    forms = PLURAL_FORMS.get(language)
    if forms is None:
        return ["%s: unknown language %r" % (path, root.get("language"))]
    for context, message in messages(path):
        source = message.findtext("source") or ""
        where = "%s: [%s] %r" % (os.path.basename(path), context, source[:60])
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind:
            problems.append("%s: %s" % (where, kind))
            continue
        if message.get("numerus") == "yes":
            texts = [form.text or "" for form in translation.iter("numerusform")]
            if len(texts) != forms:
                problems.append("%s: %d plural forms, %d wanted" % (where, len(texts), forms))
        else:
            texts = [translation.text or ""]
        for text in texts:
            if not text.strip():
                problems.append("%s: empty translation" % where)
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            if message.get("numerus") == "yes" and "%n" not in wanted:
                wanted = sorted(set(wanted) | {"%n"})
            found = sorted(set(PLACEHOLDER.findall(text)))
            if wanted != found:
                problems.append("%s: placeholders %s, English has %s: %r" % (where, found, wanted, text))
            if bool(accelerators(source)) != bool(accelerators(text)) or accelerators(text) > 1:
                problems.append("%s: accelerator differs from the English one: %r" % (where, text))
    return problems


def check_current(lupdate, source_dir, ts_files):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for path in ts_files:
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, copy)
            result = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-extensions",
                                     "cpp,h", source_dir, "-ts", copy], capture_output=True, text=True)
            if result.returncode != 0:
                return ["lupdate failed: " + result.stderr]
            before = {key(c, m) for c, m in messages(path)}
            after = {key(c, m) for c, m in messages(copy)}
            for context, source, _ in sorted(after - before):
                problems.append("%s: [%s] %r is in the code but not translated" % (os.path.basename(path), context,
                                                                                    source[:60]))
            for context, source, _ in sorted(before - after):
                problems.append("%s: [%s] %r is no longer in the code" % (os.path.basename(path), context,
                                                                           source[:60]))
    return problems


def main():
    lupdate, source_dir, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    problems = []
    for path in ts_files:
        problems += check_file(path)
    problems += check_current(lupdate, source_dir, ts_files)
    for problem in problems:
        print(problem)
    total = sum(1 for path in ts_files for _ in messages(path))
    print("%d texts in %d files, %d problems" % (total, len(ts_files), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
