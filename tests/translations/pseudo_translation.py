#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a pseudo-translation for the tests: every text of the code, wrapped in ⟦ ⟧.

pseudo_translation.py LUPDATE LRELEASE SOURCE_DIR OUT.qm

lupdate reads the code into a fresh .ts, each translation becomes its source between ⟦ and ⟧ (placeholders and
accelerators kept, every plural form filled), and lrelease builds OUT.qm. A window shown under it marks each text
that went through translation; a text without the marks escaped it.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    lupdate, lrelease, source_dir, qm = sys.argv[1:5]
    with tempfile.TemporaryDirectory() as scratch:
        ts = os.path.join(scratch, "tolvo_pseudo.ts")
        with open(ts, "w", encoding="utf-8") as out:
            # German's plural rule: two forms, so that %n shows in both.
            out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n</TS>\n')
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h", source_dir, "-ts", ts],
                       check=True)
        tree = ET.parse(ts)
        for message in tree.getroot().iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            for child in list(translation):
                translation.remove(child)
            translation.attrib.pop("type", None)
            marked = "\u27e6" + source + "\u27e7"
            if message.get("numerus") == "yes":
                translation.text = None
                for _ in range(2):
                    ET.SubElement(translation, "numerusform").text = marked
            else:
                translation.text = marked
        tree.write(ts, encoding="utf-8", xml_declaration=True)
        os.makedirs(os.path.dirname(os.path.abspath(qm)), exist_ok=True)
        subprocess.run([lrelease, "-silent", ts, "-qm", qm], check=True)


if __name__ == "__main__":
    main()
