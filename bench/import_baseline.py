#!/usr/bin/env python3
"""The master-data import's conversion as a plain Python script with the csv module: the baseline of import_bench.

Usage: import_baseline.py IMPORT_FOLDER DATA_FOLDER OUT_FOLDER

Does the work the import does on well-formed files: each text CSV becomes "<name>.qxt" with "~" cells and its EAN
column (7) emptied, a German file ("-DE.CSV", eight cells in the first row) also gives "<program>-ean.qxt", each
price CSV is written under its neutral buying-group name, and every table is copied to the programs that the
redirection table names. OUT_FOLDER is made anew, laid out like the import's EXPORT folder.
"""

import csv
import itertools
import os
import shutil
import sys


def read_table(path):
    with open(path, newline="", encoding="latin-1") as table:
        return [line.rstrip("\n").split("~") for line in table if line.strip("\n")]


def write_rows(path, rows):
    with open(path, "w", newline="", encoding="latin-1") as out:
        writer = csv.writer(out, delimiter="~", quoting=csv.QUOTE_NONE, quotechar=None, lineterminator="\n")
        for row in rows:
            writer.writerow(row)


def csv_rows(path):
    with open(path, newline="", encoding="latin-1") as source:
        yield from csv.reader(source, delimiter=";", quoting=csv.QUOTE_NONE)


def convert_text(path, name, tables, program):
    rows = csv_rows(path)
    first = next(rows, None)
    if first is None:
        return []
    german = "-DE.CSV" in name and len(first) > 7
    eans = []

    def blanked():
        for row in itertools.chain([first], rows):
            if german and len(row) > 7 and row[7]:
                eans.append((row[0], row[7]))
            if len(row) > 7:
                row[7] = ""
            yield row

    table = os.path.join(tables, name[:-3] + "qxt")
    write_rows(table, blanked())
    made = [table]
    if eans:
        ean = os.path.join(tables, program + "-ean.qxt")
        write_rows(ean, eans)
        made.append(ean)
    return made


def convert_price(path, name, tables, groups):
    for code, neutral in groups:
        key = "-" + code + "."
        if key in name:
            table = os.path.join(tables, name.replace(key, "-p" + neutral + "-de.")[:-3] + "qxt")
            write_rows(table, csv_rows(path))
            return [table]
    return []


def main(import_folder, data_folder, out_folder):
    global_tables = os.path.join(data_folder, "_global", "tables")
    groups = [row[:2] for row in read_table(os.path.join(global_tables, "KESSA-import-buyinggroups.qxt"))]
    redirection = {}
    for row in read_table(os.path.join(global_tables, "KESSA-import-redirection.qxt")):
        redirection.setdefault(row[0], row[1].split("#"))

    shutil.rmtree(out_folder, ignore_errors=True)
    made = []
    for name in sorted(os.listdir(import_folder)):
        if not name.lower().endswith(".csv"):
            continue
        program = name[:4]
        tables = os.path.join(out_folder, program, "tables")
        os.makedirs(tables, exist_ok=True)
        path = os.path.join(import_folder, name)
        if "arttxt-" in name:
            made += [(program, table) for table in convert_text(path, name, tables, program)]
        elif "artprival-" in name:
            made += [(program, table) for table in convert_price(path, name, tables, groups)]

    for program, table in made:
        for target in redirection.get(program, []):
            folder = os.path.join(out_folder, target, "tables")
            os.makedirs(folder, exist_ok=True)
            shutil.copyfile(table, os.path.join(folder, target + os.path.basename(table)[4:]))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
