#pragma once

// Makes the folder that holds data.txt the current directory, asking the
// user for it when the current directory has none; an empty answer ends the
// program.
void CheckDataFolder();

// The data-folder check, then data.txt read into the letter table and the
// code-name tables filled.
void LoadLetterTable();
