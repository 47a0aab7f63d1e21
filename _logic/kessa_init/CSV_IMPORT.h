#pragma once
// CSV_IMPORT: the master-data import. StartQxtImport turns the manufacturer's text and price CSV files of the import
// folder into host table files below its "EXPORT" folder, one "tables" folder per program code, in six logged steps
// (debug channel 333): collect the CSV files, fetch the mapping tables, renew the export folder, convert every file
// (each read once, its tables written as its rows are converted), make the program copies and log the summary.

class CSV_IMPORT {
 public:
  static void StartQxtImport();
};
