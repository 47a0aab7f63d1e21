#pragma once
// The steps of the master-data import behind CSV_IMPORT::StartQxtImport; all work on the import state.

#include <string>

class CWyStringDataTable;

// Step 1: fills the text and price file lists from the import folder's CSV files.
void CollectImportFilesCSV();
// Step 2: fetches both mapping tables; false when either is missing.
bool CollectMappingTables();
// Step 3: deletes an export folder left from an earlier run and makes it again; false when an existing one could
// not be deleted (a link, not a folder, or not directly in the import folder).
bool CleanupExportOrdner();

// Text files: conversion into a host table, the EAN table of a German file, the cleanup of a converted table.
void ConvertTextFile(std::string path);
void ExtractEanTable(std::string programCode, std::string tablePath);
void CleanupTextTable(const std::string& tablePath);

// Price files: the buying group's code in the name replaced by its neutral code, the table written directly.
void ConvertPriceFile(std::string path);

// Program copies: every produced table queued for the programs that share its data, then copied.
void QueueProgramCopies(std::string programCode, std::string tablePath);
void RunProgramCopies();

// Shared by the conversions: logs the rows the CSV read left out (a "~" in a cell) with file name and line.
void LogLeftOutRows(long line, const char* caller, const std::string& fileName, const CWyStringDataTable& csv);
// Removes every "&#65279;" (a byte-order mark the converter wrote) from cell (0, 0) of a table with rows.
void RemoveBomReference(CWyStringDataTable& table);
