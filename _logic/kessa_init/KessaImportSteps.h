#pragma once
// The steps of the master-data import behind CSV_IMPORT::StartQxtImport; all work on the import state.

#include <string>

// Step 1: fills the text and price file lists from the import folder's CSV files. Only regular files (no links,
// no folders) with a usable name are taken, and of names that differ only in case the first in listing order.
void CollectImportFilesCSV();
// Step 2: fetches both mapping tables; false when either is missing.
bool CollectMappingTables();
// Step 3: deletes an export folder left from an earlier run and makes it again; false when an existing one could
// not be deleted (a link, not a folder, or not directly in the import folder).
bool CleanupExportOrdner();

// Text files: each becomes its program's text table with the EAN column emptied and, for a German file, the EAN
// table, in one pass. No table written earlier in the run is overwritten.
void ConvertTextFile(std::string path);

// Price files: the buying group's code in the name replaced by its neutral code, the table written directly.
void ConvertPriceFile(std::string path);

// Program copies: every produced table queued for the programs that share its data, then copied; a copy never
// overwrites a table written earlier in the run.
void QueueProgramCopies(std::string programCode, std::string tablePath);
void RunProgramCopies();
